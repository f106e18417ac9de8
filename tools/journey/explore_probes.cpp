/*
 * Chooses probes: steps the walk takes ahead of its seeded draw to test particular things. These
 * are reopening windows it has closed, reaching the side list's hidden rows by keys or by the
 * scroll arrow, clicking a navigation item again, and, in the keys walk, reaching the report and
 * the calendar. ProbeFor tries them in a fixed order and returns the first that wants a step, and
 * ProbeMemory carries each probe's flags and counters between steps. NoteStepForProbes must be
 * called after every step with the views before and after it, and a probe that gives up may add a
 * Finding to `concluded`.
 */
#include "tools/journey/explore_probes.h"

#include <climits>

#include "skin/core/item_place_question.h"
#include "tools/journey/explore_objects.h"
#include "tools/journey/explore_program.h"
#include "tools/journey/explore_reach.h"
#include "tools/journey/explore_side_list.h"
#include "tools/journey/remote_controls.h"

namespace journey {
namespace {

constexpr int kMostTabs = 60;        // more stops than any window has
constexpr int kMostListPresses = 16; // End, then Down a row at a time past all fifteen rows

// A click on an item of the main window whose item name is a navigation entry, laid out as
// NavigationProbe builds it: verb, window caption, aim, item.
bool IsNavigationClick(const Action& action)
{
    return action.Verb() == kVerbClick && action.Field(1) == kMainCaption && action.Field(2) == kAimItem &&
           FindNavEntry(action.Field(3)) != nullptr;
}

// An action with the key verb and one field naming the key, as KeysProbe and the report and
// calendar probes send it.
Action Key(const char* name)
{
    return Action{{kVerbKey, name}};
}

std::optional<Action> ArrowProbe(const SideListState& list, ProbeMemory& memory)
{
    // The arrow needs a list with rows below its view and a scroll bar. The set is keyed on the
    // list and its first row's top, so once the list has scrolled the arrow may be held again
    // while rows remain below.
    if (!list.list || list.below.empty() || !list.scrollBar || !memory.arrowsHeld.insert({list.list, list.firstRowTop}).second)
        return std::nullopt;
    return Action{{kVerbHold, kMainCaption, kAimItem, kScrollDownArrowName}};
}

// The keys try the side list once a walk: Tab until the list has the focus, then End and Down.
std::optional<Action> KeysProbe(const ProgramView& view, const SideListState& list, ProbeMemory& memory,
                                std::vector<Finding>& concluded)
{
    // Before starting, a list with rows below is needed. Once begun it keeps going even after
    // every row is in view, so that it ends in the focus branch below.
    if (memory.keysEnded || (!memory.keysBegun && (!list.list || list.below.empty())))
        return std::nullopt;
    if (!list.list) {  // the page changed meanwhile: try again when the list shows
        memory.keysBegun = false;
        memory.tabs = memory.presses = 0;
        return std::nullopt;
    }
    memory.keysBegun = true;
    // The focus counts as in the list when it is on the list itself or on one of its children.
    const bool focusInList = view.focus && (view.focus == list.list || IsChild(list.list, view.focus));
    if (focusInList) {
        // Every row is in view: the keys reached them, so the probe ends with no finding.
        if (list.below.empty()) {
            memory.keysEnded = true;
            return std::nullopt;
        }
        // The first press is End, so the message counts Down as presses minus one: at 16 presses,
        // End and 15 Downs have gone.
        if (memory.presses >= kMostListPresses) {
            memory.keysEnded = true;
            concluded.push_back({"items-reachable", "the keys do not bring the side list's last rows into view",
                                 "the row \"" + list.below.front().first + "\" stays out of view after End and " +
                                     std::to_string(memory.presses - 1) + " presses of Down"});
            return std::nullopt;
        }
        return Key(memory.presses++ == 0 ? "End" : "Down");
    }
    // The focus seen after the first Tab is the mark. Meeting it again after more Tabs means Tab
    // went round the window without the list taking the focus.
    if (memory.tabs == 1)
        memory.firstFocus = view.focus;
    const bool roundTheWindow = memory.tabs > 1 && view.focus == memory.firstFocus;
    // kMostTabs ends a Tab order that neither reaches the list nor comes back to the first focus.
    if (roundTheWindow || memory.tabs >= kMostTabs) {
        memory.keysEnded = true;
        concluded.push_back({"items-reachable", "the keys never reach the side list's rows out of its view",
                             "Tab went " + std::string(roundTheWindow ? "round the window" : "on") + " in " +
                                 std::to_string(memory.tabs) + " presses without the list taking the focus; the row \"" +
                                 list.below.front().first + "\" lies below its view"});
        return std::nullopt;
    }
    ++memory.tabs;
    return Key("Tab");
}

std::optional<Action> NavigationProbe(const ProgramView& view, HWND main, ProbeMemory& memory, SeededDraw& draw)
{
    const NavEntry* entry = FindNavEntry(memory.lastNavigationItem);
    const int page = MainPage(view, main);
    // A repeat needs a last navigation click on an entry with a page (never -1). The page must
    // differ both from the page that click showed and from the item's own page, the generator must
    // be idle, and the caption must not have been repeated before. Below(2) is the last test, so
    // the draw advances only when everything else passes.
    if (!entry || entry->page < 0 || page == memory.pageAfterNavigation || page == entry->page ||
        !GeneratorIdle(view, main) || memory.navigationProbed.count(entry->caption) || draw.Below(2) != 0)
        return std::nullopt;
    memory.navigationProbed.insert(entry->caption);
    return Action{{kVerbClick, kMainCaption, kAimItem, entry->caption}};
}

// The keys' way to a name's report (explore_probes.h).
std::optional<Action> ReportKeysProbe(const ProgramView& view, HWND main, ProbeMemory& memory)
{
    const WindowView* window = view.Of(main);
    HWND tabs = MainTabs(view, main);
    // Gives up once the report has shown, after kMostTabs Tabs without reaching the target, or
    // after two Enters on a row.
    if (memory.reportSeen || !window || !tabs || memory.reportTabs >= kMostTabs || memory.reportEnters >= 2)
        return std::nullopt;
    const std::string page = PageShown(tabs);
    // The page 自选列表 and any page without a result list are left alone.
    if (page == "自选列表" || ResultListName(page).empty())
        return std::nullopt;
    const ControlView* list = nullptr;
    const ControlView* generate = nullptr;
    for (const ControlView& control : window->controls) {
        if (control.kind == "SysListView32" && ControlName(*window, control) == ResultListName(page))
            list = &control;
        if (control.kind == "Button" && control.text == "生成" && control.enabled)
            generate = &control;
    }
    if (!list)
        return std::nullopt;
    // The target is the result list when it has rows, else the enabled 生成 button the first time.
    // Once 生成 has been pressed and the list is still empty, there is no target and no step.
    const ControlView* target = ListViewRowCount(list->window) > 0 ? list : memory.generatePressed ? nullptr : generate;
    if (!target)
        return std::nullopt;
    // Tab until the target has the focus. The counter is reset when it does, so kMostTabs bounds
    // each approach on its own.
    if (view.focus != target->window) {
        ++memory.reportTabs;
        return Key("Tab");
    }
    memory.reportTabs = 0;
    if (target == generate) {
        memory.generatePressed = true;
        return Key("Enter");
    }
    // With no row chosen, Down chooses one before Enter.
    if (SelectedListRow(list->window) < 0)
        return Key("Down");
    ++memory.reportEnters;
    return Key("Enter");
}

// The keys' way to the calendar (explore_probes.h).
std::optional<Action> CalendarKeysProbe(const SideListState& list, const ProgramView& view, ProbeMemory& memory)
{
    // Stops once the calendar has shown, after four presses, or after kMostTabs Tabs without
    // reaching the list.
    if (memory.calendarSeen || !list.list || memory.calendarTabs >= kMostTabs || memory.calendarPresses >= 4)
        return std::nullopt;
    if (view.focus != list.list && !IsChild(list.list, view.focus)) {
        ++memory.calendarTabs;
        return Key("Tab");
    }
    memory.calendarTabs = 0;
    // Presses 0 and 2 are End, presses 1 and 3 are Enter.
    return Key(memory.calendarPresses++ % 2 == 0 ? "End" : "Enter");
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
    // No window is being cycled: no step.
    if (memory.cycling.empty())
        return std::nullopt;
    const WindowView* window = view.Find(memory.cycling);
    const WindowView* front = view.Front();
    // Leaving marks the caption cycled for good, so NoteStepForProbes neither records its opening
    // again nor starts another cycle of it.
    const auto leave = [&]() {
        memory.cycled.insert(memory.cycling);
        memory.cycling.clear();
        return std::nullopt;
    };
    // While the window shows, it gets one Escape when it is in front. Still being there after that
    // Escape, or not being in front, leaves it. openingStep is reset, so a reopening replays from
    // the first step.
    if (window) {
        memory.openingStep = 0;
        if (front != window || memory.escaped)
            return leave();
        memory.escaped = true;
        return Action{{kVerbKey, "Escape"}};
    }
    // The window is gone. The recorded steps are replayed one per call until kClosingsCounted
    // closings are seen or the steps run out without it showing. escaped is cleared so a reopened
    // window gets its Escape.
    memory.escaped = false;
    if (memory.closings >= kClosingsCounted || memory.openingStep >= memory.opening.size())
        return leave();
    return memory.opening[memory.openingStep++];
}

}  // namespace

std::optional<Action> ProbeFor(const ProgramView& view, HWND main, WalkMode mode, ProbeMemory& memory,
                               SeededDraw& draw, std::vector<Finding>& concluded)
{
    // A cycle goes first, even when another window is in front, since its own steps must close and
    // reopen windows.
    if (std::optional<Action> probe = CycleProbe(view, memory))
        return probe;
    const WindowView* front = view.Front();
    // The other probes act only on the main window when it is in front and enabled.
    if (!front || front->window != main || !front->enabled) {
        // The keys probe starts its Tabs over once the main window is back. A probe that already
        // ended stays ended.
        if (memory.keysBegun && !memory.keysEnded) {  // a window came up: the keys try again later
            memory.keysBegun = false;
            memory.tabs = memory.presses = 0;
        }
        return std::nullopt;
    }
    const SideListState list = ReadSideList(view, main);
    // The side-list keys probe runs in both walks, before the walk's own probes.
    if (std::optional<Action> probe = KeysProbe(view, list, memory, concluded))
        return probe;
    // The keys walk tries the calendar before the report and never holds the arrow or repeats
    // navigation clicks.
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
                       HWND main)
{
    // The steps that first opened each window (an entry of a menu opens it only after the step that
    // opened the menu); once the walk has closed the window itself, it opens and closes it again.
    for (const std::string& caption : CycledWindows()) {
        // Only the first opening of each caption is kept: a step is skipped when the caption is
        // already cycled or recorded, or when it did not bring the window up.
        if (memory.cycled.count(caption) || memory.openings.count(caption) || before.Find(caption) || !after.Find(caption))
            continue;
        std::vector<Action>& opening = memory.openings[caption];
        if (action.Field(1) == kMenuWindow && memory.lastStep)
            opening.push_back(*memory.lastStep);
        opening.push_back(action);
    }
    memory.justClosed = false;
    // One cycle at a time. The first caption in the map's order that this step closed, and that is
    // not yet cycled, starts one with its recorded opening.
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
    // The step that starts a cycle also counts here, so the cycle begins with closings at 1.
    if (!memory.cycling.empty() && before.Find(memory.cycling) && !after.Find(memory.cycling)) {
        memory.justClosed = true;
        ++memory.closings;
    }
    // Kept for the menu case above: the next step into a menu records this one before it.
    memory.lastStep = action;
    memory.reportSeen = memory.reportSeen || after.Find(kReportCaption);
    memory.calendarSeen = memory.calendarSeen || after.Find(kCalendarCaption);
    // pageAfterNavigation is the page NavigationProbe compares with before it repeats the click.
    if (IsNavigationClick(action)) {
        memory.lastNavigationItem = action.Field(3);
        memory.pageAfterNavigation = MainPage(after, main);
    }
}

}  // namespace journey
