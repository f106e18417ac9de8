#pragma once
// The record of a skinned button (push button, check box or auto radio button), one per control in
// its form's button list, reached through FormControls(form, kButtons); the button family
// (button_family.h) registers and paints it, its painters (button_painters.h) read it.
#include <windows.h>

#include <string>

#include "skin/core/form_control_lists.h"

// Button kinds the installers assign.
inline constexpr int kButtonKindPush = 0;
inline constexpr int kButtonKindRadio = 4;
inline constexpr int kButtonKindCheckBox = 5;

struct SkinButtonRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;  // also in kPropReplacedProc
    int kind = kButtonKindPush;
    std::string caption;  // the window text, kept up to date from WM_SETTEXT
    bool focused = false;
    std::string fontFace;
    int fontSize = 0;   // em size in pixels
    int fontStyle = 0;  // GDI+ style bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    bool pressed = false;  // between WM_LBUTTONDOWN and WM_LBUTTONUP
    int drawn = 0;         // push buttons: pictures drawn for WM_DRAWITEM so far
};

inline const FormControlKind<SkinButtonRecord> kButtons;
