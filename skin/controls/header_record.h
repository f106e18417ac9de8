#pragma once
// The record of a skinned list-view header, one per control in its form's header list, reached through
// FormControls(form, kHeaders); the header family (header_family.h) registers and paints it.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "skin/core/form_control_lists.h"

struct SkinHeaderRecord {
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;  // also in kPropReplacedProc
    bool hot = false;        // the mouse is over an item
    int hotItem = 0;         // 1-based item under the mouse, 0 for none
    int paintedHotItem = 0;  // the hot item of the last hover repaint
    bool buttons = false;    // HDS_BUTTONS at install: items show hover and press
    int pressedItem = 0;     // 1-based item the left button went down on
    bool buttonDown = false;
    std::string fontFace;
    int fontStyle = 0;
    int fontSize = 12;
    HIMAGELIST imageList = nullptr;  // HDM_GETIMAGELIST at install
};

inline const FormControlKind<SkinHeaderRecord> kHeaders;
