#include "tools/journey/explorer/explore_rules.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <climits>
#include <map>

#include "skin/core/gdi_count_question.h"
#include "skin/core/item_place_question.h"
#include "skin/core/text_ink_question.h"
#include "tools/journey/explorer/explore_contrast.h"
#include "tools/journey/explorer/explore_items.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_reach.h"
#include "tools/journey/explorer/explore_results.h"
#include "tools/journey/explorer/explore_rules_windows.h"
#include "tools/journey/explorer/explore_side_list.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/text_box.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}


std::map<HWND, RECT> ShownAreas(const WindowView& window)
{
    std::map<HWND, RECT> shown;
    for (const auto& [control, area] : ShownParts(window))
        shown[control] = area;
    return shown;
}

// A message's answer from another process's window, 0 when it does not answer in time.
LRESULT SendMessageTimeoutResult(HWND window, UINT message)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, message, 0, 0, SMTO_ABORTIFHUNG, 2000, &result) ? static_cast<LRESULT>(result) : 0;
}

bool ScrollsItself(HWND window)
{
    return (GetWindowLongPtrA(window, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0;
}

bool IsCheckBox(const ControlView& control)
{
    const LONG_PTR type = control.style & BS_TYPEMASK;
    return control.kind == WC_BUTTONA && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                                        type == BS_AUTO3STATE);
}

RECT ClientPlace(HWND window)
{
    RECT r = {};
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Every control lies inside what shows of its parent, unless the parent scrolls; the check boxes of a
// panel are its items (CheckItemsInView).
void CheckControlsInView(const ProgramView& view, std::vector<Finding>& found)
{
    for (const WindowView& window : view.windows) {
        // A minimised window shows none of its controls (whether it may be minimised is CheckModalShown's).
        if (IsMenuOrDropList(window) || IsSystemDialog(window) || IsIconic(window.window))
            continue;
        const std::map<HWND, RECT> shown = ShownAreas(window);
        for (const ControlView& control : window.controls) {
            const auto parent = shown.find(control.parent);
            if (parent == shown.end() || IsRectEmpty(&control.place) || Inside(control.place, parent->second) ||
                ScrollsItself(control.parent) || IsCheckBox(control))
                continue;
            const ControlView* holder = window.Of(control.parent);
            found.push_back({kRuleControlsInView,
                             "a control of " + WindowNamed(window) + " reaches past what shows of its parent " +
                                 (holder ? Named(*holder) : std::string("(the window)")),
                             Named(control) + " at " + RectText(control.place) + ", its parent shows " +
                                 RectText(parent->second)});
            return;
        }
    }
}

// Every item of a list view, a list box or a panel of check boxes can be brought into view: when one
// lies outside what shows, the list (or the panel) shows a scroll bar for that direction.
void CheckItemsInView(const ProgramView& view, std::vector<Finding>& found)
{
    for (const WindowView& window : view.windows) {
        if (IsMenuOrDropList(window) || IsSystemDialog(window) || IsIconic(window.window))
            continue;
        const std::map<HWND, RECT> shown = ShownAreas(window);
        const auto tell = [&](const ControlView& list, const char* what, const std::string& detail) {
            found.push_back({kRuleItemsReachable, std::string("a ") + what + " of " + WindowNamed(window) +
                                                    " holds items out of its view and shows no scroll bar to them",
                             Named(list) + " at " + RectText(list.place) + ": " + detail});
        };
        for (const ControlView& control : window.controls) {
            const RECT client = ClientPlace(control.window);
            if (IsRectEmpty(&client))
                continue;
            if (control.kind == WC_LISTVIEWA) {
                const int rows = ListViewRowCount(control.window);
                RECT last, first;
                if (rows <= 0 || !ListViewRowBounds(control.window, rows - 1, last) || !ListViewRowBounds(control.window, 0, first))
                    continue;
                const bool below = TopVisibleRow(control.window) > 0 || last.bottom > client.bottom;
                const bool beside = first.right > client.right + 1 || first.left < client.left - 1;
                if ((below && !(control.style & WS_VSCROLL)) || (beside && !(control.style & WS_HSCROLL))) {
                    tell(control, "list", std::to_string(rows) + " rows, the last at " + RectText(last) + ", the list shows " +
                                              RectText(client));
                    return;
                }
            } else if (control.kind == WC_LISTBOXA) {
                const int count = static_cast<int>(SendMessageTimeoutResult(control.window, LB_GETCOUNT));
                const int top = static_cast<int>(SendMessageTimeoutResult(control.window, LB_GETTOPINDEX));
                const int height = static_cast<int>(SendMessageTimeoutResult(control.window, LB_GETITEMHEIGHT));
                if (count > 0 && height > 0 && (top > 0 || (count - top) * height > client.bottom - client.top) &&
                    !(control.style & WS_VSCROLL)) {
                    tell(control, "list box", std::to_string(count) + " entries of " + std::to_string(height) +
                                                  " pixels, the list shows " + RectText(client));
                    return;
                }
            } else if (IsCheckBox(control)) {
                const auto parent = shown.find(control.parent);
                const ControlView* panel = window.Of(control.parent);
                if (panel && parent != shown.end() && !Inside(control.place, parent->second) && !ScrollsItself(control.parent)) {
                    tell(*panel, "panel of check boxes", Named(control) + " at " + RectText(control.place) +
                                                            ", the panel shows " + RectText(parent->second));
                    return;
                }
            }
        }
    }
}

// Every row of the side list can be brought into view: a row out of view needs a scroll bar, and
// holding its down arrow moves the rows while one lies below. (Whether the keys reach the rows is
// tried by a probe of the walk, tools/journey/explorer/explore_probes.h.)
void CheckSideListRows(const StepSeen& step, std::vector<Finding>& found)
{
    const SideListState now = ReadSideList(*step.after, step.main);
    // The rows are found through the list's answer (skin/core/item_place_question.h): a 趣味工具 page
    // without a list that answers cannot be checked.
    const WindowView* main = step.after->Of(step.main);
    HWND tabs = MainTabs(*step.after, step.main);
    if (main && main->enabled && tabs && PageShown(tabs) == kFunPage && !FindDrawing(*main, DrawnKind::SideList)) {
        found.push_back({kRuleItemsReachable, "the side list of 趣味工具 does not tell where its rows are",
                         std::string("no control of the page answers ") + kItemPlaceMessageName + " for \"" +
                             SideListRows().front() + "\""});
        return;
    }
    if (!now.list || (now.below.empty() && now.above.empty()))
        return;
    const auto& [row, place] = now.below.empty() ? now.above.front() : now.below.front();
    if (!now.scrollBar) {
        found.push_back({kRuleItemsReachable, "a row of the side list lies outside the list's view, with no scroll bar",
                         "the row \"" + row + "\" at " + RectText(place) + ", the list shows " + RectText(now.shown)});
        return;
    }
    const Action* action = step.action;
    if (!action || action->verb != Verb::Hold || action->target.aim != Aim::Item ||
        action->target.name != kScrollDownArrowName || now.below.empty())
        return;
    if (step.sideListTopBefore == now.firstRowTop)
        found.push_back({kRuleItemsReachable, "the side list's down arrow does not bring its last rows into view",
                         "the row \"" + row + "\" at " + RectText(place) + ", the list shows " + RectText(now.shown) +
                             "; the rows did not move while the arrow was held"});
}

// A click on a navigation item shows its page (and opens its window).
void CheckNavigationClick(const StepSeen& step, std::vector<Finding>& found)
{
    const Action* action = step.action;
    if (!action || action->verb != Verb::Click || action->window != kMainCaption || action->target.aim != Aim::Item)
        return;
    const NavEntry* entry = FindNavEntry(action->target.name);
    if (!entry || (entry->waitsForGenerator && !step.generatorIdleBefore))
        return;
    // A click beside an open menu only closes the menu, as everywhere in the system.
    if (step.before && (step.before->inMenu || step.before->OfKindShown(kMenuClass)))
        return;
    // Nor does a click on the main window while a modal window (a message box) has disabled it.
    const WindowView* mainBefore = step.before ? step.before->Of(step.main) : nullptr;
    if (mainBefore && !mainBefore->enabled)
        return;
    const int page = MainPage(*step.after, step.main);
    if (entry->page >= 0 && page != entry->page) {
        found.push_back({kRuleNavigationShowsPage, "a click on a navigation item does not show its page",
                         std::string("after a click on ") + entry->caption + " page " + std::to_string(page) +
                             " shows, not page " + std::to_string(entry->page) + " (page " +
                             std::to_string(step.pageBefore) + " before the click)"});
        return;
    }
    if (entry->opens && !step.after->Find(entry->opens))
        found.push_back({kRuleNavigationShowsPage, "a click on a navigation item does not open its window",
                         std::string("after a click on ") + entry->caption + " no window \"" + entry->opens + "\""});
}

bool AnyShown(const ProgramView& view, const std::vector<std::string>& captions)
{
    for (const std::string& caption : captions)
        if (view.Find(caption))
            return true;
    return false;
}

void CheckMainWindowShown(const StepSeen& step, std::vector<Finding>& found)
{
    if (!IsWindow(step.main))
        return;  // a closed main window is the process's end, told by the walk
    const bool shown = IsWindowVisible(step.main) && !IsIconic(step.main);
    // A program the walk minimised on purpose is put away until the walk restores it.
    if (!shown && !AnyShown(*step.after, WindowsInPlaceOfMain()) && !(step.minimisedOnPurpose && IsIconic(step.main)))
        found.push_back({kRuleMainWindowShown, "the main window is hidden while no window is shown in its place",
                         "shown:\n" + Describe(*step.after)});
}

// Escape closes the window in front: an open menu or drop-down list, else a window other than the
// main window. It never closes the main window nor a window behind. (After F10 it gives the keys back
// from the caption buttons; the system's own dialogs, and a question of 是 and 否 alone, are left alone.)
void CheckEscape(const StepSeen& step, std::vector<Finding>& found)
{
    // While F10 has given the keys to the caption buttons, Escape gives them back instead.
    if (!step.action || !step.action->IsKey(kKeyEscape) || step.captionKeys)
        return;
    // A menu open without a window of its own (the system's window menu opened by the keys) is what
    // lies in front.
    if (step.before->inMenu && !step.before->OfKindShown(kMenuClass)) {
        if (step.after->inMenu)
            found.push_back({kRuleEscapeClosesFront, "Escape does not close the open menu", Describe(*step.after)});
        return;
    }
    const WindowView* front = step.before->Front();
    if (!front)
        return;
    // The system's own dialogs (Wine's file dialog, whose name box may hold a list of its own) are the
    // system's to answer; one seen before its folder view is made is known by its look afterwards.
    const WindowView* frontAfter = step.after->Of(front->window);
    if (IsSystemDialog(*front) || (frontAfter && IsSystemDialog(*frontAfter)))
        return;
    // A message box that asks 是 or 否 and offers no 取消 (nor 确定) wants an answer: the system's boxes
    // leave such a question to its buttons, and Escape does nothing there.
    if (front->kind == kDialogClass && !GetDlgItem(front->window, IDCANCEL) && !GetDlgItem(front->window, IDOK) &&
        (GetDlgItem(front->window, IDYES) || GetDlgItem(front->window, IDNO)))
        return;
    const bool frontCloses = front->window != step.main;
    if (frontCloses && IsWindow(front->window) && IsWindowVisible(front->window)) {
        found.push_back({kRuleEscapeClosesFront, "Escape does not close " + WindowNamed(*front),
                         "still shown:\n" + Describe(*step.after)});
        return;
    }
    for (const WindowView& window : step.before->windows) {
        if (window.window == front->window || GetWindow(window.window, GW_OWNER) == front->window ||
            (IsMenuOrDropList(window) && !IsMenuOrDropList(*front)))
            continue;
        if (!IsWindow(window.window) || (!IsWindowVisible(window.window) && window.window != step.main)) {
            found.push_back({kRuleEscapeClosesFront,
                             "Escape closed " + WindowNamed(window) + ", which was not in front",
                             "in front was " + WindowNamed(*front)});
            return;
        }
    }
}

// One window is active, the program's, in front of the system; a control in it has the keyboard focus
// (or the window itself, while F10 has given the keys to its caption buttons), and a text box with the
// focus shows the caret.
void CheckActiveAndFocus(const ProgramView& view, bool captionKeys, std::vector<Finding>& found)
{
    if (view.windows.empty() || view.inMenu)
        return;
    const WindowView* active = view.Of(view.active);
    if (!active) {
        found.push_back({kRuleOneActiveWindow, "no shown window of the program is active", Describe(view)});
        return;
    }
    if (IsSystemDialog(*active))
        return;
    if (view.foreground != view.active) {
        found.push_back({kRuleOneActiveWindow, "the active window " + WindowNamed(*active) + " is not in front",
                         Describe(view)});
        return;
    }
    const ControlView* focus = active->Of(view.focus);
    if (!focus && !(captionKeys && view.focus == active->window)) {
        found.push_back({kRuleFocusInActiveWindow,
                         "no control of " + WindowNamed(*active) + " has the keyboard focus",
                         view.focus ? "the focus is on " + WindowClass(view.focus) + " \"" + WindowText(view.focus) + "\""
                                    : "nothing has the focus"});
        return;
    }
    if (focus && IsTextBox(focus->kind) && view.caret != view.focus)
        found.push_back({kRuleFocusInActiveWindow,
                         Named(*focus) + " of " + WindowNamed(*active) + " has the focus and shows no caret", ""});
}

// The part of a shot inside the area (which lies inside the shot), row by row.
std::vector<COLORREF> PartOfShot(const ScreenShot& shot, const RECT& area)
{
    std::vector<COLORREF> part;
    const LONG width = shot.place.right - shot.place.left;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            part.push_back(shot.pixels[static_cast<size_t>((y - shot.place.top) * width + (x - shot.place.left))]);
    return part;
}

// A control that a key gives the keyboard focus shows that it has it (a dotted frame, a highlight): its
// pixels change. Text boxes show the caret instead (CheckActiveAndFocus).
void CheckFocusShown(const StepSeen& step, std::vector<Finding>& found)
{
    const ProgramView& view = *step.after;
    if (!step.action || step.action->verb != Verb::Key || !step.frontBefore || !view.focus || view.focus == step.before->focus)
        return;
    const WindowView* front = view.Front();
    const WindowView* frontBefore = step.before->Front();
    if (!front || !frontBefore || front->window != frontBefore->window || front->window != view.active ||
        IsSystemDialog(*front))
        return;
    const ControlView* focus = front->Of(view.focus);
    const ControlView* was = frontBefore->Of(view.focus);
    if (!focus || !was || IsTextBox(focus->kind) || !EqualRect(&focus->place, &was->place))
        return;
    // What shows of the control, on the screen and inside the shot.
    RECT area = {};
    for (const auto& [control, part] : ShownParts(*front))
        if (control == focus->window)
            area = part;
    if (!IntersectRect(&area, &area, &step.frontBefore->place) || area.right - area.left < 2 || area.bottom - area.top < 2)
        return;
    if (PartOfShot(*step.frontBefore, area) != ScreenPixels(area))
        return;
    found.push_back({kRuleFocusShown, Named(*focus) + " of " + WindowNamed(*front) + " takes the keyboard focus and does not show it",
                     "after " + step.action->Line() + " its pixels at " + RectText(area) + " are those it showed before"});
}

// The skin's text stands out from its ground, in the window in front: the text's colour, as the program
// tells it (skin/core/text_ink_question.h, asked of the main window, which tells of every control),
// against the ground the screen shows in its place. Text in its ground's colour is invisible text. A
// program that does not answer breaks the rule: it cannot be checked.
void CheckTextContrast(const ProgramView& view, HWND main, std::vector<Finding>& found)
{
    const WindowView* front = view.Front();
    if (!front || IsMenuOrDropList(*front) || IsSystemDialog(*front) || front->window != view.active || !IsWindow(main))
        return;
    bool answered = true;
    const std::vector<InkedText> texts = InkedTexts(view, *front, main, answered);
    if (!answered) {
        found.push_back({kRuleTextContrast, "the program does not tell where it drew text",
                         "its main window did not answer " + std::string(kTextInkMessageName) + " about " +
                             WindowNamed(*front)});
        return;
    }
    for (const InkedText& text : texts) {
        const RECT& box = text.box;
        const TextContrast contrast = MeasureTextContrast(ScreenPixels(box), box.right - box.left, text.ink);
        if (contrast.textPixels == 0 || contrast.ratio >= kLeastContrast)
            continue;
        char numbers[128];
        std::snprintf(numbers, sizeof numbers, "ink %06lX on a ground of %06lX: contrast %.2f",
                      static_cast<unsigned long>(contrast.ink), static_cast<unsigned long>(contrast.ground), contrast.ratio);
        // One fault however little it stands out: invisible text is said in what was seen.
        found.push_back({kRuleTextContrast,
                         "text of a " + text.control->kind + " of " + WindowNamed(*front) + " does not stand out",
                         Named(*text.control) + " at " + RectText(box) + ": " +
                             (contrast.invisible ? "invisible, it has the colour of its ground; " : "") + numbers});
        return;
    }
}

// The navigation bar shows as chosen the item of the page shown, never one of another page, and none
// only on a page without an item (asked of the bar, skin/core/item_place_question.h). A main window
// that tells of no navigation bar, or a bar that does not tell its chosen item, breaks the rule: it
// cannot be checked.
void CheckNavigationHighlight(const ProgramView& view, HWND main, std::vector<Finding>& found)
{
    const WindowView* window = view.Of(main);
    if (!window)
        return;
    HWND bar = FindDrawing(*window, DrawnKind::NavigationBar);
    RECT checked;
    if (!bar || !DrawnItemRect(bar, kCheckedItemName, checked)) {
        found.push_back({kRuleNavigationHighlightsPage,
                         bar ? "the navigation bar does not tell which item it shows as chosen"
                             : "the main window tells of no navigation bar",
                         std::string("no answer to ") + kItemPlaceMessageName + " for \"" +
                             (bar ? kCheckedItemName : DrawnItemNames(DrawnKind::NavigationBar).front()) + "\""});
        return;
    }
    const std::vector<std::string>& captions = DrawnItemNames(DrawnKind::NavigationBar);
    const std::vector<RECT> places = DrawnItemRects(bar, captions);
    const int page = MainPage(view, main);
    const NavEntry* ofPage = NavEntryOfPage(page);
    if (IsRectEmpty(&checked)) {
        if (ofPage)
            found.push_back({kRuleNavigationHighlightsPage, "the navigation bar highlights no item while a page of its items shows",
                             std::string("page ") + std::to_string(page) + " shows, whose item is " + ofPage->caption});
        return;
    }
    for (size_t i = 0; i < captions.size(); ++i) {
        const NavEntry* entry = FindNavEntry(captions[i]);
        if (!EqualRect(&places[i], &checked) || !entry || entry->page < 0 || entry->page == page)
            continue;
        found.push_back({kRuleNavigationHighlightsPage, "the navigation bar highlights an item of a page not shown",
                         captions[i] + " is highlighted while page " + std::to_string(page) + " shows"});
        return;
    }
}

void CheckOnScreen(const ProgramView& view, std::vector<Finding>& found)
{
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    for (const WindowView& window : view.windows)
        if (!Inside(window.place, screen)) {
            found.push_back({kRuleWindowsOnScreen, WindowNamed(window) + " lies partly off the screen",
                             "at " + RectText(window.place)});
            return;
        }
}

// A window whose owner is disabled is that owner's modal window: it lies in front of it. A disabled
// window has a window of its own in front that takes the input.
void CheckModalInFront(const ProgramView& view, std::vector<Finding>& found)
{
    for (size_t i = 0; i < view.windows.size(); ++i) {
        const WindowView& window = view.windows[i];
        if (window.enabled || IsMenuOrDropList(window))
            continue;
        bool served = false;
        for (size_t j = 0; j < view.windows.size(); ++j) {
            const WindowView& other = view.windows[j];
            if (other.owner != window.window || !other.enabled)
                continue;
            served = true;
            if (j > i) {
                found.push_back({kRuleModalInFront, WindowNamed(other) + " lies behind its owner " + WindowNamed(window),
                                 Describe(view)});
                return;
            }
        }
        // A modal window without an owner (a message box of no window) counts when it is in front.
        if (!served && !(view.Front() && view.Front()->enabled && view.Front()->window != window.window)) {
            found.push_back({kRuleModalInFront, WindowNamed(window) + " is disabled and no window in front takes the input",
                             Describe(view)});
            return;
        }
    }
}

}  // namespace

namespace {
BOOL CALLBACK CountChild(HWND, LPARAM count)
{
    ++*reinterpret_cast<size_t*>(count);
    return TRUE;
}
}  // namespace

size_t CountWindows(DWORD processId)
{
    size_t count = 0;
    for (HWND window : ProcessTopLevelWindows(processId, false)) {
        ++count;
        EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

size_t CountGdiObjects(HANDLE process, HWND form)
{
    if (const DWORD counted = GetGuiResources(process, GR_GDIOBJECTS))
        return counted;
    DWORD_PTR answer = 0;
    if (!form || !SendMessageTimeoutA(form, GdiCountMessage(), 0, 0, SMTO_ABORTIFHUNG, 2000, &answer))
        return 0;
    return static_cast<size_t>(answer);
}

std::vector<Finding> CheckRules(const StepSeen& step)
{
    std::vector<Finding> found;
    const ProgramView& view = *step.after;
    CheckMainWindowShown(step, found);
    CheckEscape(step, found);
    CheckNavigationClick(step, found);
    CheckModalInFront(view, found);
    CheckActiveAndFocus(view, step.captionKeys, found);
    CheckFocusShown(step, found);
    CheckOnScreen(view, found);
    CheckControlsInView(view, found);
    CheckItemsInView(view, found);
    CheckSideListRows(step, found);
    CheckNavigationHighlight(view, step.main, found);
    CheckTextContrast(view, step.main, found);
    CheckReportOfRow(step, found);
    CheckResultNames(step, found);
    CheckOpenedWindowActive(step, found);
    CheckMessageBoxButtonsInLine(view, found);
    CheckChosenRadioShows(view, found);
    CheckMenuKeyChoice(step, found);
    CheckModalShown(view, found);
    return found;
}

}  // namespace journey
