// Pictures shrunk by averaging: each result pixel is the mean of what its area covers, shares of split
// source pixels included, the same whether the rows come at once or in bands; pixels that are not
// opaque lie over the background.
#include "runtime/picture_shrink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

std::vector<uint32_t> Shrink(const std::vector<uint32_t>& source, uint32_t sourceWidth, uint32_t width, uint32_t height,
                             uint32_t band = 0, uint32_t background = 0xFFFFFF)
{
    const uint32_t sourceHeight = static_cast<uint32_t>(source.size() / sourceWidth);
    PictureShrinker shrinker(sourceWidth, sourceHeight, width, height, background);
    if (band == 0)
        band = sourceHeight;
    for (uint32_t row = 0; row < sourceHeight; row += band)
        shrinker.AddRows(&source[static_cast<size_t>(row) * sourceWidth], sourceWidth, std::min(band, sourceHeight - row));
    return shrinker.Result();
}

uint32_t Grey(uint32_t level)
{
    return 0xFF000000u | level << 16 | level << 8 | level;
}

TEST(PictureShrinkTest, EachPixelIsTheMeanOfWhatItCovers)
{
    const struct {
        const char* what;
        std::vector<uint32_t> source;
        uint32_t sourceWidth, width, height;
        std::vector<uint32_t> result;
    } cases[] = {
        {"one colour stays", std::vector<uint32_t>(12, 0xFF123456), 4, 2, 1, {0xFF123456, 0xFF123456}},
        {"four into one", {kBlack, kWhite, kWhite, kBlack}, 2, 1, 1, {Grey(128)}},
        // Three columns into two: the middle one is split half and half.
        {"three into two", {Grey(0), Grey(90), Grey(180)}, 3, 2, 1, {Grey(30), Grey(150)}},
        {"rows as columns", {Grey(0), Grey(90), Grey(180)}, 1, 1, 2, {Grey(30), Grey(150)}},
        {"the same size is a copy", {0xFF010203, 0xFF040506}, 2, 2, 1, {0xFF010203, 0xFF040506}},
        {"a larger result is the source's size", {0xFF010203, 0xFF040506}, 2, 5, 3, {0xFF010203, 0xFF040506}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shrink(c.source, c.sourceWidth, c.width, c.height), c.result);
    }
}

TEST(PictureShrinkTest, BandsGiveWhatTheWholeGivesAndRowsNotReachedAreBackground)
{
    // 800 x 600: the left half red, the right half blue, a grey stripe every 7th row.
    const uint32_t w = 800, h = 600;
    std::vector<uint32_t> source(static_cast<size_t>(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            source[static_cast<size_t>(y) * w + x] = y % 7 == 0 ? Grey(128) : x < w / 2 ? 0xFFFF0000 : 0xFF0000FF;
    const std::vector<uint32_t> whole = Shrink(source, w, 95, 60);
    ASSERT_EQ(whole.size(), 95u * 60u);
    for (uint32_t band : {1u, 7u, 256u})
        EXPECT_EQ(Shrink(source, w, 95, 60, band), whole) << band;
    // Column 20 lies in the red half, column 80 in the blue; each row takes in about 1/7 of grey.
    const uint32_t left = whole[30 * 95 + 20], right = whole[30 * 95 + 80];
    EXPECT_GT(left >> 16 & 0xFF, 200u);
    EXPECT_LT(left & 0xFF, 40u);
    EXPECT_GT(right & 0xFF, 200u);
    EXPECT_LT(right >> 16 & 0xFF, 40u);

    PictureShrinker half(w, h, 95, 60, 0x00FF00);
    half.AddRows(source.data(), w, h / 2);
    EXPECT_EQ(half.RowsAdded(), h / 2);
    const std::vector<uint32_t> partial = half.Result();
    EXPECT_EQ(partial[10 * 95 + 20], whole[10 * 95 + 20]);
    EXPECT_EQ(partial[59 * 95 + 20], 0xFF00FF00u);
    half.AddRows(source.data(), w, h);  // more rows than the source has left
    EXPECT_EQ(half.RowsAdded(), h);
}

TEST(PictureShrinkTest, RowsOfThreeBytesGiveWhatRowsOfFourGive)
{
    // 301 x 203 pixels of every kind of colour, rows of three bytes padded to four as a decoder pads them.
    const uint32_t w = 301, h = 203;
    const size_t stride = (w * 3 + 3) / 4 * 4;
    std::vector<uint32_t> source(static_cast<size_t>(w) * h);
    std::vector<uint8_t> bgr(stride * h, 0xEE);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t colour = (x * 7919u + y * 104729u) * 2654435761u & 0xFFFFFF;
            source[static_cast<size_t>(y) * w + x] = 0xFF000000u | colour;
            uint8_t* pixel = &bgr[y * stride + x * 3];
            pixel[0] = colour & 0xFF;
            pixel[1] = colour >> 8 & 0xFF;
            pixel[2] = colour >> 16 & 0xFF;
        }
    PictureShrinker fours(w, h, 95, 60, 0), threes(w, h, 95, 60, 0);
    fours.AddRows(source.data(), w, h);
    for (uint32_t row = 0; row < h; row += 64)
        threes.AddBgrRows(&bgr[row * stride], stride, std::min(64u, h - row));
    EXPECT_EQ(threes.RowsAdded(), h);
    EXPECT_EQ(threes.Result(), fours.Result());
}

TEST(PictureShrinkTest, PixelsThatAreNotOpaqueLieOverTheBackground)
{
    const std::vector<uint32_t> source = {0x00FF0000, 0x80FF0000, 0xFFFF0000, 0x00000000};
    EXPECT_EQ(Shrink(source, 4, 4, 1, 0, 0x0000FF), (std::vector<uint32_t>{0xFF0000FF, 0xFF80007F, 0xFFFF0000, 0xFF0000FF}));
}

TEST(PictureShrinkTest, SidesWithinABox)
{
    const struct {
        uint32_t width, height, boxWidth, boxHeight, fitWidth, fitHeight;
    } cases[] = {
        {8000, 6000, 95, 60, 95, 60}, {50, 40, 95, 60, 50, 40}, {8000, 40, 95, 60, 95, 40}, {8000, 6000, 0, 0, 8000, 6000},
    };
    for (const auto& c : cases) {
        const ShrunkSides sides = SidesWithin(c.width, c.height, c.boxWidth, c.boxHeight);
        EXPECT_EQ(sides.width, c.fitWidth);
        EXPECT_EQ(sides.height, c.fitHeight);
    }
}

}  // namespace
