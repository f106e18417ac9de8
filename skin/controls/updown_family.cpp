/*
 * Skins up-down (spin) controls. SkinUpDowns records each child's orientation and subclasses it
 * with UpDownWndProc. The window procedure keeps the record's hot, pressed, press point and hot
 * part current from mouse messages and calls PaintUpDown. PaintUpDown splits the window into two
 * halves, makes the half under the point active, and draws a base plus two rounded gradient
 * buttons with arrow bitmaps into a memory context over the background. Erasing only sets
 * transparent mode and non-client painting is suppressed, so the control's own drawing does not
 * cover the skin.
 */
#include "skin/controls/updown_family.h"

#include <commctrl.h>

#include <memory>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "skin/controls/arrow_pictures.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/updown_record.h"
#include "skin/controls/message_words.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"

namespace {

constexpr char kUpDownClass[] = "msctls_updown32";
// Corner radius shared by the base and both buttons.
constexpr int kCorner = 3;
constexpr int kAntiAlias = 4;
constexpr int kHighQuality = 2;

// Uses the window rectangle, including any non-client area, because PaintUpDown draws through the
// window DC.
SIZE WindowSize(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// 0 the first half, 1 the second, for a control of that size.
int HalfOf(const SIZE& size, bool horizontal, LPARAM point)
{
    // The low word is sign-extended, so a negative x counts as the first half. Example: with a
    // width of 30, x = 20 gives 1, and x = 15 gives 0 because 15 is not greater than 15.
    if (horizontal)
        return static_cast<int16_t>(LowWord(point)) > size.cx / 2 ? 1 : 0;
    return HighWord(point) > size.cy / 2 ? 1 : 0;
}

struct UpDownButton {
    float x, y, w, h;           // rounded rectangle
    PointF from, to;            // gradient
    ArrowPicture arrow;
    float arrowX, arrowY;       // where the button's half starts; the arrow is centred in the half
};

// One half is halfWidth x halfHeight; its arrow is drawn at its own size in the half's middle, fractions
// kept.
void DrawUpDownButton(GdipGraphics& graphics, const UpDownButton& b, float halfWidth, float halfHeight, bool active,
                      bool pressed, bool lighterAtRest)
{
    // Pressed without active is drawn at rest. The gradient's colours start as 0 and each branch
    // overwrites them; only the active states switch the outline from translucent black to the
    // theme colour.
    GdipPath path;
    MakeRoundRectPath(path, b.x, b.y, b.w, b.h, kCorner);
    LinearGradient gradient{b.from, b.to, 0, 0};
    uint32_t pen = MakeArgbColor(kBlack, 100);
    if (active && pressed) {
        gradient.from = MakeArgbColor(g_themeColour, 100);
        gradient.to = MakeArgbColor(kWhite, 150);
        pen = MakeArgbColor(g_themeColour, 200);
    } else if (active) {
        gradient.from = MakeArgbColor(kWhite, 100);
        gradient.to = MakeArgbColor(g_themeColour, 150);
        pen = MakeArgbColor(g_themeColour, 200);
    } else {
        gradient.from = MakeArgbColor(kWhite, lighterAtRest ? 60 : 20);
        gradient.to = MakeArgbColor(g_themeColour, 100);
    }
    FillPathGradient(graphics, path, gradient);
    GdipBitmap arrow;
    // If the arrow bitmap fails to load, the button is still filled and outlined.
    if (LoadArrowBitmap(b.arrow, arrow)) {
        const float iw = static_cast<float>(arrow.GetImageWidth());
        const float ih = static_cast<float>(arrow.GetImageHeight());
        // Example: in a 15 x 20 half, a 7 x 4 arrow is placed 4 across and 8 down from the half's
        // start.
        graphics.DrawImageRectRect(arrow, b.arrowX + (halfWidth - iw) / 2, b.arrowY + (halfHeight - ih) / 2, iw, ih);
    }
    StrokePath(graphics, path, pen);
}

void PaintOwnUpDown(HWND window)
{
    // A lambda is needed because PaintUpDown takes three more parameters than the two the callback
    // supplies.
    PaintOwnRecord(window, kUpDowns, [](int form, int index) { PaintUpDown(form, index); });
}

}  // namespace

void SkinUpDowns(int formNumber, HWND parent)
{
    ForEachNewChild(formNumber, parent, kUpDownClass, kUpDowns, [formNumber](HWND child) {
        auto record = std::make_unique<SkinUpDownRecord>();
        record->hwnd = child;
        record->horizontal = HasStyleBits(GetWindowLongPtrA(child, GWL_STYLE), UDS_HORZ);
        RegisterSkinnedControl(formNumber, FormControls(*SkinFormAt(formNumber), kUpDowns), std::move(record),
                               UpDownWndProc);
    });
}

// A missing record gives 0, the first half.
int HitTestUpDownPart(int formNumber, int listIndex, LPARAM point)
{
    const SkinUpDownRecord* record = LiveRecordAt(formNumber, listIndex, kUpDowns);
    return record ? HalfOf(WindowSize(record->hwnd), record->horizontal, point) : 0;
}

// Each optional argument overrides the matching record field; std::nullopt falls back to the
// stored value, so a caller can paint a state before the record holds it.
void PaintUpDown(int formNumber, int listIndex, std::optional<bool> hotArgument, std::optional<bool> pressedArgument,
                 std::optional<LPARAM> pointArgument)
{
    const SkinUpDownRecord* record = LiveRecordAt(formNumber, listIndex, kUpDowns);
    if (!record)
        return;
    const bool hot = hotArgument.value_or(record->hot);
    const bool pressed = pressedArgument.value_or(record->pressed);
    const LPARAM point = pointArgument.value_or(record->pressPoint);
    const SIZE size = WindowSize(record->hwnd);
    const int w = size.cx;
    const int h = size.cy;
    const bool horizontal = record->horizontal;
    // K x L: the size of one half.
    const int k = horizontal ? w / 2 : w;
    // Example: a horizontal 41 x 20 control gives halves of 20 x 20, and the second button starts
    // at x 20.
    const int l = horizontal ? h : h / 2;
    // -1 when not hot, so neither button is drawn active.
    const int active = hot ? HalfOf(size, horizontal, point) : -1;

    const float fk = static_cast<float>(k);
    const float fl = static_cast<float>(l);
    // Each button is one pixel smaller than its half so the outline fits inside. The second
    // button's gradient runs from its start to the window's far edge.
    UpDownButton first{0, 0, fk - 1, fl - 1, PointF{0, 0}, horizontal ? PointF{fk - 1, 0} : PointF{0, fl - 1},
                       horizontal ? ArrowPicture::kLeft : ArrowPicture::kUp, 0, 0};
    UpDownButton second = horizontal
        ? UpDownButton{fk, 0, fk - 1, fl - 1, PointF{fk - 1, 0}, PointF{static_cast<float>(w), 0},
                       ArrowPicture::kRight, fk, 0}
        : UpDownButton{0, fl, fk - 1, fl - 1, PointF{0, fl}, PointF{0, static_cast<float>(h)},
                       ArrowPicture::kDown, 0, fl};

    HDC memory = RenderOverBackground(record->hwnd, w, h, [&](GdipGraphics& graphics) {
        graphics.SetSmoothingMode(kAntiAlias);
        graphics.SetCompositingQuality(kHighQuality);
        GdipPath base;
        MakeRoundRectPath(base, 0, 0, static_cast<float>(w - 1), static_cast<float>(h - 1), kCorner);
        FillPathSolid(graphics, base, MakeArgbColor(kWhite, 160));
        // The lighter rest shade is given only to the first button of a vertical control.
        DrawUpDownButton(graphics, first, fk, fl, active == 0, pressed, !horizontal);
        DrawUpDownButton(graphics, second, fk, fl, active == 1, pressed, false);
    });
    // Nothing is drawn if rendering over the background failed.
    if (!memory)
        return;
    BlitToControl(record->hwnd, memory);
    // The window DC covers the whole window, matching the size taken from the window rectangle.
    HDC dc = GetWindowDC(record->hwnd);
    BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
    ReleaseDC(record->hwnd, dc);
    ReleaseMemoryDC(memory);
}

LRESULT CALLBACK UpDownWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const OwnRecord<SkinUpDownRecord> own = LookUpOwnRecord(window, kUpDowns);
    if (!own.record)
        return CallPreviousProc(window, message, wParam, lParam);
    SkinUpDownRecord& record = *own.record;
    switch (message) {
    case WM_MOUSEMOVE: {
        const int part = HitTestUpDownPart(own.formNumber, own.listIndex, lParam);
        // The extra argument tells EnterControlHover whether the pointer changed half since the
        // last move. On true, the control repaints using this move's point, before the record is
        // marked hot.
        if (EnterControlHover(window, *own.form, own.listIndex, kHoverUpDowns, part != record.hotPart)) {
            PaintUpDown(own.formNumber, own.listIndex, true, std::nullopt, lParam);
            record.hot = true;
        }
        // Updated on every move so that the next comparison is against this one.
        record.hotPart = part;
        break;
    }
    case WM_MOUSELEAVE:
        // Leaving paints with hot forced false, so no half stays active.
        own.form->prevHotIndex = 0;
        record.hot = false;
        PaintUpDown(own.formNumber, own.listIndex, false);
        break;
    case WM_WINDOWPOSCHANGING:
        // The container is marked dirty before the move, and WM_MOVE then repaints at the new
        // place.
        MarkContainerDirty(window);
        break;
    case WM_MOVE:
        PaintUpDown(own.formNumber, own.listIndex);
        break;
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased without clearing it, so nothing flashes
        // under the skin.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_PAINT:
        // Drawn through the window's DC; DefWindowProcA validates the window.
        PaintOwnUpDown(window);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        // The press state and point are only stored here; the previous procedure still runs, so
        // the control still acts on the click.
        record.pressed = true;
        record.pressPoint = lParam;
        break;
    case WM_LBUTTONUP:
        record.pressed = false;
        record.pressPoint = lParam;
        break;
    case WM_NCPAINT:
        // Returning 1 without calling the previous procedure keeps the control's own border from
        // being drawn over the skin.
        return 1;
    default:
        break;
    }
    return CallPreviousProc(window, message, wParam, lParam);
}
