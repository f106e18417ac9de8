#pragma once
// List views ("SysListView32", not sorted ones) as list-type controls: registered with overlay scroll
// bars; with the veil on their rows are drawn straight over the veiled skin (no text background of
// their own) in their own text colour while it stands out, else in black or white, and a list view
// with the focus and no row that shows it gets a dotted focus mark. Their item messages go straight to
// their own procedure. The selected rows' band is in list_view_selection.h. UI thread only.
#include "skin/controls/list_parts.h"

extern const ListKind kListViews;
