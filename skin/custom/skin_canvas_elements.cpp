// The drawing board's picture and text elements: adding, changing and redrawing one alone (their
// painting is the board's, skin_canvas_painting.cpp).
#include "gdiplus/gdip_graphics.h"
#include "skin/controls/text_measure.h"
#include "skin/custom/skin_canvas.h"
#include "skin/custom/skin_canvas_painting.h"

namespace {

// The rectangle an image element covers, from its position and its drawn size: x 20, y 20, 32 x 32
// gives {20, 20, 52, 52}.
RECT ImageRect(const CanvasImageElement& e)
{
    return RECT{e.x, e.y, e.x + e.width, e.y + e.height};
}

// Single-element redraw: the rectangle of the kept picture renewed, the element drawn into it and the
// rectangle shown. Nothing before the first recomposition: there is no kept picture to draw into.
template <class Paint>
void RedrawAlone(HWND window, const RECT& area, Paint&& paint)
{
    SkinCanvasRecord* board = FindSkinCanvas(window);
    if (!board || !board->backgroundDC)
        return;
    // The rectangle's background and board picture are renewed before the element is drawn, so a
    // redraw paints over a fresh copy and never over an earlier drawing of the same element.
    RecomposeCanvasRect(window, area);
    DrawOnKeptPicture(board->backgroundDC, paint);
    // Patches are renewed after the element is drawn, so an animation worker erasing inside this
    // rectangle erases with a picture that already holds the element.
    RefreshAnimationPatches(*board, &area);
    BlitCanvasRect(window, *board, area);
}

// Pixel width of the element's text in its own font. The font fields must be set before this is
// called, because AddText and ModifyText measure only after assigning them.
int MeasuredWidth(const CanvasTextElement& e)
{
    return MeasureTextWidth(e.text, e.fontName, e.fontSize, e.fontStyle);
}

}  // namespace

// With a surface, the element is painted into that surface and nothing is shown. Without one, the
// element is redrawn alone on the window. A missing board or an element number with no element
// does nothing.
void DrawImageElement(HWND window, int element, GdipGraphics* surface)
{
    const SkinCanvasRecord* board = FindSkinCanvas(window);
    const CanvasImageElement* e = board ? RecordAt(board->imageElements, element) : nullptr;
    if (!e)
        return;
    if (surface)
        PaintImageElement(*e, *surface);
    else
        RedrawAlone(window, ImageRect(*e), [e](GdipGraphics& g) { PaintImageElement(*e, g); });
}

void DrawTextElement(HWND window, int element, GdipGraphics* surface)
{
    const SkinCanvasRecord* board = FindSkinCanvas(window);
    const CanvasTextElement* e = board ? RecordAt(board->textElements, element) : nullptr;
    if (!e)
        return;
    if (surface)
        PaintTextElement(*e, *surface);
    else
        RedrawAlone(window, e->rect, [e](GdipGraphics& g) { PaintTextElement(*e, g); });
}

// Returns 0 without a board or with an empty picture. Otherwise returns the new element's number.
// A size that is not given is the picture's decoded size, which is 0 x 0 when it does not decode.
// With drawNow the element is drawn at once, but only once the board has been composed.
int SkinCanvas::AddImage(const std::string& picture, int x, int y, std::optional<int> width,
                         std::optional<int> height, bool drawNow) const
{
    SkinCanvasRecord* board = Record();
    if (!board || picture.empty())
        return 0;
    const SIZE size = CanvasPictureSize(picture);
    auto e = std::make_unique<CanvasImageElement>();
    e->imageData = picture;
    e->x = x;
    e->y = y;
    e->width = width.value_or(size.cx);
    e->height = height.value_or(size.cy);
    const int number = AppendRecord(board->imageElements, std::move(e));
    if (drawNow)
        DrawImageElement(window, number);
    return number;
}

int SkinCanvas::RedrawImage(int element) const
{
    const SkinCanvasRecord* board = Record();
    if (!board || !RecordAt(board->imageElements, element))
        return 0;
    DrawImageElement(window, element);
    return 1;
}

// The old rectangle is renewed and shown before the fields change, so a moved or shrunk picture
// leaves nothing behind. Moving x from 20 to 90 erases {20..52} and then draws at {90..122}.
int SkinCanvas::ModifyImage(int element, std::optional<std::string> picture, std::optional<int> x,
                            std::optional<int> y, std::optional<int> width, std::optional<int> height) const
{
    SkinCanvasRecord* board = Record();
    CanvasImageElement* e = board ? RecordAt(board->imageElements, element) : nullptr;
    if (!e)
        return 0;
    RecomposeCanvasRect(window, ImageRect(*e), true);
    if (picture)
        e->imageData = *picture;
    e->x = x.value_or(e->x);
    e->y = y.value_or(e->y);
    e->width = width.value_or(e->width);
    e->height = height.value_or(e->height);
    DrawImageElement(window, element);
    return 1;
}

// -1 tells apart a window with no board from a board with no images (0).
int SkinCanvas::GetImageCount() const
{
    const SkinCanvasRecord* board = Record();
    return board ? RecordCount(board->imageElements) : -1;
}

// Returns -1 without a board, not the 0 that AddImage returns. The element is only stored: it
// appears at the next full composition or at RedrawText.
int SkinCanvas::AddText(const std::string& text, const CanvasTextOptions& o) const
{
    SkinCanvasRecord* board = Record();
    if (!board)
        return -1;
    auto e = std::make_unique<CanvasTextElement>();
    e->text = text;
    e->fontName = o.fontName.value_or("宋体");
    e->fontSize = o.fontSize.value_or(12);
    e->fontStyle = o.fontStyle.value_or(0);
    const int x = o.x.value_or(0);
    const int y = o.y.value_or(0);
    // Size 14 with no height gives 19. At x 20, y 80 with a measured width of 150, the rectangle
    // is {20, 80, 170, 99}.
    const int width = o.width ? *o.width : MeasuredWidth(*e);
    const int height = o.height.value_or(e->fontSize + 5);
    e->rect = RECT{x, y, x + width, y + height};
    e->textColour = o.textColour.value_or(0);
    e->haloColour = o.haloColour.value_or(0xFFFFFF);
    e->wrap = o.wrap.value_or(true);
    e->alignment = o.alignment.value_or(0);
    e->lineAlignment = o.lineAlignment.value_or(0);
    e->glowText = o.glow.value_or(false);
    e->haloText = o.halo.value_or(false);
    e->ellipsis = o.ellipsis.value_or(false);
    return AppendRecord(board->textElements, std::move(e));
}

int SkinCanvas::GetTextCount() const
{
    const SkinCanvasRecord* board = Record();
    return board ? RecordCount(board->textElements) : -1;
}

// An unknown element gives the same empty string as an element whose text is empty.
std::string SkinCanvas::GetText(int element) const
{
    const SkinCanvasRecord* board = Record();
    const CanvasTextElement* e = board ? RecordAt(board->textElements, element) : nullptr;
    return e ? e->text : std::string();
}

int SkinCanvas::RedrawText(int element) const
{
    const SkinCanvasRecord* board = Record();
    if (!board || !RecordAt(board->textElements, element))
        return 0;
    DrawTextElement(window, element);
    return 1;
}

int SkinCanvas::ModifyText(int element, const CanvasTextOptions& o) const
{
    SkinCanvasRecord* board = Record();
    CanvasTextElement* e = board ? RecordAt(board->textElements, element) : nullptr;
    if (!e)
        return 0;
    // The old layout rectangle is erased and shown first, so text that changes size or place
    // leaves no trace.
    RecomposeCanvasRect(window, e->rect, true);
    e->text = o.text.value_or(e->text);
    e->fontName = o.fontName.value_or(e->fontName);
    e->fontSize = o.fontSize.value_or(e->fontSize);
    e->textColour = o.textColour.value_or(e->textColour);
    e->fontStyle = o.fontStyle.value_or(e->fontStyle);
    // A size not given is worked out again, from the text and font as they now stand.
    const int width = o.width ? *o.width : MeasuredWidth(*e);
    const int height = o.height.value_or(e->fontSize + 5);
    // Position falls back to the current rectangle's corner, so a change of text alone keeps the
    // element in place while its width is measured again.
    const int left = o.x.value_or(e->rect.left);
    const int top = o.y.value_or(e->rect.top);
    e->rect = RECT{left, top, left + width, top + height};
    e->alignment = o.alignment.value_or(e->alignment);
    e->lineAlignment = o.lineAlignment.value_or(e->lineAlignment);
    e->glowText = o.glow.value_or(e->glowText);
    e->haloColour = o.haloColour.value_or(e->haloColour);
    e->haloText = o.halo.value_or(e->haloText);
    DrawTextElement(window, element);
    return 1;
}

namespace {

// 0 for a missing board or an unknown element, so a 0 result does not prove the element exists.
template <class Field>
int ImageField(const SkinCanvasRecord* board, int element, Field field)
{
    const CanvasImageElement* e = board ? RecordAt(board->imageElements, element) : nullptr;
    return e ? field(*e) : 0;
}

}  // namespace

int SkinCanvas::GetImageLeft(int element) const
{
    return ImageField(Record(), element, [](const CanvasImageElement& e) { return e.x; });
}

int SkinCanvas::GetImageTop(int element) const
{
    return ImageField(Record(), element, [](const CanvasImageElement& e) { return e.y; });
}

int SkinCanvas::GetImageWidth(int element) const
{
    return ImageField(Record(), element, [](const CanvasImageElement& e) { return e.width; });
}

int SkinCanvas::GetImageHeight(int element) const
{
    return ImageField(Record(), element, [](const CanvasImageElement& e) { return e.height; });
}
