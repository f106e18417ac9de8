#pragma once
// The record of a drawing board (skin_canvas.h), one per board in the program-wide list
// g_skinCanvases, and the list's registration with the core (custom_control_lists.h).
//
// The board's animation threads read g_skinCanvases and each record's client size: append to the list,
// or remove from it, only while holding a SkinRegistryWriteGuard (skin/core/skin_registry.h).
#include <windows.h>

#include <atomic>
#include <string>

#include "skin/core/record_list.h"
#include "skin/core/skin_callback.h"
#include "skin/custom/custom_control_lists.h"
#include "skin/custom/skin_canvas_items.h"

// The dirty flag makes the board render afresh at its next paint instead of copying its kept picture;
// it rebuilds its background when either of its two flags is set.
struct SkinCanvasRecord {
    HWND hwnd = nullptr;
    WNDPROC oldWndProc = nullptr;
    bool dirty = true;
    bool formDirty = false;
    HDC backgroundDC = nullptr;
    // Client size at the last recomposition; read by the animation threads too.
    std::atomic<int> clientWidth{0};
    std::atomic<int> clientHeight{0};
    int shape = 1;      // 0 rectangle, 1 rounded, 2 horizontal divider strip, 3 vertical strip, 4 ellipse
    int glowEdges = 0;  // 0 none, 1 top, 2 bottom, 4 left, 8 right, 15 all
    COLORREF glowColour = 0;
    int glowAlpha = 255;  // low byte used
    int glowWidth = 6;    // also the corner size of the rounded shape
    int border = 0;       // 1 draws the two-line border
    COLORREF borderColour = 0;
    int borderAlpha = 150;  // low byte used
    COLORREF dividerColour = 0;
    std::string backgroundImage;
    int imageMode = 0;  // 0 top-left, 1 top-right, 2 centred, 3 stretched, 4 tiled
    bool hostsChildren = false;
    int gradientMode = 0;  // 0 none, 1..6
    COLORREF gradientColour1 = 0xFFFFFF;
    COLORREF gradientColour2 = 0xFFFFFF;
    int gradientAlpha1 = 120;
    int gradientAlpha2 = 120;
    SkinCallback mouseEnterCallback = nullptr;  // (board window)
    SkinCallback mouseLeaveCallback = nullptr;
    bool hovering = false;
    bool buttonDown = false;
    RecordList<AnimatedImageItem> animatedImages;
    RecordList<CanvasImageElement> imageElements;
    RecordList<CanvasTextElement> textElements;
};

inline RecordList<SkinCanvasRecord> g_skinCanvases;

// Drawing boards also rebuild their background, and keep their client size for the animation threads.
class SkinCanvasList final : public CustomControlList<SkinCanvasRecord> {
public:
    SkinCanvasList() : CustomControlList(g_skinCanvases) {}

    void MarkStale(int formNumber) const override
    {
        for (const auto& board : g_skinCanvases) {
            if (LiesOnForm(*board, formNumber)) {
                board->dirty = true;
                board->formDirty = true;
            }
        }
    }
    bool KnownClientSize(HWND window, int& width, int& height) const override
    {
        const int index = GetWindowPropNumber(window, kPropCanvasIndex);
        if (index < 1)
            return false;
        const SkinCanvasRecord* board = RecordAt(g_skinCanvases, index);
        width = board ? board->clientWidth.load() : 0;
        height = board ? board->clientHeight.load() : 0;
        return true;
    }
};
inline const SkinCanvasList g_skinCanvasList;
