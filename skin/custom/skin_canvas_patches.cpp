/*
 * Copies the kept picture under each playing item's rectangle into its patch, one playback at a
 * time under its mutex, for every item or only those meeting a changed rectangle.
 */
#include "skin/custom/skin_canvas_patches.h"

#include <mutex>

void FillAnimationPatch(const SkinCanvasRecord& board, AnimationPlayback& playback)
{
    std::lock_guard<std::mutex> lock(playback.mutex);
    if (!board.backgroundDC || !playback.patch)
        return;
    const RECT& r = playback.rect;
    BitBlt(playback.patch, 0, 0, r.right - r.left, r.bottom - r.top, board.backgroundDC, r.left, r.top, SRCCOPY);
    // Set only after a copy, so a missing picture or patch leaves it as it was.
    playback.patchReady = true;
}

void RefreshAnimationPatches(SkinCanvasRecord& board, const RECT* changed)
{
    for (const auto& item : board.animatedImages) {
        RECT meet = {};
        if (item->playback && (!changed || IntersectRect(&meet, &item->playback->rect, changed)))
            FillAnimationPatch(board, *item->playback);
    }
}
