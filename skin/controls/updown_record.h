#pragma once
// The record of a skinned up-down control, one per control in its form's up-down list, reached through
// FormControls(form, kUpDowns); the up-down family (updown_family.h) registers and paints it.
#include <windows.h>

#include "skin/core/form_control_lists.h"

struct SkinUpDownRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;  // also in kPropReplacedProc
    bool hot = false;
    int hotPart = 0;  // the half under the mouse at the last hover check: 0 top or left, 1 the other
    bool pressed = false;  // between WM_LBUTTONDOWN and WM_LBUTTONUP
    bool horizontal = false;  // UDS_HORZ
    LPARAM pressPoint = 0;  // of the last WM_LBUTTONDOWN or WM_LBUTTONUP, client coordinates
};

inline const FormControlKind<SkinUpDownRecord> kUpDowns;
