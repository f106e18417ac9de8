#include "tools/journey/explorer/explore_actions.h"

#include <commctrl.h>

#include <algorithm>

#include "tools/journey/explorer/explore_units.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr int kHoldMilliseconds = 600;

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
bool PasteInput(int input, std::string& reason)
{
    const auto& inputs = TypedInputs();
    if (input < 0 || input >= static_cast<int>(inputs.size())) {
        reason = "no input " + std::to_string(input);
        return false;
    }
    SelectAllByKeys();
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

const std::vector<KeyChord>& KeyChords()
{
    static const std::vector<KeyChord> chords = {
        {kKeyTab, VK_TAB, 0, 0},
        {kKeyShiftTab, VK_TAB, VK_SHIFT, 0},
        {kKeyLeft, VK_LEFT, 0, 0},
        {kKeyRight, VK_RIGHT, 0, 0},
        {kKeyUp, VK_UP, 0, 0},
        {kKeyDown, VK_DOWN, 0, 0},
        {kKeyHome, VK_HOME, 0, 0},
        {kKeyEnd, VK_END, 0, 0},
        {kKeyEnter, VK_RETURN, 0, 0},
        {kKeySpace, VK_SPACE, 0, 0},
        {kKeyEscape, VK_ESCAPE, 0, 0},
        {kKeyCtrlTab, VK_TAB, VK_CONTROL, 0},
        {kKeyCtrlShiftTab, VK_TAB, VK_CONTROL, VK_SHIFT},
        {kKeyCtrlPageDown, VK_NEXT, VK_CONTROL, 0},
        {kKeyCtrlPageUp, VK_PRIOR, VK_CONTROL, 0},
        {kKeyF10, VK_F10, 0, 0},
        {kKeyShiftF10, VK_F10, VK_SHIFT, 0},
        {kKeyApps, VK_APPS, 0, 0},
        {kKeyF4, VK_F4, 0, 0},
        {kKeyAltF4, VK_F4, VK_MENU, 0},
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
        if (name == kMenuWindow ? window.kind == kMenuClass
                                : name == kDropListWindow ? window.kind == kDropListClass : window.caption == name)
            return &window;
    }
    return nullptr;
}

bool AimAt(const WindowView& window, const StepTarget& target, POINT& screen, HWND& control, std::string& reason)
{
    control = nullptr;
    if (target.aim == Aim::Entry) {
        control = window.window;
        return window.kind == kMenuClass ? MenuEntryPoint(window.window, target.n, target.of, screen, reason)
                                         : DropEntryPoint(window.window, target.n, screen, reason);
    }
    Target unit;
    switch (target.aim) {
    case Aim::Text:
        unit = UnitWithText(target.name);
        break;
    case Aim::Kind:
    case Aim::Point:
        unit = NthOfClass(target.name, target.n);
        break;
    case Aim::Item:
        unit = DrawnItem(target.name);
        break;
    case Aim::Caption:
        unit = CaptionButton(target.name);
        break;
    case Aim::Tab:
        unit = TabHeader(target.name);
        break;
    case Aim::Row:
        unit = ListRow(target.n, -1 - target.row);  // counted from the top row in view
        break;
    case Aim::Window:
        unit = WholeWindow();
        break;
    case Aim::Entry:  // aimed at above
        break;
    }
    if (!FindTarget(SeenUnits(window), unit, screen, control, reason))
        return false;
    if (target.aim == Aim::Point) {
        const RECT& r = window.Of(control)->place;
        screen = POINT{r.left + (r.right - r.left) * target.x / 8, r.top + (r.bottom - r.top) * target.y / 8};
    }
    return true;
}

bool PerformAction(const ProgramView& view, const Action& action, const std::function<void()>& settle,
                   HWND& aimed, std::string& reason)
{
    aimed = nullptr;
    if (action.verb == Verb::Key) {
        const KeyChord* chord = FindKeyChord(action.key);
        if (!chord) {
            reason = "no key " + action.key;
            return false;
        }
        PressKey(chord->key, chord->modifier, chord->secondModifier);
        return true;
    }
    if (action.verb == Verb::Paste)
        return PasteInput(action.input, reason);
    const WindowView* window = StepWindow(view, action.window);
    if (!window) {
        reason = "no window \"" + action.window + "\"";
        return false;
    }
    POINT at;
    HWND control = nullptr;
    if (!AimAt(*window, action.target, at, control, reason))
        return false;
    aimed = control;
    switch (action.verb) {
    case Verb::Click:
    case Verb::Type:
        ClickAt(at);
        break;
    case Verb::RightClick:
        ClickAt(at, MouseButton::Right);
        break;
    case Verb::DoubleClick:
        ClickAt(at, MouseButton::Left, 2);
        break;
    case Verb::Hold:
        HoldAt(at, kHoldMilliseconds);
        break;
    case Verb::Key:
    case Verb::Paste:
        break;
    }
    if (action.verb == Verb::Type) {
        settle();
        return PasteInput(action.input, reason);
    }
    return true;
}

}  // namespace journey
