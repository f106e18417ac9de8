// JPEGs decoded at an eighth of their sides: each pixel is the mean of its 8 x 8 block of the picture,
// whatever the JPEG's shape; kinds the decoder does not take are said to be so, and damaged data does
// not decode.
#include "runtime/jpeg_eighth.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "runtime/picture_structure.h"
#include "runtime/testing/hostile_pictures.h"
#include "runtime/testing/test_jpeg.h"

namespace {

// A picture whose colour changes from one 16 x 16 square to the next (chroma stays whole in a JPEG that
// halves it) and whose brightness changes from pixel to pixel (every block has coefficients besides its
// first): the same number added to red, green and blue changes brightness alone.
std::vector<uint32_t> Texture(uint32_t width, uint32_t height, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> base(60, 195), noise(-50, 50);
    const uint32_t squaresAcross = (width + 15) / 16;
    std::vector<uint32_t> squares((squaresAcross) * ((height + 15) / 16));
    for (uint32_t& square : squares)
        square = static_cast<uint32_t>(base(random)) << 16 | static_cast<uint32_t>(base(random)) << 8 |
                 static_cast<uint32_t>(base(random));
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t square = squares[(y / 16) * squaresAcross + x / 16];
            const int n = noise(random);
            const auto channel = [n](uint32_t value) { return static_cast<uint32_t>(static_cast<int>(value) + n); };
            pixels[static_cast<size_t>(y) * width + x] =
                channel(square >> 16 & 0xFF) << 16 | channel(square >> 8 & 0xFF) << 8 | channel(square & 0xFF);
        }
    return pixels;
}

int Distance(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift : {16, 8, 0})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return most;
}

TEST(JpegEighthTest, EachPixelIsTheMeanOfItsBlock)
{
    const struct {
        const char* what;
        TestJpegShape shape;
    } cases[] = {
        {"sequential YCbCr at full resolution", {}},
        {"sequential, chroma halved both ways, restarts", [] { TestJpegShape s; s.lumaH = s.lumaV = 2; s.restartInterval = 7; return s; }()},
        {"sequential, chroma halved across, a scan each", [] { TestJpegShape s; s.lumaH = 2; s.oneScanEach = true; return s; }()},
        {"sequential, restart after every MCU", [] { TestJpegShape s; s.restartInterval = 1; return s; }()},
        {"sequential grey", [] { TestJpegShape s; s.grey = true; return s; }()},
        {"sequential RGB", [] { TestJpegShape s; s.rgb = true; return s; }()},
        {"fine quantisation: long codes and large values", [] { TestJpegShape s; s.dcQuant = 2; s.acQuant = 1; return s; }()},
        {"coarse quantisation: runs of zeros", [] { TestJpegShape s; s.dcQuant = 16; s.acQuant = 60; return s; }()},
        {"progressive", [] { TestJpegShape s; s.progressive = true; s.lumaH = s.lumaV = 2; return s; }()},
        {"progressive, the first coefficient refined twice, restarts", [] { TestJpegShape s; s.progressive = true; s.lumaH = s.lumaV = 2; s.dcPoint = 2; s.restartInterval = 5; return s; }()},
        {"progressive grey, refined", [] { TestJpegShape s; s.progressive = true; s.grey = true; s.dcPoint = 1; return s; }()},
    };
    for (const auto& c : cases) {
        for (const auto& sides : {std::pair<uint32_t, uint32_t>{203, 157}, {64, 48}, {9, 1}}) {
            const uint32_t width = sides.first, height = sides.second;
            const std::vector<uint32_t> pixels = Texture(width, height, width);
            std::vector<uint32_t> expected = BlockMeans(pixels, width, height);
            const std::string jpeg = TestJpeg(pixels, width, height, c.shape);
            ASSERT_TRUE(PictureOutlineSound(jpeg)) << c.what;
            EighthPicture picture;
            ASSERT_EQ(DecodeJpegEighth(jpeg, picture), EighthOutcome::Decoded) << c.what;
            ASSERT_EQ(picture.width, (width + 7) / 8) << c.what;
            ASSERT_EQ(picture.height, (height + 7) / 8) << c.what;
            ASSERT_EQ(picture.pixels.size(), expected.size()) << c.what;
            for (size_t i = 0; i < expected.size(); ++i) {
                if (c.shape.grey)
                    expected[i] = (expected[i] >> 8 & 0xFF) * 0x010101u;
                ASSERT_EQ(picture.pixels[i] >> 24, 0xFFu) << c.what;
                // The first coefficient is quantised: its mean within half a step of the quantisation
                // over 8, which the colours' conversion adds up to three times.
                ASSERT_LE(Distance(picture.pixels[i], expected[i]), 1 + (3 * c.shape.dcQuant + 15) / 16)
                    << c.what << ", " << width << " x " << height << ", block " << i;
            }
        }
    }
}

TEST(JpegEighthTest, KindsItDoesNotTakeAreLeftToThePlatform)
{
    const std::vector<uint32_t> pixels = Texture(32, 32, 1);
    const std::string jpeg = TestJpeg(pixels, 32, 32, {});
    const size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    const struct {
        const char* what;
        size_t at;
        char value;
    } cases[] = {
        {"arithmetic coding", frame + 1, '\xC9'},
        {"progressive arithmetic coding", frame + 1, '\xCA'},
        {"lossless", frame + 1, '\xC3'},
        {"12 bits a sample", frame + 4, 12},
    };
    for (const auto& c : cases) {
        std::string changed = jpeg;
        changed[c.at] = c.value;
        EighthPicture picture;
        EXPECT_EQ(DecodeJpegEighth(changed, picture), EighthOutcome::NotHandled) << c.what;
        EXPECT_TRUE(picture.pixels.empty()) << c.what;
    }
}

TEST(JpegEighthTest, DataThatIsNoCodeDoesNotDecode)
{
    const std::vector<uint32_t> pixels = Texture(64, 64, 2);
    std::string jpeg = TestJpeg(pixels, 64, 64, {});
    // Sixteen ones are no code of any table: the coded data made of stuffed 0xFF bytes.
    const size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    const size_t data = scan + 2 + ((static_cast<unsigned char>(jpeg[scan + 2]) << 8) | static_cast<unsigned char>(jpeg[scan + 3]));
    std::string ones;
    for (size_t i = data; i + 2 < jpeg.size(); i += 2)
        ones += std::string("\xFF\x00", 2);
    jpeg = jpeg.substr(0, data) + ones.substr(0, jpeg.size() - 2 - data) + "\xFF\xD9";
    ASSERT_TRUE(PictureOutlineSound(jpeg));
    EighthPicture picture;
    EXPECT_EQ(DecodeJpegEighth(jpeg, picture), EighthOutcome::Damaged);
}

TEST(JpegEighthTest, AskedToStopItGivesUp)
{
    const std::vector<uint32_t> pixels = Texture(64, 64, 3);
    const std::string jpeg = TestJpeg(pixels, 64, 64, {});
    int asked = 0;
    EighthPicture picture;
    EXPECT_EQ(DecodeJpegEighth(jpeg, picture, [&asked] { return ++asked > 2; }), EighthOutcome::Unwanted);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(picture.pixels.empty());
}

TEST(JpegEighthTest, AProgressiveJpegOfManyEmptyScansReadsItsFirstScanAlone)
{
    // A grey progressive JPEG: its scans of the other coefficients are stepped over.
    const std::string jpeg = ManyScanJpeg(640, 480, 90);
    ASSERT_TRUE(PictureOutlineSound(jpeg));
    EighthPicture picture;
    ASSERT_EQ(DecodeJpegEighth(jpeg, picture), EighthOutcome::Decoded);
    ASSERT_EQ(picture.width, 80u);
    ASSERT_EQ(picture.height, 60u);
    for (uint32_t pixel : picture.pixels)
        ASSERT_EQ(pixel, picture.pixels[0]);
}

}  // namespace
