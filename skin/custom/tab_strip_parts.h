#pragma once
// What the tab strip's procedure, its item operations and its painting share: the keys of its record
// (a TabStripRecord of g_tabStrips), the gap between items and what is read from the record alone.
#include <windows.h>

#include "skin/custom/custom_control_frame.h"
#include "skin/custom/tab_strip_record.h"

inline constexpr CustomControlKeys kTabStripKeys{kPropListIndex, kPropReplacedProc, RecordNumberFamily::kCustomListed};

// Pixels between neighbouring items.
inline constexpr int kTabItemGap = 3;

// The record of the strip on the window, or nullptr.
TabStripRecord* FindTabStrip(HWND window);
// The first item with its selected flag; 0 none.
int FirstSelectedTab(const TabStripRecord& strip);
