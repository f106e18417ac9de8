// The drawing board's composition from a record onto a canvas: glow bands, frame and ring, the divider
// strip, the picture placements, the gradients, texts cut by the shape, the border.
#include <gtest/gtest.h>

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/custom/testing/nav_bar_test_support.h"
#include "skin/custom/skin_canvas_painting.h"

namespace {

// The canvas is filled with this mid grey before each composition, so a pixel still equal to it
// was left alone, and both a darker and a lighter line can be told from it.
constexpr uint32_t kGround = 0x808080;

// Every other field keeps the record's default (glowAlpha 255, glowWidth 6, no border,
// gradientMode 0, no picture), so only the shape and the glow edges vary.
std::unique_ptr<SkinCanvasRecord> Board(int shape, int glowEdges = 0)
{
    auto board = std::make_unique<SkinCanvasRecord>();
    board->shape = shape;
    board->glowEdges = glowEdges;
    return board;
}

// Runs the full composition over the whole canvas; the ground already in its pixels stands for
// what lies behind the board.
void Compose(const TestCanvas& canvas, const SkinCanvasRecord& board)
{
    GdipGraphics g;
    g.CreateFromHDC(canvas.Dc());
    ComposeSkinCanvas(board, g, canvas.Width(), canvas.Height());
}

bool Untouched(const TestCanvas& canvas, int x, int y)
{
    return canvas.Rgb(x, y) == kGround;
}

// Red shows through a glow of red: more red than green.
bool Reddened(const TestCanvas& canvas, int x, int y)
{
    const uint32_t c = canvas.Rgb(x, y);
    // The ground has red equal to green (0x80 each), so the margin of 8 keeps a pixel changed only
    // by rounding from counting as reddened.
    return RedOf(c) > GreenOf(c) + 8;
}

}  // namespace

// With glowWidth 6 on 100 x 60, each chosen edge gives up 6 pixels: top moves y to 6 and leaves
// height 54, left moves x to 6 and leaves width 94, and 15 gives 6, 6, 88, 48. Edges 3 (top and
// bottom together) is no accepted value and yields the empty rectangle.
TEST(SkinCanvasPaintingTest, InnerRectangleLeavesRoomForTheGlow)
{
    struct Case {
        int edges;
        RectF inner;
    };
    const Case cases[] = {
        {0, {0, 0, 100, 60}}, {1, {0, 6, 100, 54}}, {2, {0, 0, 100, 54}}, {4, {6, 0, 94, 60}},
        {8, {0, 0, 94, 60}},  {15, {6, 6, 88, 48}}, {3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const RectF r = CanvasInnerRect(c.edges, 6, 100, 60);
        EXPECT_EQ(r.x, c.inner.x) << c.edges;
        EXPECT_EQ(r.y, c.inner.y) << c.edges;
        EXPECT_EQ(r.width, c.inner.width) << c.edges;
        EXPECT_EQ(r.height, c.inner.height) << c.edges;
    }
}

TEST(SkinCanvasPaintingTest, GlowShowsOnlyInTheBandsOfItsEdges)
{
    struct Case {
        int shape;
        int edges;
        POINT glowing;
        POINT plain;  // inside the inner rectangle, or outside the band
    };
    // Each glowing point lies 3 pixels in from its edge, inside the 6-wide band. On the ellipse
    // the corner (1, 1) stays plain though it lies in the bands. Edges 5 is no accepted value.
    const Case cases[] = {
        {0, 1, {50, 3}, {50, 57}},  {0, 2, {50, 57}, {50, 3}},   {0, 4, {3, 30}, {97, 30}},
        {0, 8, {97, 30}, {3, 30}},  {0, 15, {3, 30}, {50, 30}},  {0, 15, {50, 57}, {20, 20}},
        {4, 15, {50, 3}, {50, 30}}, {4, 15, {3, 30}, {1, 1}},    {0, 5, {50, 30}, {50, 3}},
    };
    for (const Case& c : cases) {
        auto board = Board(c.shape, c.edges);
        // As a COLORREF 0x0000FF is red, which Reddened looks for.
        board->glowColour = 0x0000FF;
        TestCanvas canvas(100, 60, kGround);
        Compose(canvas, *board);
        // For edges 5 nothing glows, so the glowing point serves as a second plain point.
        if (c.edges == 5) {
            EXPECT_TRUE(Untouched(canvas, c.glowing.x, c.glowing.y)) << "no glow for edges 5";
        } else {
            EXPECT_TRUE(Reddened(canvas, c.glowing.x, c.glowing.y))
                << c.shape << "/" << c.edges << " at " << c.glowing.x << "," << c.glowing.y << ": " << std::hex
                << canvas.Rgb(c.glowing.x, c.glowing.y);
        }
        EXPECT_TRUE(Untouched(canvas, c.plain.x, c.plain.y))
            << c.shape << "/" << c.edges << " at " << c.plain.x << "," << c.plain.y;
    }
}

TEST(SkinCanvasPaintingTest, DividerStripAcrossTheMiddle)
{
    // 25 high: the strip clips 10.5 to 14.5, the coloured line lies at 12.5, the white one at 11.5.
    auto board = Board(2);
    board->dividerColour = 0x000000;
    TestCanvas canvas(100, 25, kGround);
    Compose(canvas, *board);
    int darker = 0, lighter = 0;
    // Column 50 is walked top to bottom: rows outside 10..14 must be the exact ground, and inside
    // them the red channel alone tells the black line (below 0x70) from the white one (above
    // 0x90), each exactly one row.
    for (int y = 0; y < 25; ++y) {
        const int level = RedOf(canvas.Rgb(50, y));
        if (y < 10 || y > 14) {
            EXPECT_EQ(canvas.Rgb(50, y), kGround) << "row " << y;
            continue;
        }
        darker += level < 0x70;
        lighter += level > 0x90;
    }
    EXPECT_EQ(darker, 1);
    EXPECT_EQ(lighter, 1);

    // The vertical strip runs down the middle of a 25-wide board: column 5 lies outside it, column
    // 12 inside.
    auto vertical = Board(3);
    TestCanvas tall(25, 80, kGround);
    Compose(tall, *vertical);
    EXPECT_EQ(tall.Rgb(5, 40), kGround);
    EXPECT_NE(tall.Rgb(12, 40), kGround);
}

TEST(SkinCanvasPaintingTest, PicturePlacedByImageMode)
{
    const std::string small = SolidPng(20, 10, 0xFFFF0000);
    struct Case {
        int mode;
        int glowEdges;
        std::string picture;
        POINT red;
        POINT ground;
    };
    // A point of -1 is not checked. The 20 x 10 picture covers 0..20 in mode 0, 80..100 in mode 1
    // and 40..60 by 25..35 in mode 2; stretched (3) and tiled (4) it reaches the far corner, and
    // mode 7 draws nothing.
    const Case cases[] = {
        {0, 0, small, {5, 5}, {95, 5}},
        {1, 0, small, {95, 5}, {5, 5}},
        {1, 0, SolidPng(120, 10, 0xFFFF0000), {5, 5}, {5, 15}},  // wider than the board: at the left
        {2, 0, small, {50, 30}, {5, 5}},
        // Centred from the board's corner: the picture's centre lies 6 up and left of the inner centre.
        {2, 15, small, {35, 20}, {53, 29}},
        {3, 0, small, {80, 45}, {-1, -1}},
        {4, 0, small, {95, 55}, {-1, -1}},
        {7, 0, small, {-1, -1}, {50, 30}},
    };
    for (const Case& c : cases) {
        // With edges 15 the picture is centred in the 88 x 48 inner size but measured from the
        // board's corner: (88 - 20) / 2 = 34 and (48 - 10) / 2 = 19, so it covers 34..54 by
        // 19..29, reaching (35, 20) and missing row 29.
        auto board = Board(0, c.glowEdges);
        // glowAlpha 0 keeps the glow from tinting the sampled pixels, so glowEdges only moves the
        // inner rectangle.
        board->glowAlpha = 0;
        board->backgroundImage = c.picture;
        board->imageMode = c.mode;
        TestCanvas canvas(100, 60, kGround);
        Compose(canvas, *board);
        if (c.red.x >= 0) {
            EXPECT_EQ(canvas.Rgb(c.red.x, c.red.y), 0xFF0000u) << "mode " << c.mode << "/" << c.glowEdges;
        }
        if (c.ground.x >= 0) {
            EXPECT_EQ(canvas.Rgb(c.ground.x, c.ground.y), kGround) << "mode " << c.mode << "/" << c.glowEdges;
        }
    }
}

TEST(SkinCanvasPaintingTest, GradientsRunAsTheirModeSays)
{
    struct Case {
        int mode;
        POINT first;   // c1 (red)
        POINT second;  // c2 (blue)
    };
    // gradientColour1 0x0000FF is red and gradientColour2 0xFF0000 blue as COLORREFs; modes 1 and
    // 2 run top to bottom and back, 3 and 4 left to right and back, each sampled one pixel in from
    // its ends.
    const Case cases[] = {{1, {100, 1}, {100, 58}}, {2, {100, 58}, {100, 1}}, {3, {1, 30}, {198, 30}},
                          {4, {198, 30}, {1, 30}}};
    for (const Case& c : cases) {
        auto board = Board(0);
        board->gradientMode = c.mode;
        board->gradientColour1 = 0x0000FF;
        board->gradientColour2 = 0xFF0000;
        board->gradientAlpha1 = board->gradientAlpha2 = 255;
        TestCanvas canvas(200, 60, kGround);
        Compose(canvas, *board);
        const uint32_t a = canvas.Rgb(c.first.x, c.first.y);
        const uint32_t b = canvas.Rgb(c.second.x, c.second.y);
        EXPECT_GT(RedOf(a), 0xE0) << c.mode;
        EXPECT_GT(BlueOf(b), 0xE0) << c.mode;
    }
    // Mode 5 on a 200-wide shape: c1 at both sides, the half mix in the middle.
    auto board = Board(0);
    board->gradientMode = 5;
    board->gradientColour1 = 0x0000FF;
    board->gradientColour2 = 0xFF0000;
    board->gradientAlpha1 = board->gradientAlpha2 = 255;
    TestCanvas canvas(200, 60, kGround);
    Compose(canvas, *board);
    EXPECT_GT(RedOf(canvas.Rgb(1, 30)), 0xE0);
    EXPECT_GT(RedOf(canvas.Rgb(198, 30)), 0xE0);
    const uint32_t middle = canvas.Rgb(100, 30);
    // 0xFF halfway to 0 and 0 halfway to 0xFF both give about 0x80; 16 allows for the sample not
    // lying exactly halfway.
    EXPECT_NEAR(RedOf(middle), 0x80, 16) << std::hex << middle;
    EXPECT_NEAR(BlueOf(middle), 0x80, 16) << std::hex << middle;
}

TEST(SkinCanvasPaintingTest, TextsAreCutByTheShapeOnlyAfterAPicture)
{
    for (bool picture : {false, true}) {
        // Shape 4 is the ellipse; the same text is composed once alone and once after a white
        // picture stretched over the board (mode 3).
        auto board = Board(4);
        if (picture) {
            board->backgroundImage = SolidPng(4, 4, 0xFFFFFFFF);
            board->imageMode = 3;
        }
        auto text = std::make_unique<CanvasTextElement>();
        text->text = "国";
        text->fontSize = 24;
        text->rect = RECT{0, 0, 40, 40};  // a line of any of the prefix's fonts fits
        board->textElements.push_back(std::move(text));
        TestCanvas canvas(100, 60, kGround);
        Compose(canvas, *board);
        // The text's pixels outside the ellipse (100 x 60), a margin off its edge: wherever the font
        // puts the glyph's left stroke, part of it stands there.
        int changed = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // Pixel centres are scaled so the board's ellipse becomes the unit circle: pixel
                // (0, 0) gives about (-0.99, -0.98), sum 1.95, counted; the 1.1 cut-off keeps the
                // ellipse's antialiased edge out.
                const double dx = (x + 0.5 - 50) / 50, dy = (y + 0.5 - 30) / 30;
                if (dx * dx + dy * dy > 1.1)
                    changed += canvas.Rgb(x, y) != kGround;
            }
        // Without a picture the text spills past the ellipse; with one it is clipped to the shape,
        // and the white picture, clipped too, leaves the ground outside.
        if (picture)
            EXPECT_EQ(changed, 0);
        else
            EXPECT_GT(changed, 0);
    }
}

TEST(SkinCanvasPaintingTest, BorderOnTheShapeAndNoneOnADivider)
{
    auto board = Board(0);
    board->border = 1;
    board->borderColour = 0x0000FF;
    // Only the low byte 0xFF is used, so the outer line comes out opaque.
    board->borderAlpha = 0x1FF;
    TestCanvas canvas(100, 60, kGround);
    Compose(canvas, *board);
    // The outer line is the exact border colour on both sides; the inner line, one pixel in, is
    // white at alpha 120 over the ground, and the middle keeps the ground as no gradient or
    // picture is set.
    EXPECT_EQ(canvas.Rgb(0, 30), 0xFF0000u);
    EXPECT_EQ(canvas.Rgb(99, 30), 0xFF0000u) << "the outer line on (0, 0, w - 1, h - 1)";
    for (int x : {1, 98})
        EXPECT_TRUE(RgbNear(canvas.Rgb(x, 30), Blend(kGround, 0xFFFFFF, 120), 3)) << "the inner line at " << x;
    EXPECT_EQ(canvas.Rgb(50, 30), kGround);

    auto divider = Board(2);
    divider->border = 1;
    divider->borderColour = 0x0000FF;
    TestCanvas strip(100, 25, kGround);
    Compose(strip, *divider);
    // Only the red byte is compared, on row 12 where the divider's own line lies: a border would
    // make column 0 differ from column 50.
    EXPECT_EQ(strip.Rgb(0, 12) & 0xFF0000, strip.Rgb(50, 12) & 0xFF0000) << "no border on a divider";
}

TEST(SkinCanvasPaintingTest, HaloWinsOverGlowAndLongTextsAreCutOrEndInAnEllipsis)
{
    // Paints one text element straight onto a canvas, with no board and no composition.
    auto paint = [](const CanvasTextElement& e, TestCanvas& canvas) {
        GdipGraphics g;
        g.CreateFromHDC(canvas.Dc());
        PaintTextElement(e, g);
    };
    CanvasTextElement halo;
    halo.text = "宝宝";
    halo.rect = RECT{4, 4, 60, 24};
    halo.haloText = true;
    halo.haloColour = 0x00FFFF;
    // A copy of the halo element that differs only by also asking for the glow.
    CanvasTextElement both = halo;
    both.glowText = true;
    TestCanvas a(70, 30, kGround), b(70, 30, kGround);
    paint(halo, a);
    paint(both, b);
    int differing = 0, changed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 70; ++x) {
            differing += a.Rgb(x, y) != b.Rgb(x, y);
            changed += a.Rgb(x, y) != kGround;
        }
    EXPECT_EQ(differing, 0) << "a halo and a glow draw the halo";
    EXPECT_GT(changed, 0);

    // Without wrapping a text wider than its rectangle is cut at the right edge, with the ellipsis too
    // (Wine's GDI+ draws no ellipsis character: the text is cut the same way).
    CanvasTextElement cut;
    cut.text = "宝宝起名宝宝起名宝宝起名";
    cut.rect = RECT{0, 0, 60, 17};
    cut.wrap = false;
    // A dozen characters cannot fit 60 pixels; on white, the dark pixels' bounds may end at most
    // one pixel past the right edge, with or without the ellipsis.
    for (bool ellipsis : {false, true}) {
        cut.ellipsis = ellipsis;
        TestCanvas canvas(120, 20, 0xFFFFFF);
        paint(cut, canvas);
        RECT box = {};
        ASSERT_TRUE(canvas.DarkBounds(box));
        EXPECT_LE(box.right, 61) << ellipsis;
    }
}
