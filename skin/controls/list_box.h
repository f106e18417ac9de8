#pragma once
// List boxes ("ListBox") as list-type controls: registered with overlay scroll bars; with the veil on
// their items are drawn over a calm picture of what lies behind them, as an Edit's lines are, in black
// or white as the ground wants. An owner-drawn list box erases and draws its items itself. UI thread
// only.
#include "skin/controls/list_parts.h"

extern const ListKind kListBoxes;
