#pragma once
// The fixed geometry of skinned dialogs (skinned_dialog.h), which taking a dialog over and its
// procedure both apply: the rounding of the region's corners and the place of the caption strip with
// its one close button.
#include <windows.h>

// The rounding of a skinned dialog's region corners, in pixels.
inline constexpr int kDialogCorner = 5;
// The caption strip: as high as the close button's place, which is as wide as this.
inline constexpr int kDialogStripHeight = 22;
inline constexpr int kDialogCloseWidth = 36;

// Lays out the caption of dialog `formNumber` in its window coordinates: the caption strip and every
// caption button at (W - 36, 0), 36 x 22, W being the window's width.
void InitCaptionButtonRect(int formNumber);
