#pragma once
// The record of a skinned progress bar, one per control in its form's progress-bar list, reached
// through FormControls(form, kProgressBars); the progress family (progress_family.h) registers and
// paints it.
#include <windows.h>

#include "skin/core/form_control_lists.h"

struct SkinProgressRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;
    bool vertical = false;
};

inline const FormControlKind<SkinProgressRecord> kProgressBars;
