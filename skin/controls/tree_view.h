#pragma once
// Tree views ("SysTreeView32") as list-type controls: registered with overlay scroll bars; with the
// veil on their background is the key colour, and each paint draws the tree into a scratch context and
// lays what it drew over the veiled background. UI thread only.
#include "skin/controls/list_parts.h"

extern const ListKind kTreeViews;
