#include "gdiplus/testing/photo_jpeg.h"

#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_types.h"

namespace {

constexpr int kPixelFormat24bppRgb = 0x21808;

}  // namespace

uint32_t PhotoColourAt(int width, int height, int x, int y)
{
    const uint32_t red = static_cast<uint32_t>(40 + 180LL * x / width);
    const uint32_t green = static_cast<uint32_t>(60 + 120LL * y / height);
    const uint32_t blue = static_cast<uint32_t>(200 - 150LL * x / width);
    return red << 16 | green << 8 | blue;
}

std::string PhotoJpeg(int width, int height)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &pixels[static_cast<size_t>(y) * static_cast<size_t>(stride)];
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = PhotoColourAt(width, height, x, y);
            row[3 * x] = static_cast<unsigned char>(colour & 0xFF);
            row[3 * x + 1] = static_cast<unsigned char>(colour >> 8 & 0xFF);
            row[3 * x + 2] = static_cast<unsigned char>(colour >> 16);
        }
    }
    GdipBitmap bitmap;
    if (!bitmap.CreateBitmapFromScan0(width, height, stride, kPixelFormat24bppRgb, pixels.data()))
        return {};
    return bitmap.SaveImageToStream(kImageFormatJpeg);
}
