// The drawing board's composition, its glow and gradient, and the renewal of one rectangle.
#include "skin/core/skin_colours.h"
#include "skin/custom/skin_canvas_painting.h"

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_image.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_path_gradient.h"
#include "gdiplus/gdip_pen.h"
#include "gdiplus/gdip_texture.h"
#include "skin/controls/canvas_backgrounds.h"
#include "skin/controls/make_point.h"
#include "skin/controls/message_words.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/custom/skin_canvas_parts.h"
#include "skin/custom/skin_canvas_patches.h"

namespace {

constexpr int kCombineIntersect = 1;
constexpr int kCompositingGammaCorrected = 3;
constexpr int kWrapTile = 0;

BYTE LowByte(int value)
{
    return static_cast<BYTE>(value & 0xFF);
}

// Only shapes 0, 1 and 4 get a figure in MakeCanvasShapePath, so the background picture is drawn
// only for those shapes, and only when a picture is set.
bool DrawsPicture(const SkinCanvasRecord& board)
{
    return !board.backgroundImage.empty() && (board.shape == 0 || board.shape == 1 || board.shape == 4);
}

void DrawLine(GdipGraphics& g, uint32_t argb, float x1, float y1, float x2, float y2)
{
    GdipPen pen;
    pen.CreatePen(argb, 1);
    g.DrawLine(pen, x1, y1, x2, y2);
}

// Shapes 2 and 3: the path becomes the 4-pixel strip across the middle, which also clips the rest.
void PaintDividerStrip(const SkinCanvasRecord& board, GdipGraphics& g, GdipPath& path, float w, float h)
{
    // Shapes 2 and 3 leave the shape path empty, so the strip becomes the whole path. The clip set
    // here is not reset, so the gradient and every element drawn later in ComposeSkinCanvas are
    // confined to the strip. At h 300 the strip covers y 148 to 152, with the coloured line at 150
    // and the white line at 149.
    path.ResetPath();
    const uint32_t line = MakeArgbColor(board.dividerColour, 120);
    if (board.shape == 2) {
        path.AddPathRectangle(0, h / 2 - 2, w, 4);
        g.SetClipPath(path, kCombineReplace);
        DrawLine(g, line, 0, h / 2, w, h / 2);
        DrawLine(g, MakeArgbColor(kWhite, 100), 0, h / 2 - 1, w, h / 2 - 1);
    } else {
        path.AddPathRectangle(w / 2 - 2, 0, 4, h);
        g.SetClipPath(path, kCombineReplace);
        DrawLine(g, line, w / 2, 0, w / 2, h);
        DrawLine(g, MakeArgbColor(kWhite, 120), w / 2 - 1, 0, w / 2 - 1, h);
    }
}

// Two outlines are drawn. The outer one uses the border colour and is 1 pixel short of the inner
// rectangle, so its stroke falls inside it. The white one sits one pixel further in. For an inner
// rectangle of 370 x 270 at (15, 15), the paths are 369 x 269 and 367 x 267.
void PaintBorder(const SkinCanvasRecord& board, GdipGraphics& g, const RectF& inner)
{
    GdipPath outer;
    MakeCanvasShapePath(outer, board, MakeRect(inner.x, inner.y, inner.width - 1, inner.height - 1));
    StrokePath(g, outer, MakeArgbColor(board.borderColour, LowByte(board.borderAlpha)));
    GdipPath innerLine;
    MakeCanvasShapePath(innerLine, board, MakeRect(inner.x + 1, inner.y + 1, inner.width - 3, inner.height - 3));
    StrokePath(g, innerLine, MakeArgbColor(kWhite, 120));
}

RectF LayoutOf(const RECT& r)
{
    return MakeRect(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right - r.left),
                    static_cast<float>(r.bottom - r.top));
}

// The font and layout settings the text styles share, taken from the element.
template <class Style>
Style TextStyleOf(const CanvasTextElement& e)
{
    Style style;
    style.fontName = e.fontName;
    style.fontStyle = e.fontStyle;
    style.fontSize = static_cast<float>(e.fontSize);
    style.alignment = e.alignment;
    style.lineAlignment = e.lineAlignment;
    style.wrap = e.wrap;
    style.ellipsis = e.ellipsis;
    return style;
}

}  // namespace

// Gives 0 x 0 for a picture that does not decode, and AddImage then uses that as the default size.
SIZE CanvasPictureSize(const std::string& picture)
{
    GdipImage image;
    if (!image.LoadImageFromStream(picture))
        return SIZE{0, 0};
    return SIZE{image.GetImageWidth(), image.GetImageHeight()};
}

// Edge values: 1 is the top, 2 the bottom, 4 the left, 8 the right and 15 all four. For 15 with
// glow 15 on 400 x 300 the result is (15, 15, 370, 270). Any other value gives an empty rectangle,
// and the shape path built from it stays empty.
RectF CanvasInnerRect(int glowEdges, int glowWidth, int width, int height)
{
    const float g = static_cast<float>(glowWidth);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    switch (glowEdges) {
    case 0:
        return MakeRect(0, 0, w, h);
    case 1:
        return MakeRect(0, g, w, h - g);
    case 2:
        return MakeRect(0, 0, w, h - g);
    case 4:
        return MakeRect(g, 0, w - g, h);
    case 8:
        return MakeRect(0, 0, w - g, h);
    case 15:
        return MakeRect(g, g, w - 2 * g, h - 2 * g);
    default:
        return MakeRect(0, 0, 0, 0);
    }
}

// An empty or negative area leaves the path empty. Shapes 2 and 3 also get no figure here. The
// rounded shape passes glowWidth as its corner argument.
void MakeCanvasShapePath(GdipPath& path, const SkinCanvasRecord& board, const RectF& area)
{
    path.CreatePath();
    if (area.width <= 0 || area.height <= 0)
        return;
    if (board.shape == 0)
        path.AddPathRectangle(area.x, area.y, area.width, area.height);
    else if (board.shape == 1)
        AddRoundRectPath(path, area.x, area.y, area.width, area.height, board.glowWidth);
    else if (board.shape == 4)
        path.AddPathEllipse(area.x, area.y, area.width, area.height);
}

// The glow is one path gradient over the whole outline. It runs from the glow colour near the
// centre, at 60% of the height, out to transparent at the outline. The focus scale (w - 20) / w is
// 0.95 at a width of 400, so the fade happens near the outline. The clip then limits the fill to
// the glowing edges. Any other edge value paints nothing. The clip is reset at the end so that
// later steps are not limited by it.
void PaintCanvasGlow(const SkinCanvasRecord& board, GdipGraphics& g, int width, int height)
{
    g.SetCompositingQuality(kCompositingGammaCorrected);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float gw = static_cast<float>(board.glowWidth);
    GdipPath outline;
    outline.CreatePath();
    if (board.shape == 4)
        outline.AddPathEllipse(0, 0, w, h);
    else
        AddRoundRectPath(outline, 0, 0, w, h, 2 * board.glowWidth);
    GdipPathGradientBrush brush;
    brush.CreatePathGradientFromPath(outline);
    brush.SetPathGradientCenterPoint(MakePoint(w * 0.5f, h * 0.6f));
    brush.SetPathGradientFocusScales((w - 20) / w, (h - 20) / h);
    brush.SetPathGradientCenterColor(MakeArgbColor(board.glowColour, LowByte(board.glowAlpha)));
    brush.SetPathGradientSurroundColorsWithCount({0u});
    bool fill = true;
    switch (board.glowEdges) {
    case 1:
        g.SetClipRect(0, 0, w, gw, kCombineReplace);
        break;
    case 2:
        g.SetClipRect(0, h - gw, w, gw, kCombineReplace);
        break;
    case 4:
        g.SetClipRect(0, 0, gw, h, kCombineReplace);
        break;
    case 8:
        g.SetClipRect(w - gw, 0, gw, h, kCombineReplace);
        break;
    // Clipping to the outline, or to the whole area, and then XOR-ing the inner hole leaves only a
    // ring or frame glowWidth wide.
    case 15: {
        GdipPath hole;
        hole.CreatePath();
        if (board.shape == 4) {
            g.SetClipPath(outline, kCombineReplace);
            hole.AddPathEllipse(gw, gw, w - 2 * gw, h - 2 * gw);
        } else {
            g.SetClipRect(0, 0, w, h, kCombineReplace);
            AddRoundRectPath(hole, gw, gw, w - 2 * gw, h - 2 * gw, board.glowWidth + 1);
        }
        g.SetClipPath(hole, kCombineXor);
        break;
    }
    default:
        fill = false;
        break;
    }
    if (fill)
        g.FillPath(brush, outline);
    g.ResetClip();
}

// Modes 1 and 6 run top to bottom, mode 2 bottom to top, modes 3 and 5 left to right, and mode 4
// right to left. Any other mode paints nothing. The end points come from the path's bounds, so the
// gradient spans whatever shape or strip the path holds. Tile wrap repeats it past those points.
void PaintCanvasGradient(const SkinCanvasRecord& board, GdipGraphics& g, const GdipPath& path)
{
    const RectF b = path.GetPathWorldBounds();
    const uint32_t c1 = MakeArgbColor(board.gradientColour1, LowByte(board.gradientAlpha1));
    const uint32_t c2 = MakeArgbColor(board.gradientColour2, LowByte(board.gradientAlpha2));
    PointF first{}, second{};
    switch (board.gradientMode) {
    case 1:
    case 6:
        first = MakePoint(0, b.y), second = MakePoint(0, b.y + b.height);
        break;
    case 2:
        first = MakePoint(0, b.y + b.height), second = MakePoint(0, b.y);
        break;
    case 3:
    case 5:
        first = MakePoint(b.x, 0), second = MakePoint(b.x + b.width, 0);
        break;
    case 4:
        first = MakePoint(b.x + b.width, 0), second = MakePoint(b.x, 0);
        break;
    default:
        return;
    }
    GdipLinearGradientBrush brush;
    brush.CreateLineBrush(first, second, c1, c2);
    brush.SetLineWrapMode(kWrapTile);
    // Modes 5 and 6 are modes 3 and 1 with the blend centred at the middle of the run.
    if (board.gradientMode == 5 || board.gradientMode == 6)
        brush.SetLineLinearBlend(0.5f, 0.5f);
    g.FillPath(brush, path);
}

// Image modes: 0 places the picture at the inner corner at its own size. 1 aligns it to the right
// when it is narrower than the inner rectangle; with inner x 15, width 370 and a 64-pixel picture,
// it lands at x 321. 2 centres it. 3 stretches it over the inner rectangle. 4 tiles it. A picture
// that does not decode draws nothing.
void DrawCanvasPicture(const SkinCanvasRecord& board, GdipGraphics& g, const RectF& inner)
{
    GdipBitmap picture;
    if (!picture.CreateBitmapFromStream(board.backgroundImage))
        return;
    const float pw = static_cast<float>(picture.GetImageWidth());
    const float ph = static_cast<float>(picture.GetImageHeight());
    switch (board.imageMode) {
    case 0:
        g.DrawImageRectRect(picture, inner.x, inner.y, pw, ph);
        break;
    case 1:
        g.DrawImageRectRect(picture, pw < inner.width ? inner.x + inner.width - pw : inner.x, inner.y, pw, ph);
        break;
    case 2:
        // Centred from the board's corner, not the inner rectangle's.
        g.DrawImageRectRect(picture, (inner.width - pw) / 2, (inner.height - ph) / 2, pw, ph);
        break;
    case 3:
        g.DrawImageRectRect(picture, inner.x, inner.y, inner.width, inner.height);
        break;
    case 4: {
        GdipTextureBrush tiles;
        tiles.CreateTexture(picture, kWrapTile);
        g.FillRectangle(tiles, inner.x, inner.y, inner.width, inner.height);
        break;
    }
    default:
        break;
    }
}

// Each call decodes the picture again from its bytes. A picture that does not decode is skipped
// silently.
void PaintImageElement(const CanvasImageElement& e, GdipGraphics& g)
{
    GdipBitmap picture;
    if (picture.CreateBitmapFromStream(e.imageData))
        g.DrawImageRectRect(picture, static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.width),
                            static_cast<float>(e.height));
}

// Halo takes precedence over glow. Both use haloColour as the second colour: the halo with an
// offset of 1, the glow with a blur of 4. Text with neither is drawn plain.
void PaintTextElement(const CanvasTextElement& e, GdipGraphics& g)
{
    const RectF layout = LayoutOf(e.rect);
    if (e.haloText) {
        SkinTextStyle style = TextStyleOf<SkinTextStyle>(e);
        style.glowOffset = 1;
        DrawSkinText(g, e.text, layout, e.textColour, e.haloColour, style);
    } else if (e.glowText) {
        GlowTextStyle style = TextStyleOf<GlowTextStyle>(e);
        style.blurFactor = 4;
        DrawTextGdiPlus(g, e.text, layout, e.textColour, e.haloColour, style);
    } else {
        DrawUnglowedText(g, e.text, layout, e.textColour, TextStyleOf<GlowTextStyle>(e));
    }
}

// Order sets the stacking: glow at the bottom, then the picture, the divider strip, the gradient,
// the images, the texts, and the border on top. As a result, text always covers images.
void ComposeSkinCanvas(const SkinCanvasRecord& board, GdipGraphics& g, int width, int height)
{
    const RectF inner = CanvasInnerRect(board.glowEdges, board.glowWidth, width, height);
    if (board.glowEdges != 0)
        PaintCanvasGlow(board, g, width, height);
    GdipPath path;
    MakeCanvasShapePath(path, board, inner);
    if (DrawsPicture(board)) {
        // The clip stays for the rest of the pass: the elements are cut by the shape too.
        g.SetClipPath(path, kCombineReplace);
        DrawCanvasPicture(board, g, inner);
    }
    if (board.shape == 2 || board.shape == 3)
        PaintDividerStrip(board, g, path, static_cast<float>(width), static_cast<float>(height));
    if (board.gradientMode != 0)
        PaintCanvasGradient(board, g, path);
    for (const auto& element : board.imageElements)
        PaintImageElement(*element, g);
    for (const auto& element : board.textElements)
        PaintTextElement(*element, g);
    if (board.border == 1)
        PaintBorder(board, g, inner);
}

// Children are left out of the clip so that hosted child controls are not painted over. The same
// rectangle is copied from the kept picture into the window.
void BlitCanvasRect(HWND window, const SkinCanvasRecord& board, const RECT& r)
{
    HDC dc = ExcludeChildrenFromClip(window);
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, board.backgroundDC, r.left, r.top, SRCCOPY);
    ReleaseDC(window, dc);
}

// The previous kept picture is released before a new one of the current client size is made. The
// new one is stored in the record and in a window property. If no context can be made,
// backgroundDC stays null, and every later single-rectangle or single-element redraw then does
// nothing.
void PaintSkinCanvas(HWND window)
{
    SkinCanvasRecord* board = FindSkinCanvas(window);
    if (!board)
        return;
    ReleaseMemoryDC(board->backgroundDC);
    RECT client = {};
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    // A board no skinned form owns composes over a plain context.
    HDC dc = CreateBackgroundDC(window, client);
    if (!dc)
        dc = CreateMemoryDC(width, height);
    board->backgroundDC = dc;
    SetWindowProp(window, kPropCanvasBackgroundDc, reinterpret_cast<LONG_PTR>(dc));
    board->clientWidth = width;
    board->clientHeight = height;
    if (!dc)
        return;
    DrawOnKeptPicture(dc, [&](GdipGraphics& surface) { ComposeSkinCanvas(*board, surface, width, height); });
    // The patches first: a worker erasing after the picture is shown must erase with the new one.
    RefreshAnimationPatches(*board);
    BlitToControl(window, dc);
    BlitCanvasRect(window, *board, client);
}

// Renews only the background and the board picture under r, clipped to the shape. Glow, gradient,
// border and elements are not redrawn, so callers draw the element themselves afterwards. Returns
// false before the first composition.
bool RecomposeCanvasRect(HWND window, const RECT& r, bool blit)
{
    SkinCanvasRecord* board = FindSkinCanvas(window);
    if (!board || !board->backgroundDC)
        return false;
    RECT client = {};
    GetClientRect(window, &client);
    // A window with form number 0 belongs to no skinned form, so its background is cleared to
    // black instead of taken from the form.
    if (GetWindowPropNumber(window, kPropFormNumber) == 0)
        PatBlt(board->backgroundDC, r.left, r.top, r.right - r.left, r.bottom - r.top, BLACKNESS);
    else
        PaintBackgroundInSkinCanvas(window, board->backgroundDC, r);
    if (DrawsPicture(*board)) {
        DrawOnKeptPicture(board->backgroundDC, [&](GdipGraphics& surface) {
            const RectF inner = CanvasInnerRect(board->glowEdges, board->glowWidth, client.right, client.bottom);
            GdipPath path;
            MakeCanvasShapePath(path, *board, inner);
            surface.SetClipPath(path, kCombineReplace);
            surface.SetClipRect(static_cast<float>(r.left), static_cast<float>(r.top),
                                static_cast<float>(r.right - r.left), static_cast<float>(r.bottom - r.top),
                                kCombineIntersect);
            DrawCanvasPicture(*board, surface, inner);
        });
    }
    // Only patches that overlap r are renewed, so animations outside the rectangle keep their
    // current patch.
    RefreshAnimationPatches(*board, &r);
    if (blit)
        BlitCanvasRect(window, *board, r);
    return true;
}
