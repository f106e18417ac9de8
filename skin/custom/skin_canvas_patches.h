#pragma once
// The patches of the drawing board's animated pictures: the kept picture under each playing item's
// rectangle, which its worker draws every frame over and erases with. The window thread renews them
// whenever the kept picture changes, under each playback's mutex.
#include <windows.h>

#include "skin/custom/skin_canvas_record.h"

// Under the playback's mutex: the patch becomes the kept picture under the rectangle (nothing while the
// board has no kept picture).
void FillAnimationPatch(const SkinCanvasRecord& board, AnimationPlayback& playback);
// Fills the patches of the items whose rectangle meets `changed` (all with nullptr) from the kept
// picture: after every change of the kept picture.
void RefreshAnimationPatches(SkinCanvasRecord& board, const RECT* changed = nullptr);
