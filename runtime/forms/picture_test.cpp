// A photo shown far smaller than it is (a thumbnail) is decoded at an eighth of its sides and brought
// down from there: it looks as the photo decoded whole by the platform and brought down looks, within
// a few levels at the hardest edges.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/forms/runtime_internal.h"
#include "runtime/jpeg_eighth.h"
#include "runtime/picture_shrink.h"
#include "runtime/testing/test_jpeg.h"

namespace {

// Smooth colours, a few hard edges and grain, as a photo has.
std::vector<uint32_t> PhotoPixels(uint32_t width, uint32_t height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    uint32_t grain = 12345;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = static_cast<int>(grain >> 27) - 16;
            const double dx = x - width * 0.6, dy = y - height * 0.4;
            const bool disc = dx * dx + dy * dy < width * height * 0.04;
            int red = static_cast<int>(40 + 180.0 * x / width) + noise;
            int green = static_cast<int>(disc ? 220 : 60 + 120.0 * y / height) + noise;
            int blue = static_cast<int>(200 - 150.0 * x / width + 30 * std::sin(y * 0.05)) + noise;
            if ((x * 1600 / width / 97 + y * 1200 / height / 61) % 5 == 0)
                red = green = blue = 20 + noise / 2;
            const auto channel = [](int value) { return static_cast<uint32_t>(std::clamp(value, 0, 255)); };
            pixels[static_cast<size_t>(y) * width + x] = channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    return pixels;
}

class PictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token_, &input, nullptr);
    }
    static void TearDownTestSuite() { Gdiplus::GdiplusShutdown(token_); }
    static ULONG_PTR token_;
};
ULONG_PTR PictureTest::token_ = 0;

// The photo decoded whole by the platform, read as 32-bit pixels and brought down by averaging.
std::vector<uint32_t> ShrunkWhole(const std::string& jpeg, uint32_t width, uint32_t height)
{
    IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(jpeg.data()), static_cast<UINT>(jpeg.size()));
    std::vector<uint32_t> result;
    if (!stream)
        return result;
    {
        Gdiplus::Bitmap picture(stream);
        const UINT w = picture.GetWidth(), h = picture.GetHeight();
        Gdiplus::Rect all(0, 0, static_cast<INT>(w), static_cast<INT>(h));
        Gdiplus::BitmapData data = {};
        if (picture.GetLastStatus() == Gdiplus::Ok &&
            picture.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) == Gdiplus::Ok) {
            PictureShrinker shrinker(w, h, width, height, 0xFFFFFF);
            shrinker.AddRows(static_cast<const uint32_t*>(data.Scan0), static_cast<size_t>(data.Stride) / 4, h);
            picture.UnlockBits(&data);
            result = shrinker.Result();
        }
    }
    stream->Release();
    return result;
}

std::vector<uint32_t> BitmapPixels(HBITMAP bitmap, uint32_t width, uint32_t height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (rows != static_cast<int>(height))
        pixels.clear();
    for (uint32_t& pixel : pixels)
        pixel |= 0xFF000000u;
    return pixels;
}

int Distance(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift : {16, 8, 0})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return most;
}

TEST_F(PictureTest, APhotoShrunkFromItsEighthLooksAsShrunkWhole)
{
    // A photo of 12 M pixels: a thumbnail's pixel takes in five blocks each way.
    constexpr uint32_t kWidth = 4000, kHeight = 3000, kThumbWidth = 95, kThumbHeight = 60;
    const std::vector<uint32_t> pixels = PhotoPixels(kWidth, kHeight);
    const struct {
        const char* what;
        TestJpegShape shape;
    } cases[] = {
        {"sequential, chroma halved", [] { TestJpegShape s; s.lumaH = s.lumaV = 2; s.acQuant = 6; return s; }()},
        {"progressive, refined, restarts", [] { TestJpegShape s; s.progressive = true; s.lumaH = s.lumaV = 2; s.dcPoint = 1; s.restartInterval = 50; return s; }()},
        {"grey", [] { TestJpegShape s; s.grey = true; return s; }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string jpeg = TestJpeg(pixels, kWidth, kHeight, c.shape);
        const std::vector<uint32_t> whole = ShrunkWhole(jpeg, kThumbWidth, kThumbHeight);
        ASSERT_EQ(whole.size(), static_cast<size_t>(kThumbWidth) * kThumbHeight);

        EighthPicture eighth;
        ASSERT_EQ(DecodeJpegEighth(jpeg, eighth), EighthOutcome::Decoded);
        PictureShrinker shrinker(eighth.width, eighth.height, kThumbWidth, kThumbHeight, 0xFFFFFF);
        shrinker.AddRows(eighth.pixels.data(), eighth.width, eighth.height);
        const std::vector<uint32_t> fromEighth = shrinker.Result();
        int most = 0;
        double total = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            most = std::max(most, Distance(fromEighth[i], whole[i]));
            total += Distance(fromEighth[i], whole[i]);
        }
        // At the hard edges of dark stripes (a contrast of 200) a pixel differs by a twentieth of it.
        EXPECT_LE(most, 12) << "the most a channel of a pixel differs";
        EXPECT_LE(total / whole.size(), 1.0) << "the mean difference";

        // The runtime's thumbnail is that picture.
        HBITMAP bitmap = forms::DecodePicture(jpeg, RGB(255, 255, 255), SIZE{kThumbWidth, kThumbHeight});
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(BitmapPixels(bitmap, kThumbWidth, kThumbHeight), fromEighth);
        DeleteObject(bitmap);
    }
}

// A JPEG only a few times larger than it shows is decoded whole, its rows of three bytes averaged as
// they are: the thumbnail is the one the platform's 32-bit rows give.
TEST_F(PictureTest, APictureAFewTimesLargerIsDecodedWhole)
{
    constexpr uint32_t kWidth = 1600, kHeight = 1200;
    TestJpegShape shape;
    shape.lumaH = shape.lumaV = 2;
    const std::string jpeg = TestJpeg(PhotoPixels(kWidth, kHeight), kWidth, kHeight, shape);
    HBITMAP bitmap = forms::DecodePicture(jpeg, RGB(255, 255, 255), SIZE{95, 60});
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(BitmapPixels(bitmap, 95, 60), ShrunkWhole(jpeg, 95, 60));
    DeleteObject(bitmap);
}

}  // namespace
