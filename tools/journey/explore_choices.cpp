#include "tools/journey/explore_choices.h"

#include <commctrl.h>

#include <algorithm>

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

const char* const kMouseKeys[] = {"Tab", "Shift+Tab", "Enter", "Space", "Escape", "Ctrl+Tab", "Ctrl+PageDown",
                                  "Shift+F10", "Down", "Up"};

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

// A control by its text when that names it alone, else as the n-th of its kind.
std::vector<std::string> ControlTarget(const WindowView& window, const ControlView& control)
{
    if (!control.text.empty() && !TextChanges(control.kind) && control.text.find('\t') == std::string::npos &&
        window.WithText(control.text) == &control)
        return {"text", control.text};
    return {"kind", control.kind, std::to_string(IndexInKind(window, control))};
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
void AddKeys(std::vector<Choice>& choices, const ProgramView& view, const WindowView& front, HWND main, int weight)
{
    for (const KeyChord& chord : KeyChords()) {
        const std::string name = chord.name;
        if (KeyAllowed(name, view, front, main))
            Add(choices, {"key", name}, name == "Tab" || name == "Shift+Tab" ? 3 * weight : name == "Escape" ? weight + 1 : weight);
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
            Add(choices, with("click", target), kControlWeight);
    } else if (IsTextBox(kind)) {
        if (ReadOnly(control)) {
            Add(choices, with("click", target), kLabelWeight);
            return;
        }
        // One input a box, drawn here so the box weighs as much as another control.
        std::vector<std::string> typed = target;
        typed.push_back(std::to_string(draw.Below(static_cast<int>(TypedInputs().size()))));
        Add(choices, with("type", typed), kTypeWeight);
    } else if (kind == "ComboBox") {
        Add(choices, with("click", target), kControlWeight);
    } else if (kind == "SysListView32") {
        const std::string list = std::to_string(IndexInKind(window, control));
        const int rows = std::min(kRowsTried, ListViewRowCount(control.window));
        for (int row = 0; row < rows; ++row)
            for (const char* verb : {"click", "right-click", "double-click"})
                Add(choices, with(verb, {"row", list, std::to_string(row)}), kRowWeight);
        // The empty part of the list, below its rows.
        Add(choices, with("right-click", {"point", kind, list, "4", "7"}), kControlWeight);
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
                Add(choices, with("click", {"tab", headers[i]}), kTabWeight);
        }
    } else if (kind == "Static") {
        if (control.style & SS_NOTIFY)
            Add(choices, with("click", target), kLabelWeight);
    } else if (kind == "SysHeader32" || kind == "msctls_progress32" || kind == "ScrollBar") {
        return;
    } else {
        // Controls with places of their own inside: a slider, a calendar, a colour grid, a picture.
        const std::string n = std::to_string(IndexInKind(window, control));
        for (int x = 1; x < 8; x += 2)
            for (int y = 1; y < 8; y += 3)
                Add(choices, with("click", {"point", kind, n, std::to_string(x), std::to_string(y)}), 1);
    }
}

// The items the program draws itself in a window: navigation items, side-list rows, tab strip items,
// scroll arrows and caption buttons.
void AddDrawnItems(std::vector<Choice>& choices, const ProgramView& view, const WindowView& window, HWND main)
{
    auto item = [&](const std::string& verb, const std::string& name, int weight) {
        Add(choices, {verb, window.caption, "item", name}, weight);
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
                item("click", names[i], weight);
        if (kind == DrawnKind::SideList) {
            const std::vector<std::string> arrows = {kScrollUpArrowName, kScrollDownArrowName};
            const std::vector<RECT> arrowPlaces = DrawnItemRects(control, arrows);
            for (size_t i = 0; i < arrows.size(); ++i)
                if (ItemReachable(view, control, arrowPlaces[i]))
                    item("hold", arrows[i], kArrowWeight);
        }
    }
    const std::vector<std::string> tips = {"关闭", "最大化", "还原", "换皮肤"};
    const std::vector<RECT> places = DrawnItemRects(window.window, tips);
    for (size_t i = 0; i < tips.size(); ++i) {
        if (IsRectEmpty(&places[i]) || !ClickReaches(view, window.window, CentreOf(places[i])))
            continue;
        const bool closesProgram = window.window == main && tips[i] == "关闭";
        Add(choices, {"click", window.caption, "caption", tips[i]}, closesProgram ? kCloseMainWeight : kControlWeight);
    }
}

void AddMenuChoices(std::vector<Choice>& choices, const WindowView& front, WalkMode mode)
{
    const std::string name = front.kind == "#32768" ? kMenuWindow : kDropListWindow;
    if (mode == WalkMode::Mouse) {
        int entries = kMenuEntries;
        if (front.kind == "ComboLBox")
            entries = static_cast<int>(SendMessageA(front.window, LB_GETCOUNT, 0, 0));
        else if (HMENU menu = reinterpret_cast<HMENU>(SendMessageA(front.window, MN_GETHMENU, 0, 0)); GetMenuItemCount(menu) > 0)
            entries = GetMenuItemCount(menu);
        std::string ignored;
        for (int n = 0; n < entries; ++n) {
            POINT at;
            HWND control = nullptr;
            if (AimAt(front, Make({"click", name, "entry", std::to_string(n)}), 2, at, control, ignored))
                Add(choices, {"click", name, "entry", std::to_string(n)}, kControlWeight * 2);
        }
    }
    for (const char* key : {"Up", "Down", "Enter", "Escape"})
        Add(choices, {"key", key}, key == std::string("Escape") ? kEscapeWeight : kKeyWeight);
}

}  // namespace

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

std::vector<Choice> ChoicesIn(const ProgramView& view, HWND main, WalkMode mode, SeededDraw& draw)
{
    std::vector<Choice> choices;
    const WindowView* front = view.Front();
    if (!front)
        return choices;
    if (front->kind == "#32768" || front->kind == "ComboLBox") {
        AddMenuChoices(choices, *front, mode);
        return choices;
    }
    // A menu loop without a menu that shows (the system's window menu): only Escape leaves it; its
    // entries (move, size, Wine's About) are the system's.
    if (view.inMenu) {
        Add(choices, {"key", "Escape"}, 1);
        return choices;
    }
    if (IsSystemDialog(*front)) {
        Add(choices, {"key", "Escape"}, 1);
        return choices;
    }
    if (mode == WalkMode::Keys) {
        AddKeys(choices, view, *front, main, kKeyWeight);
        const ControlView* focus = front->Of(view.focus);
        if (focus && IsTextBox(focus->kind) && !ReadOnly(*focus))
            Add(choices, {"paste", std::to_string(draw.Below(static_cast<int>(TypedInputs().size())))}, kTypeWeight);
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
        if (KeyAllowed(key, view, *front, main))
            Add(choices, {"key", key}, key == std::string("Escape") ? kEscapeWeight : 1);
    return choices;
}

std::string StateOf(const ProgramView& view, int mainPage)
{
    const WindowView* front = view.Front();
    const ControlView* focus = front ? front->Of(view.focus) : nullptr;
    return (front ? front->kind + " " + front->caption : std::string()) + " page " + std::to_string(mainPage) +
           " focus " + (focus ? focus->kind + " " + std::to_string(IndexInKind(*front, *focus)) : std::string()) + "|";
}

Action Draw(const std::vector<Choice>& choices, const std::string& state, const std::set<std::string>& taken,
            SeededDraw& draw)
{
    std::vector<int> weights;
    int total = 0;
    for (const Choice& choice : choices) {
        const int weight = choice.weight * (taken.count(state + choice.action.Line()) ? 1 : 4);
        weights.push_back(weight);
        total += weight;
    }
    int at = draw.Below(total);
    for (size_t i = 0; i < choices.size(); ++i) {
        if (at < weights[i])
            return choices[i].action;
        at -= weights[i];
    }
    return choices.empty() ? Action{{"key", "Escape"}} : choices.back().action;
}

}  // namespace journey
