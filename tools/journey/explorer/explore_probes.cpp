#include "tools/journey/explorer/explore_probes.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

#include "skin/core/caption_tips.h"
#include "skin/core/item_place_question.h"
#include "tools/journey/explorer/explore_items.h"
#include "tools/journey/explorer/explore_objects.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_reach.h"
#include "tools/journey/explorer/explore_results.h"
#include "tools/journey/explorer/explore_side_list.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr int kMostTabs = 60;        // more stops than any window has
constexpr int kMostListPresses = 16; // End, then Down a row at a time past all fifteen rows
constexpr int kScriptsFrom = 30;     // the step from which the scripts may begin: the walk's start is its own
constexpr int kSteerFrom = 80;       // a script not begun by then: the walk goes to its page itself

bool IsNavigationClick(const Action& action)
{
    return action.verb == Verb::Click && action.window == kMainCaption && action.target.aim == Aim::Item &&
           FindNavEntry(action.target.name) != nullptr;
}

std::optional<Action> ArrowProbe(const SideListState& list, ProbeMemory& memory)
{
    if (!list.list || list.below.empty() || !list.scrollBar || !memory.arrowsHeld.insert({list.list, list.firstRowTop}).second)
        return std::nullopt;
    return PointerStep(Verb::Hold, kMainCaption, StepTarget::Item(kScrollDownArrowName));
}

// The keys try the side list once a walk: Tab until the list has the focus, then End and Down.
std::optional<Action> KeysProbe(const ProgramView& view, const SideListState& list, ProbeMemory& memory,
                                std::vector<Finding>& concluded)
{
    if (memory.keysEnded || (!memory.keysBegun && (!list.list || list.below.empty())))
        return std::nullopt;
    if (!list.list) {  // the page changed meanwhile: try again when the list shows
        memory.keysBegun = false;
        memory.tabs = memory.presses = 0;
        return std::nullopt;
    }
    memory.keysBegun = true;
    const bool focusInList = view.focus && (view.focus == list.list || IsChild(list.list, view.focus));
    if (focusInList) {
        if (list.below.empty()) {
            memory.keysEnded = true;
            return std::nullopt;
        }
        if (memory.presses >= kMostListPresses) {
            memory.keysEnded = true;
            concluded.push_back({kRuleItemsReachable, "the keys do not bring the side list's last rows into view",
                                 "the row \"" + list.below.front().first + "\" stays out of view after End and " +
                                     std::to_string(memory.presses - 1) + " presses of Down"});
            return std::nullopt;
        }
        return KeyStep(memory.presses++ == 0 ? kKeyEnd : kKeyDown);
    }
    if (memory.tabs == 1)
        memory.firstFocus = view.focus;
    const bool roundTheWindow = memory.tabs > 1 && view.focus == memory.firstFocus;
    if (roundTheWindow || memory.tabs >= kMostTabs) {
        memory.keysEnded = true;
        concluded.push_back({kRuleItemsReachable, "the keys never reach the side list's rows out of its view",
                             "Tab went " + std::string(roundTheWindow ? "round the window" : "on") + " in " +
                                 std::to_string(memory.tabs) + " presses without the list taking the focus; the row \"" +
                                 list.below.front().first + "\" lies below its view"});
        return std::nullopt;
    }
    ++memory.tabs;
    return KeyStep(kKeyTab);
}

std::optional<Action> NavigationProbe(const ProgramView& view, HWND main, ProbeMemory& memory, SeededDraw& draw)
{
    const NavEntry* entry = FindNavEntry(memory.lastNavigationItem);
    const int page = MainPage(view, main);
    if (!entry || entry->page < 0 || page == memory.pageAfterNavigation || page == entry->page ||
        !GeneratorIdle(view, main) || memory.navigationProbed.count(entry->caption) || draw.Below(2) != 0)
        return std::nullopt;
    memory.navigationProbed.insert(entry->caption);
    return PointerStep(Verb::Click, kMainCaption, StepTarget::Item(entry->caption));
}

// The keys' way to a name's report (explore_probes.h).
std::optional<Action> ReportKeysProbe(const ProgramView& view, HWND main, ProbeMemory& memory)
{
    const WindowView* window = view.Of(main);
    HWND tabs = MainTabs(view, main);
    if (memory.reportSeen || !window || !tabs || memory.reportTabs >= kMostTabs || memory.reportEnters >= 2)
        return std::nullopt;
    const std::string page = PageShown(tabs);
    if (page == kFavouritesHeader || ResultListName(page).empty())
        return std::nullopt;
    const ControlView* list = nullptr;
    const ControlView* generate = nullptr;
    for (const ControlView& control : window->controls) {
        if (control.kind == WC_LISTVIEWA && ControlName(*window, control) == ResultListName(page))
            list = &control;
        if (control.kind == WC_BUTTONA && control.text == kGenerateText && control.enabled)
            generate = &control;
    }
    if (!list)
        return std::nullopt;
    const ControlView* target = ListViewRowCount(list->window) > 0 ? list : memory.generatePressed ? nullptr : generate;
    if (!target)
        return std::nullopt;
    if (view.focus != target->window) {
        ++memory.reportTabs;
        return KeyStep(kKeyTab);
    }
    memory.reportTabs = 0;
    if (target == generate) {
        memory.generatePressed = true;
        return KeyStep(kKeyEnter);
    }
    if (SelectedListRow(list->window) < 0)
        return KeyStep(kKeyDown);
    ++memory.reportEnters;
    return KeyStep(kKeyEnter);
}

// The keys' way to the calendar (explore_probes.h).
std::optional<Action> CalendarKeysProbe(const SideListState& list, const ProgramView& view, ProbeMemory& memory)
{
    if (memory.calendarSeen || !list.list || memory.calendarTabs >= kMostTabs || memory.calendarPresses >= 4)
        return std::nullopt;
    if (view.focus != list.list && !IsChild(list.list, view.focus)) {
        ++memory.calendarTabs;
        return KeyStep(kKeyTab);
    }
    memory.calendarTabs = 0;
    return KeyStep(memory.calendarPresses++ % 2 == 0 ? kKeyEnd : kKeyEnter);
}

// Return in a menu of the program's own that a key opened (explore_probes.h).
std::optional<Action> KeyMenuProbe(const ProgramView& view, ProbeMemory& memory)
{
    if (!memory.keyMenuFresh || !view.OfKindShown(kMenuClass) || !memory.keyMenusReturned.insert(memory.keyMenu).second)
        return std::nullopt;
    return KeyStep(kKeyEnter);
}

// The main window in front, taking input, on the page with this header.
const WindowView* MainOnPage(const ProgramView& view, HWND main, const std::string& page)
{
    const WindowView* window = view.Of(main);
    HWND tabs = MainTabs(view, main);
    return window && view.Front() == window && window->enabled && tabs && PageShown(tabs) == page ? window : nullptr;
}

Action Press(const char* text)
{
    return PointerStep(Verb::Click, kMainCaption, StepTarget::Text(text));
}

const ControlView* ControlNamed(const WindowView& window, const std::string& kind, const std::string& name)
{
    for (const ControlView& control : window.controls)
        if (control.kind == kind && ControlName(window, control) == name)
            return &control;
    return nullptr;
}

// The drop-down list of the name's length, known by its entries.
const ControlView* LengthCombo(const WindowView& window, int& twoChars)
{
    for (const ControlView& control : window.controls) {
        if (control.kind != WC_COMBOBOXA)
            continue;
        const std::vector<std::string> entries = ComboEntries(control.window);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == kTwoCharacters) {
                twoChars = static_cast<int>(i);
                return &control;
            }
    }
    return nullptr;
}

// On 组合模式, a list typed into the pool as parents write it, then 生成 (explore_probes.h).
std::optional<Action> ListedNamesProbe(const ProgramView& view, HWND main, ProbeMemory& memory)
{
    constexpr int kDone = 2;
    int& step = memory.listedNamesStep;
    if (step >= kDone)
        return std::nullopt;
    const WindowView* window = MainOnPage(view, main, kCombinationHeader);
    if (!window || !GeneratorIdle(view, main)) {
        step = step >= 0 ? kDone : step;  // a script left halfway is not taken up again
        return std::nullopt;
    }
    if (step < 0) {
        const ControlView* pool =
            ControlNamed(*window, WC_EDITA, "control \"" + std::string(kMainCaption) + "\" page " + kCombinationHeader + " Edit #0");
        if (!pool || !memory.cycling.empty() || memory.steps < kScriptsFrom)
            return std::nullopt;
        step = 1;
        return TypeStep(window->caption, ControlTarget(*window, *pool), kTypedListedNames);
    }
    step = kDone;
    memory.scriptsDone.insert(kListedNamesScript);
    return Press(kGenerateText);
}

// The first row in view of a result list whose name is the surname and one character, counted from the
// top row in view; -1 when none shows. (The list keeps the rows of earlier runs above those of the last;
// a compound surname and one character is the name whose split the surname box could change, its length
// alone telling one surname character and two given ones.)
int RowInViewOf(HWND list, const std::string& surname)
{
    const int top = std::max(0, TopVisibleRow(list));
    const int count = ListViewRowCount(list);
    RECT shown = {};
    GetClientRect(list, &shown);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&shown), 2);
    RECT row = {};
    for (int at = top; at < count && ListViewRowBounds(list, at, row) && row.bottom <= shown.bottom; ++at) {
        std::string name, score;
        if (ReadResultRow(ListViewRow(list, at), name, score) && name.size() == surname.size() + 2 &&
            name.compare(0, surname.size(), surname) == 0)
            return at - top;
    }
    return -1;
}

// On 宝宝取名, rows of a compound surname and two characters, the surname box changed during the run,
// and a row's report (explore_probes.h).
std::optional<Action> SurnameProbe(const ProgramView& view, HWND main, ProbeMemory& memory)
{
    constexpr int kDone = 7;
    int& step = memory.surnameStep;
    if (step >= kDone)
        return std::nullopt;
    const auto abandon = [&]() -> std::optional<Action> {
        step = step >= 0 ? kDone : step;
        return std::nullopt;
    };
    const WindowView* window = view.Of(main);
    HWND tabs = MainTabs(view, main);
    if (!window || !window->enabled || !tabs || PageShown(tabs) != kNamingHeader)
        return abandon();
    int twoChars = -1;
    const ControlView* length = LengthCombo(*window, twoChars);
    if (step == 1) {  // the length's entries dropped
        const WindowView* front = view.Front();
        if (!length || !front || front->kind != kDropListClass)
            return abandon();
        step = 2;
        const int top = static_cast<int>(SendMessageA(front->window, LB_GETTOPINDEX, 0, 0));
        return PointerStep(Verb::Click, kDropListWindow, StepTarget::Entry(twoChars - top));
    }
    if (view.Front() != window)
        return abandon();
    const ControlView* box = SurnameBox(*window);
    const ControlView* list = ControlNamed(*window, WC_LISTVIEWA, ResultListName(kNamingHeader));
    switch (step) {
    case -1:
        if (!length || !box || !list || !GeneratorIdle(view, main) || !memory.cycling.empty() ||
            memory.steps < kScriptsFrom)
            return std::nullopt;
        step = 1;
        return PointerStep(Verb::Click, window->caption, ControlTarget(*window, *length));
    case 2:
        if (!box || !GeneratorIdle(view, main))
            return abandon();
        step = 3;
        memory.compoundSurname = SurnameInBox(*window) == "欧阳" ? "司马" : "欧阳";
        return TypeStep(window->caption, ControlTarget(*window, *box),
                        memory.compoundSurname == "欧阳" ? kTypedOuyang : kTypedSima);
    case 3:
        step = 4;
        return Press(kGenerateText);
    case 4:  // while the run goes on
        if (!box)
            return abandon();
        step = 5;
        return TypeStep(window->caption, ControlTarget(*window, *box), kTypedWang);
    case 5:
        step = 6;
        return Press(kStopText);
    default: {
        step = kDone;
        const int row = list ? RowInViewOf(list->window, memory.compoundSurname) : -1;
        if (row < 0)
            return std::nullopt;
        memory.scriptsDone.insert(kSurnameScript);
        return PointerStep(Verb::DoubleClick, window->caption, StepTarget::Row(ControlTarget(*window, *list).n, row));
    }
    }
}

// A script the walk has not come to by chance: its page's tab, clicked while the main window is in
// front and idle (explore_probes.h). Which pages a walk visits depends on how the program answered each
// step, so a walk by chance alone begins a script in one run and misses it in the next.
std::optional<Action> SteerToScripts(const ProgramView& view, HWND main, const ProbeMemory& memory)
{
    if (memory.steps < kSteerFrom || !memory.cycling.empty())
        return std::nullopt;
    const WindowView* window = view.Of(main);
    HWND tabs = MainTabs(view, main);
    if (!window || view.Front() != window || !window->enabled || !tabs)
        return std::nullopt;
    // Pages without 生成 are left at once; one whose 生成 is held by another run is not.
    for (const ControlView& control : window->controls)
        if (control.kind == WC_BUTTONA && IsGenerateButtonText(control.text) && !control.enabled)
            return std::nullopt;
    const char* page = memory.listedNamesStep < 0 ? kCombinationHeader
                       : memory.surnameStep < 0    ? kNamingHeader
                                                   : nullptr;
    if (!page || PageShown(tabs) == page)
        return std::nullopt;
    const std::vector<std::string> clickable = ClickableTabHeaders(view, tabs);
    if (std::find(clickable.begin(), clickable.end(), page) != clickable.end())
        return PointerStep(Verb::Click, window->caption, StepTarget::Tab(page));
    return std::nullopt;
}

// A window that keeps the main window disabled, minimised by its caption button and restored by double
// clicks on the strips (explore_probes.h).
std::optional<Action> MinimiseProbe(const ProgramView& view, HWND main, ProbeMemory& memory)
{
    // A double click restores a strip at once (a single click only after the double-click time, and a
    // second click meanwhile would land on the window restored under it): one for the minimised window,
    // one for the main window when the program put itself away as a whole.
    constexpr int kMostRestoreClicks = 2;
    if (memory.minimiseEnded)
        return std::nullopt;
    if (memory.minimised.empty()) {
        const WindowView* front = view.Front();
        const WindowView* owner = view.Of(main);
        RECT button = {};
        if (!front || !owner || owner->enabled || front->owner != main || !front->enabled || front->kind == kDialogClass ||
            IsIconic(front->window) || !memory.cycling.empty() || !DrawnItemRect(front->window, kMinimizeTip, button) ||
            IsRectEmpty(&button) || !ClickReaches(view, front->window, CentreOf(button)))
            return std::nullopt;
        memory.minimised = front->caption;
        return PointerStep(Verb::Click, front->caption, StepTarget::Caption(kMinimizeTip));
    }
    const WindowView* strip = view.Find(memory.minimised);
    if (!strip || !IsIconic(strip->window))
        strip = view.Of(main);
    if (strip && IsIconic(strip->window) && memory.restoreClicks < kMostRestoreClicks) {
        ++memory.restoreClicks;
        return PointerStep(Verb::DoubleClick, strip->caption, StepTarget::Window());
    }
    memory.minimiseEnded = true;
    return std::nullopt;
}

// The windows a parent opens besides the main window and the message boxes.
const std::vector<std::string>& CycledWindows()
{
    static const std::vector<std::string> captions = {kReportCaption,   kScoringCaption,      kBirthChartCaption,
                                                      kCalendarCaption, kSkinSettingsCaption, kAboutCaption};
    return captions;
}

// Closes the window being cycled when it is in front, else opens it again by the steps that opened it;
// a window that does not close by Escape, or that the steps do not open again, is left.
std::optional<Action> CycleProbe(const ProgramView& view, ProbeMemory& memory)
{
    if (memory.cycling.empty())
        return std::nullopt;
    const WindowView* window = view.Find(memory.cycling);
    const WindowView* front = view.Front();
    const auto leave = [&]() {
        memory.cycled.insert(memory.cycling);
        memory.cycling.clear();
        return std::nullopt;
    };
    if (window) {
        memory.openingStep = 0;
        if (front != window || memory.escaped)
            return leave();
        memory.escaped = true;
        return KeyStep(kKeyEscape);
    }
    memory.escaped = false;
    if (memory.closings >= kClosingsCounted || memory.openingStep >= memory.opening.size())
        return leave();
    return memory.opening[memory.openingStep++];
}

}  // namespace

std::optional<Action> ProbeFor(const ProgramView& view, HWND main, WalkMode mode, ProbeMemory& memory,
                               SeededDraw& draw, std::vector<Finding>& concluded)
{
    if (std::optional<Action> probe = KeyMenuProbe(view, memory))
        return probe;
    if (mode == WalkMode::Mouse) {
        for (auto script : {MinimiseProbe, ListedNamesProbe, SurnameProbe})
            if (std::optional<Action> probe = script(view, main, memory))
                return probe;
        if (std::optional<Action> steer = SteerToScripts(view, main, memory))
            return steer;
    }
    if (std::optional<Action> probe = CycleProbe(view, memory))
        return probe;
    const WindowView* front = view.Front();
    if (!front || front->window != main || !front->enabled) {
        if (memory.keysBegun && !memory.keysEnded) {  // a window came up: the keys try again later
            memory.keysBegun = false;
            memory.tabs = memory.presses = 0;
        }
        return std::nullopt;
    }
    const SideListState list = ReadSideList(view, main);
    if (std::optional<Action> probe = KeysProbe(view, list, memory, concluded))
        return probe;
    if (mode == WalkMode::Keys) {
        if (std::optional<Action> probe = CalendarKeysProbe(list, view, memory))
            return probe;
        return ReportKeysProbe(view, main, memory);
    }
    if (std::optional<Action> probe = ArrowProbe(list, memory))
        return probe;
    return NavigationProbe(view, main, memory, draw);
}

void NoteStepForProbes(ProbeMemory& memory, const Action& action, const ProgramView& before, const ProgramView& after,
                       HWND main, const std::string& menuOpened)
{
    // A menu of the program's own (one the explorer knows) that a key opened, with entries that act: a
    // list's menu acts on the selected row, and does nothing without one.
    memory.keyMenuFresh = false;
    if (!after.OfKindShown(kMenuClass)) {
        memory.keyMenu.clear();
    } else if (!menuOpened.empty() && action.verb == Verb::Key && MenuEntryCount(menuOpened) > 0) {
        const WindowView* front = before.Front();
        const ControlView* opener = front ? front->Of(before.focus) : nullptr;
        if (!opener || opener->kind != WC_LISTVIEWA || SelectedListRow(opener->window) >= 0) {
            memory.keyMenu = menuOpened;
            memory.keyMenuFresh = true;
        }
    }
    // The steps that first opened each window (an entry of a menu opens it only after the step that
    // opened the menu); once the walk has closed the window itself, it opens and closes it again.
    for (const std::string& caption : CycledWindows()) {
        if (memory.cycled.count(caption) || memory.openings.count(caption) || before.Find(caption) || !after.Find(caption))
            continue;
        std::vector<Action>& opening = memory.openings[caption];
        if (action.AimsAtWindow() && action.window == kMenuWindow && memory.lastStep)
            opening.push_back(*memory.lastStep);
        opening.push_back(action);
    }
    memory.justClosed = false;
    if (memory.cycling.empty()) {
        for (const auto& [caption, opening] : memory.openings)
            if (!memory.cycled.count(caption) && before.Find(caption) && !after.Find(caption)) {
                memory.cycling = caption;
                memory.opening = opening;
                memory.openingStep = 0;
                memory.closings = 0;
                break;
            }
    }
    if (!memory.cycling.empty() && before.Find(memory.cycling) && !after.Find(memory.cycling)) {
        memory.justClosed = true;
        ++memory.closings;
    }
    memory.lastStep = action;
    ++memory.steps;
    memory.reportSeen = memory.reportSeen || after.Find(kReportCaption);
    memory.calendarSeen = memory.calendarSeen || after.Find(kCalendarCaption);
    if (IsNavigationClick(action)) {
        memory.lastNavigationItem = action.target.name;
        memory.pageAfterNavigation = MainPage(after, main);
    }
}

}  // namespace journey
