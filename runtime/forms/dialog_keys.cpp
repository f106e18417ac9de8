// The keyboard of dialog boxes for the program's windows, applied by the message loops to each key
// press before it is translated: Tab and Shift+Tab move the focus through the tab stops (tab_order.h),
// the arrow keys move within a radio group and check, Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and
// Ctrl+PageUp switch the pages of a tab control, Enter acts on the selected row of a focused list as a
// double-click does and otherwise presses the focused push button or the window's default button,
// Escape closes a secondary window as its close button does, and Shift+F10 or the menu key opens the
// focused list's menu at its selected row.
//
// IsDialogMessage is not used: on a window that is no dialog it sends Enter and Escape as commands 1
// and 2, which name ordinary units here, and it puts edit boxes into a dialog mode in which Escape
// closes their parent, which here is a container unit. The system's own dialogs (message boxes) get
// their keys from IsDialogMessage, as their own loop gives them.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/key_groups.h"
#include "runtime/forms/runtime_internal.h"
#include "runtime/forms/tab_order.h"

namespace forms {
namespace {

constexpr char kSystemDialogClass[] = "#32770";

bool KeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The focus window's unit; the edit field of a combo box counts as its combo box.
Unit* FocusedUnit(HWND focus)
{
    if (Unit* unit = UnitOfWindow(focus))
        return unit;
    HWND parent = GetParent(focus);
    Unit* combo = parent ? UnitOfWindow(parent) : nullptr;
    return combo && combo->Kind() == UnitKind::ComboBox ? combo : nullptr;
}

bool IsComboBox(HWND window)
{
    char name[16] = {};
    return window && GetClassNameA(window, name, sizeof name) && lstrcmpiA(name, "ComboBox") == 0;
}

// A combo box whose list is dropped down uses Enter and Escape to close it; the focus may be on the
// combo box or its edit field, a unit or a part of one (the lists of a lunar date box).
bool ComboListOpen(HWND focus)
{
    HWND combo = IsComboBox(focus) ? focus : IsComboBox(GetParent(focus)) ? GetParent(focus) : nullptr;
    return combo && SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

bool IsPushButton(const Unit* unit)
{
    return unit && (unit->Kind() == UnitKind::Button || unit->Kind() == UnitKind::PictureButton);
}

bool IsTextBox(const Unit* unit)
{
    return unit && (unit->Kind() == UnitKind::Edit || unit->Kind() == UnitKind::RichEdit);
}

// Multi-line edit boxes and rich edit boxes type Enter into their text.
bool TypesLineBreaks(const Unit* unit)
{
    if (!unit || !unit->Window())
        return false;
    return unit->Kind() == UnitKind::RichEdit ||
           (unit->Kind() == UnitKind::Edit && (GetWindowLongPtrA(unit->Window(), GWL_STYLE) & ES_MULTILINE));
}

// Only a box that asks for Tab (a rich edit box does, a multi-line edit box does not) types it, and
// only while it is editable; from every other box Tab goes on to the next control, so no tab
// character ends up in a text by accident. No message is passed: that would put the box into its
// dialog mode.
bool TypesTabs(const Unit* unit)
{
    return IsTextBox(unit) && unit->Window() &&
           (SendMessageA(unit->Window(), WM_GETDLGCODE, 0, 0) & DLGC_WANTTAB) &&
           !(GetWindowLongPtrA(unit->Window(), GWL_STYLE) & ES_READONLY);
}

// A control of the program's own drawing (the navigation bar) may use Enter or Escape itself, and says so
// when asked about the key. Edit boxes are not asked (see TypesTabs).
bool WantsKey(HWND window, const Unit* unit, const MSG& msg)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (IsTextBox(unit) || (unit && unit->Kind() == UnitKind::ComboBox) || lstrcmpiA(name, "Edit") == 0 ||
        std::string(name).rfind("RichEdit", 0) == 0)
        return false;
    MSG copy = msg;
    return (SendMessageA(window, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&copy)) & DLGC_WANTMESSAGE) != 0;
}

// A button press as the button itself reports it, so every handler of the click sees the usual path.
void PressButton(const Unit& button)
{
    HWND window = button.Window();
    SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                 reinterpret_cast<LPARAM>(window));
}

bool Pressable(const Unit* button)
{
    return IsPushButton(button) && button->IsAlive() && button->Window() && IsWindowVisible(button->Window()) &&
           IsWindowEnabled(button->Window());
}

// The button Enter presses: the focused box's own, else the window's default button.
Unit* EnterButton(const Form& form, const Unit* focused)
{
    if (focused && UnitAccess::EnterButton(*focused) != 0)
        if (Unit* own = form.Find(UnitAccess::EnterButton(*focused)); Pressable(own))
            return own;
    for (const auto& unit : form.Units())
        if ((UnitAccess::Flags(*unit) & kDefaultButton) && Pressable(unit.get()))
            return unit.get();
    return nullptr;
}

void FocusControl(HWND next)
{
    // As in dialogs, an edit box reached by the keyboard has its whole text selected.
    if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(next, EM_SETSEL, 0, -1);
    SetFocus(next);
}

void MoveFocus(HWND root, HWND focus, bool backwards)
{
    HWND next = NextTabStop(root, focus, backwards);
    if (next && next != focus)
        FocusControl(next);
}

// Focuses a radio of its group and checks it, as a click on it would.
void ChooseRadio(const std::vector<HWND>& group, HWND next)
{
    SetFocus(next);
    for (HWND member : group)
        if (member != next && SendMessageA(member, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
            SendMessageA(member, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(next, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(GetParent(next), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(next), BN_CLICKED), reinterpret_cast<LPARAM>(next));
}

// The keys of a radio group: an arrow key chooses the next usable radio round the group that way, Home
// and End the first and the last usable one.
bool MoveInRadioGroup(HWND focus, WPARAM key)
{
    const std::vector<HWND> group = RadioGroupOf(focus);
    const auto at = std::find(group.begin(), group.end(), focus);
    if (at == group.end())
        return false;
    const auto usable = [](HWND radio) { return IsWindowVisible(radio) && IsWindowEnabled(radio); };
    if (key == VK_HOME || key == VK_END) {
        HWND end = nullptr;
        for (HWND radio : group)
            if (usable(radio) && (!end || key == VK_END))
                end = radio;
        if (end && end != focus)
            ChooseRadio(group, end);
        return true;
    }
    const bool backwards = key == VK_LEFT || key == VK_UP;
    const int count = static_cast<int>(group.size());
    const int from = static_cast<int>(at - group.begin());
    for (int n = 1; n < count; ++n) {
        HWND next = group[static_cast<size_t>(((from + (backwards ? -n : n)) % count + count) % count)];
        if (!usable(next))
            continue;
        ChooseRadio(group, next);
        return true;
    }
    return true;
}

bool ShowsTabs(const Unit& unit)
{
    return unit.Kind() == UnitKind::TabControl && unit.IsAlive() && unit.Window() &&
           IsWindowVisible(unit.Window()) && IsWindowEnabled(unit.Window()) && unit.PageCount() > 0 &&
           !(UnitAccess::Flags(unit) & kNoTabRow);
}

// The tab control whose pages Ctrl+Tab turns: the nearest one around the focus that shows its tabs,
// else the window's first one that does.
Unit* PagedTabControl(const Form& form, HWND focus)
{
    for (HWND w = focus; w && w != form.Window(); w = GetParent(w))
        if (Unit* unit = UnitOfWindow(w); unit && ShowsTabs(*unit))
            return unit;
    for (const auto& unit : form.Units())
        if (ShowsTabs(*unit))
            return unit.get();
    return nullptr;
}

// The tab control shows its next (previous) page round its pages, as a click on that tab does. A focus
// left on the page that went away goes to the tabs.
bool TurnPage(const Form& form, HWND focus, bool backwards)
{
    Unit* tabs = PagedTabControl(form, focus);
    if (!tabs)
        return false;
    HWND window = tabs->Window();
    const int count = tabs->PageCount();
    const int page = ((tabs->CurrentPage() + (backwards ? -1 : 1)) % count + count) % count;
    // The notifications a click on the tab sends, so the page changes by the same path (and the
    // skin repaints the tabs).
    NMHDR note = {};
    note.hwndFrom = window;
    note.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
    note.code = TCN_SELCHANGING;
    HWND parent = GetParent(window);
    if (SendMessageA(parent, WM_NOTIFY, note.idFrom, reinterpret_cast<LPARAM>(&note)))
        return true;
    SendMessageA(window, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    note.code = TCN_SELCHANGE;
    SendMessageA(parent, WM_NOTIFY, note.idFrom, reinterpret_cast<LPARAM>(&note));
    HWND now = GetFocus();
    if (!now || !IsWindowVisible(now) || !IsWindowEnabled(now))
        SetFocus(tabs->Window());
    return true;
}

// Escape in a multi-line box of the main window leaves the box for the tabs of its page (or else the
// next control), as Tab would leave it.
void LeaveTextBox(const Form& form, HWND root, HWND focus)
{
    for (HWND w = GetParent(focus); w && w != root; w = GetParent(w))
        if (Unit* unit = UnitOfWindow(w); unit && unit->Owner() == &form && ShowsTabs(*unit)) {
            SetFocus(unit->Window());
            return;
        }
    MoveFocus(root, focus, false);
}

// The list's menu at its selected row (at its top left corner when no row is selected).
bool OpenListMenu(Form& form, Unit& list)
{
    EventInfo info;
    info.item = list.SelectedRow();
    RECT row = {};
    if (info.item >= 0) {
        row.left = LVIR_BOUNDS;
        SendMessageA(list.Window(), LVM_GETITEMRECT, static_cast<WPARAM>(info.item), reinterpret_cast<LPARAM>(&row));
    }
    info.x = row.left + 12;
    info.y = (row.top + row.bottom) / 2;
    info.button = 2;
    info.byKeys = true;
    FormAccess::Raise(form, list, EventKind::RightPress, info);
    return true;
}

// A stop that only acts, where the focus does not start.
bool ActsOnly(const Unit* unit)
{
    return unit && (IsPushButton(unit) || unit->Kind() == UnitKind::HyperlinkLabel || unit->Kind() == UnitKind::HtmlViewer);
}

// A stop where something is typed or chosen: a text box, a list, a drop-down list, a date, a slider, a
// member of a key group (a page's pictures). A window's focus starts on the first one, past the ways
// about the window (a navigation bar, a strip of tabs, a help label).
bool TakesInput(HWND stop)
{
    const Unit* unit = FocusedUnit(stop);
    if (!unit) {
        const Unit* box = UnitOfWindow(GetParent(stop));
        return box && box->Kind() == UnitKind::LunarDateBox;
    }
    switch (unit->Kind()) {
    case UnitKind::Edit:
    case UnitKind::RichEdit:
    case UnitKind::ComboBox:
    case UnitKind::ListBox:
    case UnitKind::CheckListBox:
    case UnitKind::ListView:
    case UnitKind::DatePicker:
    case UnitKind::MonthCalendar:
    case UnitKind::LunarMonthCalendar:
    case UnitKind::Slider:
    case UnitKind::ColourPicker:
        return true;
    default:
        return KeyGroupOf(stop) != 0;
    }
}

// Enter on a list is the list's: its selected row is double-clicked, none is nothing. The window's
// default button would start a run that replaces the list.
bool ActOnSelectedRow(Form& form, Unit& list)
{
    EventInfo info;
    info.item = list.SelectedRow();
    if (info.item >= 0)
        FormAccess::Raise(form, list, EventKind::DoubleClick, info);
    return true;
}

// The first stop from `first` on that takes input; null when none does.
HWND FirstInput(HWND root, HWND first)
{
    for (HWND stop = first; stop;) {
        if (TakesInput(stop))
            return stop;
        stop = NextTabStop(root, stop, false);
        if (stop == first)
            break;
    }
    return nullptr;
}

}  // namespace

bool FocusFirstControl(const Form& form)
{
    HWND root = form.Window();
    // A control that has it already keeps it.
    if (HWND focus = GetFocus(); root && focus && IsChild(root, focus))
        return true;
    HWND first = root ? NextTabStop(root, root, false) : nullptr;
    if (!first)
        return false;
    // The first stop that takes input, else the first that does more than act.
    HWND chosen = FirstInput(root, first);
    for (HWND stop = first; stop && !chosen;) {
        if (!ActsOnly(FocusedUnit(stop)))
            chosen = stop;
        stop = NextTabStop(root, stop, false);
        if (stop == first)
            break;
    }
    if (!chosen) {
        // The window may not show yet (it is being activated as it is shown): the button's own style says.
        chosen = first;
        for (const auto& unit : form.Units())
            if (IsPushButton(unit.get()) && (UnitAccess::Flags(*unit) & kDefaultButton) && unit->IsAlive() &&
                unit->Window() && (GetWindowLongPtrA(unit->Window(), GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE) {
                chosen = unit->Window();
                break;
            }
    }
    FocusControl(chosen);
    return GetFocus() == chosen;
}

namespace {

bool HandleFormKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    std::shared_ptr<Form> form = root ? FormOfWindow(root) : nullptr;
    if (!form || !form->IsAlive() || !IsWindowEnabled(root))
        return false;
    Unit* focused = FocusedUnit(msg.hwnd);
    const int key = static_cast<int>(msg.wParam);
    // With no focus at all the system hands every key to the active window as a system key: without
    // Alt held it is an ordinary press, so Tab still finds a control.
    const bool alt = KeyDown(VK_MENU) || (msg.message == WM_SYSKEYDOWN && GetFocus());
    const bool control = KeyDown(VK_CONTROL);
    const bool shift = KeyDown(VK_SHIFT);

    if ((key == VK_APPS && !alt) || (key == VK_F10 && shift && !control)) {
        if (focused && focused->Kind() == UnitKind::ListView && focused->Window() == msg.hwnd)
            return OpenListMenu(*form, *focused);
        return false;
    }
    // Alt+F4 closes the window whichever control has the focus. The system's combo box keeps every
    // system key it gets (it opens its list on Alt+Up and Alt+Down): the window of a focused drop-down
    // list stayed open. The system's own handling of the key is asked for it.
    if (msg.message == WM_SYSKEYDOWN && key == VK_F4 && (HIWORD(msg.lParam) & KF_ALTDOWN) && IsComboBox(msg.hwnd)) {
        DefWindowProcA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        return true;
    }
    if (alt)
        return false;
    switch (key) {
    case VK_TAB:
        // Without pages to turn Ctrl+Tab still types no tab into a box that does not ask for it (the
        // system's edit box takes Ctrl+Tab for a tab character).
        if (control)
            return TurnPage(*form, msg.hwnd, shift) || !TypesTabs(focused);
        if (TypesTabs(focused))
            return false;
        MoveFocus(root, msg.hwnd, shift);
        return true;
    case VK_NEXT:
    case VK_PRIOR:
        return control && !ComboListOpen(msg.hwnd) && TurnPage(*form, msg.hwnd, key == VK_PRIOR);
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
        if (control)
            return false;
        if (KeyGroupOf(msg.hwnd))
            return MoveInKeyGroup(msg.hwnd, msg.wParam);
        if (!IsRadioButton(msg.hwnd))
            return false;
        return MoveInRadioGroup(msg.hwnd, msg.wParam);
    case VK_RETURN:
        if (ComboListOpen(msg.hwnd) || TypesLineBreaks(focused) || WantsKey(msg.hwnd, focused, msg))
            return false;
        if (focused && focused->Kind() == UnitKind::ListView && focused->Window() == msg.hwnd)
            return ActOnSelectedRow(*form, *focused);
        if (IsPushButton(focused)) {
            PressButton(*focused);
            return true;
        }
        if (Unit* button = EnterButton(*form, focused)) {
            PressButton(*button);
            return true;
        }
        return false;
    case VK_ESCAPE:
        // A control that asks for Escape (a form whose caption buttons have the keyboard) takes it.
        if (ComboListOpen(msg.hwnd) || WantsKey(msg.hwnd, focused, msg))
            return false;
        if (!(FormAccess::Flags(*form) & kFormMain))
            SendMessageA(root, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (TypesLineBreaks(focused))
            LeaveTextBox(*form, root, msg.hwnd);
        // The main window stays; the key reaches no edit box, which would close its container.
        return true;
    default:
        return false;
    }
}

// A key for a dialog of the system's (a message box up while a timer lets messages run) is the
// dialog's to translate: dispatched straight to its focused button, Escape, Enter and Tab do nothing.
bool HandleSystemDialogKey(const MSG& msg)
{
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd)
        return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    char kind[sizeof kSystemDialogClass + 1] = {};
    MSG copy = msg;
    return root && GetClassNameA(root, kind, sizeof kind) > 0 && std::string(kind) == kSystemDialogClass &&
           IsDialogMessageA(root, &copy);
}

}  // namespace

bool HandleDialogKey(const MSG& msg)
{
    return HandleFormKey(msg) || HandleSystemDialogKey(msg);
}

}  // namespace forms
