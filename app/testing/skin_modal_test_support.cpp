#include "app/testing/skin_modal_test_support.h"

#include "runtime/forms/form_runtime.h"
#include "runtime/forms/window_text.h"
#include "skin/forms/testing/dialog_test_support.h"
#include "skin/forms/skin_menus.h"
#include "skin/core/window_props.h"

namespace app_test {
namespace {

// A hang guard: on a machine that gives the test a quarter of a core a menu takes seconds to open and
// answer its keys.
constexpr DWORD kMenuWaitMs = 20000;
// How long a key posted to an open menu may take to move its lit item.
constexpr DWORD kKeyAnswerMs = 300;
// The text of a system message box sits in the static control of this identifier.
constexpr int kMessageTextId = 0xFFFF;

BOOL CALLBACK CollectBoxes(HWND window, LPARAM list)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && std::string(name) == "#32770")
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The button Return presses: the focused push button, else the box's default one.
int ReturnButtonOf(HWND box)
{
    HWND focus = GetFocus();
    if (focus && GetParent(focus) == box &&
        (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return GetDlgCtrlID(focus);
    const LRESULT id = SendMessageA(box, DM_GETDEFID, 0, 0);
    return HIWORD(id) == DC_HASDEFID ? LOWORD(id) : 0;
}

// The lit item of the menu, from 1; 0 when none is.
int LitItem(HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE)
            return i + 1;
    return 0;
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(WORD answer) : answer_(answer)
{
    script_ = std::make_unique<TimerScript>(20, [this] { return Step(); });
}

MessageBoxAnswerer::~MessageBoxAnswerer() = default;

bool MessageBoxAnswerer::Step()
{
    std::vector<HWND> open;
    EnumThreadWindows(GetCurrentThreadId(), CollectBoxes, reinterpret_cast<LPARAM>(&open));
    // A box that has gone may lend its handle to a later one.
    std::vector<HWND> stillOpen;
    for (HWND done : answered_)
        for (HWND box : open)
            if (box == done)
                stillOpen.push_back(box);
    answered_ = stillOpen;
    for (HWND box : open) {
        bool seen = false;
        for (HWND done : answered_)
            seen = seen || done == box;
        if (seen)
            continue;
        Box noted;
        noted.title = GetWindowTextAsText(box);
        noted.text = GetWindowTextAsText(GetDlgItem(box, kMessageTextId));
        noted.owner = GetWindow(box, GW_OWNER);
        noted.skinned = GetPropA(box, kPropReplacedProc) != nullptr;
        noted.returnButton = ReturnButtonOf(box);
        boxes_.push_back(noted);
        answered_.push_back(box);
        PostMessageA(box, WM_COMMAND, GetDlgItem(box, answer_) ? answer_ : IDOK, 0);
    }
    return false;
}

std::vector<std::string> MessageBoxAnswerer::Texts() const
{
    std::vector<std::string> texts;
    for (const Box& box : boxes_)
        texts.push_back(box.text);
    return texts;
}

bool ChooseSkinMenuItem(int menuNumber, int item, const std::function<void()>& popup)
{
    const SkinMenuRecord* menu = SkinMenuAt(menuNumber);
    if (!menu)
        return false;
    bool chosen = false;
    // The keys go from the item that is lit, one at a time: the pointer (left over the menu by another
    // test of the lane, or moving as the menu opens) can light an item before or between them.
    int litWhenPressed = -1;
    DWORD pressedAt = 0;
    const DWORD start = GetTickCount();
    TimerScript script(20, [&] {
        HWND menuWindow = OpenPopupMenuWindow();
        if (GetTickCount() - start > kMenuWaitMs) {
            EndMenu();
            return true;
        }
        if (!menuWindow)
            return false;
        const int lit = LitItem(menu->menu);
        if (lit == item) {
            PostMessageA(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
            chosen = true;
            return true;
        }
        if (lit == litWhenPressed && GetTickCount() - pressedAt < kKeyAnswerMs)
            return false;  // the last key is not handled yet
        PostMessageA(menuWindow, WM_KEYDOWN, lit > item ? VK_UP : VK_DOWN, 0);
        litWhenPressed = lit;
        pressedAt = GetTickCount();
        return false;
    });
    popup();
    // The chosen item's command is posted to the window.
    forms::ProcessPendingMessages();
    return chosen;
}

}  // namespace app_test
