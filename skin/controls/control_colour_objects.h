#pragma once
// The brush and bitmap a skinned parent hands a child control for WM_CTLCOLOR* (kPropCtlColourBrush,
// kPropCtlColourBitmap), and
// their end. UI thread only.
#include <windows.h>

// Deletes the brush and bitmap a skinned parent handed the control for WM_CTLCOLOR* (never a stock
// brush) and removes them from the control, so that nobody deletes them a second time. A toolbar's
// bitmap property is its image list (kPropToolbarImages) and stays.
void FreeControlColourObjects(HWND control);

// Hands the control a new brush and bitmap for WM_CTLCOLOR* (kPropCtlColourBrush,
// kPropCtlColourBitmap). They are freed when the
// control is destroyed, whichever way it goes: destroyed alone (even one that tells its parent nothing,
// WS_EX_NOPARENTNOTIFY), with its parent, or inside a window the skin never knew (the edit field of a
// combo box).
void KeepControlColourObjects(HWND control, HBRUSH brush, HBITMAP bitmap);
