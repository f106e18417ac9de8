// The journeys' picture writer: every queued picture is written, in order, whether the owner waits for
// it or destroys the writer; one that cannot be written is reported, and the pictures after it are
// still written; a written picture holds the pixels given.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "runtime/testing/unique_temp_path.h"
#include "tools/journey/shared/picture_writer.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

constexpr int kPictures = 7;  // more than the writer queues

// A picture whose every pixel tells its place and the picture's number.
PicturePixels Numbered(int number)
{
    PicturePixels picture{40, 30, {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(static_cast<DWORD>((number * 20) << 16 | (y * 8) << 8 | x * 6));
    return picture;
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class PictureWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(encoder_.Ready());
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    }
    void TearDown() override
    {
        for (const std::string& path : made_)
            DeleteFileA(path.c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    std::string PathOf(int number)
    {
        made_.push_back(folder_ + "\\" + std::to_string(number) + ".png");
        return made_.back();
    }

    PictureEncoder encoder_;
    const std::string folder_ = UniqueTempPath(".\\", "bn_picture_writer", "");
    std::vector<std::string> made_;
};

TEST_F(PictureWriterTest, WritesEveryPictureInOrderAndReportsTheOneThatCannotBe)
{
    PictureWriter writer;
    const std::string unwritable = folder_ + "\\missing\\3.png";
    std::vector<std::string> paths;
    for (int n = 0; n < kPictures; ++n) {
        paths.push_back(n == 3 ? unwritable : PathOf(n));
        writer.Queue(Numbered(n), paths.back(), "picture " + std::to_string(n));
    }
    const std::vector<PictureWriter::Outcome> outcomes = writer.Finish();
    ASSERT_EQ(outcomes.size(), static_cast<size_t>(kPictures));
    for (int n = 0; n < kPictures; ++n) {
        EXPECT_EQ(outcomes[n].label, "picture " + std::to_string(n));
        EXPECT_EQ(outcomes[n].path, paths[n]);
        EXPECT_EQ(outcomes[n].written, n != 3) << outcomes[n].path;
    }
    EXPECT_TRUE(writer.Take().empty());

    GdipBitmap read;
    ASSERT_TRUE(read.CreateBitmapFromFile(paths[5]));
    const PicturePixels sent = Numbered(5);
    for (const POINT at : {POINT{0, 0}, POINT{39, 0}, POINT{7, 29}})
        EXPECT_EQ(read.BitmapGetPixel(at.x, at.y) & 0xFFFFFF, sent.pixels[at.y * sent.width + at.x] & 0xFFFFFF)
            << at.x << "," << at.y;
    read.DisposeBitmap();
}

TEST_F(PictureWriterTest, DestroyedWritesWhatIsStillQueued)
{
    {
        PictureWriter writer(2);
        for (int n = 0; n < kPictures; ++n)
            writer.Queue(Numbered(n), PathOf(n), "picture");
    }
    for (const std::string& path : made_)
        EXPECT_TRUE(Exists(path)) << path;
}

}  // namespace
}  // namespace journey
