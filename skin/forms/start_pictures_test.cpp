// The pictures a start works out, kept as bytes for the next start and taken back: the prepared skin,
// its frame picture layer and the small pictures, only for the same build, day, client size and skin
// picture, and never from damaged bytes.
#include <gtest/gtest.h>

#include <string>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "skin/core/caption_button_pictures.h"
#include "skin/forms/caption_picture.h"
#include "skin/forms/frame_painting.h"
#include "skin/forms/frame_painting_picture.h"
#include "skin/forms/start_pictures.h"

namespace {

// Every kept frame layer in these tests is made for this client size. The cases move it by one
// pixel to show that a key of another size is refused.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A PNG of the size, in two colours of the seed, so that no two seeds give the same bytes.
std::string PictureOfSeed(int width, int height, unsigned seed)
{
    // The graphics object lives in its own block, so it is released at the closing brace before
    // the bitmap is saved.
    GdipBitmap bitmap;
    bitmap.CreateBitmapFromScan0Default(width, height);
    {
        GdipGraphics graphics;
        graphics.CreateFromImage(bitmap);
        GdipSolidBrush a, b;
        // Each colour keeps the low 24 bits of the seed's product, which wraps modulo 2^32 as
        // unsigned arithmetic, and sets its own alpha byte: 0xFF for the fill, 0x80 for the
        // rectangle over it.
        a.CreateSolidFill(0xFF000000u | (seed * 2654435761u & 0xFFFFFFu));
        b.CreateSolidFill(0x80000000u | (seed * 40503u & 0xFFFFFFu));
        graphics.FillRectangleI(a, 0, 0, width, height);
        // For the 90 x 40 skin picture the rectangle starts at (30, 10) and is 45 x 20.
        graphics.FillRectangleI(b, width / 3, height / 4, width / 2, height / 2);
    }
    return bitmap.SaveImageToStream(kImageFormatPng);
}

// Drops every kept small picture and frame layer of this process by using others in their place.
void PushOutKeptPictures(unsigned seed)
{
    // Sixty 8 x 8 pictures and six frame layers at the size under test, from seeds that the SetUp
    // pictures (7, 11) never use. The first test's asserts check that these counts push out what
    // SetUp kept.
    for (unsigned i = 0; i < 60; ++i)
        DecodeSmallPicture(PictureOfSeed(8, 8, seed + i));
    for (unsigned i = 0; i < 6; ++i)
        PrepareFramePicture(PictureOfSeed(20, 10, seed + 100 + i), 1, kWidth, kHeight);
}

class StartPicturesTest : public ::testing::Test {
protected:
    // Each test starts with a skin prepared from a 90 x 40 picture, its frame layer made at 160 x
    // 120 and one small picture decoded. All three are kept when bytes_ is made last, and the
    // asserts stop the test early if any could not be made.
    void SetUp() override
    {
        source_.bytes = PictureOfSeed(90, 40, 7);
        source_.themeColour = 0x51AE51;
        source_.imageMode = 1;
        prepared_ = PrepareSkin(source_);
        ASSERT_TRUE(prepared_.hasPicture);
        ASSERT_TRUE(PrepareFramePicture(prepared_.image, 1, kWidth, kHeight));
        small_ = PictureOfSeed(26, 18, 11);
        ASSERT_NE(nullptr, DecodeSmallPicture(small_));
        // ImageSamplingDay() makes the key name today; the "another day" case adds one to it.
        key_ = StartPicturesKey{"build 1", ImageSamplingDay(), kWidth, kHeight};
        bytes_ = StartPicturesBytes(key_, source_, prepared_);
    }
    std::optional<PreparedSkin> Restore(const std::string& bytes, const StartPicturesKey& key, const SkinPicture& source)
    {
        // Passes the string's data and size, so an empty string arrives with a size of zero.
        return RestoreStartPictures(bytes.data(), bytes.size(), key, source);
    }
    SkinPicture source_;
    PreparedSkin prepared_;
    std::string small_;
    StartPicturesKey key_;
    std::string bytes_;
};

TEST_F(StartPicturesTest, ANextStartGetsBackWhatThisOneWorkedOut)
{
    // The layer and the small picture are read before they are pushed out, so there is something
    // to compare with once the bytes bring them back.
    const std::shared_ptr<const PictureLayer> layer = KeptPictureLayer(prepared_.image, 1, kWidth, kHeight);
    ASSERT_NE(nullptr, layer);
    const std::shared_ptr<const DecodedPicture> decoded = DecodeSmallPicture(small_);
    PushOutKeptPictures(1000);
    // These asserts confirm that both are gone; without them the checks below would pass even if
    // restoring kept nothing.
    ASSERT_EQ(nullptr, KeptPictureLayer(prepared_.image, 1, kWidth, kHeight)) << "the layer is still kept";
    ASSERT_FALSE(IsSmallPictureKept(small_));

    const std::optional<PreparedSkin> restored = Restore(bytes_, key_, source_);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(prepared_.image, restored->image);
    EXPECT_EQ(prepared_.skin.baseColour, restored->skin.baseColour);
    EXPECT_EQ(prepared_.skin.themeColour, restored->skin.themeColour);
    EXPECT_EQ(prepared_.skin.imageMode, restored->skin.imageMode);
    EXPECT_TRUE(restored->hasPicture);

    // Looked up by the same image, scale 1 and size as before. Position, size and pixels have to
    // match the layer this process made.
    const std::shared_ptr<const PictureLayer> back = KeptPictureLayer(prepared_.image, 1, kWidth, kHeight);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(layer->x, back->x);
    EXPECT_EQ(layer->y, back->y);
    EXPECT_EQ(layer->width, back->width);
    EXPECT_EQ(layer->height, back->height);
    EXPECT_TRUE(layer->argb == back->argb) << "the layer's pixels";
    ASSERT_TRUE(IsSmallPictureKept(small_));
    // Decoding again has to give the kept picture with its pixels, as the non-empty check shows.
    const std::shared_ptr<const DecodedPicture> again = DecodeSmallPicture(small_);
    EXPECT_EQ(decoded->width, again->width);
    EXPECT_EQ(decoded->height, again->height);
    EXPECT_FALSE(again->argb.empty());
    EXPECT_TRUE(decoded->argb == again->argb) << "the small picture's pixels";
}

TEST_F(StartPicturesTest, BytesForAnotherStartOrDamagedOnesAreNotTaken)
{
    // Each case differs from the sound bytes in one thing: a key field, a field of the source
    // picture, or the bytes themselves.
    SkinPicture otherBytes = source_;
    otherBytes.bytes = PictureOfSeed(90, 40, 8);
    SkinPicture otherMode = source_;
    otherMode.imageMode = 0;
    SkinPicture otherTheme = source_;
    otherTheme.themeColour = 0x123456;
    std::string flipped = bytes_;
    // Flips bit 0x10 of the middle byte, so the size stays the same and only the content differs.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    const struct {
        const char* name;
        std::string bytes;
        StartPicturesKey key;
        SkinPicture source;
    } cases[] = {
        {"another build", bytes_, {"build 2", key_.day, kWidth, kHeight}, source_},
        {"another day", bytes_, {key_.build, key_.day + 1, kWidth, kHeight}, source_},
        {"another width", bytes_, {key_.build, key_.day, kWidth + 1, kHeight}, source_},
        {"another height", bytes_, {key_.build, key_.day, kWidth, kHeight - 1}, source_},
        {"another skin picture", bytes_, key_, otherBytes},
        {"another image mode", bytes_, key_, otherMode},
        {"another theme colour", bytes_, key_, otherTheme},
        {"a byte changed", flipped, key_, source_},
        {"cut short", bytes_.substr(0, bytes_.size() - 1), key_, source_},
        {"half", bytes_.substr(0, bytes_.size() / 2), key_, source_},
        {"one byte more", bytes_ + "x", key_, source_},
        {"empty", "", key_, source_},
        {"not these bytes at all", std::string(4096, 'B'), key_, source_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pushing out before each case makes a refusal that still kept its layer or small picture
        // show up in the two checks after it.
        PushOutKeptPictures(2000);
        EXPECT_FALSE(Restore(c.bytes, c.key, c.source).has_value());
        EXPECT_FALSE(IsSmallPictureKept(small_)) << "a rejected file left its pictures kept";
        EXPECT_EQ(nullptr, KeptPictureLayer(prepared_.image, 1, kWidth, kHeight));
    }
    // A null pointer with a size of zero is refused as well.
    EXPECT_FALSE(RestoreStartPictures(nullptr, 0, key_, source_).has_value());
    // The sound bytes still restore at the end, so each refusal above comes from its case's one
    // difference.
    EXPECT_TRUE(Restore(bytes_, key_, source_).has_value()) << "the bytes themselves were sound";
}

TEST_F(StartPicturesTest, WithoutAKeptLayerOnlyTheSkinAndSmallPicturesComeBack)
{
    // The key is twice the width of the layer SetUp kept, so no layer is kept at that size and the
    // bytes carry none.
    const StartPicturesKey otherSize{key_.build, key_.day, kWidth * 2, kHeight};
    const std::string bytes = StartPicturesBytes(otherSize, source_, prepared_);
    PushOutKeptPictures(3000);
    const std::optional<PreparedSkin> restored = Restore(bytes, otherSize, source_);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(prepared_.image, restored->image);
    // No layer appears at the doubled width, yet the prepared skin and the small picture still
    // come back.
    EXPECT_EQ(nullptr, KeptPictureLayer(prepared_.image, 1, kWidth * 2, kHeight));
    EXPECT_TRUE(IsSmallPictureKept(small_));
}

}  // namespace
