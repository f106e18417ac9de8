// A contact sheet of every picture the program carries and of the shipped skins' thumbnails with their
// names, drawn with GDI+ as the program draws them and saved to build/screenshots/pictures.png, so a
// person can look at them all at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pictures/pictures.h"
#include "app/pictures/testing/pictures_test_support.h"
#include "app/pictures/program_resource_ids.h"
#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_string_format.h"
#include "gdiplus/gdip_types.h"
#include "runtime/files.h"

namespace {

// The test checks that the saved PNG has exactly this size.
constexpr int kSheetWidth = 1000;
constexpr int kSheetHeight = 1130;
// Colours are 32-bit ARGB with alpha FF, so they are opaque.
constexpr uint32_t kPaper = 0xFFF4F6F4;
constexpr uint32_t kInk = 0xFF303030;
constexpr uint32_t kThemeGreen = 0xFF51AE51;  // the main window's theme colour 0x51AE51

// Wraps one 32bpp ARGB bitmap and the Graphics that draws on it, with the fonts, brush and centred
// format used by headings and captions. Every drawing goes through g_ until Save deletes it.
class Sheet {
public:
    Sheet()
    {
        bitmap_.CreateBitmapFromScan0Default(kSheetWidth, kSheetHeight, kPixelFormat32bppArgb);
        g_.CreateFromImage(bitmap_);
        g_.SetInterpolationMode(7);  // high-quality bicubic for the scaled pictures
        g_.GraphicsClear(kPaper);
        font_.CreateFontFromName("宋体", 12, 0, 2);
        heading_.CreateFontFromName("宋体", 14, 1, 2);
        ink_.CreateSolidFill(kInk);
        centred_.CreateStringFormat();
        // Captions are centred within the width passed to Caption.
        centred_.SetStringFormatAlign(1);
    }

    // A heading's box is 900 by 20 pixels, starting 12 pixels from the left.
    void Heading(const std::string& text, float y) { g_.DrawString(text, heading_, ink_, {12, y, 900, 20}); }
    void Caption(const std::string& text, float x, float y, float width)
    {
        g_.DrawString(text, font_, ink_, {x, y, width, 16}, centred_);
    }
    // A fresh brush is made for each fill and released when it goes out of scope.
    void Fill(uint32_t colour, float x, float y, float w, float h)
    {
        GdipSolidBrush brush;
        brush.CreateSolidFill(colour);
        g_.FillRectangle(brush, x, y, w, h);
    }
    // Returns false when the bytes don't decode as an image or the drawing fails; the picture is
    // scaled to w x h.
    bool Picture(const std::string& bytes, float x, float y, float w, float h)
    {
        GdipBitmap picture;
        return picture.CreateBitmapFromStream(bytes) && g_.DrawImageRectRect(picture, x, y, w, h);
    }
    bool Icon(int side, float x, float y)
    {
        // Loads the program's icon from this executable's resources at side x side.
        HICON icon = static_cast<HICON>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM_ICON), IMAGE_ICON, side, side, 0));
        if (!icon)
            return false;
        GdipBitmap picture;
        const bool drawn = picture.CreateBitmapFromHICON(icon) &&
                           g_.DrawImageRectRect(picture, x, y, static_cast<float>(side), static_cast<float>(side));
        // The icon is destroyed whether drawing succeeded or not; a failed load has already
        // returned false.
        DestroyIcon(icon);
        return drawn;
    }
    // Deleting the Graphics ends all drawing before the bitmap is written, so the Sheet draws
    // nothing after this.
    bool Save(const std::string& path)
    {
        g_.DeleteGraphics();
        return bitmap_.SaveImageToFile(path, kImageFormatPng);
    }

private:
    GdipBitmap bitmap_;
    GdipGraphics g_;
    GdipFont font_, heading_;
    GdipSolidBrush ink_;
    GdipStringFormat centred_;
};

TEST(ContactSheet, SavesEveryPictureAndSkin)
{
    Sheet sheet;

    sheet.Heading("导航栏图片（128 x 128，第三张 256 x 256；下排为导航栏上的大小）", 10);
    const char* const captions[] = {"宝宝取名", "姓名评测", "自选列表", "组合模式",
                                    "诗词模式", "取英文名", "取小名",   "生辰八字"};
    // Each navigation-bar picture gets a column 122 pixels wide. The column shows the picture at
    // 112 x 112, then at 50 x 50 on a green patch as on the bar, then its caption. For example, i
    // = 2 puts the column at x = 256.
    for (int i = 0; i < kNavBarPictureCount; ++i) {
        const float x = 12.0f + i * 122.0f;
        EXPECT_TRUE(sheet.Picture(NavBarPictureBytes(i), x, 36, 112, 112)) << captions[i];
        sheet.Fill(kThemeGreen, x + 18, 160, 76, 70);
        EXPECT_TRUE(sheet.Picture(NavBarPictureBytes(i), x + 31, 164, 50, 50));
        sheet.Caption(captions[i], x, 214, 112);
    }

    sheet.Heading("换皮肤按钮（26 x 18，原大与四倍）与程序图标（16 至 256）", 244);
    sheet.Fill(kThemeGreen, 12, 270, 150, 90);
    EXPECT_TRUE(sheet.Picture(PictureBytes(Picture::SkinButton), 20, 280, 26, 18));
    EXPECT_TRUE(sheet.Picture(PictureBytes(Picture::SkinButton), 52, 280, 104, 72));
    float x = 180;
    // Icons sit left to right with 12-pixel gaps: 16 at x 180, 24 at 208, 32 at 244, 48 at 288, 64
    // at 348, 128 at 424, and 256 at 564, ending at 820.
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sheet.Icon(side, x, 270)) << side;
        x += side + 12;
    }

    sheet.Heading("内置皮肤图片（900 x 420，缩小一半）", 534);
    // The picture is drawn at half its size, 450 x 210.
    EXPECT_TRUE(sheet.Picture(PictureBytes(Picture::BuiltInSkin), 12, 560, 450, 210));

    std::vector<ShippedSkin> skins;
    ASSERT_TRUE(ReadShippedSkins(skins));
    sheet.Heading("皮肤库 Dskin（缩略图 95 x 60 与名称）", 786);
    // Nine skins fit in a row, 107 pixels apart. The tenth skin (i = 9) starts the second row at
    // left 12, top 896.
    for (size_t i = 0; i < skins.size(); ++i) {
        // The skin window's grid: 99 pixels a column, 84 a row.
        const float left = 12.0f + (i % 9) * 107.0f;
        const float top = 812.0f + (i / 9) * 84.0f;
        std::string thumbnail;
        // Each skin's thumbnail is read as small.jpg from its own folder; a missing thumbnail
        // stops the test.
        ASSERT_TRUE(ReadFileBytes(SkinFolderPath() + "\\" + skins[i].folder + "\\small.jpg", thumbnail));
        EXPECT_TRUE(sheet.Picture(thumbnail, left, top, 95, 60)) << skins[i].folder;
        // The caption box reaches 4 pixels past the thumbnail on each side, from left - 4 to left
        // + 99.
        sheet.Caption(skins[i].name, left - 4, top + 62, 103);
    }

    // The directory may already exist, so the result of this call goes unchecked; the save below
    // is what the test asserts.
    CreateDirectoryA(BN_SCREENSHOT_DIR, nullptr);
    const std::string path = std::string(BN_SCREENSHOT_DIR) + "\\pictures.png";
    ASSERT_TRUE(sheet.Save(path));
    // Reloads the written file to check that it decodes and has the sheet's size.
    GdipBitmap saved;
    ASSERT_TRUE(saved.CreateBitmapFromFile(path));
    EXPECT_EQ(saved.GetImageWidth(), kSheetWidth);
    EXPECT_EQ(saved.GetImageHeight(), kSheetHeight);
}

}  // namespace
