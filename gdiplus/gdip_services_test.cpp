// The operations the skin engine, the skinned controls and the custom-drawn controls call, each with
// the arguments those painters pass, in the order a painter uses them.
#include <gtest/gtest.h>

#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_matrix.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_path_gradient.h"
#include "gdiplus/gdip_pen.h"
#include "gdiplus/gdip_string_format.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "gdiplus/gdip_texture.h"

namespace {

TEST(GdipPainterServices, ShapesPensAndBrushes)
{
    TestCanvas canvas(120, 60);
    GdipGraphics g;
    ASSERT_TRUE(g.CreateFromHDC(canvas.Dc()));
    // These are the smoothing and compositing values the painters pass, in their order; each set
    // must succeed on a graphics made from a DC.
    EXPECT_TRUE(g.SetSmoothingMode(4));
    EXPECT_TRUE(g.SetCompositingQuality(2));
    EXPECT_TRUE(g.SetCompositingQuality(3));
    // This light grey is the background that the final pixel checks compare against, as 0xECECEC.
    EXPECT_TRUE(g.GraphicsClear(0xFFECECEC));

    GdipPath path;
    ASSERT_TRUE(path.CreatePath());
    // The outline has rounded top corners. The 180 degree arc goes from (0,5) to (5,0), a line
    // runs along the top to 55, the 270 degree arc goes to (60,5), and a line runs down to
    // (60,30). Closing the figure joins (60,30) back to (0,5).
    EXPECT_TRUE(path.AddPathArc(0, 0, 10, 10, 180, 90));
    EXPECT_TRUE(path.AddPathLine(5, 0, 55, 0));
    EXPECT_TRUE(path.AddPathArc(50, 0, 10, 10, 270, 90));
    EXPECT_TRUE(path.AddPathLine(60, 5, 60, 30));
    EXPECT_TRUE(path.ClosePathFigure());
    GdipMatrix noMatrix;
    GdipPen noPen;
    // With an empty matrix and an empty pen the path spans x 0..60 and y 0..30, so the width is 60
    // and the height is 30.
    const RectF bounds = path.GetPathWorldBounds(noMatrix, noPen);
    EXPECT_NEAR(bounds.width, 60, 0.01);
    EXPECT_NEAR(bounds.height, 30, 0.01);

    GdipLinearGradientBrush gradient;
    // The gradient runs vertically over the path's height, from y 0 to y 30.
    ASSERT_TRUE(gradient.CreateLineBrush(PointF{0, 0}, PointF{0, 30}, 0xFFFFFFFF, 0xFF22CADD));
    // The preset blend is set first and the linear blend after it, in the order the painters use
    // them.
    EXPECT_TRUE(gradient.SetLinePresetBlend({0xFFFFFFFF, 0xFF80E0E0, 0xFF22CADD}, {0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(gradient.SetLineLinearBlend(0.5f, 1.0f));
    EXPECT_TRUE(g.FillPath(gradient, path));

    GdipPen pen;
    ASSERT_TRUE(pen.CreatePen(0xFF808080, 1.0f));
    EXPECT_TRUE(g.DrawPath(pen, path));
    // The new width applies to the line and the rectangle drawn next.
    EXPECT_TRUE(pen.SetPenWidth(2.0f));
    EXPECT_TRUE(g.DrawLine(pen, 0, 40, 60, 40));
    EXPECT_TRUE(g.DrawRectangle(pen, 70, 5, 40, 20));
    EXPECT_TRUE(pen.DeletePen());
    GdipPen brushPen;
    // A second create on the same wrapper, this time with a third argument, must also succeed.
    EXPECT_TRUE(brushPen.CreatePenFromBrush(gradient, 1.0f));
    EXPECT_TRUE(brushPen.CreatePenFromBrush(gradient, 1.0f, 2));
    EXPECT_TRUE(brushPen.DeletePen());
    GdipPen pixelPen;
    EXPECT_TRUE(pixelPen.CreatePen(0xFF000000, 1.0f, 2));

    EXPECT_TRUE(path.ResetPath());
    EXPECT_TRUE(path.AddPathRectangle(70, 30, 20, 20));
    EXPECT_TRUE(path.AddPathEllipse(95, 30, 20, 20));
    GdipSolidBrush solid;
    ASSERT_TRUE(solid.CreateSolidFill(0xFF0000FF));
    // The clip is built in three steps: the whole canvas, then the path with mode 1, then the 10 x
    // 10 box at (70,30) with mode 3. The pixel checks below pin down the combined result.
    EXPECT_TRUE(g.SetClipRect(0, 0, 120, 60));
    EXPECT_TRUE(g.SetClipPath(path, 1));
    EXPECT_TRUE(g.SetClipRect(70, 30, 10, 10, 3));
    // The fill covers the whole canvas, so only the clip decides which pixels turn blue.
    EXPECT_TRUE(g.FillRectangle(solid, 0, 0, 120, 60));
    EXPECT_TRUE(g.ResetClip());
    // The path clip is set again with the default mode and then reset, so nothing stays clipped on
    // the graphics.
    EXPECT_TRUE(g.SetClipPath(path));
    EXPECT_TRUE(g.ResetClip());
    EXPECT_TRUE(gradient.DeleteBrush());
    EXPECT_TRUE(solid.DeleteBrush());
    EXPECT_TRUE(path.DeletePath());
    GdipPath winding;
    // Fill mode 1 is passed as a create argument.
    EXPECT_TRUE(winding.CreatePath(1));
    EXPECT_TRUE(g.DeleteGraphics());

    // (85,45) lies inside the rectangle (70..90, 30..50) but outside the box at (70..80, 30..40).
    // (75,35) lies inside that box, and (30,55) lies outside both shapes.
    EXPECT_EQ(canvas.Rgb(85, 45), 0x0000FFu) << "inside the path, outside the excluded corner";
    EXPECT_EQ(canvas.Rgb(75, 35), 0xECECECu) << "the xor-ed corner stays clear";
    EXPECT_EQ(canvas.Rgb(30, 55), 0xECECECu) << "outside the clip path";
}

TEST(GdipPainterServices, TextFontsAndFormats)
{
    TestCanvas canvas(160, 40);
    GdipGraphics g;
    ASSERT_TRUE(g.CreateFromHDC(canvas.Dc()));
    GdipFont font;
    ASSERT_TRUE(font.CreateFontFromName("宋体", 12, 0));
    // The font is created again on the same wrapper with style 1 and a unit. The getters read back
    // this latest style, 1.
    ASSERT_TRUE(font.CreateFontFromName("宋体", 12, 1, 2));
    EXPECT_FLOAT_EQ(font.GetFontSize(), 12);
    EXPECT_EQ(font.GetFontStyle(), 1);
    GdipFontFamily family;
    EXPECT_TRUE(font.GetFamily(family));
    EXPECT_FALSE(family.GetFamilyName().empty());
    EXPECT_TRUE(family.DeleteFontFamily());
    EXPECT_TRUE(font.DeleteFont());

    GdipFontCollection installed;
    GdipFontFamily named;
    // An empty GdipFontCollection, which holds no native collection, is passed as the collection,
    // as the painters do.
    ASSERT_TRUE(named.CreateFontFamilyFromName("宋体", installed, 0));
    GdipFont fromFamily;
    EXPECT_TRUE(fromFamily.CreateFont(named, 14));
    EXPECT_TRUE(fromFamily.CreateFont(named, 14, 2, 2));
    EXPECT_TRUE(named.DeleteFontFamily());

    // A negative height asks GDI for a character height of 12 units. The HFONT is deleted once the
    // GDI+ font has been made from it.
    HFONT gdiFont = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    GdipFont fromGdi;
    EXPECT_TRUE(fromGdi.CreateFontFromDCAndHFont(canvas.Dc(), gdiFont));
    DeleteObject(gdiFont);

    GdipStringFormat format;
    ASSERT_TRUE(format.CreateStringFormat());
    // The flags given at creation are replaced by the set call that follows, which adds 0x2000.
    ASSERT_TRUE(format.CreateStringFormat(0x1000, 0));
    EXPECT_TRUE(format.SetStringFormatFlags(0x1000 | 0x2000));
    EXPECT_TRUE(format.SetStringFormatAlign(1));
    EXPECT_TRUE(format.SetStringFormatLineAlign(1));
    EXPECT_TRUE(format.SetStringFormatTrimming(3));
    GdipSolidBrush black;
    ASSERT_TRUE(black.CreateSolidFill(0xFF000000));
    const RectF box{0, 0, 160, 40};
    // The text is drawn once with the configured format and once without any format.
    EXPECT_TRUE(g.DrawString("取名【100分】", fromFamily, black, box, format));
    EXPECT_TRUE(g.DrawString("左上", fromFamily, black, box));
    // Both MeasureString forms must agree: the returning form and the out-parameter form give the
    // same width.
    const RectF measured = g.MeasureString("取名", fromFamily, box, format);
    EXPECT_GT(measured.width, 14);
    RectF out;
    EXPECT_TRUE(g.MeasureString("取名", fromFamily, box, format, out));
    EXPECT_FLOAT_EQ(out.width, measured.width);
    EXPECT_TRUE(format.DeleteStringFormat());
    EXPECT_TRUE(fromFamily.DeleteFont());
    EXPECT_TRUE(g.DeleteGraphics());
    RECT ink;
    // At least one dark pixel must be on the canvas after the two strings are drawn.
    EXPECT_TRUE(canvas.DarkBounds(ink));

    // A family no installed font matches leaves the font empty; drawing with it draws nothing.
    GdipFont missing;
    // The family name is one no installed font has. The create fails, and the later draw with this
    // empty font returns false and leaves the blank canvas without any dark pixel.
    EXPECT_FALSE(missing.CreateFontFromName("不存在的字体", 12, 0));
    TestCanvas blank(40, 20);
    GdipGraphics g2;
    ASSERT_TRUE(g2.CreateFromHDC(blank.Dc()));
    EXPECT_FALSE(g2.DrawString("字", missing, black, RectF{0, 0, 40, 20}));
    EXPECT_FALSE(blank.DarkBounds(ink));
}

TEST(GdipPainterServices, PicturesBitmapsAndPictureBrushes)
{
    // An off-screen bitmap painted through a graphics made on it, then handed on as a GDI bitmap.
    GdipBitmap surface;
    ASSERT_TRUE(surface.CreateBitmapFromScan0Default(48, 32));
    // The second create replaces the first with an explicit 32bpp ARGB format. Pixel (0,0) then
    // reads 0 before anything is painted.
    ASSERT_TRUE(surface.CreateBitmapFromScan0Default(48, 32, kPixelFormat32bppArgb));
    EXPECT_EQ(surface.BitmapGetPixel(0, 0), 0u);
    {
        GdipGraphics g;
        ASSERT_TRUE(g.CreateFromImage(surface));
        EXPECT_TRUE(g.GraphicsClear(0xFFFFFFFF));
        GdipPath round;
        ASSERT_TRUE(round.CreatePath());
        ASSERT_TRUE(round.AddPathEllipse(0, 0, 32, 32));
        GdipPathGradientBrush glow;
        ASSERT_TRUE(glow.CreatePathGradientFromPath(round));
        EXPECT_TRUE(glow.SetPathGradientCenterColor(0xFFFFFF00));
        std::vector<uint32_t> surround{0x00FFFFFF};
        // A single surround colour is given, first without a count and then with a count variable
        // of 1.
        EXPECT_TRUE(glow.SetPathGradientSurroundColorsWithCount(surround));
        int count = 1;
        EXPECT_TRUE(glow.SetPathGradientSurroundColorsWithCount(surround, count));
        EXPECT_TRUE(glow.SetPathGradientCenterPoint(PointF{16, 16}));
        EXPECT_TRUE(glow.SetPathGradientFocusScales(0.5f, 0.5f));
        EXPECT_TRUE(g.FillPath(glow, round));
        EXPECT_TRUE(glow.DeleteBrush());
    }
    // The pixel at (47,31) lies outside the 32 x 32 ellipse and is set after the inner graphics is
    // gone. It must survive into the canvas check at the end.
    EXPECT_TRUE(surface.BitmapSetPixel(47, 31, 0xFF123456));
    EXPECT_EQ(surface.BitmapGetPixel(47, 31), 0xFF123456u);
    // One call passes background 0 explicitly and the other uses the default. Each returned
    // HBITMAP is deleted by the caller once used.
    HBITMAP gdi = surface.CreateHBITMAPFromBitmap(0);
    ASSERT_NE(gdi, nullptr);
    GdipBitmap fromGdi;
    EXPECT_TRUE(fromGdi.CreateBitmapFromHBITMAP(gdi, nullptr));
    DeleteObject(gdi);
    HBITMAP plain = surface.CreateHBITMAPFromBitmap();
    EXPECT_NE(plain, nullptr);
    DeleteObject(plain);

    // Picture bytes: PNG round trip, the raw format, and an animated GIF stepped frame by frame.
    const std::string png = surface.SaveImageToStream("{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}");
    ASSERT_FALSE(png.empty());
    GdipImage picture;
    ASSERT_TRUE(picture.LoadImageFromStream(png));
    ASSERT_TRUE(picture.LoadImageFromStream(png, false));
    EXPECT_EQ(picture.GetImageWidth(), 48);
    EXPECT_EQ(picture.GetImageHeight(), 32);
    EXPECT_EQ(picture.GetImageRawFormat(), "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}");
    GdipBitmap pictureBitmap;
    ASSERT_TRUE(pictureBitmap.CreateBitmapFromStream(png));
    EXPECT_EQ(pictureBitmap.GetImageWidth(), 48);
    GdipImage gif;
    // The GIF is 4 x 4 with two colours and two delays, so counting frames along the given
    // dimension GUID gives 2, and frame 1 can be selected.
    ASSERT_TRUE(gif.LoadImageFromStream(MakeAnimatedGif(4, 4, {0xFF0000, 0x00FF00}, {10, 20})));
    EXPECT_EQ(gif.ImageGetFrameCount("{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}"), 2);
    EXPECT_TRUE(gif.ImageSelectActiveFrame("{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}", 1));
    std::vector<int> delays;
    EXPECT_TRUE(gif.GetFrameDelays(delays));

    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    // The file goes in the temp folder under a non-ASCII name and is removed at the end of the
    // test.
    const std::string file = std::string(folder) + "导航图标.png";
    ASSERT_TRUE(picture.SaveImageToFile(file));
    GdipImage fromFile;
    EXPECT_TRUE(fromFile.LoadImageFromFile(file));
    GdipBitmap bitmapFromFile;
    EXPECT_TRUE(bitmapFromFile.CreateBitmapFromFile(file));
    EXPECT_TRUE(bitmapFromFile.CreateBitmapFromFile(file, false));
    // The stock application icon serves as the source for both the icon bitmap and the texture
    // brush.
    HICON icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    GdipBitmap fromIcon;
    EXPECT_TRUE(fromIcon.CreateBitmapFromHICON(icon));

    // Drawing pictures and a tiled picture brush onto a memory context.
    TestCanvas canvas(120, 40);
    GdipGraphics g;
    ASSERT_TRUE(g.CreateFromHDC(canvas.Dc(), nullptr));
    EXPECT_TRUE(g.DrawImage(picture, 50, 0));
    EXPECT_TRUE(g.DrawImage(surface, 0, 0));
    EXPECT_TRUE(g.DrawImageRectRect(fromIcon, 100, 0, 14, 14));
    EXPECT_TRUE(g.DrawImageRectRect(picture, 100, 20, 10, 10, 2));
    GdipTextureBrush tiles;
    EXPECT_TRUE(tiles.CreateTexture(fromIcon));
    // A second texture create with a wrap argument of 1 replaces the first; the tiles fill only
    // the bottom strip, rows 34..39.
    EXPECT_TRUE(tiles.CreateTexture(fromIcon, 1));
    EXPECT_TRUE(g.FillRectangle(tiles, 0, 34, 120, 6));
    EXPECT_TRUE(tiles.DeleteBrush());
    EXPECT_TRUE(g.DeleteGraphics());
    // The surface is drawn at (0,0), so its pixel (47,31) lands at canvas (47,31). The later draws
    // cover x 50..97, x 100 and up, and rows 34 and below, so none of them reach it.
    EXPECT_EQ(canvas.Rgb(47, 31), 0x123456u) << "a 96-dpi bitmap is drawn at its own size";

    EXPECT_TRUE(fromFile.DisposeImage());
    EXPECT_TRUE(bitmapFromFile.DisposeBitmap());
    EXPECT_TRUE(picture.DisposeImage());
    EXPECT_TRUE(pictureBitmap.DisposeBitmap());
    EXPECT_TRUE(surface.DisposeBitmap());
    // The latest flat call on this thread, the final dispose, must have left status 0.
    EXPECT_EQ(LastGdipStatus(), 0);
    DeleteFileA(file.c_str());
}

}  // namespace
