#pragma once
// The record of a skinned combo box, one per control in its form's combo-box list, reached through
// FormControls(form, kComboBoxes); the edit family registers it (edit_family.h) and the combo family
// (combo_family.h) paints it.
#include <windows.h>

#include "skin/core/form_control_lists.h"

struct SkinComboRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;  // also in kPropReplacedProc
    bool focused = false;
};

inline const FormControlKind<SkinComboRecord> kComboBoxes;
