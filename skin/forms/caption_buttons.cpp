/*
 * Paints the caption buttons of a skinned form onto its frame picture, and adds the application's
 * own buttons to the strip. PaintCaptionButtons chooses the pressed look or the normal one. The
 * normal look first wipes the button from the caption copy through PaintCaptionButtonHover, then
 * adds gloss, glyph, separators and the keyboard's focus mark in that order, because each wipe
 * erases what lay beneath it. Outside the frame paint, the graphics object is attached to the
 * frame DC for the one button, and the result is copied to the window. All positions come from the
 * form record's caption strip and each button's rectangle.
 */
#include "skin/forms/caption_buttons.h"

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_pen.h"
#include "skin/controls/focus_mark.h"
#include "skin/controls/paint_helpers.h"
#include "skin/core/caption_button_pictures.h"
#include "skin/forms/caption_title.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/frame_surface.h"
#include "skin/forms/frame_layout.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"
#include "skin/core/window_props.h"

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr int kSmoothingAntiAlias = 4;
constexpr float kCloseCorner = 5;
// The button the keyboard is on shows lit, as under the pointer.
constexpr int kKeyboardLit = 240;

// Pixel positions of one button. The painters and the copy to the window use x and y; the hover
// wipe and its layers use rectY.
struct ButtonGeometry {
    int x = 0;       // bx: one pixel left of the button's rectangle
    int y = 0;       // one below the strip's top
    int rectY = 0;   // the rectangle's own top, used by the hover layers
    int width = 0;
    int height = 0;
};

ButtonGeometry GeometryOf(const SkinFormRecord& form, const CaptionButtonRecord& button)
{
    ButtonGeometry g;
    // The rectangle's x is truncated after subtracting 1: a button at x 300.0 on a strip whose top
    // is 4 gives x 299 and y 5.
    g.x = static_cast<int>(button.rect.x - 1);
    g.y = form.captionStrip.y + 1;
    g.rectY = static_cast<int>(button.rect.y);
    g.width = button.width;
    g.height = button.height;
    return g;
}

// Fills the path with a vertical gradient from `top` at y0 to `bottom` at y1; x only places the
// gradient line sideways.
void FillVertical(GdipGraphics& graphics, const GdipPath& path, float x, float y0, float y1, uint32_t top,
                  uint32_t bottom)
{
    GdipLinearGradientBrush brush;
    brush.CreateLineBrush(PointF{x, y0}, PointF{x, y1}, top, bottom);
    graphics.FillPath(brush, path);
}

// Whether a white glyph would not stand out from the caption behind the button (a near-white theme or
// a light sky).
bool LightBehind(const SkinFormRecord& form, float x, float y, float width, float height)
{
    // Without a caption copy nothing can be measured, and the glyph keeps its own colours.
    if (!form.captionCacheDc)
        return false;
    const RECT area = {static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x + width), static_cast<LONG>(y + height)};
    // ReadableTextColour replaces white when white would not read on the area's ground, so any
    // other answer means the caption behind is light.
    return ReadableTextColour(kWhite, GroundOfArea(form.captionCacheDc, area)) != kWhite;
}

// Whether the picture's opaque pixels are light on the whole (a white glyph).
bool LightGlyph(const DecodedPicture& picture)
{
    unsigned long long sum = 0, count = 0;
    for (const uint32_t pixel : picture.argb) {
        // Pixels with alpha below 128 are left out; the rest count by the sum of their three
        // channels.
        if ((pixel >> 24) < 128)
            continue;
        sum += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
        ++count;
    }
    // The mean sum must reach 480, an average channel of 160. Opaque white (765) passes; grey
    // 128,128,128 (384) does not. A picture without opaque pixels is never light.
    return count > 0 && sum / count >= 3 * 160;
}

void DrawPicture(GdipGraphics& graphics, const SkinFormRecord& form, const CaptionButtonRecord& button, float x,
                 float y, float width, float height)
{
    // A maximise button on a maximised form shows its alternate picture.
    const bool restore = button.kind == kCaptionMaximize && form.maximized;
    const auto picture = DecodeSmallPicture(restore ? button.altImage : button.image);
    // A picture that does not decode leaves the button without a glyph.
    if (!picture)
        return;
    // A light glyph turns dark over a light caption (a near-white theme, a light sky).
    if (LightGlyph(*picture) && LightBehind(form, x, y, width, height)) {
        DecodedPicture dark = *picture;
        for (uint32_t& pixel : dark.argb)
            pixel = (pixel & 0xFF000000u) | (~pixel & 0x00FFFFFFu);
        DrawDecodedPicture(graphics, dark, x, y, width, height);
        return;
    }
    DrawDecodedPicture(graphics, *picture, x, y, width, height);
}

void CopyButtonToWindow(const SkinFormRecord& form, GdipGraphics& graphics, const ButtonGeometry& g)
{
    // Pending GDI+ drawing must reach the frame DC before the blit, or the window would receive
    // the button's old pixels.
    graphics.Flush();
    HDC dc = GetDC(form.hwnd);
    // The button is copied to the same position in the window that it has on the frame picture.
    BitBlt(dc, g.x, g.y, g.width, g.height, form.frameDc, g.x, g.y, SRCCOPY);
    // The graphics attached for this one paint is deleted here, while the caller's surface behind
    // it is still alive.
    graphics.DeleteGraphics();
    ReleaseDC(form.hwnd, dc);
}

void PaintPressed(int formNumber, const SkinFormRecord& form, const CaptionButtonRecord& button,
                  GdipGraphics& graphics, bool insideFramePaint)
{
    const ButtonGeometry g = GeometryOf(form, button);
    GdipBitmap surface;  // outlives the graphics attached through it
    if (!insideFramePaint)
        AttachGraphicsToDc(graphics, surface, form.frameDc);
    graphics.Flush();
    // The caption copy is restored under the button first, so the pressed fill starts from a clean
    // background rather than over a hover look.
    RestoreCaptionBackground(formNumber, RECT{g.x, g.y, g.x + g.width, g.y + g.height});
    const float x = static_cast<float>(g.x), y = static_cast<float>(g.y);
    const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    GdipPath shape;
    shape.CreatePath();
    if (button.kind == kCaptionClose) {
        // The close button gets a red gradient with its rounded corner; the others darken from
        // black at alpha 80 to a faint white.
        AddCloseButtonPath(shape, x, y, w, h, kCloseCorner);
        FillVertical(graphics, shape, x, y, y + h, MakeArgbColor(kRed, 255), MakeArgbColor(kWhite, 30));
    } else {
        shape.AddPathRectangle(x, y, w, h);
        FillVertical(graphics, shape, x, y, y + h, MakeArgbColor(kBlack, 80), MakeArgbColor(kWhite, 5));
    }
    DrawPicture(graphics, form, button, x, y, w - 1, h);
    if (!insideFramePaint)
        CopyButtonToWindow(form, graphics, g);
}

void StrokeSeparator(GdipGraphics& graphics, const SkinFormRecord& form, const CaptionButtonRecord& button,
                     BYTE alpha)
{
    // The separator is the pixel column two left of the button's rectangle, fading from `alpha`
    // black near the strip's top to transparent near its bottom.
    const float lx = static_cast<float>(static_cast<int>(button.rect.x - 2));
    const float sy = static_cast<float>(form.captionStrip.y);
    const float sh = static_cast<float>(form.captionStrip.height);
    GdipLinearGradientBrush brush;
    brush.CreateLineBrush(PointF{lx, sy}, PointF{lx, sy + sh - 3}, MakeArgbColor(kBlack, alpha),
                          MakeArgbColor(kBlack, 0));
    GdipPen pen;
    pen.CreatePenFromBrush(brush, 1);
    graphics.DrawLine(pen, lx, sy + 1, lx, sy + sh - 4);
}

}  // namespace

void AddCloseButtonPath(GdipPath& path, float x, float y, float width, float height, float r)
{
    // The bottom edge is left open. The figure runs up the left side, along the top, around a
    // quarter arc starting at 270 degrees, and down the right side.
    path.AddPathLine(x, y + height, x, y);
    path.AddPathLine(x, y, x + width - r, y);
    path.AddPathArc(x + width - r, y, r, r, 270, 90);
    path.AddPathLine(x + width, y + r, x + width, y + height);
}

void PaintCaptionButtonHover(GdipGraphics& graphics, int formNumber, int button, int hoverAlpha)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    const CaptionButtonRecord* record = form ? RecordAt(form->captionButtons, button) : nullptr;
    if (!record)
        return;
    const ButtonGeometry g = GeometryOf(*form, *record);
    graphics.Flush();
    // The wipe reaches one pixel left, two right and one below the button, covering the rim and
    // the next button's separator, which PaintCaptionSeparators redraws.
    RestoreCaptionBackground(formNumber, RECT{g.x - 1, g.rectY, g.x + g.width + 2, g.rectY + g.height + 1});
    // At alpha 0 every layer below is transparent and changes no pixel: only the wipe shows.
    if (hoverAlpha == 0)
        return;
    const float x = static_cast<float>(g.x), y = static_cast<float>(g.rectY);
    const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    const BYTE level = static_cast<BYTE>(hoverAlpha);
    const bool close = record->kind == kCaptionClose;

    GdipPath shade;
    shade.CreatePath();
    AddTopRoundedRectPath(shade, g.x, g.rectY, g.width, g.height, 1);
    // The shade is black at a fifth of the hover alpha: at 240 it starts at 48 and fades to clear
    // at the bottom.
    FillVertical(graphics, shade, x, y, y + h + 1, MakeArgbColor(kBlack, static_cast<BYTE>(hoverAlpha / 5)),
                 MakeArgbColor(kWhite, 0));

    if (close) {
        GdipPath colour;
        colour.CreatePath();
        AddCloseButtonPath(colour, x, y, w, h, kCloseCorner);
        FillVertical(graphics, colour, x, y, y + h + 1, MakeArgbColor(kRed, level), MakeArgbColor(kWhite, 0));
    } else {
        // Other buttons get a second fill of the same shape in the theme colour at the full hover
        // alpha.
        FillVertical(graphics, shade, x, y, y + h + 1, MakeArgbColor(g_themeColour, level), MakeArgbColor(kWhite, 0));
    }

    GdipPath rim;
    rim.CreatePath();
    // The rim covers the top 80 percent: an 18-pixel button gets a 14-pixel rim (14.4 truncated),
    // drawn white at 0.8 of the hover alpha, which is 192 at 240.
    const int rimHeight = static_cast<int>(g.height * 0.8);
    if (close)
        AddCloseButtonPath(rim, x, y, w - 1, static_cast<float>(rimHeight), kCloseCorner);
    else
        AddTopRoundedRectPath(rim, g.x, g.rectY, g.width - 1, rimHeight, 1);
    GdipLinearGradientBrush rimBrush;
    rimBrush.CreateLineBrush(PointF{x, y}, PointF{x, y + h + 1},
                             MakeArgbColor(kWhite, static_cast<BYTE>(hoverAlpha * 0.8)), MakeArgbColor(kWhite, 0));
    GdipPen pen;
    pen.CreatePenFromBrush(rimBrush, 1);
    graphics.DrawPath(pen, rim);
}

void PaintCaptionSeparators(int formNumber, int button, GdipGraphics& graphics)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    const CaptionButtonRecord* record = form ? RecordAt(form->captionButtons, button) : nullptr;
    if (!record)
        return;
    // The first button's separator is darker (alpha 100) than the others (60).
    StrokeSeparator(graphics, *form, *record, button == 1 ? 100 : 60);
    // The next button's separator is drawn again because this button's hover wipe covers it; the
    // last button has no next one.
    if (const CaptionButtonRecord* next = RecordAt(form->captionButtons, button + 1))
        StrokeSeparator(graphics, *form, *next, 60);
}

void PaintCaptionButtons(int formNumber, int button, GdipGraphics& graphics, bool insideFramePaint, bool pressed,
                         int hoverAlpha)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    const CaptionButtonRecord* record = form ? RecordAt(form->captionButtons, button) : nullptr;
    // Without the record or a frame picture nothing is painted, pressed or not.
    if (!record || !form->frameDc)
        return;
    if (pressed) {
        PaintPressed(formNumber, *form, *record, graphics, insideFramePaint);
        return;
    }
    const ButtonGeometry g = GeometryOf(*form, *record);
    GdipBitmap surface;  // outlives the graphics attached through it
    if (!insideFramePaint) {
        AttachGraphicsToDc(graphics, surface, form->frameDc);
        // Only a graphics attached here is switched to anti-aliasing; inside the frame paint, the
        // paint's own mode stays.
        graphics.SetSmoothingMode(kSmoothingAntiAlias);
    }
    const bool keyboard = button == form->keyboardCaptionButton;
    // The keyboard's button stays lit at 240 at least, even with the pointer elsewhere, so a hover
    // fade below that never dims it.
    if (keyboard && hoverAlpha < kKeyboardLit)
        hoverAlpha = kKeyboardLit;
    // The hover layers come first because they begin by wiping the button from the caption copy;
    // anything drawn earlier would be erased.
    PaintCaptionButtonHover(graphics, formNumber, button, hoverAlpha);
    const float x = static_cast<float>(g.x), y = static_cast<float>(g.y);
    const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    GdipLinearGradientBrush gloss;
    // A white gloss at alpha 50 fading to clear, one pixel wider to the left and one pixel shorter
    // than the button.
    gloss.CreateLineBrush(PointF{x, y}, PointF{x, y + h}, MakeArgbColor(kWhite, 50), MakeArgbColor(kBlack, 0));
    graphics.FillRectangle(gloss, x - 1, y, w + 1, h - 1);
    DrawPicture(graphics, *form, *record, x, y, w, h);
    PaintCaptionSeparators(formNumber, button, graphics);
    if (keyboard)
        DrawFocusMark(graphics, x, y, w, h - 1, kWhite);
    if (!insideFramePaint)
        CopyButtonToWindow(*form, graphics, g);
}

bool AddTitleBarButton(HWND formWindow, const std::string& picture, const std::string& tooltip,
                       SkinCallback callback)
{
    int n = 0;
    SkinFormRecord* form = SkinFormOfWindow(formWindow, &n);
    if (!form)
        return false;
    // The strip widens by 27, one more than the new button's width.
    form->captionStrip.width += 27;
    auto button = std::make_unique<CaptionButtonRecord>();
    button->width = 26;
    button->height = 18;
    button->kind = kCaptionCustom;
    button->image = picture;
    button->tipText = tooltip;
    button->callback = callback;
    // Inserted at the front, the new button becomes button 1 and the numbers of the others grow by
    // one.
    form->captionButtons.insert(form->captionButtons.begin(), std::move(button));
    form->tooltipCount = RecordCount(form->captionButtons);
    // The tool takes the new record count as its id, with an empty rectangle.
    form->tooltip.AddTool(RECT{}, tooltip, form->tooltipCount);
    LayoutCaptionButtons(n);
    return true;
}
