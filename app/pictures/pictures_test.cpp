// The pictures the program carries and the skins it ships, decoded as the program decodes them (GDI+),
// and the program file's icon and version resource, linked into this test program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/pictures/pictures.h"
#include "app/pictures/testing/pictures_test_support.h"
#include "app/pictures/program_resource_ids.h"
#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_types.h"
#include "runtime/files.h"
#include "runtime/ini.h"

namespace {

// This is the bit of the GDI+ pixel format value that Decode tests to fill Decoded::alpha; a
// format without it counts as opaque.
constexpr int kPixelFormatHasAlpha = 0x40000;  // PixelFormatAlpha

// Holds what Decode learns of one picture. The format and size fields keep their defaults when ok
// is false, so the tests assert ok before comparing them.
struct Decoded {
    bool ok = false;
    std::string format;
    int width = 0, height = 0;
    bool alpha = false;
};

// Decodes the bytes through GdipBitmap as the program does, then reads the raw format, width,
// height and whether the pixel format carries alpha. A stream that fails to decode leaves every
// field but ok at its default.
Decoded Decode(const std::string& bytes)
{
    Decoded d;
    GdipBitmap bitmap;
    d.ok = bitmap.CreateBitmapFromStream(bytes);
    if (d.ok) {
        d.format = bitmap.GetImageRawFormat();
        d.width = bitmap.GetImageWidth();
        d.height = bitmap.GetImageHeight();
        d.alpha = (bitmap.GetImagePixelFormat() & kPixelFormatHasAlpha) != 0;
    }
    return d;
}

// Returns the alpha of one pixel, the top byte of the 32-bit value BitmapGetPixel returns:
// 0x80FFFFFF gives 0x80. The decode is checked with EXPECT because gtest's ASSERT cannot be used
// in a function that returns a value.
uint32_t AlphaAt(const std::string& png, int x, int y)
{
    GdipBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateBitmapFromStream(png));
    return bitmap.BitmapGetPixel(x, y) >> 24;
}

TEST(EmbeddedPictures, DecodeAtTheirSizes)
{
    // One embedded picture: its name for the trace, its bytes, the GDI+ format it must decode as,
    // its width and height, and whether it has alpha.
    struct Case {
        const char* name;
        std::string bytes;
        const char* format;
        int side_x, side_y;
        bool alpha;
    };
    // Navigation bar pictures are indexed 0 to 7 in bar order; index 2 is the only one at 256 by
    // 256.
    const std::vector<Case> cases = {
        {"built-in skin", PictureBytes(Picture::BuiltInSkin), kImageFormatJpeg, 900, 420, false},
        {"skin button", PictureBytes(Picture::SkinButton), kImageFormatPng, 26, 18, true},
        {"宝宝取名", NavBarPictureBytes(0), kImageFormatPng, 128, 128, true},
        {"姓名评测", NavBarPictureBytes(1), kImageFormatPng, 128, 128, true},
        {"自选列表", NavBarPictureBytes(2), kImageFormatPng, 256, 256, true},
        {"组合模式", NavBarPictureBytes(3), kImageFormatPng, 128, 128, true},
        {"诗词模式", NavBarPictureBytes(4), kImageFormatPng, 128, 128, true},
        {"取英文名", NavBarPictureBytes(5), kImageFormatPng, 128, 128, true},
        {"取小名", NavBarPictureBytes(6), kImageFormatPng, 128, 128, true},
        {"生辰八字", NavBarPictureBytes(7), kImageFormatPng, 128, 128, true},
    };
    for (const Case& c : cases) {
        // Tags every failure with the case's name, since one loop checks all the pictures.
        SCOPED_TRACE(c.name);
        const Decoded d = Decode(c.bytes);
        // Stops at the first undecodable picture, whose other fields would only be defaults.
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.format, c.format);
        EXPECT_EQ(d.width, c.side_x);
        EXPECT_EQ(d.height, c.side_y);
        EXPECT_EQ(d.alpha, c.alpha);
    }
    // Pins the built-in skin's byte count too, so a picture re-encoded at the same size and format
    // is still caught.
    EXPECT_EQ(PictureBytes(Picture::BuiltInSkin).size(), 57344u);
}

// The program file carries the pictures of the tree byte for byte, the navigation bar's in its order.
TEST(EmbeddedPictures, ResourcesAreTheTreesFilesInTheBarOrder)
{
    // Entry i is the file that navigation resource i must equal byte for byte.
    const char* const navFiles[kNavBarPictureCount] = {"nav_naming.png",      "nav_scoring.png", "nav_favourites.png",
                                                       "nav_combination.png", "nav_poem.png",    "nav_english.png",
                                                       "nav_nickname.png",    "nav_birth_chart.png"};
    // Reads a file from BN_PICTURE_DIR, the picture directory given to the build. On failure the
    // expectation names the file and an empty string comes back, so the comparison fails as well.
    const auto fileBytes = [](const char* name) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(std::string(BN_PICTURE_DIR) + "/" + name, bytes)) << name;
        return bytes;
    };
    for (int i = 0; i < kNavBarPictureCount; ++i) {
        const std::string bytes = NavBarPictureBytes(i);
        // Items are reported from 1 so that failures read as bar positions.
        EXPECT_EQ(bytes, fileBytes(navFiles[i])) << "item " << i + 1;
        EXPECT_TRUE(Decode(bytes).ok) << "item " << i + 1;
    }
    EXPECT_EQ(PictureBytes(Picture::BuiltInSkin), fileBytes("builtin_skin.jpg"));
    EXPECT_EQ(PictureBytes(Picture::SkinButton), fileBytes("skin_button.png"));
    EXPECT_EQ(PictureBytes(Picture::SkinMarker), fileBytes("skin_marker.png"));
    // Indices outside 0 to count-1 give empty bytes rather than failing.
    EXPECT_TRUE(NavBarPictureBytes(-1).empty());
    EXPECT_TRUE(NavBarPictureBytes(kNavBarPictureCount).empty());
}

// The button face is a glyph over a clear gloss: the symbol opaque at the middle, the bottom corners
// almost clear, so the caption behind shows through as on the standard buttons.
TEST(EmbeddedPictures, SkinButtonIsAGlyphOnAClearFace)
{
    const std::string png = PictureBytes(Picture::SkinButton);
    // Pixel (13,10) is the middle of the 26 by 18 face, where the glyph must be fully opaque.
    EXPECT_EQ(AlphaAt(png, 13, 10), 255u);
    // Row 17 is the bottom row; both corners must have alpha below 16 out of 255.
    EXPECT_LT(AlphaAt(png, 0, 17), 16u);
    EXPECT_LT(AlphaAt(png, 25, 17), 16u);
    EXPECT_GT(AlphaAt(png, 1, 0), AlphaAt(png, 1, 16));  // the gloss fades toward the bottom
}

TEST(ShippedSkins, ListFoldersNamesAndColours)
{
    std::vector<ShippedSkin> skins;
    ASSERT_TRUE(ReadShippedSkins(skins)) << SkinFolderPath();
    // Dskin.xml must list at least 18 skins. Folders and names must each be unique, checked by a
    // set insert that reports false on a duplicate.
    EXPECT_GE(skins.size(), 18u);
    std::set<std::string> folders, names;
    for (const ShippedSkin& skin : skins) {
        SCOPED_TRACE(skin.folder);
        EXPECT_TRUE(folders.insert(skin.folder).second);
        EXPECT_TRUE(names.insert(skin.name).second);
        // A Chinese name in GBK: two bytes a character, lead bytes from 0x81.
        ASSERT_GE(skin.name.size(), 4u);
        EXPECT_EQ(skin.name.size() % 2, 0u);
        EXPECT_GE(static_cast<unsigned char>(skin.name[0]), 0x81);
        const std::string ini = SkinFolderPath() + "\\" + skin.folder + "\\conf.ini";
        // Each colour key must be a whole decimal number from 0 to 0xFFFFFF. strtol leaves end
        // short of the terminator on trailing text such as "12px", while an empty value leaves end
        // at the terminator, hence the separate empty check.
        for (const char* key : {"TitleColor", "SongColor", "TimeColor", "PartColor"}) {
            const std::string value = IniRead(ini, "CONF", key);
            char* end = nullptr;
            const long colour = std::strtol(value.c_str(), &end, 10);
            EXPECT_TRUE(!value.empty() && *end == '\0') << key << "=" << value;
            EXPECT_GE(colour, 0) << key;
            EXPECT_LE(colour, 0xFFFFFF) << key;
        }
    }
}

TEST(ShippedSkins, PicturesDecodeAtTheirSizes)
{
    std::vector<ShippedSkin> skins;
    ASSERT_TRUE(ReadShippedSkins(skins));
    for (const ShippedSkin& skin : skins) {
        SCOPED_TRACE(skin.folder);
        const std::string folder = SkinFolderPath() + "\\" + skin.folder + "\\";
        std::string background, thumbnail;
        ASSERT_TRUE(ReadFileBytes(folder + "bk.jpg", background));
        ASSERT_TRUE(ReadFileBytes(folder + "small.jpg", thumbnail));
        const Decoded bk = Decode(background);
        const Decoded small = Decode(thumbnail);
        ASSERT_TRUE(bk.ok);
        ASSERT_TRUE(small.ok);
        EXPECT_EQ(bk.format, kImageFormatJpeg);
        EXPECT_EQ(small.format, kImageFormatJpeg);
        // A skin background must be 950 by 600 and its thumbnail 95 by 60, a tenth in each
        // direction.
        EXPECT_EQ(bk.width, 950);
        EXPECT_EQ(bk.height, 600);
        EXPECT_EQ(small.width, 95);
        EXPECT_EQ(small.height, 60);
    }
}

TEST(ProgramResources, Icon129LoadsAtEverySize)
{
    HINSTANCE self = GetModuleHandleA(nullptr);
    // LoadIconA first proves the icon resource exists; each size is then loaded on its own with
    // LoadImageA.
    HICON icon = LoadIconA(self, MAKEINTRESOURCEA(IDI_PROGRAM_ICON));
    ASSERT_NE(icon, nullptr);
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        HICON sized = static_cast<HICON>(LoadImageA(self, MAKEINTRESOURCEA(IDI_PROGRAM_ICON), IMAGE_ICON, side, side, 0));
        ASSERT_NE(sized, nullptr);
        ICONINFO info = {};
        // GetIconInfo hands back bitmaps that the caller must delete, hence the DeleteObject calls
        // before DestroyIcon.
        ASSERT_TRUE(GetIconInfo(sized, &info));
        BITMAP colour = {};
        // A monochrome icon has no colour bitmap, and the size check needs one.
        ASSERT_NE(info.hbmColor, nullptr);
        GetObjectA(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, side);
        EXPECT_EQ(colour.bmHeight, side);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(sized);
    }
}

// Looks up one string of the version resource's string table, giving an empty string when it is
// missing. strnlen bounds the copy by the reported length and drops the terminator.
std::string VersionString(const std::vector<char>& info, const char* key)
{
    char* value = nullptr;
    UINT length = 0;
    // The block is named by language and code page in hex, the pair that the translation check
    // below expects.
    const std::string path = std::string("\\StringFileInfo\\080404b0\\") + key;
    if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return std::string();
    return std::string(value, strnlen(value, length));
}

TEST(ProgramResources, FileVersionEndsInTheVersionTag)
{
    char path[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, path, MAX_PATH), 0u);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    // GetFileVersionInfoSizeA returns 0 when the module has no version resource.
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, info.data()));

    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // Here length is in bytes, so at least one whole language and code page pair must be present
    // before translation is read.
    ASSERT_GE(length, sizeof *translation);
    EXPECT_EQ(translation->language, 0x0804);
    EXPECT_EQ(translation->codePage, 1200);

    const std::string version = VersionString(info, "FileVersion");
    EXPECT_EQ(version, "2024.1.1.0");
    ASSERT_GE(version.size(), 3u);
    EXPECT_EQ(version.substr(version.size() - 3), "1.0");
    // The script is UTF-8: the Chinese names come back in the ANSI code page intact.
    EXPECT_EQ(VersionString(info, "ProductName"), "宝宝起名");
}

}  // namespace
