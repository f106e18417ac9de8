/*
 * Skins a form's text labels. CreateSkinnedChildControl adds a record to the owning form's label
 * list, subclasses the window with SkinnedChildProc, and stores the previous procedure, form
 * number and 1-based list index as window properties. The procedure sets the record's dirty flag
 * on move, size, show and focus changes, and on erase when the form allows a repaint. WM_PAINT
 * then either renders through PaintSkinnedChild or copies the form background. PaintSkinnedChild
 * draws the text with GDI+ over the background into a memory DC, copies that out with
 * BlitToControl and onto the label, and only then clears the flag.
 */
#include "skin/forms/skinned_labels.h"

#include "gdiplus/gdip_graphics.h"
#include "runtime/forms/window_text.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/focus_mark.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

constexpr int kFormatLineLimit = 0x2000;
constexpr int kFormatNoWrap = 0x1000;
constexpr int kHaloBlur = 4;

// Null when the window has no record in its form's label list; every entry point treats that as
// "not a skinned label".
SkinnedLabelRecord* LabelRecord(HWND window)
{
    return FindOwnRecord(window, kSkinnedLabels);
}

// The text starts 2 pixels left of the label, in a box 8 pixels wider than the label.
void DrawLabelText(GdipGraphics& graphics, const SkinnedLabelRecord& label, const std::string& text, int width,
                   int height)
{
    // Worked example: a 120-wide label gets a 128-wide box spanning x -2 to 126, so right-aligned
    // text may end up to 6 pixels past the label's edge.
    const RectF layout{-2.0f, 0.0f, static_cast<float>(width + 8), static_cast<float>(height)};
    // With a halo the text goes through DrawTextGdiPlus with a blur of kHaloBlur. The early return
    // keeps the plain caption from being drawn on top.
    if (label.halo) {
        GlowTextStyle style;
        style.blurFactor = kHaloBlur;
        style.fontName = label.fontName;
        style.fontStyle = label.fontStyle;
        style.fontSize = static_cast<float>(label.fontSize);
        style.alignment = label.alignment;
        style.lineAlignment = label.lineAlignment;
        style.wrap = label.wrap;
        DrawTextGdiPlus(graphics, text, layout, label.textColour, label.haloColour, style);
        return;
    }
    CaptionStyle style;
    style.face = label.fontName;
    style.size = static_cast<float>(label.fontSize);
    style.style = label.fontStyle;
    style.colour = label.textColour;
    style.alignment = label.alignment;
    style.lineAlignment = label.lineAlignment;
    // The line-limit flag is always set. The no-wrap flag is added only for a label that doesn't
    // wrap, so its long text stays on one line and is cut at the box rather than broken.
    style.formatFlags = kFormatLineLimit | (label.wrap ? 0 : kFormatNoWrap);
    DrawCaption(graphics, text, layout, style);
}

}  // namespace

bool CreateSkinnedChildControl(HWND window, const LabelStyle& style)
{
    // A window with no skinned owner yields a number for which SkinFormAt returns null. That case
    // is refused just below.
    const int n = FindOwningSkinnedWindow(window);
    SkinFormRecord* form = SkinFormAt(n);
    // There are four refusals: no form, the form window itself, a window that already carries a
    // replaced-procedure property (from this or any other skin procedure), and a window already in
    // the label list (FindListIndex returns its nonzero index).
    if (!form || form->hwnd == window || GetPropA(window, kPropReplacedProc) ||
        FindListIndex(FormControls(*form, kSkinnedLabels), window) != 0)
        return false;
    // Each style field left empty takes the same default the record's own initializers hold.
    auto record = std::make_unique<SkinnedLabelRecord>();
    record->hwnd = window;
    record->alignment = style.alignment.value_or(0);
    record->lineAlignment = style.lineAlignment.value_or(1);
    record->wrap = style.wrap.value_or(false);
    record->textColour = style.textColour.value_or(0);
    // The halo exists only when a halo colour was given; otherwise the colour stays CLR_INVALID
    // and is never read.
    record->halo = style.haloColour.has_value();
    record->haloColour = style.haloColour.value_or(CLR_INVALID);
    record->fontName = style.fontName.value_or("宋体");
    record->fontSize = style.fontSize.value_or(12);
    record->fontStyle = style.fontStyle.value_or(0);
    // A new label renders at its first paint instead of copying a background that doesn't show it
    // yet.
    record->dirty = true;
    // AppendRecord returns the record's 1-based position, which is stored as kPropListIndex below.
    const int index = AppendRecord(FormControls(*form, kSkinnedLabels), std::move(record));
    // The replaced procedure is kept in a property so CallPreviousProc can pass on every message
    // this procedure doesn't swallow.
    const LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinnedChildProc));
    SetWindowProp(window, kPropReplacedProc, previous);
    SetWindowProp(window, kPropFormNumber, n);
    SetWindowProp(window, kPropListIndex, index);
    return true;
}

void PaintSkinnedChild(HWND window, const std::optional<std::string>& text)
{
    SkinnedLabelRecord* label = LabelRecord(window);
    if (!label)
        return;
    // An explicit text (from WM_SETTEXT) wins over the window text, which at that point still
    // holds the old string.
    const std::string shown = text ? *text : GetWindowTextAsText(window);
    RECT client = {};
    GetClientRect(window, &client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    // A label the keyboard reaches shows the focus mark while it has the focus.
    const bool focused = GetFocus() == window;
    // The callback draws the text and then, when focused, the focus mark in the text colour. A
    // null result means nothing was rendered.
    HDC memory = RenderOverBackground(window, width, height, [&](GdipGraphics& graphics) {
        DrawLabelText(graphics, *label, shown, width, height);
        if (focused)
            DrawFocusMark(graphics, 0, 0, static_cast<float>(width), static_cast<float>(height), label->textColour);
    });
    // On failure the dirty flag stays set, so the next paint tries to render again.
    if (!memory)
        return;
    BlitToControl(window, memory);
    // Children are clipped out so the copy onto the label doesn't paint over windows inside it.
    HDC dc = ExcludeChildrenFromClip(window);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    ReleaseMemoryDC(memory);
    // Cleared last, so a paint arriving before this point still renders rather than copying a
    // stale picture.
    label->dirty = false;
}

LRESULT CALLBACK SkinnedChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window without a label record gets plain pass-through, so a stray message after the record
    // is gone still reaches the native procedure.
    SkinnedLabelRecord* label = LabelRecord(window);
    if (!label)
        return CallPreviousProc(window, message, wParam, lParam);
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        // Tells the enclosing container that a child is about to move; the tests see the
        // container's childrenMoved flag set.
        MarkContainerDirty(window);
        break;
    case WM_MOVE:
        label->dirty = true;
        // The invalidation skips the erase, so the paint goes by the dirty flag just set.
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_SHOWWINDOW:
        // Only showing marks the picture stale (wParam 1). Hiding leaves the flag as it was.
        if (wParam == 1)
            label->dirty = true;
        break;
    case WM_ERASEBKGND:
        // Returning 1 without passing on keeps the native erase from filling the label. The form
        // decides whether a clean label re-renders; the tests show an active form says yes and an
        // inactive or dragged one says no.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        if (!label->dirty)
            label->dirty = FormAllowsControlRepaint(window);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        // A stale label renders fresh; a clean one is copied from the form's background, which
        // already holds its last picture.
        if (label->dirty)
            PaintSkinnedChild(window);
        else
            BlitFormBackground(window, false, false, dc);
        EndPaint(window, &ps);
        // The native procedure never sees WM_PAINT; only DefWindowProcA does, after the region was
        // validated by BeginPaint/EndPaint.
        return DefWindowProcA(window, WM_PAINT, wParam, lParam);
    }
    case WM_SETTEXT: {
        // The new text shows before the label stores it.
        const char* text = reinterpret_cast<const char*>(lParam);
        PaintSkinnedChild(window, std::string(text ? text : ""));
        break;
    }
    case WM_SIZE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // A size change only marks the picture stale, leaving the invalidation to the resize's own
        // repaint. Focus changes also invalidate, so the focus mark appears or goes at once.
        label->dirty = true;
        if (message != WM_SIZE)
            InvalidateRect(window, nullptr, FALSE);
        break;
    default:
        break;
    }
    return CallPreviousProc(window, message, wParam, lParam);
}
