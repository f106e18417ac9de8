/*
 * Gives GDI+ and plain loops direct access to the pixels of a 32-bit DIB section. DibPixelsOf
 * turns a section into a top-row pointer and a signed stride that hide bottom-up storage,
 * WrapPixels builds a GDI+ bitmap over those same pixels, and AttachGraphicsToDc draws through
 * such a bitmap or, failing that, through the DC itself. FillOver and FillRowsOver alpha-blend
 * colours straight into a clipped rectangle with BlendOver's rule, and VerticalGradientRows has
 * GDI+ work out one gradient colour per row for FillRowsOver.
 */
#include "skin/core/frame_surface.h"

#include <algorithm>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"

// Fails for a null handle, a bitmap that is not a DIB section (GetObject then returns a smaller
// structure), a section without bits, or one that is not 32 bits per pixel.
bool DibPixelsOf(HBITMAP dib, DibPixels& pixels)
{
    DIBSECTION section = {};
    if (!dib || GetObjectA(dib, sizeof(section), &section) != sizeof(section) || !section.dsBm.bmBits ||
        section.dsBm.bmBitsPixel != 32)
        return false;
    pixels.width = section.dsBm.bmWidth;
    pixels.height = section.dsBm.bmHeight;
    auto* bits = static_cast<uint32_t*>(section.dsBm.bmBits);
    if (section.dsBmih.biHeight < 0) {
        pixels.top = bits;
        pixels.stride = pixels.width;
    } else {
        // Bottom-up: the top row is the last in memory.
        pixels.top = bits + static_cast<std::ptrdiff_t>(pixels.width) * (pixels.height - 1);
        pixels.stride = -static_cast<std::ptrdiff_t>(pixels.width);
    }
    return true;
}

bool DibPixelsOfDc(HDC dc, DibPixels& pixels)
{
    return dc && DibPixelsOf(static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)), pixels);
}

bool WrapPixels(GdipBitmap& surface, const DibPixels& pixels)
{
    // The stride goes to GDI+ in bytes, four per pixel, and it stays negative for a bottom-up
    // picture.
    return surface.CreateBitmapFromScan0(pixels.width, pixels.height, static_cast<int>(pixels.stride * 4),
                                         kPixelFormat32bppArgb, pixels.top);
}

bool WrapDibPixels(GdipBitmap& surface, HBITMAP dib)
{
    DibPixels pixels;
    if (!DibPixelsOf(dib, pixels))
        return false;
    // GDI may still hold drawing for these pixels.
    GdiFlush();
    return WrapPixels(surface, pixels);
}

void AttachGraphicsToDc(GdipGraphics& graphics, GdipBitmap& surface, HDC dc)
{
    // Only a DC holding a 32-bit DIB section can be wrapped; any other DC is drawn through
    // directly.
    if (WrapDibPixels(surface, static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)))) {
        graphics.CreateFromImage(surface);
        graphics.SetTargetDc(dc);
    } else
        graphics.CreateFromHDC(dc);
}

// Colours are non-premultiplied ARGB blended source-over. Example: 0x80000000 over opaque white
// gives underAlpha 127, total 255, channels (0·128 + 255·127)/255 = 127, so 0xFF7F7F7F.
uint32_t BlendOver(uint32_t under, uint32_t colour)
{
    const uint32_t alpha = colour >> 24;
    if (alpha == 255)
        return colour;
    if (alpha == 0)
        return under;
    const uint32_t underAlpha = (under >> 24) * (255 - alpha) / 255;
    const uint32_t total = alpha + underAlpha;
    if (total == 0)
        return 0;
    const auto channel = [&](int shift) {
        return (((colour >> shift) & 0xFF) * alpha + ((under >> shift) & 0xFF) * underAlpha) / total << shift;
    };
    return total << 24 | channel(16) | channel(8) | channel(0);
}

namespace {

// Clips (x, y, width, height) to the picture; false when nothing is left.
bool ClipToPicture(const DibPixels& pixels, int& x, int& y, int& width, int& height, int& firstRow)
{
    // firstRow counts the rows clipped off above the picture. Example: y = -3 with height 10 gives
    // top 0, firstRow 3 and height 7 when the picture is tall enough.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, pixels.width), bottom = std::min(y + height, pixels.height);
    if (right <= left || bottom <= top)
        return false;
    firstRow = top - y;
    x = left;
    y = top;
    width = right - left;
    height = bottom - top;
    return true;
}

void BlendRun(uint32_t* run, int count, uint32_t colour)
{
    for (int i = 0; i < count; ++i)
        run[i] = BlendOver(run[i], colour);
}

// One colour laid over many pixels. Over an opaque pixel (the frame is opaque) each channel's result
// depends on that channel alone, so it is looked up in a table made once per colour.
class OverColour {
public:
    // Over an opaque pixel the result alpha is always 255 and underAlpha is exactly 255 - alpha,
    // so the tables give the same result as BlendOver.
    explicit OverColour(uint32_t colour) : colour_(colour), alpha_(colour >> 24)
    {
        if (alpha_ == 0 || alpha_ == 255)
            return;
        const uint32_t underAlpha = 255 - alpha_;  // 255 * (255 - alpha) / 255
        for (uint32_t v = 0; v < 256; ++v) {
            red_[v] = static_cast<BYTE>((((colour >> 16) & 0xFF) * alpha_ + v * underAlpha) / 255);
            green_[v] = static_cast<BYTE>((((colour >> 8) & 0xFF) * alpha_ + v * underAlpha) / 255);
            blue_[v] = static_cast<BYTE>(((colour & 0xFF) * alpha_ + v * underAlpha) / 255);
        }
    }

    void Run(uint32_t* run, int count) const
    {
        if (alpha_ == 0)
            return;
        if (alpha_ == 255) {
            std::fill(run, run + count, colour_);
            return;
        }
        for (int i = 0; i < count; ++i) {
            const uint32_t under = run[i];
            // A pixel that is not fully opaque falls back to the general blend.
            run[i] = under >> 24 == 255 ? 0xFF000000u | static_cast<uint32_t>(red_[(under >> 16) & 0xFF]) << 16 |
                                              static_cast<uint32_t>(green_[(under >> 8) & 0xFF]) << 8 |
                                              blue_[under & 0xFF]
                                        : BlendOver(under, colour_);
        }
    }

private:
    uint32_t colour_;
    uint32_t alpha_;
    BYTE red_[256] = {}, green_[256] = {}, blue_[256] = {};
};

}  // namespace

void FillOver(const DibPixels& pixels, int x, int y, int width, int height, uint32_t colour)
{
    int firstRow = 0;
    if (!ClipToPicture(pixels, x, y, width, height, firstRow))
        return;
    // Example: a 30×30 fill (900 pixels) blends directly, while a 40×30 fill (1200 pixels) builds
    // the table first.
    constexpr int kTableWorthIt = 1024;  // pixels; a table costs 768 sums
    if (width * height < kTableWorthIt) {
        for (int row = 0; row < height; ++row)
            BlendRun(pixels.Row(y + row) + x, width, colour);
        return;
    }
    const OverColour over(colour);
    for (int row = 0; row < height; ++row)
        over.Run(pixels.Row(y + row) + x, width);
}

void FillRowsOver(const DibPixels& pixels, int x, int y, int width, int height, const uint32_t* rowColours)
{
    int firstRow = 0;
    if (!ClipToPicture(pixels, x, y, width, height, firstRow))
        return;
    // rowColours is indexed from the top of the unclipped rectangle, so it needs at least firstRow
    // + height entries.
    for (int row = 0; row < height; ++row)
        BlendRun(pixels.Row(y + row) + x, width, rowColours[firstRow + row]);
}

// The gradient is drawn in a one-pixel-wide column of y + height rows, so GDI+ places it at the
// same y as the target rectangle, and only its last height rows are returned. Example: y = 10 and
// height 20 draw 30 rows and return 20, ready for FillRowsOver with the same y and height.
std::vector<uint32_t> VerticalGradientRows(int y, int height, uint32_t top, uint32_t bottom)
{
    if (height <= 0)
        return {};
    // One pixel column per row, from row 0 down to the gradient's last row; rows above y are not used.
    std::vector<uint32_t> column(static_cast<size_t>(y + height), 0);
    GdipBitmap surface;
    if (!surface.CreateBitmapFromScan0(1, y + height, 4, kPixelFormat32bppArgb, column.data()))
        return {};
    {
        GdipGraphics graphics;
        graphics.CreateFromImage(surface);
        GdipLinearGradientBrush brush;
        const float y0 = static_cast<float>(y), y1 = static_cast<float>(y + height);
        brush.CreateLineBrush(PointF{0, y0}, PointF{0, y1}, top, bottom);
        graphics.FillRectangle(brush, 0, y0, 1, static_cast<float>(height));
    }
    // The graphics and brush are destroyed at the end of the inner scope, which completes the
    // drawing before the column is copied out.
    return std::vector<uint32_t>(column.begin() + y, column.end());
}
