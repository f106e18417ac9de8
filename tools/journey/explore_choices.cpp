#include "tools/journey/explore_choices.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "skin/core/item_place_question.h"
#include "tools/journey/explore_items.h"
#include "tools/journey/explore_program.h"
#include "tools/journey/explore_rules.h"
#include "tools/journey/remote_controls.h"
#include "tools/journey/text_box.h"

namespace journey {
namespace {

// How much each kind of step weighs against the others.
constexpr int kNavigationWeight = 10;
constexpr int kTabWeight = 6;
constexpr int kSideRowWeight = 3;
constexpr int kArrowWeight = 8;
constexpr int kControlWeight = 3;
constexpr int kLabelWeight = 1;
constexpr int kRowWeight = 2;
constexpr int kTypeWeight = 4;
constexpr int kKeyWeight = 2;
constexpr int kEscapeWeight = 3;
constexpr int kCloseMainWeight = 1;
constexpr int kRowsTried = 6;
constexpr int kMenuEntries = 6;
// How often a step to a page or window with something not reached yet weighs more when it reaches
// nothing new there: a step the explorer takes for one that leads there may not (a list without a menu,
// an entry that needs a selected row); another step towards it, at another place, still may.
constexpr int kDestinationTries = 2;
// A step to a page or window from which something not reached yet lies in reach reaches nothing new by
// itself: it weighs more for this many such steps at its place.
constexpr int kAheadTries = 6;
// How much more a step to something not reached yet weighs, and a step from which something not reached
// yet lies in reach; each thing not reached yet that lies beyond where the step leads adds to it.
constexpr int kUnreachedWeight = 24;
constexpr int kAheadWeight = 8;
// The keys walk's steps lead somewhere only at the right control: once there, the step weighs more.
constexpr int kKeysUnreachedWeight = 96;

const char* const kMouseKeys[] = {"Tab", "Shift+Tab", "Enter", "Space", "Escape", "Ctrl+Tab", "Ctrl+PageDown",
                                  "Shift+F10", "Down", "Up"};

bool IsMenuWindow(const WindowView& window)
{
    return window.kind == "#32768" || window.kind == "ComboLBox";
}

Action Make(std::vector<std::string> fields)
{
    return Action{std::move(fields)};
}

// The item shows and a click on its middle reaches the control that draws it.
bool ItemReachable(const ProgramView& view, HWND control, const RECT& place)
{
    RECT client, shown;
    if (IsRectEmpty(&place))
        return false;
    GetClientRect(control, &client);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return IntersectRect(&shown, &place, &client) && ClickReaches(view, control, CentreOf(shown));
}

int ButtonType(const ControlView& control)
{
    return static_cast<int>(control.style & BS_TYPEMASK);
}

bool ReadOnly(const ControlView& control)
{
    return (control.style & ES_READONLY) != 0;
}

bool IsGridCell(const ControlView& control)
{
    return control.kind == "Static" && control.text.empty() && (control.style & SS_NOTIFY);
}

// Kinds whose text is what a person typed or chose, not a name of the control.
bool TextChanges(const std::string& kind)
{
    return IsTextBox(kind) || kind == "ComboBox" || kind == "SysListView32" || kind == "SysDateTimePick32";
}

// The n among the shown controls of its kind, as a step names it.
int IndexInKind(const WindowView& window, const ControlView& control)
{
    int n = 0;
    for (const ControlView& c : window.controls) {
        if (&c == &control)
            return n;
        if (c.kind == control.kind)
            ++n;
    }
    return n;
}

void Add(std::vector<Choice>& choices, std::vector<std::string> fields, int weight)
{
    choices.push_back({Make(std::move(fields)), weight});
}

// Whether the key may be pressed: never Enter or Space on a control a walk must not press, nor Alt+F4
// on the main window (which ends the program: the mouse walk closes it now and then by its button).
bool KeyAllowed(const std::string& key, const ProgramView& view, const WindowView& front, HWND main)
{
    if (key == "Alt+F4")
        return front.window != main;
    // The menu keys open the menu of the focused list or box; on a window without a focused control
    // they would open the system's window menu, which is the system's, not the program's.
    if (key == "Shift+F10" || key == "Apps") {
        const ControlView* focus = front.Of(view.focus);
        return focus && (focus->kind == "SysListView32" || IsTextBox(focus->kind));
    }
    if (key == "Enter" || key == "Space") {
        const ControlView* focus = front.Of(view.focus);
        return !focus || !IsForbidden(focus->kind, focus->text);
    }
    return true;
}

// The keys alone: every key, Tab and Shift+Tab weighing more, so that the walk moves on from a
// control once it has tried the keys there (a step new at a focus weighs more, Draw).
void AddKeys(std::vector<Choice>& choices, const ProgramView& view, const WindowView& front, HWND main, int weight,
             const WalkMemory& memory)
{
    for (const KeyChord& chord : KeyChords()) {
        const std::string name = chord.name;
        const bool pressesCaptionButton = memory.inCaption && (name == "Enter" || name == "Space");
        if (KeyAllowed(name, view, front, main) && !(pressesCaptionButton && front.window == main && memory.captionMoves != 0))
            Add(choices, {kVerbKey, name}, name == "Tab" || name == "Shift+Tab" ? 3 * weight : name == "Escape" ? weight + 1 : weight);
    }
}

// What the mouse can do with one control.
void AddControlChoices(std::vector<Choice>& choices, const ProgramView& view, const WindowView& window,
                       const ControlView& control, SeededDraw& draw)
{
    if (!control.enabled || IsForbidden(control.kind, control.text) ||
        KindOfDrawing(control.window) != DrawnKind::None || !ClickReaches(view, control.window, CentreOf(control.place)))
        return;
    std::vector<std::string> target = ControlTarget(window, control);
    auto with = [&](std::string verb, std::vector<std::string> tail) {
        std::vector<std::string> fields = {std::move(verb), window.caption};
        fields.insert(fields.end(), tail.begin(), tail.end());
        return fields;
    };
    const std::string& kind = control.kind;
    if (kind == "Button") {
        if (ButtonType(control) != BS_GROUPBOX)
            Add(choices, with(kVerbClick, target), kControlWeight);
    } else if (IsTextBox(kind)) {
        if (ReadOnly(control)) {
            Add(choices, with(kVerbClick, target), kLabelWeight);
            return;
        }
        // One input a box, drawn here so the box weighs as much as another control.
        std::vector<std::string> typed = target;
        typed.push_back(std::to_string(draw.Below(static_cast<int>(TypedInputs().size()))));
        Add(choices, with(kVerbType, typed), kTypeWeight);
    } else if (kind == "ComboBox") {
        Add(choices, with(kVerbClick, target), kControlWeight);
    } else if (kind == "SysListView32") {
        const std::string list = std::to_string(IndexInKind(window, control));
        const int rows = std::min(kRowsTried, ListViewRowCount(control.window));
        for (int row = 0; row < rows; ++row)
            for (const char* verb : {kVerbClick, kVerbRightClick, kVerbDoubleClick})
                Add(choices, with(verb, {kAimRow, list, std::to_string(row)}), kRowWeight);
        // The empty part of the list, below its rows.
        Add(choices, with(kVerbRightClick, {kAimPoint, kind, list, "4", "7"}), kControlWeight);
    } else if (kind == "SysTabControl32") {
        const std::vector<std::string>& headers = KnownTabHeaders(control.window);
        const std::vector<RECT> places = TabHeaderRects(control.window);
        for (size_t i = 0; i < headers.size() && i < places.size(); ++i) {
            // A header scrolled out of the strip is answered at the strip's left end (Wine): the
            // click must land where this header's own rectangle is and be the one found there.
            if (!headers[i].empty() && !IsRectEmpty(&places[i]) && ClickReaches(view, control.window, CentreOf(places[i])) &&
                std::count(headers.begin(), headers.end(), headers[i]) == 1 &&
                std::none_of(places.begin(), places.begin() + static_cast<long>(i),
                             [&](const RECT& r) { return EqualRect(&r, &places[i]); }))
                Add(choices, with(kVerbClick, {kAimTab, headers[i]}), kTabWeight);
        }
    } else if (kind == "Static") {
        if (control.style & SS_NOTIFY)
            Add(choices, with(kVerbClick, target), kLabelWeight);
    } else if (kind == "SysHeader32" || kind == "msctls_progress32" || kind == "ScrollBar") {
        return;
    } else {
        // Controls with places of their own inside: a slider, a calendar, a colour grid, a picture.
        const std::string n = std::to_string(IndexInKind(window, control));
        for (int x = 1; x < 8; x += 2)
            for (int y = 1; y < 8; y += 3)
                Add(choices, with(kVerbClick, {kAimPoint, kind, n, std::to_string(x), std::to_string(y)}), 1);
    }
}

// The items the program draws itself in a window: navigation items, side-list rows, tab strip items,
// scroll arrows and caption buttons.
void AddDrawnItems(std::vector<Choice>& choices, const ProgramView& view, const WindowView& window, HWND main)
{
    auto item = [&](const std::string& verb, const std::string& name, int weight) {
        Add(choices, {verb, window.caption, kAimItem, name}, weight);
    };
    for (const auto& [kind, weight] : {std::pair{DrawnKind::NavigationBar, kNavigationWeight},
                                       std::pair{DrawnKind::SideList, kSideRowWeight},
                                       std::pair{DrawnKind::TabStrip, kTabWeight}}) {
        HWND control = FindDrawing(window, kind);
        if (!control)
            continue;
        const std::vector<std::string>& names = DrawnItemNames(kind);
        const std::vector<RECT> places = DrawnItemRects(control, names);
        for (size_t i = 0; i < names.size(); ++i)
            if (ItemReachable(view, control, places[i]))
                item(kVerbClick, names[i], weight);
        if (kind == DrawnKind::SideList) {
            const std::vector<std::string> arrows = {kScrollUpArrowName, kScrollDownArrowName};
            const std::vector<RECT> arrowPlaces = DrawnItemRects(control, arrows);
            for (size_t i = 0; i < arrows.size(); ++i)
                if (ItemReachable(view, control, arrowPlaces[i]))
                    item(kVerbHold, arrows[i], kArrowWeight);
        }
    }
    const std::vector<std::string> tips = {"关闭", "最大化", "还原", "换皮肤"};
    const std::vector<RECT> places = DrawnItemRects(window.window, tips);
    for (size_t i = 0; i < tips.size(); ++i) {
        if (IsRectEmpty(&places[i]) || !ClickReaches(view, window.window, CentreOf(places[i])))
            continue;
        const bool closesProgram = window.window == main && tips[i] == "关闭";
        Add(choices, {kVerbClick, window.caption, kAimCaption, tips[i]}, closesProgram ? kCloseMainWeight : kControlWeight);
    }
}

void AddMenuChoices(std::vector<Choice>& choices, const WindowView& front, WalkMode mode, int knownEntries)
{
    const std::string name = front.kind == "#32768" ? kMenuWindow : kDropListWindow;
    if (mode == WalkMode::Mouse) {
        int entries = 0;
        if (front.kind == "ComboLBox")
            entries = static_cast<int>(SendMessageA(front.window, LB_GETCOUNT, 0, 0));
        else if (HMENU menu = reinterpret_cast<HMENU>(SendMessageA(front.window, MN_GETHMENU, 0, 0)); GetMenuItemCount(menu) > 0)
            entries = GetMenuItemCount(menu);
        std::string ignored;
        const int shown = front.kind == "ComboLBox" ? entries : std::min(entries > 0 ? entries : knownEntries, kMenuEntries);
        for (int n = 0; n < shown; ++n) {
            POINT at;
            HWND control = nullptr;
            // Entries the explorer counts itself are aimed at as equal bands of the menu (explore_actions.h).
            std::vector<std::string> step = {kVerbClick, name, kAimEntry, std::to_string(n)};
            if (entries <= 0)
                step.push_back(std::to_string(knownEntries));
            if (AimAt(front, Make(step), 2, at, control, ignored))
                Add(choices, step, kControlWeight * 2);
        }
    }
    for (const char* key : {"Up", "Down", "Enter", "Escape"})
        Add(choices, {kVerbKey, key}, key == std::string("Escape") ? kEscapeWeight : kKeyWeight);
}

}  // namespace

std::vector<std::string> ControlTarget(const WindowView& window, const ControlView& control)
{
    if (!control.text.empty() && !TextChanges(control.kind) && control.text.find('\t') == std::string::npos &&
        window.WithText(control.text) == &control)
        return {kAimText, control.text};
    return {kAimKind, control.kind, std::to_string(IndexInKind(window, control))};
}

uint64_t SeededDraw::Next()
{
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededDraw::Below(int bound)
{
    return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(bound));
}

std::vector<Choice> ChoicesIn(const ProgramView& view, HWND main, WalkMode mode, SeededDraw& draw,
                              const WalkMemory& memory)
{
    const int menuEntries = MenuEntryCount(memory.openMenu);
    std::vector<Choice> choices;
    const WindowView* front = view.Front();
    if (!front)
        return choices;
    if (front->kind == "#32768" || front->kind == "ComboLBox") {
        AddMenuChoices(choices, *front, mode, menuEntries);
        return choices;
    }
    // A menu loop without a menu that shows (the system's window menu): only Escape leaves it; its
    // entries (move, size, Wine's About) are the system's.
    if (view.inMenu) {
        Add(choices, {kVerbKey, "Escape"}, 1);
        return choices;
    }
    if (IsSystemDialog(*front)) {
        Add(choices, {kVerbKey, "Escape"}, 1);
        return choices;
    }
    if (mode == WalkMode::Keys) {
        AddKeys(choices, view, *front, main, kKeyWeight, memory);
        const ControlView* focus = front->Of(view.focus);
        if (focus && IsTextBox(focus->kind) && !ReadOnly(*focus))
            Add(choices, {kVerbPaste, std::to_string(draw.Below(static_cast<int>(TypedInputs().size())))}, kTypeWeight);
        return choices;
    }
    // The mouse acts in the window in front; a click elsewhere would only bring another window up.
    // Labels without text that take clicks come in grids (the colour cells of the skin settings): one
    // drawn cell a grid stands for all of them, as much as one other control.
    // (The grids in the order the window holds them, not by their handles, which differ from run to run.)
    std::vector<std::pair<HWND, std::vector<const ControlView*>>> grids;
    for (const ControlView& control : front->controls) {
        if (!IsGridCell(control)) {
            AddControlChoices(choices, view, *front, control, draw);
            continue;
        }
        auto grid = std::find_if(grids.begin(), grids.end(), [&](const auto& g) { return g.first == control.parent; });
        if (grid == grids.end())
            grid = grids.insert(grids.end(), {control.parent, {}});
        grid->second.push_back(&control);
    }
    for (const auto& [parent, cells] : grids)
        AddControlChoices(choices, view, *front, *cells[static_cast<size_t>(draw.Below(static_cast<int>(cells.size())))], draw);
    AddDrawnItems(choices, view, *front, main);
    for (const char* key : kMouseKeys)
        if (KeyAllowed(key, view, *front, main) && !(memory.inCaption && (key == std::string("Enter") || key == std::string("Space"))))
            Add(choices, {kVerbKey, key}, key == std::string("Escape") ? kEscapeWeight : 1);
    return choices;
}

std::string PlaceOf(const ProgramView& view, HWND main, const Action& action)
{
    const WindowView* front = view.Front();
    std::string place = front ? front->caption : std::string();
    if (front && !IsMenuWindow(*front))
        for (const ControlView& control : front->controls)
            if (control.kind == "SysTabControl32")
                place += "|" + PageShown(control.window);
    place += "|";
    const bool typed = action.Verb() == kVerbType || action.Verb() == kVerbPaste;
    const size_t from = action.Verb() == kVerbKey || action.Verb() == kVerbPaste ? 0 : 2;
    if (from == 0 && front && !IsMenuWindow(*front)) {
        const ControlView* focus = front->Of(view.focus);
        place += (focus ? focus->kind + " " + std::to_string(IndexInKind(*front, *focus)) : std::string()) + "|";
    }
    place += action.Verb();
    for (size_t i = from == 0 ? 1 : from; i + (typed ? 1 : 0) < action.fields.size(); ++i)
        place += "\t" + action.fields[i];
    return place;
}

namespace {

// Where a navigation item leads: its window, or the page of the main tab control it shows.
std::string NavDestination(const ProgramView& view, HWND main, const NavEntry& entry)
{
    if (entry.opens)
        return WindowLine(entry.opens);
    HWND tabs = MainTabs(view, main);
    const std::vector<std::string>& headers = tabs ? KnownTabHeaders(tabs) : std::vector<std::string>();
    return entry.page >= 0 && entry.page < static_cast<int>(headers.size())
               ? PageLine(kMainCaption, headers[static_cast<size_t>(entry.page)])
               : std::string();
}

// Where a side-list row leads: its feature page, or the calendar.
std::string RowDestination(const std::string& row)
{
    return row == SideListRows().back() ? WindowLine(kCalendarCaption) : PageLine(kMainCaption, row);
}

// The item the key moves the keys to in a control of `count` items, -1 when not known.
int ItemAfterKey(const std::string& key, int item, int count)
{
    if (key == "Home")
        return 0;
    if (key == "End")
        return count - 1;
    if (item < 0)
        return -1;
    if (key == "Down" || key == "Right")
        return std::min(item + 1, count - 1);
    if (key == "Up" || key == "Left")
        return std::max(item - 1, 0);
    return item;
}

// Where a key leads, as far as the explorer knows: the page a tab control's arrows or Ctrl+Tab show,
// the menu of the help label or of a result list, the rows 生成 makes, the report Enter opens in a result
// list with a row selected (an arrow selecting one on the way), the entry of a menu, the skin settings of F10 and Enter, the item of the navigation bar or the
// side list the keys stand on.
std::string KeyDestination(const ProgramView& view, HWND main, const std::string& key, const WalkMemory& memory)
{
    const WindowView* front = view.Front();
    if (!front)
        return {};
    if (front->kind == "#32768") {
        if (key == "Enter" && memory.menuHighlight >= 0)
            return MenuEntryLeadsTo(memory.openMenu, memory.menuHighlight);
        return key == "Down" ? MenuEntryLeadsTo(memory.openMenu, memory.menuHighlight + 1) : std::string();
    }
    if (front->window == main && ((key == "F10" && !memory.inCaption) ||
                                  (memory.inCaption && memory.captionMoves == 0 && (key == "Enter" || key == "Space"))))
        return WindowLine(kSkinSettingsCaption);
    const ControlView* focus = front->Of(view.focus);
    HWND mainTabs = MainTabs(view, main);
    const bool pageKey = key == "Ctrl+Tab" || key == "Ctrl+PageDown" || key == "Ctrl+Shift+Tab" || key == "Ctrl+PageUp";
    const bool arrowKey = key == "Right" || key == "Left" || key == "Home" || key == "End";
    HWND tabs = front->window == main && pageKey ? mainTabs
                : focus && focus->kind == "SysTabControl32" && arrowKey ? focus->window : nullptr;
    if (tabs) {
        const std::vector<std::string>& headers = KnownTabHeaders(tabs);
        const int count = static_cast<int>(headers.size());
        const int page = TabSelection(tabs);
        if (count == 0 || page < 0)
            return {};
        const int next = key == "Home" ? 0 : key == "End" ? count - 1
                         : key == "Right" || key == "Ctrl+Tab" || key == "Ctrl+PageDown" ? (page + 1) % count
                                                                                          : (page + count - 1) % count;
        return PageLine(front->caption, headers[static_cast<size_t>(next)]);
    }
    if (!focus)
        return {};
    const bool press = key == "Enter" || key == "Space";
    if (focus->text == kHelpLabel && (press || key == "Down"))
        return MenuLine(*front, *focus);
    const std::string page = mainTabs ? PageShown(mainTabs) : std::string();
    if (front->window == main && focus->kind == "Button" && focus->text == "生成" && press && page != "自选列表")
        return ResultListName(page).empty() ? std::string() : RowsLine(ResultListName(page));
    if (front->window == main && focus->kind == "SysListView32" && ControlName(*front, *focus) == ResultListName(page)) {
        // Enter opens the report of the selected row; an arrow selects one first, on the way to it.
        const bool rows = ListViewRowCount(focus->window) > 0;
        const bool selected = SelectedListRow(focus->window) >= 0;
        const bool arrow = key == "Down" || key == "Up" || key == "Home" || key == "End";
        if (rows && selected && key == "Enter")
            return WindowLine(kReportCaption);
        if (rows && !selected && arrow)
            return RowsLine(ControlName(*front, *focus));
        return key == "Shift+F10" || key == "Apps" ? MenuLine(*front, *focus) : std::string();
    }
    const DrawnKind drawn = KindOfDrawing(focus->window);
    if (drawn != DrawnKind::NavigationBar && drawn != DrawnKind::SideList)
        return {};
    const std::vector<std::string>& names = DrawnItemNames(drawn);
    const int at = memory.itemControl == focus->window ? memory.item : -1;
    const int item = press ? at : ItemAfterKey(key, at, static_cast<int>(names.size()));
    if (item < 0 || (!press && item == at))
        return {};
    const std::string& name = names[static_cast<size_t>(item)];
    if (drawn == DrawnKind::SideList)
        return RowDestination(name);
    const NavEntry* entry = FindNavEntry(name);
    return entry ? NavDestination(view, main, *entry) : std::string();
}

}  // namespace

std::string DestinationOf(const ProgramView& view, HWND main, const Action& action, const WalkMemory& memory)
{
    const std::string& verb = action.Verb();
    if (verb == kVerbKey)
        return KeyDestination(view, main, action.Field(1), memory);
    const WindowView* window = StepWindow(view, action.Field(1));
    if (verb == kVerbPaste || !window)
        return {};
    const std::string how = action.Field(2);
    if (window->kind == "#32768")
        return how == kAimEntry ? MenuEntryLeadsTo(memory.openMenu, std::atoi(action.Field(3).c_str())) : std::string();
    if (window->kind == "ComboLBox") {
        // The entry of a drop-down list of a few entries that would show chosen.
        const std::vector<std::string> entries =
            memory.openComboWindow ? ComboEntries(memory.openComboWindow) : std::vector<std::string>();
        const int entry = static_cast<int>(SendMessageA(window->window, LB_GETTOPINDEX, 0, 0)) + std::atoi(action.Field(3).c_str());
        return how == kAimEntry && entry >= 0 && entry < static_cast<int>(entries.size())
                   ? ValueLine(memory.openCombo, entries[static_cast<size_t>(entry)])
                   : std::string();
    }
    if (verb == kVerbClick && how == kAimItem) {
        const std::string& item = action.Field(3);
        if (const NavEntry* entry = window->window == main ? FindNavEntry(item) : nullptr)
            return NavDestination(view, main, *entry);
        const std::vector<std::string>& rows = SideListRows();
        if (std::find(rows.begin(), rows.end(), item) != rows.end())
            return RowDestination(item);
        const std::vector<std::string>& strip = DrawnItemNames(DrawnKind::TabStrip);
        if (std::find(strip.begin(), strip.end(), item) != strip.end() && FindDrawing(*window, DrawnKind::TabStrip))
            return PageLine(window->caption, item);
        return {};
    }
    if (verb == kVerbClick && how == kAimTab)
        return PageLine(window->caption, action.Field(3));
    if (verb == kVerbClick && how == kAimCaption && action.Field(3) == "换皮肤")
        return WindowLine(kSkinSettingsCaption);
    const ControlView* list = how == kAimRow ? window->OfKind("SysListView32", std::atoi(action.Field(3).c_str()))
                              : how == kAimPoint && action.Field(3) == "SysListView32"
                                  ? window->OfKind("SysListView32", std::atoi(action.Field(4).c_str()))
                                  : nullptr;
    if (list && verb == kVerbRightClick)
        return MenuLine(*window, *list);
    if (list && verb == kVerbDoubleClick && window->window == main &&
        ControlName(*window, *list) == ResultListName(PageShown(MainTabs(view, main))))
        return WindowLine(kReportCaption);
    if (verb == kVerbClick && how == kAimText && action.Field(3) == "生成" && window->window == main) {
        const std::string page = PageShown(MainTabs(view, main));
        return page == "自选列表" || ResultListName(page).empty() ? std::string() : RowsLine(ResultListName(page));
    }
    if (verb == kVerbClick && how == kAimText && action.Field(3) == kHelpLabel)
        if (const ControlView* label = window->WithText(kHelpLabel))
            return MenuLine(*window, *label);
    return {};
}

namespace {

// Whether a key at another control of the window in front than the one with the focus would lead to
// something not reached yet, while no key at the focused one does: then the keys move the focus on.
bool KeysLeadOnElsewhere(const ProgramView& view, HWND main, const WalkMemory& memory, const ReachLog& reach)
{
    static const char* const keys[] = {"Enter", "Space", "Down", "Right", "Left", "Home", "End", "Shift+F10"};
    const WindowView* front = view.Front();
    if (!front || IsMenuWindow(*front))
        return false;
    const auto leads = [&](const ProgramView& at) {
        for (const char* key : keys) {
            const std::string destination = KeyDestination(at, main, key, memory);
            if (!destination.empty() && !reach.Has(destination))
                return true;
        }
        return false;
    };
    if (leads(view))
        return false;
    ProgramView elsewhere = view;
    for (const ControlView& control : front->controls) {
        if (control.window == view.focus || !control.enabled)
            continue;
        elsewhere.focus = control.window;
        if (leads(elsewhere))
            return true;
    }
    return false;
}

// Whether the step opens a drop-down list of a few entries one of which has not shown chosen yet.
bool ComboLeadsOn(const ProgramView& view, const Action& action, const ReachLog& reach)
{
    const WindowView* window = action.Verb() == kVerbClick && action.Field(2) == kAimKind && action.Field(3) == "ComboBox"
                                   ? StepWindow(view, action.Field(1))
                                   : nullptr;
    const ControlView* combo = window ? window->OfKind("ComboBox", std::atoi(action.Field(4).c_str())) : nullptr;
    if (!combo)
        return false;
    const std::string name = ControlName(*window, *combo);
    for (const std::string& entry : ComboEntries(combo->window))
        if (!reach.Has(ValueLine(name, entry)))
            return true;
    return false;
}

// Whether the keys stand in the navigation bar or the side list at an item not known, while an item of it
// leads to something not reached yet: Home or End make the item known.
bool ItemsLeadOn(const ProgramView& view, HWND main, const WalkMemory& memory, const ReachLog& reach)
{
    const WindowView* front = view.Front();
    const ControlView* focus = front ? front->Of(view.focus) : nullptr;
    const DrawnKind drawn = focus ? KindOfDrawing(focus->window) : DrawnKind::None;
    if ((drawn != DrawnKind::NavigationBar && drawn != DrawnKind::SideList) ||
        (memory.itemControl == focus->window && memory.item >= 0))
        return false;
    for (const std::string& name : DrawnItemNames(drawn)) {
        const NavEntry* entry = drawn == DrawnKind::NavigationBar ? FindNavEntry(name) : nullptr;
        const std::string destination = drawn == DrawnKind::SideList ? RowDestination(name)
                                        : entry                      ? NavDestination(view, main, *entry)
                                                                     : std::string();
        if (!destination.empty() && !reach.Has(destination))
            return true;
    }
    return false;
}

}  // namespace

Action Draw(const std::vector<Choice>& choices, const ProgramView& view, HWND main, WalkMode mode,
            const WalkMemory& memory, const ReachLog& reach, SeededDraw& draw)
{
    std::vector<std::string> places;
    int least = INT_MAX;
    for (const Choice& choice : choices) {
        places.push_back(PlaceOf(view, main, choice.action));
        const auto taken = memory.places.find(places.back());
        least = std::min(least, taken == memory.places.end() ? 0 : taken->second);
    }
    const WindowView* front = view.Front();
    const bool stayedLong = front && front->window != main && !IsMenuWindow(*front) && memory.stepsAway >= 5;
    const bool tabAhead = mode == WalkMode::Keys && KeysLeadOnElsewhere(view, main, memory, reach);
    const bool endsAhead = mode == WalkMode::Keys && ItemsLeadOn(view, main, memory, reach);
    // What each step leads to: something not reached yet (and not tried in vain), and how much not
    // reached yet lies beyond where it leads.
    struct Lead {
        bool unreached = false;
        int beyondUnreached = 0;
        int tries = 0;
    };
    std::vector<Lead> leads;
    bool unreachedHere = false;
    for (size_t i = 0; i < choices.size(); ++i) {
        const Action& action = choices[i].action;
        const std::string destination = DestinationOf(view, main, action, memory);
        const auto tries = memory.destinationTries.find(places[i] + "|" + (destination.empty() ? "entries" : destination));
        Lead lead;
        lead.tries = tries != memory.destinationTries.end() ? tries->second : 0;
        // A short drop-down list with an entry not chosen yet weighs as a page not shown yet: its entry
        // changes what the other steps do (the name's length, which character).
        lead.unreached = ((!destination.empty() && !reach.Has(destination)) || ComboLeadsOn(view, action, reach)) &&
                         lead.tries < kDestinationTries;
        // The more not reached yet lies beyond, the more the step weighs (the calendar's row leads to
        // its five pages too).
        for (const std::string& beyond : destination.empty() ? std::vector<std::string>() : ThingsBeyond(destination))
            lead.beyondUnreached += reach.Has(beyond) ? 0 : 1;
        unreachedHere = unreachedHere || lead.unreached;
        leads.push_back(lead);
    }
    std::vector<int> weights;
    int total = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        const Action& action = choices[i].action;
        const Lead& lead = leads[i];
        const auto found = memory.places.find(places[i]);
        const int taken = found == memory.places.end() ? 0 : found->second;
        int weight = choices[i].weight * (taken == least ? 8 : taken == least + 1 ? 3 : 1);
        const bool leaves = (action.Verb() == kVerbKey && action.Field(1) == "Escape") ||
                            (action.Verb() == kVerbClick && action.Field(2) == kAimCaption && action.Field(3) == "关闭");
        // One way round the window: a walk both ways would come back as often as it goes on.
        const bool tabs = action.Verb() == kVerbKey && action.Field(1) == "Tab";
        const bool ends = action.Verb() == kVerbKey && (action.Field(1) == "Home" || action.Field(1) == "End");
        if (lead.unreached || (stayedLong && leaves && !unreachedHere))
            weight *= (mode == WalkMode::Keys ? kKeysUnreachedWeight : kUnreachedWeight) * (1 + lead.beyondUnreached);
        else if (tabAhead && tabs)
            weight *= kUnreachedWeight;
        // A step towards what lies further weighs more only while nothing here leads straight to
        // something not reached yet: that is taken first.
        else if (lead.beyondUnreached > 0 && lead.tries < kAheadTries && !unreachedHere)
            weight *= kAheadWeight + lead.beyondUnreached;
        else if (endsAhead && ends)
            weight *= kAheadWeight;
        weights.push_back(weight);
        total += weight;
    }
    int at = draw.Below(total);
    for (size_t i = 0; i < choices.size(); ++i) {
        if (at < weights[i])
            return choices[i].action;
        at -= weights[i];
    }
    return choices.empty() ? Action{{kVerbKey, "Escape"}} : choices.back().action;
}

void NoteTaken(WalkMemory& memory, const Action& action, const std::string& place, const std::string& destination,
               bool reachedMore, const std::string& menuOpened, const ProgramView& before, const ProgramView& after,
               HWND main)
{
    const std::string key = action.Verb() == kVerbKey ? action.Field(1) : std::string();
    const WindowView* menuBefore = before.Front();
    if (menuBefore && menuBefore->kind == "#32768" && (key == "Down" || key == "Up")) {
        const int count = std::max(1, MenuEntryCount(memory.openMenu));
        memory.menuHighlight = key == "Down" ? (memory.menuHighlight + 1) % count
                                             : (memory.menuHighlight <= 0 ? count - 1 : memory.menuHighlight - 1);
    }
    // A menu a key opened starts on its first entry (a rule holds the program to it); one the mouse
    // opened on none.
    if (!menuOpened.empty())
        memory.menuHighlight = action.Verb() == kVerbKey ? 0 : -1;
    // A click on a drop-down list's box opens its entries.
    const WindowView* clicked = action.Verb() == kVerbClick && action.Field(2) == kAimKind && action.Field(3) == "ComboBox"
                                    ? StepWindow(before, action.Field(1))
                                    : nullptr;
    const ControlView* combo = clicked ? clicked->OfKind("ComboBox", std::atoi(action.Field(4).c_str())) : nullptr;
    if (combo && after.OfKindShown("ComboLBox")) {
        memory.openCombo = ControlName(*clicked, *combo);
        memory.openComboWindow = combo->window;
    } else if (!after.OfKindShown("ComboLBox")) {
        memory.openCombo.clear();
        memory.openComboWindow = nullptr;
    }
    // F10 gives the keys to the caption buttons, which the window itself holds while they have them; any
    // key but F10 may move them on (the program decides which), so only the first button, 换皮肤, is
    // known to be chosen until they leave.
    const WindowView* frontAfter = after.Front();
    const bool formHolds = frontAfter && after.focus == frontAfter->window;
    memory.captionMoves = key == "F10" ? 0 : memory.captionMoves + (memory.inCaption && !key.empty() ? 1 : 0);
    memory.inCaption = formHolds && (key == "F10" || (memory.inCaption && !key.empty()));
    if (after.focus != memory.itemControl || before.focus != after.focus) {
        memory.itemControl = after.focus;
        memory.item = -1;
    }
    const DrawnKind drawn = after.focus ? KindOfDrawing(after.focus) : DrawnKind::None;
    if (!key.empty() && (drawn == DrawnKind::NavigationBar || drawn == DrawnKind::SideList) && before.focus == after.focus)
        memory.item = ItemAfterKey(key, memory.item, static_cast<int>(DrawnItemNames(drawn).size()));
    ++memory.places[place];
    // Opening a drop-down list reaches nothing by itself: its tries count under its entries.
    const bool opensList = action.Verb() == kVerbClick && action.Field(2) == kAimKind && action.Field(3) == "ComboBox";
    if ((!destination.empty() || opensList) && !reachedMore)
        ++memory.destinationTries[place + "|" + (destination.empty() ? "entries" : destination)];
    const WindowView* front = after.Front();
    if (!front || !IsMenuWindow(*front))
        memory.openMenu.clear();
    if (!menuOpened.empty())
        memory.openMenu = menuOpened;
    memory.stepsAway = front && front->window == main ? 0 : memory.stepsAway + 1;
}

}  // namespace journey
