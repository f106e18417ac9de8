#pragma once
// The record of a skinned track bar, one per control in its form's track-bar list, reached through
// FormControls(form, kTrackbars); the track-bar family (trackbar_family.h) registers and paints it.
#include <windows.h>

#include "skin/core/form_control_lists.h"

// Where a track bar's ticks are, as its style says.
inline constexpr int kTickModeTopOrLeft = 0;
inline constexpr int kTickModeBottomOrRight = 1;
inline constexpr int kTickModeBoth = 2;
inline constexpr int kTickModeNone = 3;

struct SkinTrackbarRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;
    bool vertical = false;
    int tickMode = kTickModeBottomOrRight;
    bool hot = false;  // the mouse is over the control: the thumb is drawn large
    bool selectionRange = false;
};

inline const FormControlKind<SkinTrackbarRecord> kTrackbars;
