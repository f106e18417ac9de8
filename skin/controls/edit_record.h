#pragma once
// The record of a skinned edit box, one per Edit in its form's Edit list, reached through
// FormControls(form, kEdits); the edit family (edit_family.h) registers and paints it. An edit box
// carries two skin-drawn scroll bars laid over its native ones (scroll_overlays.h); those windows
// belong to the form too (0 when absent).
#include <windows.h>

#include "skin/controls/control_colour_objects.h"
#include "skin/controls/scroll_overlay_parts.h"
#include "skin/core/form_control_lists.h"

struct SkinEditRecord {
    HWND hwnd = nullptr;
    HWND verticalScrollBar = nullptr;
    HWND horizontalScrollBar = nullptr;
    WNDPROC previousProc = nullptr;  // also in kPropReplacedProc
    bool focused = false;
    bool hot = false;      // the frame painters' default; nothing sets it, the hover look is painted once
    bool pressed = false;  // between WM_LBUTTONDOWN and WM_LBUTTONUP
    ScrollBarParts verticalParts = {};
    ScrollBarParts horizontalParts = {};
};

// An edit box that is still there when its form goes gives up its WM_CTLCOLOR* brush and bitmap, and
// the properties go too, so that its own WM_DESTROY cannot delete the handles a second time. (One
// destroyed before the form has freed them itself, and its properties read 0.)
inline void ReleaseEditWithForm(SkinEditRecord& edit)
{
    FreeControlColourObjects(edit.hwnd);
}

inline const FormControlKind<SkinEditRecord> kEdits{{SetFormNumberWithOverlays<SkinEditRecord>, ReleaseEditWithForm}};
