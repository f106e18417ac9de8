#include "skin/controls/veiled_background.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gdiplus/gdip_graphics.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/paint_helpers.h"
#include "skin/core/frame_surface.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"
#include "skin/core/window_rects.h"

namespace {

// Pixels two apart that differ by more than this (the sum of the channels' differences) make an edge or
// a speck; a gradient across a box changes by a few levels in two pixels.
constexpr int kEdgeStep = 48;

int ChannelDistance(uint32_t a, uint32_t b)
{
    const auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
    return std::abs(channel(a, 16) - channel(b, 16)) + std::abs(channel(a, 8) - channel(b, 8)) +
           std::abs(channel(a, 0) - channel(b, 0));
}

bool HasSpecksOrEdges(const DibPixels& pixels)
{
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.Row(y);
        const uint32_t* below = y + 2 < pixels.height ? pixels.Row(y + 2) : nullptr;
        for (int x = 0; x < pixels.width; ++x) {
            if (x + 2 < pixels.width && ChannelDistance(row[x], row[x + 2]) > kEdgeStep)
                return true;
            if (below && ChannelDistance(row[x], below[x]) > kEdgeStep)
                return true;
        }
    }
    return false;
}

// How light a pixel looks, enough to rank the pixels of a row.
int Lightness(uint32_t p)
{
    return static_cast<int>(((p >> 16) & 0xFF) * 2 + ((p >> 8) & 0xFF) * 5 + (p & 0xFF));
}

}  // namespace

HDC MakeVeiledBackgroundDc(HWND control)
{
    const RECT client = GetEditNonClientOffsets(control);
    return RenderAreaOverBackground(control, client, [&](GdipGraphics& graphics) {
        FillVeil(graphics, 0, 0, static_cast<float>(client.right - client.left),
                 static_cast<float>(client.bottom - client.top), g_veilAlpha);
    });
}

bool CalmBusyGround(HDC dc)
{
    DibPixels pixels;
    if (!DibPixelsOfDc(dc, pixels) || pixels.width <= 0 || pixels.height <= 0)
        return false;
    GdiFlush();
    if (!HasSpecksOrEdges(pixels))
        return false;
    // Each row in its middle colour: a gradient from top to bottom stays, the specks go.
    std::vector<uint32_t> row;
    for (int y = 0; y < pixels.height; ++y) {
        row.assign(pixels.Row(y), pixels.Row(y) + pixels.width);
        const auto middle = row.begin() + static_cast<std::ptrdiff_t>(row.size() / 2);
        std::nth_element(row.begin(), middle, row.end(),
                         [](uint32_t a, uint32_t b) { return Lightness(a) < Lightness(b); });
        std::fill(pixels.Row(y), pixels.Row(y) + pixels.width, *middle);
    }
    return true;
}

HDC MakeTextBoxBackgroundDc(HWND control)
{
    HDC dc = MakeVeiledBackgroundDc(control);
    if (dc)
        CalmBusyGround(dc);
    return dc;
}

HBITMAP MakeTextBoxBackgroundBitmap(HWND control)
{
    HDC dc = MakeTextBoxBackgroundDc(control);
    if (!dc)
        return nullptr;
    const RECT client = GetEditNonClientOffsets(control);
    HBITMAP bitmap = CopyDcToBitmap(dc, client.right - client.left, client.bottom - client.top);
    ReleaseMemoryDC(dc);
    return bitmap;
}
