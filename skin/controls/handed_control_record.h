#pragma once
// The record of a toolbar or another control handed to the skin whole (a Kj control), one per control
// in its form's Kj list, reached through FormControls(form, kKjControls); the toolbar family
// (handed_controls.h) registers and paints it. Its window carries the Kj_ properties.
#include <windows.h>

#include <string>

#include "skin/core/form_control_lists.h"

struct SkinKjRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;  // also in Kj_hProc
    // Left out when the control's native picture is laid over the background.
    COLORREF colourKey = 0;
    std::string fontFace;  // toolbar button text
    int fontSize = 12;
    int fontStyle = 0;
    // The next paint renders the control afresh (toolbars; the others keep it unread).
    bool repaint = false;
    bool mouseTracking = false;  // a TME_LEAVE request is armed
};

// Toolbars and the other Kj controls carry Kj_FuID instead of Hw_FuID.
inline void SetKjFormNumber(const SkinKjRecord& control, int formNumber)
{
    SetWindowProp(control.hwnd, kPropKjFormNumber, formNumber);
}

inline void MarkKjControlStale(SkinKjRecord& control)
{
    control.repaint = true;
}

inline const FormControlKind<SkinKjRecord> kKjControls{{SetKjFormNumber, nullptr, MarkKjControlStale}};
