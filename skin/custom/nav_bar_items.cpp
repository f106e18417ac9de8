// The items of a navigation bar: adding, removing, changing and asking, the layout of their
// rectangles and tools, and the page windows of page mode.
#include <algorithm>
#include <vector>

#include "skin/controls/container_pages.h"
#include "skin/controls/container_record.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_rects.h"
#include "skin/custom/nav_bar.h"
#include "skin/custom/nav_bar_painting.h"

namespace {

// Nothing is shown or hidden when no record is found for the number, for instance the 0 that
// SetCurrentItem passes when no item was current.
void ShowPageWindow(const NavBarRecord& bar, int item, int command)
{
    if (const NavBarItem* record = RecordAt(bar.items, item); record && record->pageWindow)
        ShowWindow(record->pageWindow, command);
}

// Places rectangle i after rectangle i - 1 (the first at the origin); a bar that is neither
// horizontal nor vertical leaves it alone.
void PlaceAfterPrevious(NavBarRecord& bar, size_t i)
{
    // Reads the previous rectangle's final position, so rectangles must be placed in order from
    // index 0. With 85-pixel items in a horizontal bar, x runs 0, 90, 180. A hidden item has width
    // 0 but still adds the 5-pixel gap after it.
    RectF& r = bar.itemRects[i];
    const RectF* previous = i > 0 ? &bar.itemRects[i - 1] : nullptr;
    if (bar.vertical == 1) {
        r.x = 0;
        r.y = previous ? previous->y + previous->height + kNavItemGap : 0;
    } else if (bar.vertical == 0) {
        r.y = 0;
        r.x = previous ? previous->x + previous->width + kNavItemGap : 0;
    }
}

// Tool i gets the rectangle and tip of item i; an item without a tip has no tool.
void SyncTool(const NavBarRecord& bar, int i)
{
    // The tool id is the item number, and its rectangle sits at index i - 1. Deleting first keeps
    // a repeated sync from adding a second tool.
    const NavBarItem* item = RecordAt(bar.items, i);
    bar.toolTip.DeleteTool(i);
    if (item && !item->tipText.empty())
        bar.toolTip.AddTool(TruncatedRect(bar.itemRects[static_cast<size_t>(i) - 1]), item->tipText, i);
}

// The holder of the bar's page windows: the attached-page list of the form that is the bar's parent,
// or the page list of the registered container that is; nullptr when the parent is neither.
std::vector<AttachedPage>* PageListOf(HWND parent, int& statusHeight)
{
    // Reset first, so a container's page list always comes with a status height of 0.
    statusHeight = 0;
    if (SkinFormRecord* form = SkinFormAt(FindSkinnedWindow(parent))) {
        statusHeight = form->statusHeight;
        return &form->attachedPages;
    }
    // The parent is not a form, so look for the container it may be: the skinned window that owns
    // it, then that form's container record for the parent.
    const int owner = FindOwningSkinnedWindow(parent);
    SkinFormRecord* form = SkinFormAt(owner);
    SkinContainerRecord* container = FormControlAt(form, kContainers, FindContainerIndex(owner, parent));
    return container ? &container->attachedPages : nullptr;
}

// Makes the page a child of the bar's parent, registers it with the form or container there and
// places it beside (vertical bar) or below the bar.
void RegisterPage(const NavBarRecord& bar, HWND page)
{
    // The page becomes a child of the bar's parent even when no page list is found and the
    // function returns early.
    HWND parent = GetParent(bar.hwnd);
    MakeChildWindow(page, parent);
    int status = 0;
    std::vector<AttachedPage>* pages = PageListOf(parent, status);
    if (!pages)
        return;
    const bool onForm = FindSkinnedWindow(parent) != 0;
    const RECT r = GetRectInAncestorClient(bar.hwnd);
    RECT c = {};
    GetClientRect(parent, &c);
    // Vertical bar: the page starts at the bar's right edge and top, and reaches 2 pixels short of
    // the parent's right and bottom edges. On a form, the status bar is also kept clear.
    if (bar.vertical == 1) {
        AppendAttachedPage(*pages, AttachedPage{page, r.top, r.right, false});
        const int height = onForm ? c.bottom - status - r.top - 2 : c.bottom - r.top - 2;
        SetWindowPos(page, bar.hwnd, r.right, r.top, c.right - r.right - 2, height, 0);
    } else if (bar.vertical == 0) {
        AppendAttachedPage(*pages, AttachedPage{page, r.bottom, 2, true});
        const int height = onForm ? c.bottom - status - r.bottom - 2 : c.bottom - r.bottom;
        SetWindowPos(page, bar.hwnd, 2, r.bottom, c.right - 4, height, 0);
    } else {
        AppendAttachedPage(*pages, AttachedPage{page, 0, 0, false});
    }
}

// A stored item number after item `removed` went: cleared when it named that item, one lower when it
// named a later one.
void FollowRemoval(int& number, int removed)
{
    // Example: after item 3 is removed, a stored 3 becomes 0, a 5 becomes 4, and a 2 stays. A 0
    // stays 0, since item numbers start at 1.
    if (number == removed)
        number = 0;
    else if (number > removed)
        --number;
}

// A stored item number after an item was inserted at `position`.
void FollowInsertion(int& number, int position)
{
    // Example: after an insertion at 2, a stored 2 becomes 3 and a 1 stays. A 0, meaning none,
    // stays 0.
    if (number >= position)
        ++number;
}

// Covers the six item numbers the record keeps. Any other stored number would name the wrong item
// after an insertion or removal.
template <class Change>
void ForEachStoredItem(NavBarRecord& bar, Change change)
{
    change(bar.mouseItem);
    change(bar.hotItem);
    change(bar.selectedItem);
    change(bar.currentItem);
    change(bar.fadeIn.item);
    change(bar.fadeOut.item);
}

}  // namespace

void MakeChildWindow(HWND window, HWND parent)
{
    // Only a popup loses WS_CLIPCHILDREN; any other window keeps its style bits and gains
    // WS_CHILD. The style is set before SetParent.
    LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    if (style & WS_POPUP)
        style &= ~static_cast<LONG_PTR>(WS_POPUP | WS_CLIPCHILDREN);
    style |= WS_CHILD;
    SetWindowLongPtrA(window, GWL_STYLE, style);
    SetParent(window, parent);
}

void LayoutNavItems(HWND window)
{
    NavBarRecord* bar = FindNavBar(window);
    if (!bar)
        return;
    // Rectangles are placed first because each tool then takes its item's new rectangle. Tools are
    // synced for 1..count only.
    for (size_t i = 0; i < bar->itemRects.size(); ++i)
        PlaceAfterPrevious(*bar, i);
    for (int i = 1; i <= RecordCount(bar->items); ++i)
        SyncTool(*bar, i);
}

void LayoutNavBarPages(HWND window)
{
    const NavBarRecord* bar = FindNavBar(window);
    if (!bar)
        return;
    int formNumber = 0, containerNumber = 0;
    HWND host = nullptr;
    // Finds whether the bar sits on a form or inside a container. The page holder is that form's
    // window or the container's window, and nothing moves when neither is found.
    const bool onForm = FindCustomContainer(window, formNumber, containerNumber, host, false);
    const SkinFormRecord* form = SkinFormAt(formNumber);
    HWND holder = nullptr;
    int status = 0;
    if (onForm && form) {
        holder = form->hwnd;
        status = form->statusHeight;
    } else if (const SkinContainerRecord* container = FormControlAt(form, kContainers, containerNumber)) {
        holder = container->hwnd;
    }
    if (!holder)
        return;
    const RECT r = GetRectInAncestorClient(window);
    RECT c = {};
    GetClientRect(holder, &c);
    for (const auto& item : bar->items) {
        if (!item->pageWindow)
            continue;
        // Recomputes the placement RegisterPage gives each page, after the bar or its holder has
        // moved. A container contributes a status height of 0.
        if (bar->vertical == 1)
            SetWindowPos(item->pageWindow, window, r.right, r.top, c.right - r.right - 2, c.bottom - status - r.top - 2,
                         0);
        else
            SetWindowPos(item->pageWindow, window, 2, r.bottom, c.right - 4,
                         onForm ? c.bottom - status - r.bottom - 4 : c.bottom - r.bottom, 0);
    }
}

int SkinNavBar::AddItem(const NavBarItemOptions& options) const
{
    NavBarRecord* bar = Record();
    if (!bar)
        return 0;
    const int count = RecordCount(bar->items);
    // A position must name an existing item, so on an empty bar any given position fails and only
    // appending works.
    if (options.position && (*options.position < 1 || *options.position > count))
        return 0;

    auto item = std::make_unique<NavBarItem>();
    // A non-empty image path wins over picture bytes, and the bytes are then not stored.
    if (const std::string path = options.imagePath.value_or(""); !path.empty())
        item->imagePath = path;
    else
        item->image = options.image.value_or("");
    item->caption = options.caption.value_or("");
    item->layout = options.layout.value_or(0);
    item->tipText = options.tipText.value_or("");
    item->hasDropPart = options.hasDropPart.value_or(false);
    const bool toggle = options.toggle.value_or(false);
    // In page mode the toggle flag is ignored. A checked flag is kept only in page mode or for a
    // toggle, and keepsPage only together with opensWindow.
    if (!bar->pageMode)
        item->toggle = toggle;
    if (bar->pageMode || toggle)
        item->checked = options.checked.value_or(false);
    if (bar->pageMode) {
        item->opensWindow = options.opensWindow.value_or(false);
        item->keepsPage = item->opensWindow && options.keepsPage.value_or(false);
    }
    const float width = static_cast<float>(options.width.value_or(bar->itemWidth));
    const float height = static_cast<float>(options.height.value_or(bar->itemHeight));
    // The drop part takes the bar's drop width at the right end, 2 pixels in. With width 85 and a
    // drop width of 16, the split falls at 85 - 16 - 2 = 67.
    if (item->hasDropPart) {
        item->splitOffset = static_cast<int>(width - bar->dropWidth - 2);
        item->dropWidth = bar->dropWidth;
    }
    // The page is placed, and shown only if the new item starts checked, before the item is
    // stored.
    if (HWND page = options.pageWindow.value_or(nullptr); bar->pageMode && page) {
        item->pageWindow = page;
        RegisterPage(*bar, page);
        ShowWindow(page, item->checked ? SW_SHOWNA : SW_HIDE);
    }

    int number = 0;
    // Appending changes no other item, so only the new rectangle is placed and only its tool is
    // synced.
    if (!options.position) {
        bar->items.push_back(std::move(item));
        bar->itemRects.push_back(RectF{0, 0, width, height});
        number = RecordCount(bar->items);
        PlaceAfterPrevious(*bar, static_cast<size_t>(number) - 1);
        SyncTool(*bar, number);
    } else {
        number = *options.position;
        // Inserting moves every later item up one number. The stored numbers follow, and the whole
        // layout and all tool ids are redone.
        bar->items.insert(bar->items.begin() + (number - 1), std::move(item));
        bar->itemRects.insert(bar->itemRects.begin() + (number - 1), RectF{0, 0, width, height});
        ForEachStoredItem(*bar, [number](int& stored) { FollowInsertion(stored, number); });
        LayoutNavItems(bar->hwnd);
    }

    // A checked page item becomes the only checked item and the current one.
    if (bar->pageMode && options.checked.value_or(false)) {
        for (const auto& other : bar->items)
            other->checked = false;
        RecordAt(bar->items, number)->checked = true;
        bar->currentItem = number;
    }
    Refresh();
    return 1;
}

// The number is neither checked nor shifted when items are later inserted; duplicates are kept.
int SkinNavBar::AddSeparator(int item) const
{
    NavBarRecord* bar = Record();
    if (!bar)
        return 0;
    bar->separators.push_back(item);
    return 1;
}

int SkinNavBar::RemoveItem(int item) const
{
    NavBarRecord* bar = Record();
    if (!bar || !RecordAt(bar->items, item))
        return 0;
    const int count = RecordCount(bar->items);
    // Compared before renumbering: once FollowRemoval has run, mouseItem no longer names the
    // removed item.
    if (bar->mouseItem == item)
        bar->hotItem = 0;
    ForEachStoredItem(*bar, [item](int& stored) { FollowRemoval(stored, item); });
    // A fade whose item was removed is reset. The fade-out is put at its last step, so no fade is
    // left running.
    if (bar->fadeIn.item == 0)
        bar->fadeIn = NavBarFade{};
    if (bar->fadeOut.item == 0)
        bar->fadeOut = NavBarFade{0, kNavFadeSteps};  // nothing left to fade: the timer may stop
    // Tool ids run 1..count, so the last id disappears; LayoutNavItems gives the remaining ids
    // their new rectangles and tips.
    bar->toolTip.DeleteTool(count);
    bar->items.erase(bar->items.begin() + (item - 1));
    bar->itemRects.erase(bar->itemRects.begin() + (item - 1));
    const int remaining = count - 1;
    auto& separators = bar->separators;
    // Example: removing one of 5 items leaves 4, and separators numbered 4 or more, after the new
    // last item or beyond it, are dropped. Lower numbers are not shifted.
    separators.erase(std::remove_if(separators.begin(), separators.end(), [remaining](int n) { return n >= remaining; }),
                     separators.end());
    LayoutNavItems(bar->hwnd);
    Refresh();
    return 1;
}

int SkinNavBar::SetFont(std::optional<std::string> face, std::optional<int> size, std::optional<COLORREF> textColour,
                        std::optional<COLORREF> haloColour, std::optional<bool> haloText) const
{
    NavBarRecord* bar = Record();
    if (!bar)
        return 0;
    // Each call sets all five values again: anything not given goes back to its default, not to
    // the previous setting.
    bar->fontName = face.value_or("宋体");
    bar->fontSize = size.value_or(13);
    bar->textColour = textColour.value_or(0);
    bar->haloColour = haloColour.value_or(0xFFFFFF);
    bar->haloText = haloText.value_or(false);
    bar->fontSet = true;
    return 1;
}

int SkinNavBar::SetInverseCaptions(std::optional<bool> on) const
{
    NavBarRecord* bar = Record();
    if (!bar)
        return 0;
    bar->inverseCaptions = on.value_or(true);
    return 1;
}

int SkinNavBar::SelectItem(int item, bool select) const
{
    NavBarRecord* bar = Record();
    NavBarItem* selected = bar ? RecordAt(bar->items, item) : nullptr;
    // Outside page mode only toggles can be selected.
    if (!selected || selected->disabled || selected->hidden || (!bar->pageMode && !selected->toggle))
        return 0;
    // Outside page mode only this item's check changes and nothing is reported.
    bar->selectedItem = select ? item : 0;
    if (!bar->pageMode) {
        selected->checked = select;
        RedrawNavItem(window, item, false);
        return 1;
    }
    // Deselecting in page mode leaves no item checked, yet currentItem and its page stay as they
    // are.
    for (const auto& other : bar->items)
        other->checked = false;
    selected->checked = select;
    if (select && item != bar->currentItem) {
        // The old current item is redrawn and its page hidden before currentItem moves on.
        if (const NavBarItem* current = RecordAt(bar->items, bar->currentItem)) {
            RedrawNavItem(window, bar->currentItem, false);
            if (current->pageWindow)
                ShowWindow(current->pageWindow, SW_HIDE);
        }
        bar->currentItem = item;
    }
    RedrawNavItem(window, item, false);
    if (!select)
        return 1;
    if (bar->clickCallback) {
        // The callback's result replaces the record pointer; when it is null nothing more is done.
        bar = InvokeControlCallback(bar->clickCallback, {item}, g_navBars, window, kNavBarKeys);
        if (!bar)
            return 1;
    }
    // The new page shows whether or not a callback is set.
    if (const NavBarItem* shown = RecordAt(bar->items, item); shown && shown->pageWindow)
        ShowWindow(shown->pageWindow, SW_SHOWNA);
    return 1;
}

int SkinNavBar::SetCurrentItem(int item) const
{
    NavBarRecord* bar = Record();
    const NavBarItem* shown = bar ? RecordAt(bar->items, item) : nullptr;
    if (!bar || !bar->pageMode || (item != 0 && (!shown || shown->disabled || shown->hidden)))
        return 0;
    // The old current item is kept, so the page swap happens only when the current item changes.
    const int before = bar->currentItem;
    std::vector<int> changed;
    // Only items whose check flag flips are collected, so only they are redrawn, with the hot look
    // for the hot item.
    for (int i = 1; i <= RecordCount(bar->items); ++i) {
        NavBarItem* other = RecordAt(bar->items, i);
        if (other->checked != (i == item))
            changed.push_back(i);
        other->checked = i == item;
    }
    bar->selectedItem = item;
    bar->currentItem = item;
    if (before != item) {
        ShowPageWindow(*bar, before, SW_HIDE);
        ShowPageWindow(*bar, item, SW_SHOWNA);
    }
    for (int i : changed)
        RedrawNavItem(window, i, i == bar->hotItem);
    return 1;
}

int SkinNavBar::IsItemChecked(int item) const
{
    const NavBarRecord* bar = Record();
    const NavBarItem* found = bar ? RecordAt(bar->items, item) : nullptr;
    // An item outside 1..count answers 0, the same as an unchecked one.
    return found && found->checked ? 1 : 0;
}

int SkinNavBar::IsItemHidden(int item) const
{
    const NavBarRecord* bar = Record();
    const NavBarItem* found = bar ? RecordAt(bar->items, item) : nullptr;
    return found && found->hidden ? 1 : 0;
}

int SkinNavBar::IsItemDisabled(int item) const
{
    const NavBarRecord* bar = Record();
    const NavBarItem* found = bar ? RecordAt(bar->items, item) : nullptr;
    return found && found->disabled ? 1 : 0;
}

RECT SkinNavBar::GetItemRect(int item) const
{
    const NavBarRecord* bar = Record();
    if (!bar || !RecordAt(bar->items, item))
        return RECT{};
    // The stored rectangle is in floating point; the answer is cut to whole pixels.
    return TruncatedRect(bar->itemRects[static_cast<size_t>(item) - 1]);
}

int SkinNavBar::SetItemContent(int item, std::optional<std::string> caption, std::optional<std::string> image,
                               std::optional<std::string> tipText, std::optional<std::string> imagePath) const
{
    NavBarRecord* bar = Record();
    NavBarItem* found = bar ? RecordAt(bar->items, item) : nullptr;
    if (!found)
        return 0;
    if (caption)
        found->caption = *caption;
    // A non-empty path replaces the picture and clears the bytes. An empty path falls through to
    // the bytes, when they are given.
    if (imagePath && !imagePath->empty()) {
        found->imagePath = *imagePath;
        found->image.clear();
    } else if (image) {
        found->image = *image;
    }
    if (tipText)
        found->tipText = *tipText;
    // The tip text is pushed only when the tooltip window exists. Only this item is drawn again;
    // the layout is not.
    if (bar->toolTip.GetHandle())
        bar->toolTip.UpdateTipText(item, found->tipText);
    DrawNavItem(window, item);
    return 1;
}

std::string SkinNavBar::GetItemText(int item) const
{
    const NavBarRecord* bar = Record();
    const NavBarItem* found = bar ? RecordAt(bar->items, item) : nullptr;
    return found ? found->caption : std::string();
}

int SkinNavBar::SetItemDisabled(int item, std::optional<bool> disabled) const
{
    NavBarRecord* bar = Record();
    NavBarItem* found = bar ? RecordAt(bar->items, item) : nullptr;
    if (!found)
        return 0;
    // Not given means disabled.
    found->disabled = disabled.value_or(true);
    RedrawNavItem(window, item, false);
    return 1;
}

int SkinNavBar::SetItemHidden(int item, std::optional<bool> hidden) const
{
    NavBarRecord* bar = Record();
    NavBarItem* found = bar ? RecordAt(bar->items, item) : nullptr;
    if (!found)
        return 0;
    RectF& r = bar->itemRects[static_cast<size_t>(item) - 1];
    // The size is saved only while the item is visible, so hiding an item twice keeps its real
    // size and not 0 x 0. An 85 x 75 item keeps 85 and 75 through being hidden and gets them back
    // when shown again.
    if (!found->hidden) {
        found->savedWidth = static_cast<int>(r.width);
        found->savedHeight = static_cast<int>(r.height);
    }
    found->hidden = hidden.value_or(true);
    if (found->hidden) {
        r.width = 0;
        r.height = 0;
    } else if (found->savedWidth > 0) {
        r.width = static_cast<float>(found->savedWidth);
        r.height = static_cast<float>(found->savedHeight);
    }
    // Later items move to close the space a hidden item leaves, apart from its 5-pixel gap.
    LayoutNavItems(window);
    Refresh();
    return 1;
}

HDC SkinNavBar::GetMemoryDC() const
{
    const NavBarRecord* bar = Record();
    // The bar's kept memory context, or nullptr when the window carries no bar.
    return bar ? bar->memoryDC : nullptr;
}
