// Pictures from bytes: GDI+ decodes JPEG, PNG, GIF and BMP data from a memory stream, once the bytes'
// outline holds together; a picture larger than it shows is kept at the size it shows.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <vector>

#include "runtime/forms/runtime_internal.h"
#include "runtime/picture_shrink.h"
#include "runtime/picture_structure.h"

namespace forms {
namespace {

bool StartGdiplusOnce()
{
    static bool started = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return started;
}

IStream* StreamOf(const std::string& bytes)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory)
        return nullptr;
    void* data = GlobalLock(memory);
    if (!data) {
        GlobalFree(memory);
        return nullptr;
    }
    CopyMemory(data, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return nullptr;
    }
    return stream;
}

// A 32-bit top-down bitmap holding the pixels (0xAARRGGBB, rows top to bottom).
HBITMAP BitmapOfPixels(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits)
        CopyMemory(bits, pixels.data(), pixels.size() * sizeof(uint32_t));
    return bitmap;
}

// The decoded picture brought down to the sides by averaging, its rows read a band at a time: the
// decoder's pixels are not copied whole a second time.
HBITMAP ShrunkBitmap(Gdiplus::Bitmap& picture, const ShrunkSides& sides, COLORREF background)
{
    constexpr UINT kBandRows = 256;
    const UINT width = picture.GetWidth();
    const UINT height = picture.GetHeight();
    PictureShrinker shrinker(width, height, sides.width, sides.height,
                             static_cast<uint32_t>(GetRValue(background)) << 16 | GetGValue(background) << 8 |
                                 GetBValue(background));
    for (UINT top = 0; top < height; top += kBandRows) {
        const UINT rows = height - top < kBandRows ? height - top : kBandRows;
        Gdiplus::Rect band(0, static_cast<INT>(top), static_cast<INT>(width), static_cast<INT>(rows));
        Gdiplus::BitmapData data = {};
        if (picture.LockBits(&band, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
            return nullptr;
        if (data.Stride > 0)
            shrinker.AddRows(static_cast<const uint32_t*>(data.Scan0), static_cast<size_t>(data.Stride) / 4, rows);
        picture.UnlockBits(&data);
        if (data.Stride <= 0)
            return nullptr;
    }
    return BitmapOfPixels(shrinker.Result(), shrinker.Width(), shrinker.Height());
}

}  // namespace

HBITMAP DecodePicture(const std::string& bytes, COLORREF background, SIZE fit)
{
    // A damaged picture shows as none: the decoder could read past its data.
    if (!PictureOutlineSound(bytes) || !StartGdiplusOnce())
        return nullptr;
    IStream* stream = StreamOf(bytes);
    if (!stream)
        return nullptr;
    HBITMAP bitmap = nullptr;
    {
        Gdiplus::Bitmap picture(stream);
        if (picture.GetLastStatus() == Gdiplus::Ok) {
            const ShrunkSides sides = SidesWithin(picture.GetWidth(), picture.GetHeight(),
                                                  static_cast<uint32_t>(fit.cx > 0 ? fit.cx : 0),
                                                  static_cast<uint32_t>(fit.cy > 0 ? fit.cy : 0));
            if (sides.width < picture.GetWidth() || sides.height < picture.GetHeight()) {
                bitmap = ShrunkBitmap(picture, sides, background);
            } else {
                const Gdiplus::Color fill(255, GetRValue(background), GetGValue(background), GetBValue(background));
                if (picture.GetHBITMAP(fill, &bitmap) != Gdiplus::Ok)
                    bitmap = nullptr;
            }
        }
    }
    stream->Release();
    return bitmap;
}

}  // namespace forms
