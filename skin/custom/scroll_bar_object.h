#pragma once
// The self-drawn scroll bar's class object and the arguments of its operations, apart from its
// procedure (scroll_bar.h) so that the record of a control that embeds a bar (group_list_record.h)
// can hold one.
#include <windows.h>

#include <optional>

#include "skin/core/skin_callback.h"
#include "skin/custom/custom_control_object.h"

struct ScrollBarRecord;

// The optional arguments of a new bar.
struct ScrollBarOptions {
    std::optional<int> minimum;     // 1
    std::optional<int> maximum;     // 100
    std::optional<int> step;        // 1
    std::optional<int> page;        // 10
    std::optional<int> position;    // 1
    std::optional<COLORREF> backColour;  // GetSysColor(COLOR_BTNFACE); 0 = no fill
    std::optional<int> backAlpha;   // 0
};

// The bar's parts cut to whole pixels, in GetPartRects order.
struct ScrollPartRects {
    RECT bar = {};
    RECT up = {};
    RECT down = {};
    RECT thumb = {};
};

// Every operation works on the bar of the object's window and returns its failure value (false, 0, -1,
// zero rectangles) when that window carries no bar.
struct SkinScrollBar : CustomControlObject {
    SkinScrollBar Copy() const { return *this; }

    // A stand-alone bar when standAlone is true, else one embedded in the window. Returns the index.
    int Create(HWND window, std::optional<bool> standAlone = std::nullopt,
               const ScrollBarOptions& options = ScrollBarOptions());
    int CreateDetached(HWND window, const ScrollBarOptions& options = ScrollBarOptions());
    // The picture to draw into (embedded, detached), then Refresh.
    bool SetTargetDC(HDC dc) const;
    // Lays the bar out again and marks it dirty; stand-alone it is invalidated, embedded it paints now.
    bool Refresh() const;
    // With a value: stores it unclamped, places the thumb and refreshes. Returns the position (0 on failure).
    int Position(std::optional<int> position = std::nullopt) const;
    // Stores each value given; no clamping, placement or repaint.
    bool SetRange(std::optional<int> minimum = std::nullopt, std::optional<int> maximum = std::nullopt,
                  std::optional<int> step = std::nullopt, std::optional<int> page = std::nullopt,
                  std::optional<int> position = std::nullopt) const;
    ScrollPartRects GetPartRects() const;
    int HitTest(int x, int y) const;
    bool SetScrollCallback(SkinCallback handler) const;
    // Thumb length and bar length alone: no placement, layout or repaint.
    bool SetThumbLength(int length) const;
    bool SetBarLength(int length) const;

private:
    ScrollBarRecord* Record() const;
};
