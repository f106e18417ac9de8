/*
 * Looks up a window's board record in g_skinCanvases by kSkinCanvasKeys.
 */
#include "skin/custom/skin_canvas_parts.h"

SkinCanvasRecord* FindSkinCanvas(HWND window)
{
    return FindCustomRecord(g_skinCanvases, window, kSkinCanvasKeys);
}
