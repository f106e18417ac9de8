// The main window maximised by its caption button and by a double-click on its caption, restored,
// dragged smaller than it can be, and driven by the keyboard: Tab to 生成, Enter generates, Shift+F10
// opens the list's menu, Escape closes 姓名评测. A page hidden across a restore keeps its scroll bars on
// its boxes.
#include <atomic>
#include <string>

#include "skin/core/window_prop_keys.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// The size the main window is designed for: it never gets smaller.
constexpr int kDesignedWidth = 952;
constexpr int kDesignedHeight = 672;

RECT WindowRect(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

RECT WorkAreaOf(HWND window)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// The units a person needs to see stay inside the window and do not cover each other.
bool UnitsShown(HWND window, std::string& reason)
{
    const RECT frame = WindowRect(window);
    for (const char* text : {"生成", "停止", "导出自选", "使用帮助"}) {
        HWND unit = FindByText(window, text);
        const RECT r = unit ? WindowRect(unit) : RECT{};
        if (!unit || r.left < frame.left || r.top < frame.top || r.right > frame.right || r.bottom > frame.bottom) {
            reason = std::string("\"") + text + "\" is not shown inside the window " + Describe(frame) +
                     (unit ? " but at " + Describe(r) : "");
            return false;
        }
    }
    const RECT go = WindowRect(FindByText(window, "生成"));
    const RECT exportButton = WindowRect(FindByText(window, "导出自选"));
    RECT overlap;
    if (IntersectRect(&overlap, &go, &exportButton)) {
        reason = "生成 and 导出自选 overlap";
        return false;
    }
    return true;
}

// Maximised: the window covers the work area, its caption on the screen, and its units fill it.
Step ExpectMaximised(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        const RECT work = WorkAreaOf(window);
        // The program takes the new size as it gets to it: on a loaded machine later than at once.
        RECT r = WindowRect(window);
        for (const DWORD end = GetTickCount() + 3000; !EqualRect(&r, &work) && static_cast<int>(end - GetTickCount()) > 0;
             r = WindowRect(window))
            Sleep(50);
        Sleep(300);  // the units laid out for the size
        if (!EqualRect(&r, &work)) {
            reason = "the maximised window is at " + Describe(r) + ", the work area is " + Describe(work);
            return false;
        }
        // The result list's tab control follows the window's width and height.
        HWND tabs = FindByClass(window, "SysTabControl32", 0);
        const RECT t = tabs ? WindowRect(tabs) : RECT{};
        if (!tabs || t.right < r.right - 8 || t.bottom < r.bottom - 40) {
            reason = "the tab control is at " + Describe(t) + " in the window " + Describe(r);
            return false;
        }
        return UnitsShown(window, reason);
    }, {kMain});
}

Step ExpectRestored(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        const auto restored = [](const RECT& r) {
            return r.right - r.left == kDesignedWidth && r.bottom - r.top == kDesignedHeight && r.top >= 0;
        };
        RECT r = WindowRect(window);
        for (const DWORD end = GetTickCount() + 3000; !restored(r) && static_cast<int>(end - GetTickCount()) > 0;
             r = WindowRect(window))
            Sleep(50);
        Sleep(300);  // the units laid out for the size
        if (!restored(r)) {
            reason = "the restored window is at " + Describe(r);
            return false;
        }
        HWND tabs = FindByClass(window, "SysTabControl32", 0);
        const RECT t = tabs ? WindowRect(tabs) : RECT{};
        if (!tabs || t.right > r.right) {
            reason = "the tab control is at " + Describe(t) + " in the window " + Describe(r);
            return false;
        }
        return UnitsShown(window, reason);
    }, {kMain});
}

// The text box of 生肖纪年对照表 shows its scroll bar, and every scroll bar the skin lays over a box or a
// list lies on it: one resized while its page was hidden follows it when the page shows again.
Step ScrollBarsOnTheirBoxes(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        bool zodiacBar = false;
        for (HWND bar : VisibleDescendants(window)) {
            HWND owner = reinterpret_cast<HWND>(GetPropA(bar, kPropOverlayOwner));
            if (!owner)
                continue;
            const RECT r = WindowRect(bar), box = WindowRect(owner);
            RECT both;
            if (!IntersectRect(&both, &r, &box) || !EqualRect(&both, &r)) {
                reason = "a scroll bar at " + Describe(r) + " lies off its box \"" + WindowText(owner).substr(0, 24) +
                         "\" at " + Describe(box);
                return false;
            }
            zodiacBar = zodiacBar || WindowText(owner).find("1924") != std::string::npos;
        }
        if (!zodiacBar)
            reason = "生肖纪年对照表's text box shows no scroll bar";
        return zodiacBar;
    }, {kMain});
}

// The maximise button's picture, as a text of its pixels, with the pointer away from it; empty when
// the window shows no maximise button.
std::string MaximiseButtonPixels(HWND window)
{
    const RECT r = WindowRect(window);
    MovePointer(POINT{r.left + 300, r.top + 300});
    Sleep(400);
    RECT button = {};
    if (!DrawnItemRect(window, "最大化", button))
        return {};
    HDC screen = GetDC(nullptr);
    std::string pixels;
    const int x0 = button.left + 2, y0 = button.top + 1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            const COLORREF c = GetPixel(screen, x0 + x, y0 + y);
            pixels += std::to_string((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 24) + ",";
        }
    ReleaseDC(nullptr, screen);
    return pixels;
}

Step RememberMaximiseGlyph()
{
    return Verify("maximise-glyph", [](Session& session, std::string& reason) {
        session.lastText = MaximiseButtonPixels(session.WaitForWindow(kMain));
        if (session.lastText.empty())
            reason = "the window shows no maximise button";
        return !session.lastText.empty();
    }, {kMain});
}

// After a restore the button shows the maximise glyph it showed before the window was maximised.
Step ExpectMaximiseGlyph(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        if (MaximiseButtonPixels(session.WaitForWindow(kMain)) != session.lastText) {
            reason = "the maximise button does not show the glyph it had before the window was maximised";
            return false;
        }
        return true;
    }, {kMain});
}

Step ExpectFocusOn(const std::string& text, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND focus = FocusOf(session.WaitForWindow(kMain));
        if (!focus || WindowText(focus) != text) {
            reason = "the focus is on \"" + (focus ? WindowText(focus) : std::string()) + "\" (" +
                     (focus ? WindowClass(focus) : std::string("nothing")) + "), not on \"" + text + "\"";
            return false;
        }
        return true;
    }, {kMain});
}

// How a person closes an open drop-down list.
enum class ListClose { ClickElsewhere, Escape, Enter, F4, AltUp };

// The name length the list shows, what the third character's limit allows and the names a run makes
// agree: 第三个字限定五行 is there for 三字 alone.
bool LengthAgrees(Session& session, std::string& reason)
{
    HWND window = session.WaitForWindow(kMain);
    HWND combo = FindRightOf(window, "名字字数：");
    HWND third = FindByText(window, "第三个字限定五行：");
    if (!combo || !third) {
        reason = "no 名字字数 list or 第三个字限定五行 box";
        return false;
    }
    const std::string shown = WindowText(combo);
    const bool enabled = IsWindowEnabled(third) != FALSE;
    if ((shown == "三字") != enabled) {
        reason = "the list shows " + shown + " but 第三个字限定五行 is " + (enabled ? "enabled" : "disabled");
        return false;
    }
    return true;
}

// Opens the 名字字数 list with a click, moves its choice with a key and closes it the given way; the
// list then shows one choice, and the controls follow that one.
Step MoveLengthAndClose(WORD key, ListClose how, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT at;
        HWND combo = nullptr;
        if (!session.Resolve(kMain, UnitRightOf("名字字数："), at, combo, reason))
            return false;
        std::string ignored;
        ClickAt(at);
        WaitUntilIdle(*session.program, kHungWindowMilliseconds, ignored);
        if (!SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) {
            reason = "a click on the list did not open it";
            return false;
        }
        PressKey(key);
        WaitUntilIdle(*session.program, kHungWindowMilliseconds, ignored);
        switch (how) {
        case ListClose::ClickElsewhere: {
            RECT label;
            GetWindowRect(FindByText(session.WaitForWindow(kMain), "姓氏："), &label);
            ClickAt(POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2});
            break;
        }
        case ListClose::Escape: PressKey(VK_ESCAPE); break;
        case ListClose::Enter: PressKey(VK_RETURN); break;
        case ListClose::F4: PressKey(VK_F4); break;
        case ListClose::AltUp: PressKey(VK_UP, VK_MENU); break;
        }
        WaitUntilIdle(*session.program, kHungWindowMilliseconds, ignored);
        if (SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) {
            reason = "the list is still open";
            return false;
        }
        return LengthAgrees(session, reason);
    }, {kMain});
}

// A run makes names of the length the list shows: 王 and one or two characters.
Step RunMakesShownLength(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        const std::string shown = WindowText(FindRightOf(window, "名字字数："));
        POINT at;
        HWND unit = nullptr;
        if (!session.Resolve(kMain, UnitWithText("生成"), at, unit, reason))
            return false;
        ClickAt(at);
        const bool made = WaitForRows(session, kMain, 0, 3, 5000, reason);
        if (session.Resolve(kMain, UnitWithText("停止"), at, unit, reason))
            ClickAt(at);
        if (!made)
            return false;
        const size_t bytes = shown == "二字" ? 4 : 6;  // the whole name with 王, two bytes a character
        for (const auto& row : RowsOf(session, kMain, 0)) {
            const std::string fullName = row.empty() ? std::string() : row[0].substr(0, FindWholeText(row[0], "【"));
            if (fullName.size() != bytes) {
                reason = "the list shows " + shown + " but the run made \"" + fullName + "\"";
                return false;
            }
        }
        return LengthAgrees(session, reason);
    }, {kMain});
}


// A window of another program on the desktop, below the program's windows, as a parent's browser or
// file window would be; made on a thread of its own that answers its messages, it counts the times it
// is activated.
class OtherProgramWindow {
public:
    static OtherProgramWindow& Get()
    {
        static OtherProgramWindow window;
        return window;
    }
    bool Open()
    {
        if (!window_) {
            HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
            HANDLE thread = CreateThread(nullptr, 0, Run, ready, 0, nullptr);
            if (thread) {
                WaitForSingleObject(ready, 5000);
                CloseHandle(thread);
            }
            CloseHandle(ready);
        }
        activations_ = 0;
        return window_ != nullptr;
    }
    int Activations() const { return activations_; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CLOSE)
            return 0;  // it stays for the run
        if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
            ++Get().activations_;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static DWORD WINAPI Run(void* ready)
    {
        WNDCLASSA type = {};
        type.lpfnWndProc = Proc;
        type.hInstance = GetModuleHandleA(nullptr);
        type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        type.hCursor = LoadCursor(nullptr, IDC_ARROW);
        type.lpszClassName = "BnJourneyOtherProgram";
        RegisterClassA(&type);
        HWND window = CreateWindowExA(0, type.lpszClassName, "other program", WS_OVERLAPPEDWINDOW, 1000, 720, 260, 200,
                                      nullptr, nullptr, type.hInstance, nullptr);
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        Get().window_ = window;
        SetEvent(static_cast<HANDLE>(ready));
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        return 0;
    }
    HWND window_ = nullptr;
    std::atomic<int> activations_{0};
};

// Another program's window below the program's, which has the keyboard.
Step OtherProgramBelow()
{
    return Verify("other-program-below", [](Session& session, std::string& reason) {
        if (!OtherProgramWindow::Get().Open()) {
            reason = "no window of another program could be made";
            return false;
        }
        POINT at;
        HWND window = nullptr;
        if (!session.Resolve(kMain, FreeCaption(), at, window, reason))
            return false;
        ClickAt(at);
        return WaitUntilForeground(window, kAnswerMilliseconds) || (reason = "the main window is not in front", false);
    }, {kMain});
}

// The window is in front with the keyboard, and the activation never passed to the other program on the
// way (when one window of the program took the place of another).
Step InFrontWithKeys(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        const bool inFront = window && WaitUntilForeground(window, kAnswerMilliseconds);
        if (OtherProgramWindow::Get().Activations() > 0) {
            reason = "the activation passed to another program's window on the way to \"" + caption + "\"";
            return false;
        }
        if (!inFront) {
            reason = "\"" + caption + "\" is not in front: \"" + WindowText(GetForegroundWindow()) + "\" is";
            return false;
        }
        if (!IsChild(window, FocusOf(window))) {
            reason = "no control of \"" + caption + "\" has the keyboard";
            return false;
        }
        return true;
    }, {caption});
}

}  // namespace

std::vector<Journey> WindowKeyJourneys()
{
    std::vector<Journey> journeys;
    journeys.push_back({"window-maximise",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            RememberMaximiseGlyph(),
                            ClickOn(kMain, CaptionButton("最大化"), "maximise-button").AnswersWithin(kResizeAnswerMilliseconds),
                            ExpectMaximised("maximised"),
                            ClickOn(kMain, CaptionButton("还原"), "restore-button").AnswersWithin(kResizeAnswerMilliseconds),
                            ExpectRestored("restored"),
                            ExpectMaximiseGlyph("maximise-glyph-back"),
                            DoubleClickOn(kMain, FreeCaption(), "caption-double-click").AnswersWithin(kResizeAnswerMilliseconds),
                            ExpectMaximised("maximised-by-caption"),
                            DoubleClickOn(kMain, FreeCaption(), "caption-double-click-again").AnswersWithin(kResizeAnswerMilliseconds),
                            ExpectRestored("restored-by-caption"),
                            ExpectMaximiseGlyph("maximise-glyph-after-caption"),
                            Verify("shrink", [](Session& session, std::string& reason) {
                                HWND window = session.WaitForWindow(kMain);
                                const RECT r = WindowRect(window);
                                DragPointer(POINT{r.right - 2, r.bottom - 2}, POINT{r.right - 500, r.bottom - 400});
                                const RECT after = WindowRect(window);
                                if (after.right - after.left < kDesignedWidth || after.bottom - after.top < kDesignedHeight) {
                                    reason = "the window was shrunk to " + Describe(after);
                                    return false;
                                }
                                return UnitsShown(window, reason);
                            }, {kMain}),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    // Maximised on one page and restored on another: the box of the page shown first keeps its bar.
    journeys.push_back({"restore-keeps-hidden-bars",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
                            ClickOn(kMain, SideListRow("生肖纪年对照表"), "zodiac-years"),
                            ClickOn(kMain, CaptionButton("最大化"), "maximise-button").AnswersWithin(kResizeAnswerMilliseconds),
                            ExpectMaximised("maximised"),
                            ScrollBarsOnTheirBoxes("bars-when-maximised"),
                            ClickOn(kMain, NavItem("宝宝取名"), "names-page"),
                            ClickOn(kMain, CaptionButton("还原"), "restore-button").AnswersWithin(kResizeAnswerMilliseconds),
                            ExpectRestored("restored"),
                            ClickOn(kMain, TabHeader("趣味工具"), "fun-tools-again"),
                            ScrollBarsOnTheirBoxes("bars-after-restore"),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    journeys.push_back({"window-keys",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, UnitRightOf("自动挑选评分为："), "click-score-box"),
                            Press(VK_TAB, 0, "tab"),
                            ExpectFocusOn("生成", "focus-on-generate"),
                            Press(VK_RETURN, 0, "enter-generates"),
                            Verify("rows-generated", [](Session& session, std::string& reason) {
                                return WaitForRows(session, kMain, 0, 3, 5000, reason);
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("停止"), "stop"),
                            ClickOn(kMain, ListRow(0, -1), "pick-row"),
                            Press(VK_F10, VK_SHIFT, "shift-f10"),
                            Verify("list-menu-open", [](Session&, std::string& reason) {
                                const DWORD end = GetTickCount() + 3000;
                                while (!FindWindowA("#32768", nullptr) && static_cast<int>(end - GetTickCount()) > 0)
                                    Sleep(30);
                                if (!FindWindowA("#32768", nullptr)) {
                                    reason = "Shift+F10 opened no menu";
                                    return false;
                                }
                                return true;
                            }),
                            Press(VK_ESCAPE, 0, "menu-escape"),
                            Verify("menu-closed-main-stays", [](Session& session, std::string& reason) {
                                Sleep(300);
                                if (FindWindowA("#32768", nullptr) && IsWindowVisible(FindWindowA("#32768", nullptr))) {
                                    reason = "the menu stayed open after Escape";
                                    return false;
                                }
                                return session.WaitForWindow(kMain) != nullptr;
                            }, {kMain}),
                            ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
                            WaitFor(kScoring),
                            CloseWindow(kScoring, CloseWay::Escape, "escape-closes-scoring"),
                            Verify("escape-keeps-main", [](Session& session, std::string& reason) {
                                POINT at;
                                HWND window = nullptr;
                                if (!session.Resolve(kMain, FreeCaption(), at, window, reason))
                                    return false;
                                ClickAt(at);
                                PressKey(VK_ESCAPE);
                                Sleep(500);
                                if (!IsWindow(window) || !IsWindowVisible(window)) {
                                    reason = "Escape closed the main window";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    // However the 名字字数 list is closed, the third character's limit follows what the list shows.
    journeys.push_back({"length-list-closed",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            Verify("three-at-start", LengthAgrees, {kMain}),
                            MoveLengthAndClose(VK_UP, ListClose::ClickElsewhere, "up-click-elsewhere"),
                            RunMakesShownLength("run-after-click-elsewhere"),
                            MoveLengthAndClose(VK_UP, ListClose::Escape, "up-escape"),
                            MoveLengthAndClose(VK_UP, ListClose::Enter, "up-enter"),
                            RunMakesShownLength("run-after-enter"),
                            MoveLengthAndClose(VK_DOWN, ListClose::ClickElsewhere, "down-click-elsewhere"),
                            MoveLengthAndClose(VK_DOWN, ListClose::F4, "down-f4"),
                            MoveLengthAndClose(VK_UP, ListClose::AltUp, "up-alt-up"),
                            MoveLengthAndClose(VK_DOWN, ListClose::Escape, "down-escape"),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    // The windows that stand in for the main window (联系我们, the calendar, a name's report) open and
    // close without handing the activation to another program's window: each has the keyboard, and
    // Escape, pressed at once, closes it.
    journeys.push_back({"keys-stay-in-program",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            OtherProgramBelow(),
                            ClickOn(kMain, UnitWithText("使用帮助"), "open-help"),
                            ChooseMenuItem(1, "menu-about").Shows(kAbout).Hides(kMain),
                            InFrontWithKeys(kAbout, "about-has-keys"),
                            Press(VK_ESCAPE, 0, "escape-closes-about").Closes(kAbout).Shows(kMain),
                            InFrontWithKeys(kMain, "main-has-keys-after-about"),
                            ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
                            ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
                            InFrontWithKeys(kCalendar, "calendar-has-keys"),
                            Press(VK_ESCAPE, 0, "escape-closes-calendar").Closes(kCalendar).Shows(kMain),
                            InFrontWithKeys(kMain, "main-has-keys-after-calendar"),
                            ClickOn(kMain, TabHeader("宝宝取名"), "names-page"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("rows", [](Session& session, std::string& reason) {
                                return WaitForRows(session, kMain, 0, 3, 5000, reason);
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("停止"), "stop"),
                            DoubleClickOn(kMain, ListRow(0, -1), "open-report").Shows(kReport).Hides(kMain),
                            InFrontWithKeys(kReport, "report-has-keys"),
                            Press(VK_ESCAPE, 0, "escape-closes-report").Closes(kReport).Shows(kMain),
                            InFrontWithKeys(kMain, "main-has-keys-after-report"),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

const JourneyFile kWindowKeyFile("06-window-keys", WindowKeyJourneys);

}  // namespace journey
