#pragma once
// The record of a skinned static control, one per control in its form's static list, reached through
// FormControls(form, kStatics); the static family (static_family.h) registers and paints it.
#include <windows.h>

#include <string>

#include "skin/core/form_control_lists.h"

inline constexpr int kStaticKindText = 1;
inline constexpr int kStaticKindBitmap = 2;
inline constexpr int kStaticKindIcon = 3;

// Where an icon or bitmap static puts its picture.
inline constexpr int kImageAtTopLeft = 0;
inline constexpr int kImageAtBottomRight = 1;
inline constexpr int kImageCentred = 2;
inline constexpr int kImageStretched = 3;

struct SkinStaticRecord {
    HWND hwnd = nullptr;
    int imageAlignment = kImageAtTopLeft;  // bitmap and icon statics
    int kind = kStaticKindText;
    WNDPROC previousProc = nullptr;
    std::string fontFace;
    int fontSize = 12;
    int fontStyle = 0;
};

inline const FormControlKind<SkinStaticRecord> kStatics;
