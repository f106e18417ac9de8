#include "tools/journey/explorer/explore_choices.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

#include "app/skin_settings/skin_settings_window.h"
#include "skin/core/caption_tips.h"
#include "skin/core/item_place_question.h"
#include "tools/journey/explorer/explore_items.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_rules.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/text_box.h"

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

const char* const kMouseKeys[] = {kKeyTab,     kKeyShiftTab,     kKeyEnter,    kKeySpace, kKeyEscape,
                                  kKeyCtrlTab, kKeyCtrlPageDown, kKeyShiftF10, kKeyDown,  kKeyUp};

bool IsMenuWindow(const WindowView& window)
{
    return window.kind == kMenuClass || window.kind == kDropListClass;
}

// A click on a drop-down list's box, which drops its entries.
bool OpensDropList(const Action& action)
{
    return action.verb == Verb::Click && action.target.aim == Aim::Kind && action.target.name == WC_COMBOBOXA;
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
    return control.kind == WC_STATICA && control.text.empty() && (control.style & SS_NOTIFY);
}

// Kinds whose text is what a person typed or chose, not a name of the control.
bool TextChanges(const std::string& kind)
{
    return IsTextBox(kind) || kind == WC_COMBOBOXA || kind == WC_LISTVIEWA || kind == DATETIMEPICK_CLASSA;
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

void Add(std::vector<Choice>& choices, Action action, int weight)
{
    choices.push_back({std::move(action), weight});
}

// Whether the key may be pressed: never Enter or Space on a control a walk must not press, nor Alt+F4
// on the main window (which ends the program: the mouse walk closes it now and then by its button).
bool KeyAllowed(const std::string& key, const ProgramView& view, const WindowView& front, HWND main)
{
    if (key == kKeyAltF4)
        return front.window != main;
    // The menu keys open the menu of the focused list or box; on a window without a focused control
    // they would open the system's window menu, which is the system's, not the program's.
    if (key == kKeyShiftF10 || key == kKeyApps) {
        const ControlView* focus = front.Of(view.focus);
        return focus && (focus->kind == WC_LISTVIEWA || IsTextBox(focus->kind));
    }
    if (key == kKeyEnter || key == kKeySpace) {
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
        const bool pressesCaptionButton = memory.inCaption && (name == kKeyEnter || name == kKeySpace);
        if (KeyAllowed(name, view, front, main) && !(pressesCaptionButton && front.window == main && memory.captionMoves != 0))
            Add(choices, KeyStep(name),
                name == kKeyTab || name == kKeyShiftTab ? 3 * weight : name == kKeyEscape ? weight + 1 : weight);
    }
}

// What the mouse can do with one control.
void AddControlChoices(std::vector<Choice>& choices, const ProgramView& view, const WindowView& window,
                       const ControlView& control, SeededDraw& draw)
{
    if (!control.enabled || IsForbidden(control.kind, control.text) ||
        KindOfDrawing(control.window) != DrawnKind::None || !ClickReaches(view, control.window, CentreOf(control.place)))
        return;
    const StepTarget target = ControlTarget(window, control);
    auto on = [&](Verb verb, StepTarget aim) { return PointerStep(verb, window.caption, std::move(aim)); };
    const std::string& kind = control.kind;
    if (kind == WC_BUTTONA) {
        if (ButtonType(control) != BS_GROUPBOX)
            Add(choices, on(Verb::Click, target), kControlWeight);
    } else if (IsTextBox(kind)) {
        if (ReadOnly(control)) {
            Add(choices, on(Verb::Click, target), kLabelWeight);
            return;
        }
        // One input a box, drawn here so the box weighs as much as another control.
        Add(choices, TypeStep(window.caption, target, draw.Below(static_cast<int>(TypedInputs().size()))), kTypeWeight);
    } else if (kind == WC_COMBOBOXA) {
        Add(choices, on(Verb::Click, target), kControlWeight);
    } else if (kind == WC_LISTVIEWA) {
        const int list = IndexInKind(window, control);
        const int rows = std::min(kRowsTried, ListViewRowCount(control.window));
        for (int row = 0; row < rows; ++row)
            for (Verb verb : {Verb::Click, Verb::RightClick, Verb::DoubleClick})
                Add(choices, on(verb, StepTarget::Row(list, row)), kRowWeight);
        // The empty part of the list, below its rows.
        Add(choices, on(Verb::RightClick, StepTarget::Point(kind, list, 4, 7)), kControlWeight);
    } else if (kind == WC_TABCONTROLA) {
        for (const std::string& header : ClickableTabHeaders(view, control.window))
            Add(choices, on(Verb::Click, StepTarget::Tab(header)), kTabWeight);
    } else if (kind == WC_STATICA) {
        if (control.style & SS_NOTIFY)
            Add(choices, on(Verb::Click, target), kLabelWeight);
    } else if (kind == WC_HEADERA || kind == PROGRESS_CLASSA || kind == WC_SCROLLBARA) {
        return;
    } else {
        // Controls with places of their own inside: a slider, a calendar, a colour grid, a picture.
        const int n = IndexInKind(window, control);
        for (int x = 1; x < 8; x += 2)
            for (int y = 1; y < 8; y += 3)
                Add(choices, on(Verb::Click, StepTarget::Point(kind, n, x, y)), 1);
    }
}

// The items the program draws itself in a window: navigation items, side-list rows, tab strip items,
// scroll arrows and caption buttons.
void AddDrawnItems(std::vector<Choice>& choices, const ProgramView& view, const WindowView& window, HWND main)
{
    auto item = [&](Verb verb, const std::string& name, int weight) {
        Add(choices, PointerStep(verb, window.caption, StepTarget::Item(name)), weight);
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
                item(Verb::Click, names[i], weight);
        if (kind == DrawnKind::SideList) {
            const std::vector<std::string> arrows = {kScrollUpArrowName, kScrollDownArrowName};
            const std::vector<RECT> arrowPlaces = DrawnItemRects(control, arrows);
            for (size_t i = 0; i < arrows.size(); ++i)
                if (ItemReachable(view, control, arrowPlaces[i]))
                    item(Verb::Hold, arrows[i], kArrowWeight);
        }
    }
    const std::vector<std::string> tips = {kCloseTip, kMaximizeTip, kRestoreTip, kSkinSettingsTip};
    const std::vector<RECT> places = DrawnItemRects(window.window, tips);
    for (size_t i = 0; i < tips.size(); ++i) {
        if (IsRectEmpty(&places[i]) || !ClickReaches(view, window.window, CentreOf(places[i])))
            continue;
        const bool closesProgram = window.window == main && tips[i] == kCloseTip;
        Add(choices, PointerStep(Verb::Click, window.caption, StepTarget::Caption(tips[i])),
            closesProgram ? kCloseMainWeight : kControlWeight);
    }
}

void AddMenuChoices(std::vector<Choice>& choices, const WindowView& front, WalkMode mode, int knownEntries)
{
    const std::string name = front.kind == kMenuClass ? kMenuWindow : kDropListWindow;
    if (mode == WalkMode::Mouse) {
        int entries = 0;
        if (front.kind == kDropListClass)
            entries = static_cast<int>(SendMessageA(front.window, LB_GETCOUNT, 0, 0));
        else if (HMENU menu = reinterpret_cast<HMENU>(SendMessageA(front.window, MN_GETHMENU, 0, 0)); GetMenuItemCount(menu) > 0)
            entries = GetMenuItemCount(menu);
        std::string ignored;
        const int shown = front.kind == kDropListClass ? entries : std::min(entries > 0 ? entries : knownEntries, kMenuEntries);
        for (int n = 0; n < shown; ++n) {
            POINT at;
            HWND control = nullptr;
            // Entries the explorer counts itself are aimed at as equal bands of the menu (explore_actions.cpp).
            const StepTarget entry = StepTarget::Entry(n, entries <= 0 ? knownEntries : 0);
            if (AimAt(front, entry, at, control, ignored))
                Add(choices, PointerStep(Verb::Click, name, entry), kControlWeight * 2);
        }
    }
    for (const std::string key : {kKeyUp, kKeyDown, kKeyEnter, kKeyEscape})
        Add(choices, KeyStep(key), key == kKeyEscape ? kEscapeWeight : kKeyWeight);
}

}  // namespace

StepTarget ControlTarget(const WindowView& window, const ControlView& control)
{
    if (!control.text.empty() && !TextChanges(control.kind) && control.text.find('\t') == std::string::npos &&
        window.WithText(control.text) == &control)
        return StepTarget::Text(control.text);
    return StepTarget::Kind(control.kind, IndexInKind(window, control));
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
    if (front->kind == kMenuClass || front->kind == kDropListClass) {
        AddMenuChoices(choices, *front, mode, menuEntries);
        return choices;
    }
    // A menu loop without a menu that shows (the system's window menu): only Escape leaves it; its
    // entries (move, size, Wine's About) are the system's.
    if (view.inMenu) {
        Add(choices, KeyStep(kKeyEscape), 1);
        return choices;
    }
    if (IsSystemDialog(*front)) {
        Add(choices, KeyStep(kKeyEscape), 1);
        return choices;
    }
    if (mode == WalkMode::Keys) {
        AddKeys(choices, view, *front, main, kKeyWeight, memory);
        const ControlView* focus = front->Of(view.focus);
        if (focus && IsTextBox(focus->kind) && !ReadOnly(*focus))
            Add(choices, PasteStep(draw.Below(static_cast<int>(TypedInputs().size()))), kTypeWeight);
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
    for (const std::string key : kMouseKeys)
        if (KeyAllowed(key, view, *front, main) && !(memory.inCaption && (key == kKeyEnter || key == kKeySpace)))
            Add(choices, KeyStep(key), key == kKeyEscape ? kEscapeWeight : 1);
    return choices;
}

std::string PlaceOf(const ProgramView& view, HWND main, const Action& action)
{
    const WindowView* front = view.Front();
    std::string place = front ? front->caption : std::string();
    if (front && !IsMenuWindow(*front))
        for (const ControlView& control : front->controls)
            if (control.kind == WC_TABCONTROLA)
                place += "|" + PageShown(control.window);
    place += "|";
    if (!action.AimsAtWindow() && front && !IsMenuWindow(*front)) {
        const ControlView* focus = front->Of(view.focus);
        place += (focus ? focus->kind + " " + std::to_string(IndexInKind(*front, *focus)) : std::string()) + "|";
    }
    place += VerbWord(action.verb);
    if (action.verb == Verb::Key)
        place += "\t" + action.key;
    else if (action.AimsAtWindow())
        place += "\t" + TargetLine(action.target);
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
    if (key == kKeyHome)
        return 0;
    if (key == kKeyEnd)
        return count - 1;
    if (item < 0)
        return -1;
    if (key == kKeyDown || key == kKeyRight)
        return std::min(item + 1, count - 1);
    if (key == kKeyUp || key == kKeyLeft)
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
    if (front->kind == kMenuClass) {
        if (key == kKeyEnter && memory.menuHighlight >= 0)
            return MenuEntryLeadsTo(memory.openMenu, memory.menuHighlight);
        return key == kKeyDown ? MenuEntryLeadsTo(memory.openMenu, memory.menuHighlight + 1) : std::string();
    }
    if (front->window == main && ((key == kKeyF10 && !memory.inCaption) ||
                                  (memory.inCaption && memory.captionMoves == 0 && (key == kKeyEnter || key == kKeySpace))))
        return WindowLine(kSkinSettingsCaption);
    const ControlView* focus = front->Of(view.focus);
    HWND mainTabs = MainTabs(view, main);
    const bool pageKey = key == kKeyCtrlTab || key == kKeyCtrlPageDown || key == kKeyCtrlShiftTab || key == kKeyCtrlPageUp;
    const bool arrowKey = key == kKeyRight || key == kKeyLeft || key == kKeyHome || key == kKeyEnd;
    HWND tabs = front->window == main && pageKey ? mainTabs
                : focus && focus->kind == WC_TABCONTROLA && arrowKey ? focus->window : nullptr;
    if (tabs) {
        const std::vector<std::string>& headers = KnownTabHeaders(tabs);
        const int count = static_cast<int>(headers.size());
        const int page = TabSelection(tabs);
        if (count == 0 || page < 0)
            return {};
        const bool forward = key == kKeyRight || key == kKeyCtrlTab || key == kKeyCtrlPageDown;
        const int next = key == kKeyHome ? 0 : key == kKeyEnd ? count - 1 : forward ? (page + 1) % count : (page + count - 1) % count;
        return PageLine(front->caption, headers[static_cast<size_t>(next)]);
    }
    if (!focus)
        return {};
    const bool press = key == kKeyEnter || key == kKeySpace;
    if (focus->text == kHelpLabel && (press || key == kKeyDown))
        return MenuLine(*front, *focus);
    const std::string page = mainTabs ? PageShown(mainTabs) : std::string();
    if (front->window == main && focus->kind == WC_BUTTONA && focus->text == kGenerateText && press && page != kFavouritesHeader)
        return ResultListName(page).empty() ? std::string() : RowsLine(ResultListName(page));
    if (front->window == main && focus->kind == WC_LISTVIEWA && ControlName(*front, *focus) == ResultListName(page)) {
        // Enter opens the report of the selected row; an arrow selects one first, on the way to it.
        const bool rows = ListViewRowCount(focus->window) > 0;
        const bool selected = SelectedListRow(focus->window) >= 0;
        const bool arrow = key == kKeyDown || key == kKeyUp || key == kKeyHome || key == kKeyEnd;
        if (rows && selected && key == kKeyEnter)
            return WindowLine(kReportCaption);
        if (rows && !selected && arrow)
            return RowsLine(ControlName(*front, *focus));
        return key == kKeyShiftF10 || key == kKeyApps ? MenuLine(*front, *focus) : std::string();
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
    if (action.verb == Verb::Key)
        return KeyDestination(view, main, action.key, memory);
    const WindowView* window = action.AimsAtWindow() ? StepWindow(view, action.window) : nullptr;
    if (!window)
        return {};
    const StepTarget& target = action.target;
    if (window->kind == kMenuClass)
        return target.aim == Aim::Entry ? MenuEntryLeadsTo(memory.openMenu, target.n) : std::string();
    if (window->kind == kDropListClass) {
        // The entry of a drop-down list of a few entries that would show chosen.
        const std::vector<std::string> entries =
            memory.openComboWindow ? ComboEntries(memory.openComboWindow) : std::vector<std::string>();
        const int entry = static_cast<int>(SendMessageA(window->window, LB_GETTOPINDEX, 0, 0)) + target.n;
        return target.aim == Aim::Entry && entry >= 0 && entry < static_cast<int>(entries.size())
                   ? ValueLine(memory.openCombo, entries[static_cast<size_t>(entry)])
                   : std::string();
    }
    if (action.verb == Verb::Click && target.aim == Aim::Item) {
        const std::string& item = target.name;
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
    if (action.verb == Verb::Click && target.aim == Aim::Tab)
        return PageLine(window->caption, target.name);
    if (action.Clicks(Aim::Caption, kSkinSettingsTip))
        return WindowLine(kSkinSettingsCaption);
    const bool onList = target.aim == Aim::Row || (target.aim == Aim::Point && target.name == WC_LISTVIEWA);
    const ControlView* list = onList ? window->OfKind(WC_LISTVIEWA, target.n) : nullptr;
    if (list && action.verb == Verb::RightClick)
        return MenuLine(*window, *list);
    if (list && action.verb == Verb::DoubleClick && window->window == main &&
        ControlName(*window, *list) == ResultListName(PageShown(MainTabs(view, main))))
        return WindowLine(kReportCaption);
    if (action.Clicks(Aim::Text, kGenerateText) && window->window == main) {
        const std::string page = PageShown(MainTabs(view, main));
        return page == kFavouritesHeader || ResultListName(page).empty() ? std::string() : RowsLine(ResultListName(page));
    }
    if (action.Clicks(Aim::Text, kHelpLabel))
        if (const ControlView* label = window->WithText(kHelpLabel))
            return MenuLine(*window, *label);
    return {};
}

namespace {

// Whether a key at another control of the window in front than the one with the focus would lead to
// something not reached yet, while no key at the focused one does: then the keys move the focus on.
bool KeysLeadOnElsewhere(const ProgramView& view, HWND main, const WalkMemory& memory, const ReachLog& reach)
{
    static const char* const keys[] = {kKeyEnter, kKeySpace, kKeyDown, kKeyRight, kKeyLeft, kKeyHome, kKeyEnd, kKeyShiftF10};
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
    const WindowView* window = OpensDropList(action) ? StepWindow(view, action.window) : nullptr;
    const ControlView* combo = window ? window->OfKind(WC_COMBOBOXA, action.target.n) : nullptr;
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
        const bool leaves = action.IsKey(kKeyEscape) || action.Clicks(Aim::Caption, kCloseTip);
        // One way round the window: a walk both ways would come back as often as it goes on.
        const bool tabs = action.IsKey(kKeyTab);
        const bool ends = action.IsKey(kKeyHome) || action.IsKey(kKeyEnd);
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
    return choices.empty() ? KeyStep(kKeyEscape) : choices.back().action;
}

void NoteTaken(WalkMemory& memory, const Action& action, const std::string& place, const std::string& destination,
               bool reachedMore, const std::string& menuOpened, const ProgramView& before, const ProgramView& after,
               HWND main)
{
    const std::string key = action.verb == Verb::Key ? action.key : std::string();
    const WindowView* menuBefore = before.Front();
    if (menuBefore && menuBefore->kind == kMenuClass && (key == kKeyDown || key == kKeyUp)) {
        const int count = std::max(1, MenuEntryCount(memory.openMenu));
        memory.menuHighlight = key == kKeyDown ? (memory.menuHighlight + 1) % count
                                             : (memory.menuHighlight <= 0 ? count - 1 : memory.menuHighlight - 1);
    }
    // A menu a key opened starts on its first entry (a rule holds the program to it); one the mouse
    // opened on none.
    if (!menuOpened.empty())
        memory.menuHighlight = action.verb == Verb::Key ? 0 : -1;
    // A click on a drop-down list's box opens its entries.
    const WindowView* clicked = OpensDropList(action) ? StepWindow(before, action.window) : nullptr;
    const ControlView* combo = clicked ? clicked->OfKind(WC_COMBOBOXA, action.target.n) : nullptr;
    if (combo && after.OfKindShown(kDropListClass)) {
        memory.openCombo = ControlName(*clicked, *combo);
        memory.openComboWindow = combo->window;
    } else if (!after.OfKindShown(kDropListClass)) {
        memory.openCombo.clear();
        memory.openComboWindow = nullptr;
    }
    // F10 gives the keys to the caption buttons, which the window itself holds while they have them; any
    // key but F10 may move them on (the program decides which), so only the first button, 换皮肤, is
    // known to be chosen until they leave.
    const WindowView* frontAfter = after.Front();
    const bool formHolds = frontAfter && after.focus == frontAfter->window;
    memory.captionMoves = key == kKeyF10 ? 0 : memory.captionMoves + (memory.inCaption && !key.empty() ? 1 : 0);
    memory.inCaption = formHolds && (key == kKeyF10 || (memory.inCaption && !key.empty()));
    if (after.focus != memory.itemControl || before.focus != after.focus) {
        memory.itemControl = after.focus;
        memory.item = -1;
    }
    const DrawnKind drawn = after.focus ? KindOfDrawing(after.focus) : DrawnKind::None;
    if (!key.empty() && (drawn == DrawnKind::NavigationBar || drawn == DrawnKind::SideList) && before.focus == after.focus)
        memory.item = ItemAfterKey(key, memory.item, static_cast<int>(DrawnItemNames(drawn).size()));
    ++memory.places[place];
    // Opening a drop-down list reaches nothing by itself: its tries count under its entries.
    const bool opensList = OpensDropList(action);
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
