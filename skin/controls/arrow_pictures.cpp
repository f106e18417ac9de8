/*
 * Serves the built-in arrow pictures in two forms: PNG byte strings copied out of the included
 * tables, and GDI+ bitmaps built from the matching ARGB pixel tables. LoadArrowBitmap wraps the
 * constant pixels where they lie. LoadTintedArrowBitmap gives the bitmap storage of its own and
 * writes every pixel itself.
 */
#include "skin/controls/arrow_pictures.h"

#include <cstdint>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_types.h"

namespace {

#include "skin/controls/arrow_pictures.inc"

// The array's full size N is the length, so zero bytes inside the PNG data stay in the string.
template <size_t N>
std::string Bytes(const unsigned char (&data)[N])
{
    return std::string(reinterpret_cast<const char*>(data), N);
}

// The stride is width * 4 bytes: one 32-bit ARGB value per pixel, with rows packed and no padding.
bool Wrap(GdipBitmap& bitmap, int width, int height, const uint32_t* pixels)
{
    // GDI+ only reads the pixels of a bitmap that nothing draws on.
    return bitmap.CreateBitmapFromScan0(width, height, width * 4, kPixelFormat32bppArgb,
                                        const_cast<uint32_t*>(pixels));
}

}  // namespace

std::string PngArrowUp7x4()
{
    return Bytes(kPngArrowUp7x4);
}

std::string PngArrowDown7x4()
{
    return Bytes(kPngArrowDown7x4);
}

std::string PngArrowLeft4x7()
{
    return Bytes(kPngArrowLeft4x7);
}

std::string PngArrowRight4x7()
{
    return Bytes(kPngArrowRight4x7);
}

namespace {

const uint32_t* PixelsOf(ArrowPicture picture, int& width, int& height)
{
    // Up and down arrows are 7 wide, left and right 4; height = 11 - width then gives 4 and 7 in
    // turn.
    width = picture == ArrowPicture::kUp || picture == ArrowPicture::kDown ? 7 : 4;
    height = 11 - width;
    switch (picture) {
    case ArrowPicture::kUp:
        return kArgbArrowUp7x4;
    case ArrowPicture::kDown:
        return kArgbArrowDown7x4;
    case ArrowPicture::kLeft:
        return kArgbArrowLeft4x7;
    case ArrowPicture::kRight:
        return kArgbArrowRight4x7;
    }
    // Reached only for a value outside the four enumerators; the caller then returns false.
    return nullptr;
}

}  // namespace

bool LoadTintedArrowBitmap(ArrowPicture picture, COLORREF colour, GdipBitmap& bitmap)
{
    int width = 0, height = 0;
    const uint32_t* pixels = PixelsOf(picture, width, height);
    if (!pixels || !bitmap.CreateBitmapFromScan0Default(width, height))
        return false;
    // A COLORREF holds 0x00BBGGRR, so the shifts rebuild it as 0x00RRGGBB under the table's alpha
    // byte: RGB(0x10, 0x20, 0x30) becomes 0x102030.
    const uint32_t rgb = (static_cast<uint32_t>(GetRValue(colour)) << 16) | (static_cast<uint32_t>(GetGValue(colour)) << 8) |
                         GetBValue(colour);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.BitmapSetPixel(x, y, (pixels[y * width + x] & 0xFF000000u) | rgb);
    return true;
}

bool LoadArrowBitmap(ArrowPicture picture, GdipBitmap& bitmap)
{
    switch (picture) {
    case ArrowPicture::kUp:
        return Wrap(bitmap, 7, 4, kArgbArrowUp7x4);
    case ArrowPicture::kDown:
        return Wrap(bitmap, 7, 4, kArgbArrowDown7x4);
    case ArrowPicture::kLeft:
        return Wrap(bitmap, 4, 7, kArgbArrowLeft4x7);
    case ArrowPicture::kRight:
        return Wrap(bitmap, 4, 7, kArgbArrowRight4x7);
    }
    return false;
}
