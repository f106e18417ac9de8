// The tab strip's creation, window procedure, item geometry, hit test, hover, press and key handling
// and detach.
#include "skin/custom/tab_strip.h"

#include <cmath>

#include "skin/controls/control_framework.h"
#include "skin/controls/message_words.h"
#include "skin/core/item_place_question.h"
#include "skin/core/memory_dc.h"
#include "skin/custom/tab_strip_painting.h"

namespace {

int ClientHeight(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    return client.bottom;
}

// Drops the hot item, its hover flag with it; redraws it when asked.
void DropHotItem(HWND window, TabStripRecord& strip, bool redraw)
{
    if (TabStripItem* hot = RecordAt(strip.items, strip.hotItem)) {
        hot->hover = false;
        if (redraw)
            DrawTabStripItem(window, strip.hotItem);
    }
    strip.hotItem = 0;
}

void TrackHover(HWND window, TabStripRecord& strip, LPARAM position)
{
    if (strip.buttonDown)
        return;
    TrackMouseLeave(window);
    strip.mouseItem = HitTestTabStrip(window, position);
    if (strip.mouseItem > 0 && strip.mouseItem != strip.hotItem) {
        DropHotItem(window, strip, true);
        RecordAt(strip.items, strip.mouseItem)->hover = true;
        DrawTabStripItem(window, strip.mouseItem);
        strip.hotItem = strip.mouseItem;
    } else if (strip.mouseItem == 0 && strip.hotItem > 0) {
        DropHotItem(window, strip, true);
    }
}

// The press: selection or the pressed look, then the select callback. False when the callback took
// the strip away.
bool Press(HWND window, TabStripRecord& strip, LPARAM position)
{
    SetCapture(window);
    strip.buttonDown = true;
    strip.mouseItem = HitTestTabStrip(window, position);
    const int hit = strip.mouseItem;
    if (strip.selectionMode) {
        if (hit > 0 && hit != strip.selectedItem) {
            if (TabStripItem* old = RecordAt(strip.items, strip.selectedItem)) {
                old->selected = false;
                DrawTabStripItem(window, strip.selectedItem);
            }
            RecordAt(strip.items, hit)->selected = true;
            DrawTabStripItem(window, hit);
            strip.selectedItem = hit;
        }
    } else if (TabStripItem* pressed = RecordAt(strip.items, hit)) {
        pressed->pressed = true;
        DrawTabStripItem(window, hit);
    }
    if (strip.selectCallback && hit > 0)
        return InvokeControlCallback(strip.selectCallback, {hit}, g_tabStrips, window, kTabStripKeys) != nullptr;
    return true;
}

void Release(HWND window, TabStripRecord& strip)
{
    ReleaseCapture();
    strip.buttonDown = false;
    if (TabStripItem* item = RecordAt(strip.items, strip.mouseItem)) {
        item->pressed = false;
        DrawTabStripItem(window, strip.mouseItem);
    }
}

// A selection strip is one tab stop, as a tab control is: the arrows (Home, End) select the item before
// or after, which the select callback hears of, and the selected item shows the focus mark. False for
// other keys and on a push-button strip.
bool OnKey(HWND window, TabStripRecord& strip, WPARAM key)
{
    if (!strip.selectionMode || strip.items.empty())
        return false;
    const int count = RecordCount(strip.items);
    const int at = strip.selectedItem > 0 ? strip.selectedItem : 1;
    int next = 0;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        next = at > 1 ? at - 1 : 1;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        next = at < count ? at + 1 : count;
        break;
    case VK_HOME:
        next = 1;
        break;
    case VK_END:
        next = count;
        break;
    default:
        return false;
    }
    SkinTabStrip object;
    object.window = window;
    object.SelectItem(next);
    return true;
}

// Where the item with the asked caption lies; 0 when the strip has none.
LRESULT AnswerTabItemPlace(const TabStripRecord& strip, ItemPlaceQuestion& question)
{
    for (const auto& item : strip.items) {
        if (AsksFor(question, item->caption))
            return AnswerItemPlace(question, item->rect);
    }
    return 0;
}

}  // namespace

TabStripRecord* SkinTabStrip::Record() const
{
    return FindTabStrip(window);
}

// The window is stored only when AttachCustomControl returns a positive index, so a refused Create
// leaves this object on whatever window it had before.
int SkinTabStrip::Create(HWND stripWindow, const TabStripOptions& options)
{
    const int index =
        AttachCustomControl(g_tabStrips, stripWindow, kTabStripKeys, TabStripWindowProcThunk, [&](TabStripRecord& s) {
            s.toolTip.Create(stripWindow);
            s.itemWidth = options.itemWidth.value_or(60);
            s.highlightStyle = options.highlightStyle.value_or(1);
            s.shapeStyle = options.shapeStyle.value_or(3);
            s.selectionMode = options.selectionMode.value_or(true);
            s.colour1 = options.colour1.value_or(0xDDCA22);
            s.alpha1 = options.alpha1.value_or(160);
            s.colour2 = options.colour2.value_or(0);
            s.alpha2 = options.alpha2.value_or(255);
            s.separators = options.separators.value_or(true);
            s.attachedTabs = options.attachedTabs.value_or(false);
            s.baseline = options.baseline.value_or(false);
            s.originX = 0;
            s.originY = 0;
            s.margin = 2;
            // The item height is the client height at creation; no code here updates it when the
            // window is resized later.
            s.itemHeight = ClientHeight(stripWindow);
            // dirty makes the first WM_PAINT draw the whole strip instead of copying the buffer.
            s.dirty = true;
            // The keyboard reaches the strip by Tab.
            SetWindowLongPtrA(stripWindow, GWL_STYLE, GetWindowLongPtrA(stripWindow, GWL_STYLE) | WS_TABSTOP);
        });
    if (index > 0)
        window = stripWindow;
    return index;
}

void ComputeTabWidths(HWND window)
{
    TabStripRecord* strip = FindTabStrip(window);
    const int n = strip ? RecordCount(strip->items) : 0;
    // Without items there is nothing to share the width among: itemWidth stays.
    if (n == 0)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    // The gaps take (n - 1) x kTabItemGap and the rest is split evenly, rounded down. For example,
    // a width of 200 with 3 items and gaps of 3 gives floor(194 / 3) = 64. The double keeps a
    // negative remainder from truncating toward zero.
    strip->itemWidth = static_cast<int>(std::floor((client.right - (n - 1) * static_cast<double>(kTabItemGap)) / n));
}

RECT TabItemPlace(const TabStripRecord& strip, int number, int clientHeight)
{
    RECT place = {};
    // Items sit side by side, starting at margin plus origin. With margin 2, width 60 and gap 3,
    // item 2 spans 65..125.
    place.left = strip.margin + strip.originX + (number - 1) * (strip.itemWidth + kTabItemGap);
    place.top = strip.margin + strip.originY;
    place.right = place.left + strip.itemWidth;
    // Attached tabs with a shape other than 3 run down to clientHeight. Otherwise the bottom is 3
    // pixels above originY + itemHeight, and the margin plays no part in it.
    place.bottom = strip.attachedTabs && strip.shapeStyle != 3 ? clientHeight : strip.originY + strip.itemHeight - 3;
    return place;
}

void LayoutTabStripItems(HWND window)
{
    TabStripRecord* strip = FindTabStrip(window);
    if (!strip)
        return;
    for (int i = 1; i <= RecordCount(strip->items); ++i) {
        TabStripItem* item = RecordAt(strip->items, i);
        // itemHeight is passed as the client height, so attached tabs end at itemHeight.
        item->rect = TabItemPlace(*strip, i, strip->itemHeight);
        // After the loop this holds the span of the last item plus both margins; with no items it
        // keeps its previous value.
        strip->contentWidth = 2 * strip->margin + i * strip->itemWidth + (i - 1) * kTabItemGap;
        // Tool numbers follow item numbers, so tooltip i is moved with item i at each layout.
        strip->toolTip.SetToolRect(i, item->rect);
    }
}

int HitTestTabStrip(HWND window, LPARAM position)
{
    const TabStripRecord* strip = FindTabStrip(window);
    if (!strip)
        return 0;
    const auto packed = static_cast<uint32_t>(position);
    // x is read as a signed 16-bit value, so a point left of the window under capture is negative
    // instead of a large positive number.
    const int x = static_cast<int16_t>(LowWord(packed));
    const int y = HighWord(packed);
    for (int i = 1; i <= RecordCount(strip->items); ++i) {
        const RECT& r = RecordAt(strip->items, i)->rect;
        // Items are tested in order. With items at 2..62 and 65..125, x = 62 hits item 1 and x =
        // 63 hits nothing.
        if (r.left <= x && x <= r.right && y <= r.bottom)
            return i;
    }
    return 0;
}

int FindSelectedTab(HWND window)
{
    const TabStripRecord* strip = FindTabStrip(window);
    return strip ? FirstSelectedTab(*strip) : -1;
}

void InvalidateTabStrip(HWND window)
{
    TabStripRecord* strip = FindTabStrip(window);
    if (!strip)
        return;
    strip->dirty = true;
    // No redraw of the hot item is needed, because the whole window is invalidated next and dirty
    // forces a full paint.
    DropHotItem(window, *strip, false);
    InvalidateRect(window, nullptr, FALSE);
}

void DetachTabStrip(HWND window)
{
    DetachCustomControl(g_tabStrips, window, kTabStripKeys, true, [](TabStripRecord& strip) {
        ReleaseMemoryDC(strip.memoryDC);
        strip.memoryDC = nullptr;
        strip.toolTip.DestroyTipWindow();
        strip.toolTip.Destroy();
    });
}

// This is the CALLBACK entry installed by Create; it only forwards, so TabStripWindowProc can also
// be called directly.
LRESULT CALLBACK TabStripWindowProcThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TabStripWindowProc(window, message, wParam, lParam);
}

LRESULT TabStripWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without a record, the message goes to the procedure kept with the window's properties.
    // WM_NCDESTROY still detaches so that procedure is put back.
    TabStripRecord* strip = FindTabStrip(window);
    if (!strip) {
        if (message == WM_NCDESTROY)
            DetachTabStrip(window);
        return CallPreviousProc(window, kTabStripKeys, message, wParam, lParam);
    }
    // Kept here: a handler may detach the control (its record goes, its properties stay).
    const WNDPROC previous = strip->oldWndProc;
    // Every message, handled or not, is shown to the tooltip first, so it sees the mouse before
    // any handler runs.
    strip->toolTip.RelayMouseMessage(message, wParam, lParam);
    // An item-place question is answered here only when one of this strip's captions matches it;
    // otherwise the message goes on through the switch.
    if (ItemPlaceQuestion* question = AskedItemPlace(message, lParam)) {
        if (AnswerTabItemPlace(*strip, *question))
            return 1;
    }
    switch (message) {
    case WM_NCDESTROY:
        ReleaseMemoryDC(strip->memoryDC);
        strip->memoryDC = nullptr;
        DetachTabStrip(window);
        break;
    case WM_WINDOWPOSCHANGING:
        MarkContainerDirty(window);
        break;
    case WM_MOVE:
        // After a move the buffer is not reused: dirty makes the next paint draw the strip anew.
        strip->dirty = true;
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_ERASEBKGND:
        return EraseTransparently(wParam);
    case WM_PAINT:
        // The record is looked up again inside the paint cycle rather than reused. When there is
        // none, or it is clean, the buffer is blitted.
        return RunPaintCycle(window, wParam, lParam, [window](HDC dc) {
            const TabStripRecord* painted = FindTabStrip(window);
            if (painted && painted->dirty)
                PaintTabStrip(window, dc);
            else
                BlitTabStripBuffer(window);
        });
    case WM_MOUSEMOVE:
        TrackHover(window, *strip, lParam);
        break;
    case WM_MOUSELEAVE:
        ReleaseCapture();
        DropHotItem(window, *strip, true);
        break;
    case WM_SIZE:
        strip->dirty = true;
        // The hot item is dropped without a redraw, because dirty already makes the next paint
        // redraw every item.
        DropHotItem(window, *strip, false);
        // Widths are shared out again only while fill width is on; otherwise the items keep their
        // width and places.
        if (strip->fillWidth) {
            ComputeTabWidths(window);
            LayoutTabStripItems(window);
        }
        break;
    case WM_LBUTTONDOWN:
        // The select callback may have destroyed the strip.
        if (!Press(window, *strip, lParam))
            return IsWindow(window) ? CallRecordedProc(previous, window, message, wParam, lParam) : 0;
        break;
    case WM_LBUTTONUP:
        Release(window, *strip);
        break;
    case WM_GETDLGCODE:
        // Arrow keys then arrive as WM_KEYDOWN here instead of moving focus within a dialog.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The selected item is redrawn on focus changes, so its focus mark appears or disappears.
        DrawTabStripItem(window, strip->selectedItem);
        break;
    case WM_KEYDOWN:
        // The select callback may have destroyed the strip.
        if (OnKey(window, *strip, wParam))
            return 0;
        break;
    default:
        break;
    }
    return CallRecordedProc(previous, window, message, wParam, lParam);
}
