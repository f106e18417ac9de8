/*
 * Skins native combo boxes by subclassing them. ComboBoxWindowProc catches hover, focus, move and
 * paint messages and sends them to PaintComboBox. PaintComboBox finds the live record, takes a
 * ComboSnapshot (size, style, button rectangle, child-window holes, ground colours, text) and has
 * DrawComboFace render it over the window's background in a memory DC. The result is copied to the
 * window DC with the holes clipped out, so the native edit field and list keep their own pixels,
 * and it is also blitted into the form's back buffer with the key colour transparent. Line and
 * arrow colours are chosen against the measured ground. Any message the procedure does not consume
 * goes on to the recorded previous procedure.
 */
#include "skin/controls/combo_family.h"

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_pen.h"
#include "runtime/forms/window_text.h"
#include "skin/controls/arrow_pictures.h"
#include "skin/controls/control_colour_brushes.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/combo_record.h"
#include "skin/controls/make_point.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/window_classes.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/font_families.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/text_colours.h"
#include "skin/core/window_rects.h"

namespace {

constexpr char kListClass[] = "ComboLBox";
// With HasStyleBits given both bits, only CBS_DROPDOWNLIST (value 3) matches. The snapshot test
// relies on this: it expects text only for a drop-down list.
constexpr LONG_PTR kSimpleBit = 0x1;    // CBS_SIMPLE; with the drop-down bit, CBS_DROPDOWNLIST
constexpr LONG_PTR kDropDownBit = 0x2;  // CBS_DROPDOWN
constexpr int kTextSize = 12;
// Passed to DefWindowProcA as the WM_NCPAINT region in place of the region the message carried.
constexpr WPARAM kNoRegion = static_cast<WPARAM>(-1);

// The child windows that show through the box: with the simple bit every child (a simple combo box's
// edit field and list, the list shrunk by 2 on each side); otherwise the first child, the edit field
// of a drop-down combo box.
std::vector<RECT> HolesOf(HWND combo, LONG_PTR style)
{
    std::vector<RECT> holes;
    HWND child = nullptr;
    // Each call passes the previous child, so the loop walks the box's direct children in order. A
    // drop-down box stops after the first, its edit field.
    while ((child = FindWindowExA(combo, child, nullptr, nullptr)) != nullptr) {
        RECT r = GetWindowRectInParent(child);
        // The list's hole is 2 pixels smaller on each side, so the box's drawing covers its
        // border. For example, a list at 3,40–117,97 leaves the hole 5,42–115,95.
        if (GetWindowClassName(child) == kListClass)
            InflateRect(&r, -2, -2);
        holes.push_back(r);
        if (!HasStyleBits(style, kSimpleBit))
            break;
    }
    return holes;
}

// These are the edit notifications after which the procedure repaints a veiled edit field inside
// the box.
bool IsEditNotification(int code)
{
    return code == EN_VSCROLL || code == EN_HSCROLL || code == EN_CHANGE || code == EN_UPDATE;
}

// The arrow pictures' near-black.
constexpr COLORREF kArrowInk = 0x020202;

// VisibleLineInk may change the colour and alpha so the line stands out on the given ground. The
// result is packed as ARGB for GDI+.
uint32_t VisibleLine(COLORREF colour, BYTE alpha, const TextGround& ground)
{
    const LineInk ink = VisibleLineInk(colour, alpha, ground);
    return MakeArgbColor(ink.colour, ink.alpha);
}

// This is a per-channel blend with rounding. Alpha 0 gives `under` exactly and 255 gives `colour`
// exactly. Under 0, colour 255, alpha 100 gives (25500 + 127) / 255 = 100.
COLORREF Over(COLORREF under, COLORREF colour, int alpha)
{
    auto channel = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return RGB(channel(GetRValue(under), GetRValue(colour)), channel(GetGValue(under), GetGValue(colour)),
               channel(GetBValue(under), GetBValue(colour)));
}

// The button's face over the ground: the two ends of its gradient over the ground's two ends.
TextGround ButtonFace(const TextGround& ground, bool hot)
{
    // Starting with white as darkest and black as lightest makes the first blend replace both. The
    // result holds the extremes, by luminance, of the four blends. These mirror DrawButton's
    // gradient stops (from, to) laid over each end of the ground.
    TextGround face = {0xFFFFFF, 0x000000};
    for (COLORREF part : {ground.darkest, ground.lightest}) {
        const COLORREF ends[] = {hot ? Over(part, kWhite, 100) : Over(part, g_themeColour, 30),
                                 Over(part, g_themeColour, hot ? 150 : 100)};
        for (COLORREF end : ends) {
            if (RelativeLuminance(end) < RelativeLuminance(face.darkest))
                face.darkest = end;
            if (RelativeLuminance(end) > RelativeLuminance(face.lightest))
                face.lightest = end;
        }
    }
    return face;
}

// What lies behind the box, under the white veil of that opacity.
TextGround GroundBehind(HWND combo, int width, int height, int veilAlpha)
{
    // If no background DC can be made, a default-constructed TextGround is returned.
    HDC behind = CreateBackgroundDC(combo, RECT{0, 0, width, height});
    if (!behind)
        return TextGround();
    const TextGround ground = GroundOf(behind);
    ReleaseMemoryDC(behind);
    // Both ends are veiled alike. A veilAlpha of 255 turns both white.
    return TextGround{Over(ground.darkest, kWhite, veilAlpha), Over(ground.lightest, kWhite, veilAlpha)};
}

void DrawButton(GdipGraphics& graphics, const ComboSnapshot& box)
{
    const float bx = static_cast<float>(box.button.left);
    const float by = static_cast<float>(box.button.top);
    const float bw = static_cast<float>(box.button.right - box.button.left);
    const float bh = static_cast<float>(box.button.bottom - box.button.top);
    GdipPath path;
    // The outline is a radius-4 rounded rectangle one pixel inside the button's right and bottom
    // edges. Its colour depends on hot only.
    MakeRoundRectPath(path, bx, by, bw - 1, bh - 1, 4);
    // Focus does not change the button's outline.
    StrokePath(graphics, path, box.hot ? VisibleLine(g_themeColour, 200, box.ground) : VisibleLine(kBlack, 80, box.ground));
    // The face is inset one pixel with radius 1 and filled top to bottom. Its stops must match
    // ButtonFace, or the arrow colour would be judged against a face that is not drawn.
    MakeRoundRectPath(path, bx + 1, by + 1, bw - 2, bh - 2, 1);
    const uint32_t from = box.hot ? MakeArgbColor(kWhite, 100) : MakeArgbColor(g_themeColour, 30);
    const uint32_t to = box.hot ? MakeArgbColor(g_themeColour, 150) : MakeArgbColor(g_themeColour, 100);
    FillPathGradient(graphics, path, {MakePoint(bx + 1, by), MakePoint(bx + 1, by + bh - 2), from, to});
    // The arrow stands out from the button's face: white on a dark theme.
    const COLORREF ink = ReadableTextColour(kArrowInk, ButtonFace(box.ground, box.hot));
    GdipBitmap arrow;
    // If no arrow bitmap loads, the button is left without an arrow.
    if (!(ink == kArrowInk ? LoadArrowBitmap(ArrowPicture::kDown, arrow)
                           : LoadTintedArrowBitmap(ArrowPicture::kDown, ink, arrow)))
        return;
    const float iw = static_cast<float>(arrow.GetImageWidth());
    const float ih = static_cast<float>(arrow.GetImageHeight());
    // The arrow is centred. For a button 82–98 (16 wide) and an arrow 8 wide, x = 82 + 4 = 86.
    graphics.DrawImageRectRect(arrow, bx + (bw - iw) / 2, by + (bh - ih) / 2, iw, ih);
}

// The combo box whose WM_PAINT is in BeginPaint on this thread: the WM_NCPAINT BeginPaint sends it
// needs no paint of its own, the whole window is painted right after.
thread_local HWND t_comboBeginningPaint = nullptr;

void PaintOwnCombo(const OwnRecord<SkinComboRecord>& own, std::optional<bool> hot, std::optional<bool> focused)
{
    PaintComboBox(own.formNumber, own.listIndex, hot, focused);
}

}  // namespace

// The width and height come from the window rectangle, so the snapshot is in window coordinates,
// non-client area included.
ComboSnapshot TakeComboSnapshot(const SkinComboRecord& record, bool hot, std::optional<bool> focused)
{
    ComboSnapshot box;
    HWND combo = record.hwnd;
    RECT r = {};
    GetWindowRect(combo, &r);
    box.width = r.right - r.left;
    box.height = r.bottom - r.top;
    box.style = GetWindowLongPtrA(combo, GWL_STYLE);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    // If CB_GETCOMBOBOXINFO fails, the button stays an empty rectangle.
    if (SendMessageA(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)))
        box.button = info.rcButton;
    box.hot = hot;
    // An explicit focused value wins over the record's flag. WM_SETFOCUS passes true before the
    // record would be read.
    box.focused = focused.value_or(record.focused);
    box.veil = g_veilEnabled;
    box.veilAlpha = g_veilAlpha;
    box.holes = HolesOf(combo, box.style);
    // Without the veil the face is filled opaque white, so the ground is plain white to match.
    box.ground = box.veil ? GroundBehind(combo, box.width, box.height, box.veilAlpha) : PlainGround(kWhite);
    // Only drop-down lists get text and a text colour. The other styles show their text in the
    // native edit field.
    if (HasStyleBits(box.style, kSimpleBit | kDropDownBit)) {
        box.text = GetWindowTextAsText(combo);
        box.textColour = static_cast<COLORREF>(GetWindowProp(combo, kPropTextColour));
        // Through the veil the field shows the theme: a dark one wants white text.
        if (box.veil) {
            // The veiled background is only measured and then deleted. The text colour is changed
            // only where the stored one would be unreadable on it.
            if (HBITMAP background = MakeVeiledBackgroundBitmap(combo)) {
                box.textColour = ReadableTextColour(box.textColour, GroundOfBitmap(background));
                DeleteObject(background);
            }
        }
    }
    return box;
}

void DrawComboFace(GdipGraphics& graphics, const ComboSnapshot& box)
{
    const float w = static_cast<float>(box.width);
    const float h = static_cast<float>(box.height);
    // Without the veil, alpha 255 gives an opaque fill.
    FillVeil(graphics, 0, 0, w, h, box.veil ? box.veilAlpha : 255);

    for (const RECT& hole : box.holes) {
        graphics.SetClipRect(static_cast<float>(hole.left), static_cast<float>(hole.top),
                             static_cast<float>(hole.right - hole.left), static_cast<float>(hole.bottom - hole.top));
        // Holes are cleared to the key colour. PaintComboBox excludes them from the screen copy,
        // and TransparentBlitToControl treats them as see-through.
        graphics.GraphicsClear(MakeArgbColor(kColourKey, 255));
    }
    graphics.ResetClip();

    GdipPen frame;
    // Either hot or focused draws the frame in the theme colour at alpha 200. Otherwise it is
    // black at alpha 80, both adjusted to the ground.
    frame.CreatePen(box.hot || box.focused ? VisibleLine(g_themeColour, 200, box.ground) : VisibleLine(kBlack, 80, box.ground),
                    1);
    graphics.DrawRectangle(frame, 0, 0, w - 1, h - 1);

    if (HasStyleBits(box.style, kDropDownBit))
        DrawButton(graphics, box);

    // Text is drawn only for drop-down lists, and not when the text is empty.
    if (HasStyleBits(box.style, kSimpleBit | kDropDownBit) && !box.text.empty()) {
        GdipFont font;
        CreateSkinFont(font, "宋体", kTextSize);
        GdipSolidBrush ink;
        ink.CreateSolidFill(MakeArgbColor(box.textColour, 255));
        // The text starts at x 2 and is centred for 12-pixel text, e.g. h = 22 gives y = 5. The
        // width w − 17 (83 for w = 100) leaves room for the button.
        graphics.DrawString(box.text, font, ink, RectF{2, (h - kTextSize) / 2, w - 17, h - 4});
    }
}

// An index that names no live record paints nothing.
void PaintComboBox(int formNumber, int listIndex, std::optional<bool> hot, std::optional<bool> focused)
{
    const SkinComboRecord* record = LiveRecordAt(formNumber, listIndex, kComboBoxes);
    if (!record)
        return;
    const ComboSnapshot box = TakeComboSnapshot(*record, hot.value_or(false), focused);
    HWND combo = record->hwnd;
    // The face is composed over the window's background. If no memory DC results, nothing reaches
    // the screen or the back buffer.
    HDC memory = RenderOverBackground(combo, box.width, box.height,
                                      [&](GdipGraphics& graphics) { DrawComboFace(graphics, box); });
    if (!memory)
        return;
    // The holes leave what the child windows drew, on the screen and in the back buffer.
    HDC dc = GetWindowDC(combo);
    for (const RECT& hole : box.holes)
        ExcludeClipRect(dc, hole.left, hole.top, hole.right, hole.bottom);
    BitBlt(dc, 0, 0, box.width, box.height, memory, 0, 0, SRCCOPY);
    TransparentBlitToControl(combo, memory, kColourKey);
    ReleaseDC(combo, dc);
    ReleaseMemoryDC(memory);
}

// Windows with no combo record go straight to CallPreviousProc.
LRESULT CALLBACK ComboBoxWindowProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    const OwnRecord<SkinComboRecord> own = LookUpOwnRecord(combo, kComboBoxes);
    if (!own.record)
        return CallPreviousProc(combo, message, wParam, lParam);
    SkinComboRecord& record = *own.record;
    const WNDPROC previous = record.previousProc;

    switch (message) {
    case WM_MOUSEMOVE:
        // EnterControlHover reports only the entry into hover, so repeated moves inside the box do
        // not repaint. The test checks this.
        if (EnterControlHover(combo, *own.form, own.listIndex, kHoverComboBoxes))
            PaintOwnCombo(own, true, std::nullopt);
        break;
    case WM_MOUSELEAVE:
        PaintOwnCombo(own, false, std::nullopt);
        // Resetting prevHotIndex lets the next WM_MOUSEMOVE count as a new entry.
        own.form->prevHotIndex = 0;
        break;
    case WM_WINDOWPOSCHANGING:
        MarkContainerDirty(combo);
        break;
    case WM_MOVE:
        PaintOwnCombo(own, std::nullopt, std::nullopt);
        break;
    case WM_ERASEBKGND:
        // Erasing is skipped and reported as done, since WM_PAINT paints the whole window.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The flag is set only for the duration of BeginPaint. The WM_NCPAINT it sends then skips
        // painting, and the full paint right after covers it.
        t_comboBeginningPaint = combo;
        BeginPaint(combo, &ps);
        t_comboBeginningPaint = nullptr;
        PaintOwnCombo(own, std::nullopt, std::nullopt);
        EndPaint(combo, &ps);
        return 0;
    }
    case WM_SETFOCUS:
        record.focused = true;
        // Gaining focus repaints with hot off and focused on. Losing focus below only clears the
        // flag.
        PaintOwnCombo(own, false, true);
        break;
    case WM_KILLFOCUS:
        record.focused = false;
        break;
    case WM_SETTEXT:
        // A box with an edit field shows the new text there: repaint it all.
        if (FindWindowExA(combo, nullptr, kEditClass, nullptr))
            InvalidateRect(combo, nullptr, TRUE);
        break;
    case WM_CTLCOLOREDIT:
        // Under the veil, the edit field's brush is answered here and the message does not reach
        // the previous procedure. Without the veil it falls through.
        if (g_veilEnabled)
            return reinterpret_cast<LRESULT>(
                VeiledControlBrush(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        break;
    case WM_COMMAND:
        if (g_veilEnabled && g_skinChildControls && IsEditNotification(HIWORD(wParam)) &&
            GetWindowClassName(reinterpret_cast<HWND>(lParam)) == kEditClass)
            InvalidateRect(reinterpret_cast<HWND>(lParam), nullptr, TRUE);
        break;
    case WM_NCPAINT:
        // WM_NCPAINT never reaches the previous procedure. After the skin's paint it goes to
        // DefWindowProcA with kNoRegion.
        if (t_comboBeginningPaint != combo)
            PaintOwnCombo(own, std::nullopt, std::nullopt);
        return DefWindowProcA(combo, WM_NCPAINT, kNoRegion, lParam);
    default:
        break;
    }
    return CallRecordedProc(previous, combo, message, wParam, lParam);
}
