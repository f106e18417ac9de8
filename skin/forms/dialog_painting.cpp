/*
 * Paints skinned dialogs off screen into the record's window-sized frameDc, then copies that
 * picture onto the window through a whole-window context that skips visible child controls.
 * PaintDialogFrame rebuilds the picture on every call: it makes a new bitmap, then draws the
 * background layers, two borders, the icon, the title and the caption buttons' pictures.
 * PaintDialogCloseButton redraws one button inside the existing picture for hover changes and
 * copies only that button's rectangle. The frame bitmap and the object it replaced in frameDc are
 * kept as window props so the next rebuild can free them. A button repaint does nothing until a
 * full paint has made frameDc.
 */
#include "skin/forms/dialog_painting.h"

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "runtime/forms/window_text.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/paint_helpers.h"
#include "skin/core/caption_button_pictures.h"
#include "skin/core/frame_surface.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"

namespace {

// COLORREF keeps red in its low byte, so this is pure red.
constexpr COLORREF kRed = 0x0000FF;
// The sheen's gradient is defined over 30 pixels, but only the top 26 rows are filled, so the fill
// never reaches the gradient's dark end.
constexpr int kSheenHeight = 26;

struct WindowSize {
    int width = 0;
    int height = 0;
};

// Uses the outer window rectangle, caption and borders included, because the frame picture and the
// context it is copied to both cover the whole window.
WindowSize WindowSizeOf(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void FillSolidRect(GdipGraphics& graphics, uint32_t argb, float x, float y, float width, float height)
{
    GdipSolidBrush brush;
    brush.CreateSolidFill(argb);
    graphics.FillRectangle(brush, x, y, width, height);
}

void StrokeRoundRect(GdipGraphics& graphics, uint32_t argb, float x, float y, float width, float height, int corner)
{
    GdipPath path;
    MakeRoundRectPath(path, x, y, width, height, corner);
    StrokePath(graphics, path, argb);
}

// Layers 1 to 5 of the frame: base colour, skin picture, base veil, white veil and the caption sheen.
// Also the normal look behind the close button, within the graphics' clip.
void PaintDialogBackground(GdipGraphics& graphics, int width, int height)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    FillSolidRect(graphics, MakeArgbColor(g_skinBaseColour), 0, 0, w, h);
    // An empty g_skinImage, or one that fails to load, leaves this layer out; the veils are drawn
    // either way.
    if (!g_skinImage.empty()) {
        GdipImage picture;
        if (picture.LoadImageFromStream(g_skinImage))
            graphics.DrawImageRectRect(picture, 0, 0, static_cast<float>(picture.GetImageWidth()),
                                       static_cast<float>(picture.GetImageHeight()));
    }
    FillSolidRect(graphics, MakeArgbColor(g_skinBaseColour, 220), 0, 0, w, h);
    FillSolidRect(graphics, MakeArgbColor(kWhite, 100), 0, 0, w, h);
    GdipLinearGradientBrush sheen;
    sheen.CreateLineBrush(PointF{0, 0}, PointF{0, 30}, MakeArgbColor(kWhite, 100), MakeArgbColor(kBlack, 20));
    graphics.FillRectangle(sheen, 0, 0, w, kSheenHeight);
}

// A new window-sized frame picture in the record's frameDc; the previous one is given back first.
void RenewDialogFrameDc(SkinFormRecord& form, const WindowSize& size)
{
    // The bitmap that was first in the DC is selected back before the DC is deleted, so the frame
    // bitmap is no longer selected into any DC when it is deleted.
    if (form.frameDc) {
        SelectObject(form.frameDc, GetWindowPropHandle<HGDIOBJ>(form.hwnd, kPropFramePrevBitmap));
        DeleteDC(form.frameDc);
        if (HGDIOBJ old = GetWindowPropHandle<HGDIOBJ>(form.hwnd, kPropFrameBitmap))
            DeleteObject(old);
    }
    // Called on each full paint, so the picture always follows the window's current size.
    form.frameDc = CreateCompatibleDC(nullptr);
    HBITMAP frame = CreateDib32(size.width, size.height);
    // If the DIB cannot be made, both props are stored as null.
    HGDIOBJ previous = frame ? SelectObject(form.frameDc, frame) : nullptr;
    SetWindowProp(form.hwnd, kPropFramePrevBitmap, reinterpret_cast<LONG_PTR>(previous));
    SetWindowProp(form.hwnd, kPropFrameBitmap, reinterpret_cast<LONG_PTR>(frame));
}

}  // namespace

// FindWindowExA with the dialog as parent walks only its direct children. Hidden children are left
// inside the clip and are painted over.
HDC ExcludeVisibleChildrenFromWindowDc(HWND window)
{
    HDC dc = GetWindowDC(window);
    HWND child = nullptr;
    while ((child = FindWindowExA(window, child, nullptr, nullptr)) != nullptr) {
        if (!IsWindowVisible(child))
            continue;
        const RECT r = GetWindowRectInParent(child);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    return dc;
}

// Buttons are numbered from 1, as the loop in PaintDialogFrame counts them.
void PaintDialogCloseButton(int formNumber, int button, GdipGraphics* graphics, bool hot)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    const CaptionButtonRecord* record = form ? RecordAt(form->captionButtons, button) : nullptr;
    if (!record)
        return;
    const int x = static_cast<int>(record->rect.x), y = static_cast<int>(record->rect.y);
    const int w = static_cast<int>(record->rect.width), h = static_cast<int>(record->rect.height);
    // Decoded once: every hover change draws it again.
    const std::shared_ptr<const DecodedPicture> picture = DecodeSmallPicture(record->image);
    const auto drawPicture = [&](GdipGraphics& g) {
        if (picture)
            DrawDecodedPicture(g, *picture, static_cast<float>(x), static_cast<float>(y + 3),
                               static_cast<float>(picture->width), static_cast<float>(picture->height));
    };
    // In a full repaint the background is already drawn, so only the picture is added.
    if (graphics) {
        drawPicture(*graphics);
        return;
    }
    // Nothing is drawn before the first PaintDialogFrame has made the frame picture.
    if (!form->frameDc)
        return;
    {
        GdipBitmap surface;
        GdipGraphics own;
        AttachGraphicsToDc(own, surface, form->frameDc);
        // The clip leaves out the button's top two rows and right two columns, where the two
        // rounded borders run. Example: a button at (270, 0), 36 x 22, in a 306-wide window is
        // clipped to x 270..303 and y 2..23, which keeps the border strokes at x 304 and 305 and
        // at y 0 and 1.
        own.SetClipRectI(x, y + 2, w - 2, h);
        if (hot) {
            GdipPath face;
            // The hot face is inset 6 pixels at the sides and 2 at the top and bottom: for a 36 x
            // 22 button at x 270 it is 24 x 18 at (276, 2).
            MakeRoundRectPath(face, static_cast<float>(x + 6), static_cast<float>(y + 2), static_cast<float>(w - 12),
                              static_cast<float>(h - 4), 5);
            FillPathGradient(own, face,
                             {PointF{static_cast<float>(x + 3), static_cast<float>(y + 2)},
                              PointF{static_cast<float>(x + 3), static_cast<float>(y + h - 2)}, MakeArgbColor(kWhite, 10),
                              MakeArgbColor(kRed, 200)});
            StrokePath(own, face, MakeArgbColor(kBlack, 100));
            StrokeRoundRect(own, MakeArgbColor(kWhite, 130), static_cast<float>(x + 7), static_cast<float>(y + 3),
                            static_cast<float>(w - 14), static_cast<float>(h - 6), 3);
        } else {
            // The background layers are painted for the whole window, and the clip above limits
            // them to the button, which brings back the look it has at rest.
            const WindowSize size = WindowSizeOf(form->hwnd);
            PaintDialogBackground(own, size.width, size.height);
        }
        drawPicture(own);
        // Flushed, and the graphics closed at the end of the block, before GDI reads frameDc for
        // the copy.
        own.Flush();
    }
    HDC dc = ExcludeVisibleChildrenFromWindowDc(form->hwnd);
    // The frame picture and the window context share coordinates, so the same x and y serve as
    // source and target.
    BitBlt(dc, x, y, w, h, form->frameDc, x, y, SRCCOPY);
    ReleaseDC(form->hwnd, dc);
}

void PaintDialogFrame(HWND dialog)
{
    SkinFormRecord* form = SkinFormOfWindow(dialog);
    if (!form)
        return;
    const WindowSize size = WindowSizeOf(dialog);
    RenewDialogFrameDc(*form, size);
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    {
        GdipBitmap surface;
        GdipGraphics graphics;
        AttachGraphicsToDc(graphics, surface, form->frameDc);
        PaintDialogBackground(graphics, size.width, size.height);
        // Outer border: dark, corner 5, on the window's outermost pixels; the inner white border
        // sits one pixel inside it with corner 3.
        StrokeRoundRect(graphics, MakeArgbColor(kBlack, 120), 0, 0, w - 1, h - 1, 5);
        StrokeRoundRect(graphics, MakeArgbColor(kWhite, 180), 1, 1, w - 3, h - 3, 3);
        if (g_appIcon) {
            // GDI+ output is flushed before the GDI icon draw, and GdiFlush finishes the icon
            // before GDI+ draws on, so the layers land in order.
            graphics.Flush();
            DrawIconEx(form->frameDc, 5, 5, g_appIcon, 17, 17, 0, nullptr, DI_NORMAL);
            GdiFlush();
        }
        // The caption's glow text, drawn as text: the glyph outlines Wine makes of so small a font lose
        // their top strokes.
        GlowTextStyle title;
        title.blurFactor = 4;
        title.fontName = "黑体";
        title.fontSize = 11;
        title.alignment = 0;
        title.lineAlignment = 1;
        // The title box starts at x 25, to the right of the 17-pixel icon drawn at x 5, and is 30
        // pixels high, the height of the sheen's gradient.
        DrawTextGdiPlus(graphics, GetWindowTextAsText(dialog), RectF{25, 0, w - 25, 30}, kBlack, kWhite, title);
        const int n = FindSkinnedWindow(dialog);
        for (int i = 1; i <= RecordCount(form->captionButtons); ++i)
            PaintDialogCloseButton(n, i, &graphics, false);
        graphics.Flush();
    }
    HDC dc = ExcludeVisibleChildrenFromWindowDc(dialog);
    BitBlt(dc, 0, 0, size.width, size.height, form->frameDc, 0, 0, SRCCOPY);
    ReleaseDC(dialog, dc);
}
