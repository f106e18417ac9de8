#pragma once
// The record of a toolbar or another control handed to the skin whole (a handed control), one per
// control in its form's list of them, reached through FormControls(form, kHandedControls); the handed
// controls' procedure (handed_controls.h) registers and paints it. Its window carries properties of its
// own (kPropHandedProc, kPropHandedListIndex, kPropHandedFormNumber).
#include <windows.h>

#include <string>

#include "skin/core/form_control_lists.h"

struct SkinHandedControlRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;  // also in kPropHandedProc
    // Left out when the control's native picture is laid over the background.
    COLORREF colourKey = 0;
    std::string fontFace;  // toolbar button text
    int fontSize = 12;
    int fontStyle = 0;
    // The next paint renders the control afresh (toolbars; the others keep it unread).
    bool repaint = false;
    bool mouseTracking = false;  // a TME_LEAVE request is armed
};

// Toolbars and the other handed controls carry their form number in kPropHandedFormNumber.
inline void SetHandedFormNumber(const SkinHandedControlRecord& control, int formNumber)
{
    SetWindowProp(control.hwnd, kPropHandedFormNumber, formNumber);
}

inline void MarkHandedControlStale(SkinHandedControlRecord& control)
{
    control.repaint = true;
}

inline const FormControlKind<SkinHandedControlRecord> kHandedControls{
    {SetHandedFormNumber, nullptr, MarkHandedControlStale}};
