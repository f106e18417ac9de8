// Pictures from bytes: GDI+ decodes JPEG, PNG, GIF and BMP data from a memory stream, once the bytes'
// outline holds together; a picture larger than it shows is kept at the size it shows. A JPEG shown far
// smaller than it is (a photo as a thumbnail) is decoded at an eighth of its sides, a fraction of the work.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "runtime/forms/runtime_internal.h"
#include "runtime/jpeg_eighth.h"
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

// The picture's bytes as the decoder reads them, a part at a time as it goes (about a kilobyte a read
// for a JPEG): once the decode is no longer wanted a read fails, and the decoder gives up at once
// instead of walking the rest of the picture.
class PictureStream final : public IStream {
public:
    PictureStream(std::string bytes, std::function<bool()> unwanted)
        : bytes_(std::make_shared<const std::string>(std::move(bytes))), unwanted_(std::move(unwanted))
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IStream || iid == IID_ISequentialStream) {
            *object = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE Read(void* into, ULONG count, ULONG* read) override
    {
        if (read)
            *read = 0;
        if (!into)
            return STG_E_INVALIDPOINTER;
        if (unwanted_ && unwanted_())
            return E_ABORT;
        const uint64_t size = bytes_->size();
        const uint64_t left = position_ < size ? size - position_ : 0;
        const ULONG given = static_cast<ULONG>(count < left ? count : left);
        CopyMemory(into, bytes_->data() + position_, given);
        position_ += given;
        if (read)
            *read = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override
    {
        int64_t base = 0;
        if (origin == STREAM_SEEK_CUR)
            base = static_cast<int64_t>(position_);
        else if (origin == STREAM_SEEK_END)
            base = static_cast<int64_t>(bytes_->size());
        else if (origin != STREAM_SEEK_SET)
            return STG_E_INVALIDFUNCTION;
        const int64_t to = base + move.QuadPart;
        if (to < 0)
            return STG_E_INVALIDFUNCTION;
        position_ = static_cast<uint64_t>(to);
        if (position)
            position->QuadPart = position_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream* to, ULARGE_INTEGER count, ULARGE_INTEGER* read,
                                     ULARGE_INTEGER* written) override
    {
        if (!to)
            return STG_E_INVALIDPOINTER;
        if (unwanted_ && unwanted_())
            return E_ABORT;
        const uint64_t size = bytes_->size();
        const uint64_t left = position_ < size ? size - position_ : 0;
        const uint64_t most = count.QuadPart < left ? count.QuadPart : left;
        const ULONG given = static_cast<ULONG>(most < 0xFFFFFFFFull ? most : 0xFFFFFFFFull);
        ULONG done = 0;
        const HRESULT result = to->Write(bytes_->data() + position_, given, &done);
        position_ += done;
        if (read)
            read->QuadPart = done;
        if (written)
            written->QuadPart = done;
        return result;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override
    {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override
    {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override
    {
        if (!stat)
            return STG_E_INVALIDPOINTER;
        ZeroMemory(stat, sizeof *stat);
        stat->type = STGTY_STREAM;
        stat->cbSize.QuadPart = bytes_->size();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IStream** copy) override
    {
        if (!copy)
            return STG_E_INVALIDPOINTER;
        auto* clone = new (std::nothrow) PictureStream(*this);
        *copy = clone;
        return clone ? S_OK : E_OUTOFMEMORY;
    }

private:
    PictureStream(const PictureStream& other)
        : bytes_(other.bytes_), unwanted_(other.unwanted_), position_(other.position_)
    {
    }
    ~PictureStream() = default;

    std::shared_ptr<const std::string> bytes_;
    std::function<bool()> unwanted_;
    uint64_t position_ = 0;
    std::atomic<ULONG> references_{1};
};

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

uint32_t Rgb(COLORREF colour)
{
    return static_cast<uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// The decoded picture brought down to the sides by averaging, its rows read a band at a time: the
// decoder's pixels are not copied whole a second time, and rows of three bytes (a photo's) are read as
// they are, not converted to four.
HBITMAP ShrunkBitmap(Gdiplus::Bitmap& picture, const ShrunkSides& sides, COLORREF background,
                     const std::function<bool()>& unwanted)
{
    constexpr UINT kBandRows = 256;
    const UINT width = picture.GetWidth();
    const UINT height = picture.GetHeight();
    const bool threeBytes = picture.GetPixelFormat() == PixelFormat24bppRGB;
    PictureShrinker shrinker(width, height, sides.width, sides.height, Rgb(background));
    for (UINT top = 0; top < height; top += kBandRows) {
        if (unwanted && unwanted())
            return nullptr;
        const UINT rows = height - top < kBandRows ? height - top : kBandRows;
        Gdiplus::Rect band(0, static_cast<INT>(top), static_cast<INT>(width), static_cast<INT>(rows));
        Gdiplus::BitmapData data = {};
        if (picture.LockBits(&band, Gdiplus::ImageLockModeRead, threeBytes ? PixelFormat24bppRGB : PixelFormat32bppARGB,
                             &data) != Gdiplus::Ok)
            return nullptr;
        if (data.Stride > 0 && threeBytes)
            shrinker.AddBgrRows(static_cast<const uint8_t*>(data.Scan0), static_cast<size_t>(data.Stride), rows);
        else if (data.Stride > 0)
            shrinker.AddRows(static_cast<const uint32_t*>(data.Scan0), static_cast<size_t>(data.Stride) / 4, rows);
        picture.UnlockBits(&data);
        if (data.Stride <= 0)
            return nullptr;
    }
    return BitmapOfPixels(shrinker.Result(), shrinker.Width(), shrinker.Height());
}

// A JPEG brought down to the sides from its eighth, when the eighth is at least four times the sides each
// way: true when decided (the bitmap, or null for a decode no longer wanted), false for a picture the
// platform decodes. A pixel of the result then takes in at least four blocks each way, and the blocks it
// shares with its neighbours are split between them by their means: at a hard edge a pixel differs from
// the mean of what it covers by at most an eighth of the edge's contrast (a few levels for a camera's
// photo as a thumbnail, whose pixels take in ten blocks each way).
bool ShrunkFromEighth(const std::string& bytes, const PictureSides& sides, SIZE fit, COLORREF background,
                      const std::function<bool()>& unwanted, HBITMAP& bitmap)
{
    bitmap = nullptr;
    const ShrunkSides shrunk = SidesWithin(sides.width, sides.height, static_cast<uint32_t>(fit.cx > 0 ? fit.cx : 0),
                                           static_cast<uint32_t>(fit.cy > 0 ? fit.cy : 0));
    if (PictureKindOf(bytes) != PictureKind::Jpeg || 4 * static_cast<uint64_t>(shrunk.width) > (sides.width + 7) / 8 ||
        4 * static_cast<uint64_t>(shrunk.height) > (sides.height + 7) / 8)
        return false;
    // The eighth's rows averaged as they come: it is never held whole.
    struct Shrinking : EighthRows {
        ShrunkSides sides;
        uint32_t background;
        std::unique_ptr<PictureShrinker> shrinker;
        void Begin(uint32_t width, uint32_t height) override
        {
            shrinker = std::make_unique<PictureShrinker>(width, height, sides.width, sides.height, background);
        }
        void Row(const uint32_t* pixels) override { shrinker->AddRows(pixels, 0, 1); }
    } shrinking;
    shrinking.sides = shrunk;
    shrinking.background = Rgb(background);
    switch (DecodeJpegEighth(bytes, shrinking, unwanted)) {
    case EighthOutcome::Decoded:
        break;
    case EighthOutcome::Unwanted:
        return true;
    default:
        return false;
    }
    bitmap = BitmapOfPixels(shrinking.shrinker->Result(), shrinking.shrinker->Width(), shrinking.shrinker->Height());
    return true;
}

}  // namespace

HBITMAP DecodePicture(const std::string& bytes, COLORREF background, SIZE fit, const std::function<bool()>& unwanted)
{
    // A damaged picture shows as none: the decoder could read past its data.
    PictureSides outline;
    if (!PictureOutlineSound(bytes, outline))
        return nullptr;
    HBITMAP bitmap = nullptr;
    if (ShrunkFromEighth(bytes, outline, fit, background, unwanted, bitmap))
        return bitmap;
    if (!StartGdiplusOnce())
        return nullptr;
    IStream* stream = new (std::nothrow) PictureStream(bytes, unwanted);
    if (!stream)
        return nullptr;
    {
        Gdiplus::Bitmap picture(stream);
        if (picture.GetLastStatus() == Gdiplus::Ok && !(unwanted && unwanted())) {
            const ShrunkSides sides = SidesWithin(picture.GetWidth(), picture.GetHeight(),
                                                  static_cast<uint32_t>(fit.cx > 0 ? fit.cx : 0),
                                                  static_cast<uint32_t>(fit.cy > 0 ? fit.cy : 0));
            if (sides.width < picture.GetWidth() || sides.height < picture.GetHeight()) {
                bitmap = ShrunkBitmap(picture, sides, background, unwanted);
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
