/*
 * Paints a toolbar that the skin holds as a handed control. PaintToolbar draws every button into a
 * memory DC holding the background, copies it into the back buffer and onto the toolbar, then
 * clears the record's repaint flag; PaintToolbarButtons draws a single button into a DC the caller
 * gives. Both first gather what the buttons share into a ToolbarPaint through BeginToolbarPaint,
 * which fails when the toolbar has no handed-control record. PaintButton then lays down, in order,
 * the state face, separator lines, icon, dropdown arrow and caption. DrawIconTinted greys an icon
 * by rewriting the pixels of a DIB section and copying it back keyed on 0.
 */
#include "skin/controls/toolbar_painting.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "skin/controls/arrow_pictures.h"
#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/drawing_core.h"
#include "skin/controls/handed_control_record.h"
#include "skin/controls/paint_helpers.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"

namespace {

constexpr COLORREF kGreyText = 0x808080;
constexpr int kButtonCorner = 5;
constexpr int kDropdownWidth = 12;
// GDI+'s string format flag that counts trailing spaces when a string is measured and laid out.
constexpr int kMeasureTrailingSpaces = 0x800;
// GDI+'s trimming value that ends text too long for its box with an ellipsis.
constexpr int kTrimEllipsisCharacter = 3;
// A separator this near the left edge, not the first button, starts a wrapped row.
constexpr int kWrapSeparatorX = 10;

// The toolbar's record, when the toolbar is a handed control.
SkinHandedControlRecord* FindToolbarRecord(HWND toolbar)
{
    return LookUpOwnRecord(toolbar, kHandedControls, kHandedRecordProperties).record;
}

// The first message, with no buffer, returns the length; a result below 1 means the button has no
// text, which yields an empty string. The buffer has one more byte than the length for the
// terminator.
std::string ButtonText(HWND toolbar, int command)
{
    const LRESULT length = SendMessageA(toolbar, TB_GETBUTTONTEXTA, static_cast<WPARAM>(command), 0);
    if (length < 1)
        return {};
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(toolbar, TB_GETBUTTONTEXTA, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

void StrokeLine(GdipGraphics& graphics, float x1, float y1, float x2, float y2, uint32_t argb)
{
    GdipPath path;
    path.CreatePath();
    path.AddPathLine(x1, y1, x2, y2);
    StrokePath(graphics, path, argb);
}

// An etched line: dark, and light one pixel beside it (below a horizontal one, right of a vertical one).
void DrawEtchedLine(GdipGraphics& graphics, float x1, float y1, float x2, float y2)
{
    // A line is taken as horizontal only when both y values match; every other line gets its light
    // partner one pixel to the right.
    const bool horizontal = y1 == y2;
    StrokeLine(graphics, x1, y1, x2, y2, MakeArgbColor(kBlack, 100));
    const float dx = horizontal ? 0.0f : 1.0f;
    const float dy = horizontal ? 1.0f : 0.0f;
    StrokeLine(graphics, x1 + dx, y1 + dy, x2 + dx, y2 + dy, MakeArgbColor(kWhite, 150));
}

struct ButtonFace {
    float x = 0, y = 0, w = 0, h = 0;
    BYTE state = 0;
    BYTE style = 0;
    bool hot = false;
};

// Pressed wins over checked, and checked over hot; a face with none of the three gets no fill and
// no outline, so a plain enabled button shows the background behind it.
void DrawButtonState(GdipGraphics& graphics, const ButtonFace& b)
{
    GdipPath shape;
    MakeRoundRectPath(shape, b.x, b.y, b.w, b.h, kButtonCorner);
    const bool pressed = (b.state & TBSTATE_PRESSED) != 0;
    const bool checked = (b.state & TBSTATE_CHECKED) != 0;
    if (pressed) {
        FillPathGradient(graphics, shape,
                         {PointF{b.x, b.y}, PointF{b.x, b.y + b.h}, MakeArgbColor(kBlack, 60), MakeArgbColor(kWhite, 100)});
    } else if (checked) {
        FillPathSolid(graphics, shape, MakeArgbColor(kWhite, 100));
        FillPathSolid(graphics, shape, MakeArgbColor(g_themeColour, 16));
        FillPathRadial(graphics, shape, MakeArgbColor(kWhite, 100), MakeArgbColor(g_themeColour, 80),
                       (b.w - 4) / b.w, (b.h - 4) / b.h);
    } else if (b.hot) {
        FillPathSolid(graphics, shape, MakeArgbColor(kWhite, 100));
        FillPathSolid(graphics, shape, MakeArgbColor(g_themeColour, 10));
        FillPathRadial(graphics, shape, MakeArgbColor(kWhite, 10), MakeArgbColor(g_themeColour, 60),
                       (b.w - 4) / b.w, (b.h - 6) / b.h);
    }
    if (!pressed && !checked && !b.hot)
        return;
    // Separators can get a state fill but never the outlines.
    if (b.style != BTNS_SEP) {
        StrokePath(graphics, shape, MakeArgbColor(kBlack, 100));
        GdipPath inner;
        MakeRoundRectPath(inner, b.x + 1, b.y + 1, b.w - 2, b.h - 2, kButtonCorner);
        StrokePath(graphics, inner, MakeArgbColor(kWhite, 60));
    }
    // The split sits kDropdownWidth (12) pixels from the right edge, the same width PaintButton
    // keeps free of caption text.
    if (b.style == BTNS_DROPDOWN || b.style == BTNS_WHOLEDROPDOWN) {
        const float split = b.x + b.w - kDropdownWidth;
        StrokeLine(graphics, split, b.y + 3, split, b.y + b.h - 3, MakeArgbColor(kBlack, 100));
        StrokeLine(graphics, split + 1, b.y + 3, split + 1, b.y + b.h - 3, MakeArgbColor(kWhite, 150));
    }
}

// What the buttons of one toolbar paint share, read once per paint: one graphics on the memory context,
// the caption font and the toolbar's settings. (Attaching a graphics, making a font and reading a window
// property each cost about as much as a button's drawing under Wine.)
struct ToolbarPaint {
    HWND toolbar = nullptr;
    HDC memoryDc = nullptr;
    const SkinHandedControlRecord* record = nullptr;
    HIMAGELIST images = nullptr;
    int imageCount = 0;
    int iconWidth = 0;
    int iconHeight = 0;
    bool listLayout = false;
    COLORREF textColour = 0;
    int clientWidth = 0;
    // Only the colour changes from button to button; PaintButton sets it before each caption.
    CaptionStyle caption;
    GdipFont font;
    GdipBitmap surface;  // declared before the graphics, which must go first
    GdipGraphics graphics;
};

// Returns false, with no font or graphics made, when the toolbar has no handed-control record; the
// callers then draw nothing.
bool BeginToolbarPaint(ToolbarPaint& paint, HWND toolbar, HDC memoryDc)
{
    paint.record = FindToolbarRecord(toolbar);
    if (!paint.record)
        return false;
    paint.toolbar = toolbar;
    paint.memoryDc = memoryDc;
    paint.images = GetWindowPropHandle<HIMAGELIST>(toolbar, kPropToolbarImages);
    paint.imageCount = paint.images ? ImageList_GetImageCount(paint.images) : 0;
    // If the icon size cannot be read, the count is set to 0, so hasImage is false for every
    // button and no icon is drawn with an unknown size.
    if (paint.imageCount > 0 && !ImageList_GetIconSize(paint.images, &paint.iconWidth, &paint.iconHeight))
        paint.imageCount = 0;
    paint.listLayout = (SendMessageA(toolbar, TB_GETSTYLE, 0, 0) & TBSTYLE_LIST) != 0;
    paint.textColour = static_cast<COLORREF>(GetWindowProp(toolbar, kPropTextColour));
    RECT client = {};
    GetClientRect(toolbar, &client);
    paint.clientWidth = client.right;
    paint.caption.face = paint.record->fontFace;
    paint.caption.size = static_cast<float>(paint.record->fontSize);
    paint.caption.style = paint.record->fontStyle;
    // In GDI+'s StringAlignment values 1 is centre, so captions are centred both across and down
    // their layout box.
    paint.caption.alignment = 1;
    paint.caption.lineAlignment = 1;
    paint.caption.formatFlags = kMeasureTrailingSpaces;
    paint.caption.trimming = kTrimEllipsisCharacter;
    MakeCaptionFont(paint.font, paint.caption);
    AttachOpaqueGraphics(paint.graphics, paint.surface, memoryDc);
    return true;
}

// The icon is drawn by GDI between the graphics' layers: the pixels it wrote are made opaque again so
// that the layers after it blend over them as over the rest.
void DrawButtonIcon(const ToolbarPaint& paint, const TBBUTTON& button, int x, int y, bool greyed)
{
    // Completes batched GDI work before the icon is drawn with GDI, so earlier drawing lands on
    // the memory DC first.
    GdiFlush();
    if (greyed) {
        // The icon may be null; DrawIconTinted then draws nothing, and DestroyIcon is called only
        // on a real handle.
        HICON icon = ImageList_GetIcon(paint.images, button.iBitmap, ILD_TRANSPARENT);
        DrawIconTinted(paint.memoryDc, x, y, icon, button.fsState);
        if (icon)
            DestroyIcon(icon);
    } else {
        // The image list draws what an icon made of the picture would draw (mask, then colour) without
        // making one: under Wine that costs more than all the rest of the button.
        ImageList_Draw(paint.images, button.iBitmap, paint.memoryDc, x, y, ILD_TRANSPARENT);
    }
    // The area made opaque is exactly the icon's size at its drawing position.
    MakeAreaOpaque(paint.memoryDc, {x, y, x + paint.iconWidth, y + paint.iconHeight});
}

void PaintButton(ToolbarPaint& paint, int index, bool hot)
{
    HWND toolbar = paint.toolbar;
    TBBUTTON button = {};
    // A failed request (an index past the last button) draws nothing.
    if (!SendMessageA(toolbar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
        return;
    // A hidden button leaves its place to the background.
    if (button.fsState & TBSTATE_HIDDEN)
        return;
    RECT item = {};
    SendMessageA(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // I_IMAGENONE and any index past the image list fail this test. A separator's iBitmap holds
    // its width, but the style checks further down keep separators from drawing icons.
    const bool hasImage = button.iBitmap >= 0 && button.iBitmap < paint.imageCount;
    const std::string text = ButtonText(toolbar, button.idCommand);
    // Indeterminate buttons are greyed even when enabled; they differ from disabled ones only in
    // DrawIconTinted's reddish tint.
    const bool greyed = (button.fsState & TBSTATE_INDETERMINATE) || !(button.fsState & TBSTATE_ENABLED);

    ButtonFace face;
    face.x = static_cast<float>(item.left);
    face.y = static_cast<float>(item.top);
    face.w = static_cast<float>(item.right - item.left);
    face.h = static_cast<float>(item.bottom - item.top);
    face.state = button.fsState;
    face.style = button.fsStyle;
    face.hot = hot;
    const int x = item.left;
    const int y = item.top;
    const int w = item.right - item.left;
    const int h = item.bottom - item.top;
    const int iw = hasImage ? paint.iconWidth : 0;
    const int ih = hasImage ? paint.iconHeight : 0;

    GdipGraphics& graphics = paint.graphics;
    DrawButtonState(graphics, face);
    if (button.fsStyle == BTNS_SEP) {
        if (x < kWrapSeparatorX && index > 0)
            DrawEtchedLine(graphics, face.x + 3, face.y + face.h - 5,
                           face.x + static_cast<float>(paint.clientWidth) - 6, face.y + face.h - 5);
        else
            DrawEtchedLine(graphics, face.x + (face.w - 2) / 2, face.y + 3, face.x + (face.w - 2) / 2,
                           face.y + face.h - 3);
    }

    const bool plainButton = button.fsStyle == BTNS_BUTTON || button.fsStyle == BTNS_CHECK ||
                             button.fsStyle == BTNS_CHECKGROUP;
    const bool dropdown = button.fsStyle == BTNS_DROPDOWN || button.fsStyle == BTNS_WHOLEDROPDOWN;
    if (hasImage && (plainButton || dropdown)) {
        // A greyed dropdown's icon is centred in the full width, an enabled one's left of the arrow.
        const int iconWidth = dropdown && !greyed ? w - iw - 10 : w - iw;
        const int ix = paint.listLayout ? x + 2 : x + iconWidth / 2;
        // List layout centres the icon down the button: h 22 and ih 16 put it at y + 3. The other
        // layout puts it 2 pixels below the top.
        const int iy = paint.listLayout ? y + (h - ih) / 2 : y + 2;
        DrawButtonIcon(paint, button, ix, iy, greyed);
    }

    if (dropdown) {
        GdipBitmap arrow;
        // The arrow goes 8 pixels in from the right edge, centred on the assumption that it is 4
        // pixels high, and is drawn at its own size. If it cannot be loaded, it is skipped.
        if (LoadArrowBitmap(ArrowPicture::kDown, arrow))
            graphics.DrawImageRectRect(arrow, face.x + face.w - 8, face.y + (face.h - 4) / 2,
                                       static_cast<float>(arrow.GetImageWidth()),
                                       static_cast<float>(arrow.GetImageHeight()));
    }
    if (text.empty())
        return;
    // The colour is written into the shared caption each time, so a greyed button never leaves
    // grey behind for the next one.
    paint.caption.colour = greyed ? kGreyText : paint.textColour;
    const float fiw = static_cast<float>(iw);
    const float fih = static_cast<float>(ih);
    const float arrowSpace = dropdown ? static_cast<float>(kDropdownWidth) : 0.0f;
    // In list layout the text sits right of the icon: w 60, iw 16 and a dropdown give a box 32
    // wide that starts at x + 16. Otherwise the text goes below the icon. Either way the arrow's
    // 12 pixels are kept clear.
    const RectF layout = paint.listLayout ? MakeRect(face.x + fiw, face.y + 2, face.w - fiw - arrowSpace, face.h)
                                          : MakeRect(face.x, face.y + fih, face.w - arrowSpace, face.h - fih);
    DrawCaptionInFont(graphics, text, layout, paint.caption, paint.font);
}

}  // namespace

void PaintToolbar(HWND toolbar)
{
    SkinHandedControlRecord* record = FindToolbarRecord(toolbar);
    if (!record)
        return;
    const int count = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
    // The hot item is read once for all buttons; when no button is hot the value is negative and
    // matches no index.
    const int hot = static_cast<int>(SendMessageA(toolbar, TB_GETHOTITEM, 0, 0));
    RECT client = {};
    GetClientRect(toolbar, &client);
    HDC memory = CreateBackgroundDC(toolbar, client);
    if (!memory)
        return;
    {
        // The paint state lives in its own scope, so its GDI+ objects on the memory DC are gone
        // before that DC is copied out and released.
        ToolbarPaint paint;
        if (BeginToolbarPaint(paint, toolbar, memory)) {
            for (int i = 0; i < count; ++i)
                PaintButton(paint, i, i == hot);
        }
    }
    // The picture goes first into the back buffer, then onto the toolbar's own DC with its
    // children clipped out.
    BlitToControl(toolbar, memory, true);
    HDC dc = ExcludeChildrenFromClip(toolbar);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    ReleaseDC(toolbar, dc);
    ReleaseMemoryDC(memory);
    record->repaint = false;
}

// Nothing is copied anywhere: the caller owns the memory DC and reads or releases it.
void PaintToolbarButtons(HWND toolbar, int index, HDC memoryDc, bool hot)
{
    ToolbarPaint paint;
    if (BeginToolbarPaint(paint, toolbar, memoryDc))
        PaintButton(paint, index, hot);
}

void DrawIconTinted(HDC dc, int x, int y, HICON icon, int state)
{
    GdipBitmap picture;
    // The GDI+ bitmap is used only to read the icon's size and is disposed before the memory DC is
    // made.
    if (!icon || !picture.CreateBitmapFromHICON(icon))
        return;
    const int width = picture.GetImageWidth();
    const int height = picture.GetImageHeight();
    picture.DisposeBitmap();
    HDC memory = CreateMemoryDC(width, height);
    if (!memory)
        return;
    DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    GdiFlush();
    DIBSECTION section = {};
    HGDIOBJ bitmap = GetCurrentObject(memory, OBJ_BITMAP);
    // Pixels are rewritten only when the memory DC's bitmap is a DIB section with readable bits;
    // otherwise the icon is copied untinted.
    if (GetObjectA(bitmap, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBits) {
        auto* pixels = static_cast<uint32_t*>(section.dsBm.bmBits);
        const bool reddish = (state & TBSTATE_INDETERMINATE) != 0;
        // The pixel count is formed in size_t, so width times height cannot overflow an int.
        for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(height); i < n; ++i) {
            const uint32_t p = pixels[i];
            const int red = static_cast<int>((p >> 16) & 0xFF);
            const int green = static_cast<int>((p >> 8) & 0xFF);
            const int blue = static_cast<int>(p & 0xFF);
            // Empty, black, white and grey pixels are keyed out.
            if ((p & 0xFFFFFF) == 0 || (red == green && green == blue)) {
                pixels[i] = 0;
                continue;
            }
            // The mean of the three channels: RGB(90, 150, 30) gives 90, so 0x5A5A5A, and with the
            // reddish tint 110, so 0x6E5A5A. The modulo wraps a grey above 235, so 240 gives a red
            // of 4.
            const uint32_t grey = static_cast<uint32_t>((red + green + blue) / 3);
            const uint32_t r = reddish ? (grey + 20) % 256 : grey;
            pixels[i] = (r << 16) | (grey << 8) | grey;
        }
    }
    KeyedCopy(dc, x, y, width, height, memory, 0, 0, 0);
    ReleaseMemoryDC(memory);
}
