#pragma once
// Date-time pickers ("SysDateTimePick32") as list-type controls: registered without overlays; with the
// veil on they erase in their text colour over a transparent background and draw themselves over the
// veiled background. UI thread only.
#include "skin/controls/list_parts.h"

extern const ListKind kDatePickers;
