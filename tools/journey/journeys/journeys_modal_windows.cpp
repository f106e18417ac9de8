// The modal windows (姓名评测, 生辰八字, 联系我们) are never left minimised while the main window waits
// for them: they have no minimise button, so F10 and Enter press their 关闭, and the system's menu
// (Alt+Space) offers no 最小化. No step touches the mouse.
#include <string>
#include <utility>
#include <vector>

#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// The window shows, not minimised, in front.
Step StaysUp(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption, 2000);
        if (!window || IsIconic(window)) {
            reason = caption + (window ? " is minimised" : " does not show");
            return false;
        }
        HWND front = GetForegroundWindow();
        if (front != window && GetAncestor(front, GA_ROOTOWNER) != window) {
            reason = caption + " is not in front";
            return false;
        }
        return true;
    }, {caption});
}

// The window's caption has no 最小化 button, for the mouse or for F10.
Step NoMinimiseButton(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption, 2000);
        RECT place = {};
        if (window && DrawnItemRect(window, "最小化", place)) {
            reason = caption + " has a minimise button";
            return false;
        }
        return window != nullptr;
    }, {caption});
}

// No window of the program is left minimised with the main window waiting for it: the main window shows,
// takes input and is in front.
Step MainTakesInput(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND main = session.WaitForWindow(kMain, 3000);
        const DWORD end = GetTickCount() + 3000;
        while (main && !(IsWindowEnabled(main) && GetForegroundWindow() == main) &&
               static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        if (!main || !IsWindowEnabled(main) || IsIconic(main)) {
            reason = "the main window does not take input (it waits for a window out of sight)";
            return false;
        }
        if (GetForegroundWindow() != main) {
            reason = "the main window is not in front";
            return false;
        }
        return true;
    }, {kMain});
}

// The window's system menu by Alt+Space, and N, its 最小化 (Wine closes the menu on the key of an item
// it does not offer; Escape closes it where it stays open).
Step SystemMenuMinimise(const std::string& name)
{
    return Verify(name, [](Session&, std::string& reason) {
        const auto openMenu = [] {
            HWND menu = FindWindowA("#32768", nullptr);
            return menu && IsWindowVisible(menu) ? menu : nullptr;
        };
        PressKey(VK_SPACE, VK_MENU);
        DWORD end = GetTickCount() + 3000;
        while (!openMenu() && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        if (!openMenu()) {
            reason = "Alt+Space opened no system menu";
            return false;
        }
        HWND menu = openMenu();
        PressKey('N');
        // The key's answer: the menu closed, or (at most a second later) still open.
        end = GetTickCount() + 1000;
        while (IsWindowVisible(menu) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        if (IsWindowVisible(menu)) {
            PressKey(VK_ESCAPE);
            end = GetTickCount() + 3000;
            while (IsWindowVisible(menu) && static_cast<int>(end - GetTickCount()) > 0)
                Sleep(30);
        }
        return true;
    });
}

// The window opened by the keys: its system menu's 最小化 leaves it as it is; then F10 and Enter press its
// first caption button, 关闭.
std::vector<Step> KeepsItsPlace(const std::string& caption, const std::string& tag)
{
    return {
        StaysUp(caption, tag + "-up"),
        SystemMenuMinimise(tag + "-system-menu-minimise"),
        StaysUp(caption, tag + "-still-up"),
        NoMinimiseButton(caption, tag + "-no-minimise-button"),
        Keys({{VK_F10, 0}}, tag + "-f10-to-caption"),
        Keys({{VK_RETURN, 0}}, tag + "-enter-presses-first-button").Closes(caption).Shows(kMain),
        MainTakesInput(tag + "-main-takes-input"),
    };
}

std::vector<Journey> ModalWindowJourneys()
{
    std::vector<Step> steps = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        NotePointer(),
        TabUntil(kMain, "the navigation bar", IsNavBar, "tab-to-nav-bar"),
        Keys({{VK_HOME, 0}, {VK_RIGHT, 0}, {VK_RETURN, 0}}, "open-scoring").Shows(kScoring),
    };
    for (Step& step : KeepsItsPlace(kScoring, "scoring"))
        steps.push_back(std::move(step));
    steps.push_back(TabUntil(kMain, "the navigation bar", IsNavBar, "tab-to-nav-bar-again"));
    steps.push_back(Keys({{VK_END, 0}, {VK_RETURN, 0}}, "open-chart").Shows(kChart));
    for (Step& step : KeepsItsPlace(kChart, "chart"))
        steps.push_back(std::move(step));
    steps.push_back(TabUntil(kMain, "使用帮助", HasText("Static", "使用帮助"), "tab-to-help"));
    steps.push_back(Keys({{VK_RETURN, 0}}, "open-help-menu"));
    steps.push_back(ChooseMenuItem(1, "menu-about").Shows(kAbout).Hides(kMain));
    // The about window stands in for the main window, which comes back when it closes.
    for (Step& step : KeepsItsPlace(kAbout, "about"))
        steps.push_back(std::move(step));
    steps.push_back(PointerUntouched());
    steps.push_back(CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes-main"));
    steps.push_back(ExpectExit(0, 10000, "process-ends"));
    return {{"modal-windows-never-minimised", steps}};
}

const JourneyFile kModalWindowsFile("modal-windows", ModalWindowJourneys);

}  // namespace
}  // namespace journey
