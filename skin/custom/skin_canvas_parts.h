#pragma once
// What the drawing board's procedure, its elements, its animations and its painting share: the keys of
// its record (a SkinCanvasRecord of g_skinCanvases) and the look-up of a window's record.
#include <windows.h>

#include "skin/custom/custom_control_frame.h"
#include "skin/custom/skin_canvas_record.h"

inline constexpr CustomControlKeys kSkinCanvasKeys{kPropCanvasIndex, kPropCanvasProc, RecordNumberFamily::kCanvas};

// The record of the board on the window, or nullptr.
SkinCanvasRecord* FindSkinCanvas(HWND window);
