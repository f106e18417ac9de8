// Fills blended straight into a DIB's pixels give exactly the pixels GDI+ gives for the same fill.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_texture.h"
#include "skin/core/caption_button_pictures.h"
#include "skin/forms/caption_glyphs.h"
#include "skin/forms/frame_painting_border.h"
#include "skin/forms/frame_painting_picture.h"
#include "skin/core/frame_surface.h"
#include "skin/core/memory_dc.h"

namespace {

// A memory context holding a 32-bpp DIB of varied colours: opaque pixels of every channel value, and
// a few rows of translucent ones.
class Scratch {
public:
    // dc_ is initialised before dib_ because it is declared first; the DIB is selected into it at
    // once, so a GDI+ graphics attached to the context draws into the same memory that pixels_
    // points at and All() reads.
    Scratch(int width, int height) : dc_(CreateCompatibleDC(nullptr)), dib_(CreateDib32(width, height))
    {
        // The context's former bitmap is kept so the destructor can put it back before the DIB is
        // deleted, since GDI does not delete a bitmap still selected into a context.
        previous_ = SelectObject(dc_, dib_);
        DibPixelsOf(dib_, pixels_);
        // A fixed seed gives every Scratch of one size the same starting pixels, so the GDI+ run
        // and the direct run in each test begin from the same picture and can be compared pixel
        // for pixel.
        std::mt19937 random(7);
        // Rows with y % 17 == 5 take a random alpha and the rest are opaque, with random colour in
        // the low 24 bits; in a 40-row scratch, rows 5, 22 and 39 are the translucent ones.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels_.Row(y)[x] = (y % 17 == 5 ? (random() % 256) << 24 : 0xFF000000u) | (random() & 0xFFFFFF);
    }
    // The order matters: the DIB is deselected before DeleteObject, and the context is deleted
    // last.
    ~Scratch()
    {
        SelectObject(dc_, previous_);
        DeleteObject(dib_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    const DibPixels& pixels() const { return pixels_; }
    // Flushes GDI's batched calls so drawing done through the context has reached the pixels, then
    // copies them top row first, width pixels per row; index i is pixel (i % width, i / width), as
    // the failure messages print it.
    std::vector<uint32_t> All() const
    {
        GdiFlush();
        std::vector<uint32_t> all;
        for (int y = 0; y < pixels_.height; ++y)
            all.insert(all.end(), pixels_.Row(y), pixels_.Row(y) + pixels_.width);
        return all;
    }

private:
    HDC dc_;
    HBITMAP dib_;
    HGDIOBJ previous_ = nullptr;
    DibPixels pixels_;
};

// The pixels after GDI+ draws into the scratch picture.
std::vector<uint32_t> DrawnByGdiplus(int width, int height, const std::function<void(GdipGraphics&)>& draw)
{
    // A fresh scratch, so the drawing starts from the same seeded pixels that DrawnDirectly starts
    // from.
    Scratch scratch(width, height);
    {
        // The bitmap and graphics live only in this block, so both are gone before the pixels are
        // read.
        GdipBitmap surface;
        GdipGraphics graphics;
        AttachGraphicsToDc(graphics, surface, scratch.dc());
        draw(graphics);
    }
    return scratch.All();
}

// The counterpart of DrawnByGdiplus: draw writes into the DIB's memory through DibPixels, with no
// GDI+ object involved.
std::vector<uint32_t> DrawnDirectly(int width, int height, const std::function<void(const DibPixels&)>& draw)
{
    Scratch scratch(width, height);
    draw(scratch.pixels());
    return scratch.All();
}

// A picture with every alpha value across its width (opaque on the last rows) and varied colours.
std::string EveryAlphaPicture(const char* format)
{
    // Each of the 256 columns has alpha equal to its x, from 0 at the left to 255 at the right,
    // and rows 10 and 11 are opaque; seed 11 makes the pixels the same on every call.
    constexpr int kWidth = 256, kHeight = 12;
    GdipBitmap bitmap;
    bitmap.CreateBitmapFromScan0Default(kWidth, kHeight);
    std::mt19937 random(11);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            bitmap.BitmapSetPixel(x, y, (y >= kHeight - 2 ? 0xFF000000u : static_cast<uint32_t>(x) << 24) |
                                            (random() & 0xFFFFFF));
    return bitmap.SaveImageToStream(format);
}

// Returns the first index where the two differ, or SIZE_MAX when they are equal; when one is a
// prefix of the other it returns the shorter length, so sizes 3 and 5 with equal first three give
// 3, and callers check the index against each size before printing a pixel.
size_t FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? SIZE_MAX : std::min(a.size(), b.size());
}

}  // namespace

TEST(FrameSurfaceTest, SolidFillsMatchGdiplus)
{
    constexpr int kWidth = 256, kHeight = 40;
    // The alphas run from 0x00 and 0x01 up to 0xFE and 0xFF, with channel values at both ends of
    // their range.
    for (uint32_t colour : {0x96ECECECu, 0x2CFF0000u, 0xB4000000u, 0xB4FFFFFFu, 0x01123456u, 0xFE808080u,
                            0xFF3C8CC8u, 0x00FFFFFFu, 0x7F00FF7Fu}) {
        SCOPED_TRACE(testing::Message() << std::hex << colour);
        const auto expected = DrawnByGdiplus(kWidth, kHeight, [&](GdipGraphics& g) {
            GdipSolidBrush brush;
            brush.CreateSolidFill(colour);
            // The rectangle covers x 3..248 and y 2..36 of the 256 x 40 scratch, so the margins
            // around it also check that nothing outside it is written.
            g.FillRectangle(brush, 3, 2, kWidth - 10, kHeight - 5);
        });
        const auto actual = DrawnDirectly(kWidth, kHeight, [&](const DibPixels& p) {
            FillOver(p, 3, 2, kWidth - 10, kHeight - 5, colour);
        });
        const size_t at = FirstDifference(expected, actual);
        EXPECT_EQ(at, SIZE_MAX) << "pixel " << at % kWidth << "," << at / kWidth << std::hex << " gdi+ "
                                << (at < expected.size() ? expected[at] : 0) << " direct "
                                << (at < actual.size() ? actual[at] : 0);
    }
}

TEST(FrameSurfaceTest, VerticalGradientRowsMatchGdiplus)
{
    struct Case {
        int width, y, height;
        uint32_t top, bottom;
    } cases[] = {
        {800, 0, 90, 0x2FECECECu, 0x96ECECECu}, {800, 0, 90, 0x96FFFFFFu, 0x00FFFFFFu},
        {1280, 0, 25, 0x3CFF0000u, 0xFFFF0000u}, {200, 0, 30, 0x96FFFFFFu, 0x00FFFFFFu},
        {1000, 0, 137, 0x0A123456u, 0xF0654321u}, {600, 20, 24, 0x3CFFFFFFu, 0x0AFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << std::hex << " " << c.top);
        // Three rows below the gradient, and c.y rows above it, stay unfilled so the comparison
        // covers pixels the fill must leave alone; for the 600-wide case these are rows 0..19 and
        // 44..46.
        const int h = c.y + c.height + 3;
        const auto expected = DrawnByGdiplus(c.width, h, [&](GdipGraphics& g) {
            GdipLinearGradientBrush brush;
            // The brush spans c.y to c.y + c.height, the same span VerticalGradientRows is given,
            // so both sides spread top to bottom over the same rows.
            brush.CreateLineBrush(PointF{0, float(c.y)}, PointF{0, float(c.y + c.height)}, c.top, c.bottom);
            g.FillRectangle(brush, 0, float(c.y), float(c.width), float(c.height));
        });
        // rows is built once per case and stays alive while FillRowsOver reads it through
        // rows.data().
        const auto rows = VerticalGradientRows(c.y, c.height, c.top, c.bottom);
        const auto actual = DrawnDirectly(c.width, h, [&](const DibPixels& p) {
            FillRowsOver(p, 0, c.y, c.width, c.height, rows.data());
        });
        const size_t at = FirstDifference(expected, actual);
        EXPECT_EQ(at, SIZE_MAX) << "pixel " << at % c.width << "," << at / c.width << std::hex << " gdi+ "
                                << (at < expected.size() ? expected[at] : 0) << " direct "
                                << (at < actual.size() ? actual[at] : 0);
    }
}

TEST(FrameSurfaceTest, BorderLaidFromCornersMatchesGdiplusStroke)
{
    // The sizes mix even and odd widths and heights, near-square and wide shapes up to 2049 wide;
    // 34 x 34 is the smallest.
    const std::pair<int, int> sizes[] = {{34, 34},   {35, 60},   {60, 35},   {200, 150},  {201, 151},
                                         {511, 512}, {800, 600}, {801, 601}, {1366, 700}, {2049, 90}};
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const auto expected = DrawnByGdiplus(width, height, [&](GdipGraphics& g) {
            DrawFrameBorderStrokes(g, width, height);
        });
        bool laid = false;
        // The callback returns nothing, so the result of LayFrameBorderStrokes is carried out
        // through laid.
        const auto actual = DrawnDirectly(width, height, [&](const DibPixels& p) { laid = LayFrameBorderStrokes(p); });
        EXPECT_TRUE(laid);
        const size_t at = FirstDifference(expected, actual);
        EXPECT_EQ(at, SIZE_MAX) << "pixel " << at % width << "," << at / width << std::hex << " gdi+ "
                                << (at < expected.size() ? expected[at] : 0) << " direct "
                                << (at < actual.size() ? actual[at] : 0);
    }
    // A surface 33 pixels wide is refused, while every size listed above, down to 34 wide, is
    // laid.
    Scratch small(33, 80);
    EXPECT_FALSE(LayFrameBorderStrokes(small.pixels()));
}

TEST(FrameSurfaceTest, PictureLayerLaidOverMatchesGdiplusDrawing)
{
    constexpr int kWidth = 300, kHeight = 40;
    struct Picture {
        const char* what;
        std::string bytes;
    };
    std::string lowResolution;
    {
        // Drawn at its natural size, a 72 dpi picture comes out a third larger and resampled.
        GdipBitmap bitmap;
        bitmap.CreateBitmapFromStream(EveryAlphaPicture(kImageFormatPng));
        // Only the stored resolution changes; the pixels stay those of EveryAlphaPicture.
        bitmap.BitmapSetResolution(72, 72);
        lowResolution = bitmap.SaveImageToStream(kImageFormatPng);
    }
    const Picture pictures[] = {{"png, every alpha", EveryAlphaPicture(kImageFormatPng)},
                                {"jpeg", EveryAlphaPicture(kImageFormatJpeg)},
                                {"png at 72 dpi", lowResolution}};
    struct Placement {
        const char* what;
        std::function<void(GdipGraphics&, GdipBitmap&)> draw;
    };
    // The placements cover a clipped offset, a right-aligned offset that depends on the drawn
    // width, a centred box and a stretch over the whole 300 x 40 surface.
    const Placement placements[] = {
        {"at 0, 0", [](GdipGraphics& g, GdipBitmap& b) { g.DrawImage(b, 0, 0); }},
        {"at the right", [](GdipGraphics& g, GdipBitmap& b) { g.DrawImage(b, float(kWidth - b.GetImageWidth()), 0); }},
        {"half off the top left", [](GdipGraphics& g, GdipBitmap& b) { g.DrawImage(b, -7, -3); }},
        {"centred", [](GdipGraphics& g, GdipBitmap& b) {
             // For a 256 x 12 drawing, the centred box starts at 22, 14.
             const float w = float(b.GetImageWidth()), h = float(b.GetImageHeight());
             g.DrawImageRectRect(b, (kWidth - w) / 2, (kHeight - h) / 2, w, h);
         }},
        {"stretched", [](GdipGraphics& g, GdipBitmap& b) { g.DrawImageRectRect(b, 0, 0, kWidth, kHeight); }},
    };
    // Incremented before each call, mode runs from 1 to 15 over the 3 pictures times 5 placements,
    // so no two combinations share a bytes-and-mode pair.
    int mode = 0;
    for (const Picture& picture : pictures) {
        for (const Placement& placement : placements) {
            SCOPED_TRACE(testing::Message() << picture.what << ", " << placement.what);
            // Both GDI+ and the layer decode the bytes afresh and draw with the same placement, so
            // a difference can only come from building and laying the layer.
            const auto draw = [&](GdipGraphics& g) {
                GdipBitmap decoded;
                decoded.CreateBitmapFromStream(picture.bytes);
                placement.draw(g, decoded);
            };
            const auto expected = DrawnByGdiplus(kWidth, kHeight, draw);
            // This scratch gives FramePictureLayer the surface it builds for; the laid result is
            // read from a separate scratch in DrawnDirectly, which starts from the same pixels.
            Scratch surface(kWidth, kHeight);
            const auto layer = FramePictureLayer(picture.bytes, ++mode, false, surface.pixels(), draw);
            ASSERT_NE(layer, nullptr);
            // A second call with the same bytes and mode must return the same layer without
            // drawing; the FAIL in its callback reports any redraw.
            EXPECT_EQ(FramePictureLayer(picture.bytes, mode, false, surface.pixels(), [](GdipGraphics&) { FAIL(); }),
                      layer)
                << "drawn once and kept";
            const auto actual = DrawnDirectly(kWidth, kHeight, [&](const DibPixels& p) { LayPictureLayer(p, *layer); });
            const size_t at = FirstDifference(expected, actual);
            EXPECT_EQ(at, SIZE_MAX) << "pixel " << at % kWidth << "," << at / kWidth << std::hex << " gdi+ "
                                    << (at < expected.size() ? expected[at] : 0) << " direct "
                                    << (at < actual.size() ? actual[at] : 0);
        }
    }
    Scratch surface(kWidth, kHeight);
    // A draw that paints nothing still yields a layer, one of zero area, while an empty DibPixels
    // gives null.
    const auto nothing = FramePictureLayer("none", 0, false, surface.pixels(), [](GdipGraphics&) {});
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nothing->width * nothing->height, 0);
    EXPECT_EQ(FramePictureLayer("none", 0, false, DibPixels{}, [](GdipGraphics&) {}), nullptr);
}

// A picture at its natural size at (0, 0) is drawn the same in any client it lies clear inside; one
// reaching an edge is drawn again for every size.
TEST(FrameSurfaceTest, PictureLayerAtTheTopLeftServesEveryClientItLiesInside)
{
    std::string picture;
    {
        GdipBitmap bitmap;
        bitmap.CreateBitmapFromStream(EveryAlphaPicture(kImageFormatPng));
        // Unequal resolutions make the drawn size differ from the 256 x 12 pixel size, which the
        // width check below relies on.
        bitmap.BitmapSetResolution(90, 100);
        picture = bitmap.SaveImageToStream(kImageFormatPng);
    }
    const auto draw = [&](GdipGraphics& g) {
        GdipBitmap decoded;
        decoded.CreateBitmapFromStream(picture);
        g.DrawImage(decoded, 0, 0);
    };
    int drawings = 0;
    // Counts the calls FramePictureLayer makes to draw, so each size can tell whether its layer
    // was drawn or reused.
    const auto counted = [&](GdipGraphics& g) {
        ++drawings;
        draw(g);
    };
    int right = 0, bottom = 0;  // of the layer drawn first
    {
        Scratch first(400, 60);
        const auto layer = FramePictureLayer(picture, 0, true, first.pixels(), counted);
        ASSERT_NE(layer, nullptr);
        // The first layer's extent, taken from a 400 x 60 client, sets the sizes tried below.
        right = layer->x + layer->width;
        bottom = layer->y + layer->height;
        EXPECT_GT(right, 256) << "drawn at 90 dpi, wider than its pixels";
    }
    // Each entry states whether that size must draw anew. Repeating right + 1 x bottom + 5
    // straight after checks that the layer just drawn for it is reused, and a height of exactly
    // bottom puts the picture against the client's lower edge.
    struct Size {
        int width, height;
        bool drawnAgain;
    } sizes[] = {{right + 2, bottom + 2, false}, {900, bottom + 2, false}, {right + 1, bottom + 5, true},
                 {right + 1, bottom + 5, false}, {right + 3, bottom + 3, false}, {right + 20, bottom, true}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        const auto expected = DrawnByGdiplus(size.width, size.height, draw);
        Scratch surface(size.width, size.height);
        const int before = drawings;
        const auto layer = FramePictureLayer(picture, 0, true, surface.pixels(), counted);
        ASSERT_NE(layer, nullptr);
        // A size marked drawnAgain must draw exactly once, and any other size not at all.
        EXPECT_EQ(drawings - before, size.drawnAgain ? 1 : 0);
        const auto actual = DrawnDirectly(size.width, size.height, [&](const DibPixels& p) { LayPictureLayer(p, *layer); });
        EXPECT_EQ(FirstDifference(expected, actual), SIZE_MAX);
    }
}

TEST(FrameSurfaceTest, SmallPicturesDrawnOnceDecodedMatchDecodingEachTime)
{
    std::vector<std::string> pictures = {EveryAlphaPicture(kImageFormatPng), EveryAlphaPicture(kImageFormatJpeg)};
    // The six caption glyph pictures join the two EveryAlphaPicture ones.
    for (CaptionGlyph glyph : {CaptionGlyph::Help, CaptionGlyph::Menu, CaptionGlyph::Minimize, CaptionGlyph::Maximize,
                               CaptionGlyph::Restore, CaptionGlyph::Close})
        pictures.push_back(CaptionGlyphPng(glyph));
    // The places include fractional origins, a square scaling and the 256 x 12 natural size of
    // EveryAlphaPicture.
    const RectF places[] = {{5, 3, 26, 18}, {40, 2, 25, 18}, {70.5f, 4.25f, 14, 14}, {100, 0, 256, 12}};
    constexpr int kWidth = 360, kHeight = 24;
    for (const std::string& bytes : pictures) {
        const auto picture = DecodeSmallPicture(bytes);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(DecodeSmallPicture(bytes), picture) << "decoded once";
        for (const RectF& r : places) {
            SCOPED_TRACE(testing::Message() << picture->width << " x " << picture->height << " into " << r.x << ","
                                            << r.y << " " << r.width << " x " << r.height);
            // Both sides are drawn by GDI+ into identical scratches, and only the source differs:
            // bytes decoded each time against the kept decoded picture.
            const auto expected = DrawnByGdiplus(kWidth, kHeight, [&](GdipGraphics& g) {
                GdipImage decoded;
                decoded.LoadImageFromStream(bytes);
                g.DrawImageRectRect(decoded, r.x, r.y, r.width, r.height);
            });
            const auto actual = DrawnByGdiplus(kWidth, kHeight, [&](GdipGraphics& g) {
                EXPECT_TRUE(DrawDecodedPicture(g, *picture, r.x, r.y, r.width, r.height));
            });
            EXPECT_EQ(FirstDifference(expected, actual), SIZE_MAX);
        }
    }
    EXPECT_FALSE(DecodeSmallPicture(CaptionGlyphPng(CaptionGlyph::Close))->argb.empty()) << "kept as pixels";
    // Bytes that are not a picture, and empty bytes, give null rather than an empty picture.
    EXPECT_EQ(DecodeSmallPicture("not a picture"), nullptr);
    EXPECT_EQ(DecodeSmallPicture(""), nullptr);
}
