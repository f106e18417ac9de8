#pragma once
// The record of a self-drawn scroll bar (scroll_bar.h), one per bar in the program-wide list
// g_scrollBars, and the list's registration with the core (custom_control_lists.h).
#include <windows.h>

#include "gdiplus/gdip_types.h"
#include "skin/core/record_list.h"
#include "skin/core/skin_callback.h"
#include "skin/custom/custom_control_lists.h"

inline constexpr int kScrollBarStandAlone = 0;
inline constexpr int kScrollBarEmbedded = 1;
inline constexpr int kScrollBarDetached = 2;

// Rectangles are in the client coordinates of the record's window (window coordinates when detached).
struct ScrollBarRecord {
    // The bar's own window when stand-alone, else its host's window.
    HWND hwnd = nullptr;
    WNDPROC oldWndProc = nullptr;  // also in kPropScrollBarProc
    int mode = kScrollBarStandAlone;
    bool dirty = true;
    // Stand-alone: the bar's own kept picture. Otherwise the host's buffer last handed over (0: the
    // bar paints nothing).
    HDC targetDC = nullptr;
    int width = 0;  // the window's size at the last layout
    int height = 0;
    int dragOriginY = 0;  // the thumb press, then the last drag step
    bool held = false;    // the left button went down here and has not come up or left
    int pressedPart = 0;  // an action code: 0 none, 1 thumb, 2 up, 3 down, 4 track
    int pageDirection = 0;  // a track press: 0 above the thumb, 1 at or below its top
    COLORREF backColour = 0;  // 0: no fill
    int backAlpha = 0;
    int minimum = 1;
    int maximum = 100;
    int position = 1;  // kept unclamped as given
    int step = 1;
    int page = 10;
    RectF barRect = {};
    RectF thumbRect = {};  // its height is the thumb length
    RectF upRect = {};
    RectF downRect = {};
    SkinCallback scrollCallback = nullptr;  // (window, position)
    int hoverPart = 0;  // a hit-test code, -1 none
    int lastHoverPart = 0;
};

inline RecordList<ScrollBarRecord> g_scrollBars;

// Embedded and detached scroll bars draw for their host and keep its number.
class ScrollBarList final : public CustomControlList<ScrollBarRecord> {
public:
    ScrollBarList() : CustomControlList(g_scrollBars) {}

    void RefindForms() const override
    {
        for (const auto& bar : g_scrollBars) {
            if (bar->mode == kScrollBarStandAlone)
                RefindForm(*bar);
        }
    }
};
inline const ScrollBarList g_scrollBarList;
