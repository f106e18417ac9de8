#include "tools/journey/explore_actions.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "tools/journey/explore_units.h"
#include "tools/journey/real_input.h"
#include "tools/journey/remote_controls.h"

namespace journey {
namespace {

constexpr int kHoldMilliseconds = 600;

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

int Number(const std::string& field)
{
    return std::atoi(field.c_str());
}

// The n-th entry of an open menu. The entries of the skin's menus are drawn by the program; the
// system knows their places only inside the program's process, so they are taken as equal bands of
// the menu's client area, one per entry the menu holds (`entries` when the system does not tell).
bool MenuEntryPoint(HWND menuWindow, int n, int entries, POINT& screen, std::string& reason)
{
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    RECT item = {};
    if (menu && GetMenuItemRect(nullptr, menu, static_cast<UINT>(n), &item) && item.bottom > item.top) {
        screen = CentreOf(item);
        return true;
    }
    const int told = menu ? GetMenuItemCount(menu) : -1;
    const int count = told > 0 ? told : entries;
    if (count <= 0 || n < 0 || n >= count) {
        reason = "the menu has no entry " + std::to_string(n);
        return false;
    }
    RECT client;
    GetClientRect(menuWindow, &client);
    MapWindowPoints(menuWindow, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int band = (client.bottom - client.top) / count;
    screen = POINT{(client.left + client.right) / 2, client.top + band * n + band / 2};
    return true;
}

// The n-th entry a dropped list shows, counted from the first in view as list rows are. A list opens
// at its chosen entry, which may follow the clock (the birth time's boxes): counted from the top of the
// list, the same seed would draw other steps at another time.
bool DropEntryPoint(HWND list, int n, POINT& screen, std::string& reason)
{
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    if (n < 0 || top + n >= count || height <= 0 || (n + 1) * height > client.bottom) {
        reason = "the list shows no entry " + std::to_string(n);
        return false;
    }
    POINT p = {client.right / 2, n * height + height / 2};
    ClientToScreen(list, &p);
    screen = p;
    return true;
}

// Selects the focused box's text with the keys and pastes the input over it.
bool PasteInput(const std::string& field, std::string& reason)
{
    const int input = Number(field);
    const auto& inputs = TypedInputs();
    if (input < 0 || input >= static_cast<int>(inputs.size())) {
        reason = "no input " + field;
        return false;
    }
    PressKey(VK_END, VK_CONTROL);
    PressKey(VK_HOME, VK_CONTROL, VK_SHIFT);
    if (inputs[static_cast<size_t>(input)].empty()) {
        PressKey(VK_DELETE);
        return true;
    }
    if (!SetClipboardText(inputs[static_cast<size_t>(input)])) {
        reason = "the clipboard could not be set";
        return false;
    }
    PressKey('V', VK_CONTROL);
    return true;
}

}  // namespace

std::string Action::Line() const
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + fields[i];
    return line;
}

bool ParseAction(const std::string& line, Action& action)
{
    std::string text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    if (text.empty() || text[0] == '#')
        return false;
    action.fields = SplitTabs(text);
    const std::string& verb = action.Verb();
    for (const char* known : {kVerbClick, kVerbRightClick, kVerbDoubleClick, kVerbHold, kVerbType, kVerbKey, kVerbPaste})
        if (verb == known)
            return true;
    return false;
}

const std::vector<KeyChord>& KeyChords()
{
    static const std::vector<KeyChord> chords = {
        {"Tab", VK_TAB, 0, 0},
        {"Shift+Tab", VK_TAB, VK_SHIFT, 0},
        {"Left", VK_LEFT, 0, 0},
        {"Right", VK_RIGHT, 0, 0},
        {"Up", VK_UP, 0, 0},
        {"Down", VK_DOWN, 0, 0},
        {"Home", VK_HOME, 0, 0},
        {"End", VK_END, 0, 0},
        {"Enter", VK_RETURN, 0, 0},
        {"Space", VK_SPACE, 0, 0},
        {"Escape", VK_ESCAPE, 0, 0},
        {"Ctrl+Tab", VK_TAB, VK_CONTROL, 0},
        {"Ctrl+Shift+Tab", VK_TAB, VK_CONTROL, VK_SHIFT},
        {"Ctrl+PageDown", VK_NEXT, VK_CONTROL, 0},
        {"Ctrl+PageUp", VK_PRIOR, VK_CONTROL, 0},
        {"F10", VK_F10, 0, 0},
        {"Shift+F10", VK_F10, VK_SHIFT, 0},
        {"Apps", VK_APPS, 0, 0},
        {"F4", VK_F4, 0, 0},
        {"Alt+F4", VK_F4, VK_MENU, 0},
    };
    return chords;
}

const KeyChord* FindKeyChord(const std::string& name)
{
    for (const KeyChord& chord : KeyChords())
        if (name == chord.name)
            return &chord;
    return nullptr;
}

const std::vector<std::wstring>& TypedInputs()
{
    static const std::vector<std::wstring> inputs = {
        L"\u738b",                    // 王
        L"\u6b27\u9633",              // 欧阳
        L"\u53f8\u9a6c",              // 司马
        L"\u4e09\u4e30",              // 三丰
        L"\u6893\u6db5",              // 梓涵
        L"\u660e",                    // 明
        L"\u4e02\u4e8d\u9f98",        // 丂亍龘: rare characters of GBK's extension
        L"Wang",
        L"abc123",
        L"",
        std::wstring(300, L'\u540d'),  // 名 300 times
        L"2023-02-30",
        L"25:61:61",
        L"  ",
        L"\U00020BB7",                 // 𠮷, outside GBK
        L"\u5f20\u4e09\u4e30",        // 张三丰
        // Characters listed as parents write them, for the boxes that take characters (the pool, the
        // fixed character, the poem's own text, the nickname test): none of the marks is a name's.
        L"\u660e\u3001\u534e\u3001\u4f1f",                                  // 明、华、伟
        L"\uff08\u660e\uff09\u00b7\u201c\u534e\u201d\uff1a\u4f1f",            // （明）·“华”：伟
        L"\uff11\uff12\uff13",                                              // １２３, full-width digits
        L"\uff21\uff22\uff43",                                              // ＡＢｃ, full-width letters
        L"\u5b89\uff11\uff21\u3001\u6b23",                                  // 安１Ａ、欣
    };
    return inputs;
}

const WindowView* StepWindow(const ProgramView& view, const std::string& name)
{
    for (const WindowView& window : view.windows) {
        if (name == kMenuWindow ? window.kind == "#32768"
                                : name == kDropListWindow ? window.kind == "ComboLBox" : window.caption == name)
            return &window;
    }
    return nullptr;
}

bool AimAt(const WindowView& window, const Action& action, size_t at, POINT& screen, HWND& control,
           std::string& reason)
{
    const std::string how = action.Field(at);
    const std::string what = action.Field(at + 1);
    control = nullptr;
    if (how == kAimEntry) {
        control = window.window;
        return window.kind == "#32768" ? MenuEntryPoint(window.window, Number(what), Number(action.Field(at + 2)),
                                                        screen, reason)
                                       : DropEntryPoint(window.window, Number(what), screen, reason);
    }
    Target target;
    if (how == kAimText)
        target = UnitWithText(what);
    else if (how == kAimKind || how == kAimPoint)
        target = NthOfClass(what, Number(action.Field(at + 2)));
    else if (how == kAimItem)
        target = DrawnItem(what);
    else if (how == kAimCaption)
        target = CaptionButton(what);
    else if (how == kAimTab)
        target = TabHeader(what);
    else if (how == kAimWindow)
        target = WholeWindow();
    else if (how == kAimRow)
        target = ListRow(Number(what), -1 - Number(action.Field(at + 2)));  // counted from the top row in view
    else {
        reason = "no control " + how + " " + what + " " + action.Field(at + 2);
        return false;
    }
    if (!FindTarget(SeenUnits(window), target, screen, control, reason))
        return false;
    if (how == kAimPoint) {
        const RECT& r = window.Of(control)->place;
        screen = POINT{r.left + (r.right - r.left) * Number(action.Field(at + 3)) / 8,
                       r.top + (r.bottom - r.top) * Number(action.Field(at + 4)) / 8};
    }
    return true;
}

bool PerformAction(const ProgramView& view, const Action& action, const std::function<void()>& settle,
                   HWND& aimed, std::string& reason)
{
    const std::string& verb = action.Verb();
    aimed = nullptr;
    if (verb == kVerbKey) {
        const KeyChord* chord = FindKeyChord(action.Field(1));
        if (!chord) {
            reason = "no key " + action.Field(1);
            return false;
        }
        PressKey(chord->key, chord->modifier, chord->secondModifier);
        return true;
    }
    if (verb == kVerbPaste)
        return PasteInput(action.Field(1), reason);
    const WindowView* window = StepWindow(view, action.Field(1));
    if (!window) {
        reason = "no window \"" + action.Field(1) + "\"";
        return false;
    }
    POINT at;
    HWND control = nullptr;
    if (!AimAt(*window, action, 2, at, control, reason))
        return false;
    aimed = control;
    if (verb == kVerbClick || verb == kVerbType)
        ClickAt(at);
    else if (verb == kVerbRightClick)
        ClickAt(at, MouseButton::Right);
    else if (verb == kVerbDoubleClick)
        ClickAt(at, MouseButton::Left, 2);
    else if (verb == kVerbHold)
        HoldAt(at, kHoldMilliseconds);
    if (verb == kVerbType) {
        settle();
        return PasteInput(action.fields.back(), reason);
    }
    return true;
}

}  // namespace journey
