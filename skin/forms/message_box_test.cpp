// Message boxes through the skin: results, the skinned box's shape and fade, the hook's life (also
// after a failed call), boxes opened over boxes, where a box opens, a box closed while it fades in, and
// the picture of a box as the user sees it.
#include <gtest/gtest.h>

#include "skin/controls/static_family.h"
#include "skin/forms/dialog_frame_proc.h"
#include "skin/forms/testing/dialog_test_support.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/message_box.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

namespace {

// How long a step waits for a box to appear and finish fading in, counted from when the step is
// made, just before the box is shown.
constexpr DWORD kFadeWaitMs = 2000;

// Gives every test a skinned, shown owner for its boxes, and checks in TearDown that the test left
// g_cbtHook cleared.
class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_skinBaseColour = RGB(120, 180, 120);
        g_appIcon = LoadIcon(nullptr, IDI_INFORMATION);
        owner_ = CreateFrameForm(200, 150, 400, 300, 0, false);
        SkinForm(owner_);
        ShowWindow(owner_, SW_SHOW);
        UpdateWindow(owner_);
    }
    void TearDown() override
    {
        DestroyWindow(owner_);
        g_skinBaseColour = 0;
        g_appIcon = nullptr;
        EXPECT_EQ(g_cbtHook, nullptr) << "no hook outlives its box";
    }
    HWND owner_ = nullptr;
};

// EnumThreadWindows callback: the first visible "#32770" window is written through found, and
// FALSE stops the enumeration.
BOOL CALLBACK FindAnyDialog(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && GetWindowClassName(window) == "#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The visible system dialog of this thread, skinned or not.
HWND AnyDialogOfThread()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindAnyDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string TitleOf(HWND window)
{
    char title[256] = {};
    GetWindowTextA(window, title, sizeof(title));
    return title;
}

// What a test reads of a box while it is open.
struct SeenBox {
    HWND window = nullptr;
    RECT rect = {};
    int alpha = -1;
    std::string title;
};

// Read in one go while the box is open; the rectangle is in screen coordinates, comparable with
// the owner's and the work area.
SeenBox See(HWND box)
{
    SeenBox seen;
    seen.window = box;
    GetWindowRect(box, &seen.rect);
    seen.alpha = LayeredAlpha(box);
    seen.title = TitleOf(box);
    return seen;
}

// A step that waits for the newest skinned box to reach full fade (or the time-out), lets `inspect`
// look at it and presses `command`.
std::function<bool()> PressWhenFaded(size_t boxes, WORD command, SeenBox& seen,
                                     std::function<void(HWND)> inspect = nullptr)
{
    const DWORD start = GetTickCount();
    // seen is captured by reference so the test reads it after ShowMessageBox returns; the rest is
    // copied. False means try again, true that it pressed or gave up.
    return [=, &seen]() {
        const std::vector<HWND> dialogs = SkinnedDialogsOfThread();
        // boxes is how many skinned dialogs must be open, 2 for a box over a box; too few after
        // kFadeWaitMs is reported once.
        if (dialogs.size() < boxes) {
            if (GetTickCount() - start < kFadeWaitMs)
                return false;
            ADD_FAILURE() << "no box of its own appeared";
            return true;
        }
        HWND box = dialogs.front();
        // 240 is the alpha of a fully faded-in box; after the time-out the box is inspected
        // anyway, so an unfinished fade shows as a wrong alpha.
        if (LayeredAlpha(box) != 240 && GetTickCount() - start < kFadeWaitMs)
            return false;
        seen = See(box);
        if (inspect)
            inspect(box);
        // Posted, so the box handles the command in its own modal loop after this step has stored
        // what it saw.
        PostMessageA(box, WM_COMMAND, command, 0);
        return true;
    };
}

int RectWidth(const RECT& r)
{
    return r.right - r.left;
}

// Dark pixels the text static's face puts outside the static when drawn on a larger white page: the
// parts of the text the static would cut off.
int InkOutsideTextStatic(HWND box)
{
    // 0xFFFF is the text static's identifier in a system message box, as kMessageTextId.
    HWND text = GetDlgItem(box, 0xFFFF);
    StaticSnapshot face;
    // -1 when there is no text static or its face could not be read; callers expect 0, so this
    // fails too.
    if (!text || !TakeStaticSnapshot(text, face))
        return -1;
    RECT rc = {};
    GetClientRect(text, &rc);
    // 120 pixels right of and 80 below the static: ink the static would cut off lands there.
    const int w = rc.right + 120;
    const int h = rc.bottom + 80;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;  // bottom-up, as the painter's surface expects
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP page = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, page);
    PatBlt(dc, 0, 0, w, h, WHITENESS);
    // Laid out for the static's width, as it is on the screen, but with room around it to see what
    // falls outside.
    DrawStaticFace(dc, rc.right, h, face);
    // Makes GDI finish drawing into the DIB section before its bits are read directly.
    GdiFlush();
    int outside = 0;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The DIB is bottom-up, so page row y is stored at row h - 1 - y.
            const DWORD p = pixels[(h - 1 - y) * w + x];
            // Blue, green and red each below 128 (blue is the low byte); light anti-aliased
            // fringes don't count.
            const bool dark = (p & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && ((p >> 16) & 0xFF) < 128;
            // The page starts where the static does, so only pixels right of or below it lie
            // outside.
            if (dark && (x >= rc.right || y >= rc.bottom))
                ++outside;
        }
    // The old bitmap goes back into the DC first, since a bitmap still selected into a DC cannot
    // be deleted.
    SelectObject(dc, old);
    DeleteObject(page);
    DeleteDC(dc);
    return outside;
}

}  // namespace

TEST_F(MessageBoxTest, TheTextFitsItsSkinnedBox)
{
    // From two words to a long path and a sentence that must wrap.
    const char* texts[] = {"复制成功", "软件有新版本，是否现在升级？",
                           "已导出到：Z:\\work\\main\\build\\win64\\tools\\journey\\收集的名字.txt",
                           "名字数据库打不开，收藏的名字这次不能保存。请检查程序文件夹里的 data\\data.dll 是否完好。"};
    for (const char* text : texts) {
        SeenBox seen;
        int outside = -1;
        // The ink is counted from inspect, while the box is still open; it is gone once
        // ShowMessageBox returns.
        TimerScript script(20, PressWhenFaded(1, IDOK, seen, [&](HWND box) { outside = InkOutsideTextStatic(box); }));
        EXPECT_EQ(ShowMessageBox(owner_, text, MB_OK), 0);
        EXPECT_EQ(outside, 0) << text;
    }
}

// Skinned boxes against the system's own: results, full fade, round region, replaced procedure,
// close button, title and size.
TEST_F(MessageBoxTest, ButtonsGiveTheirResultsInASkinnedBox)
{
    // The system's own box first, to know its size and default title.
    SeenBox plain;
    {
        // The plain box comes from MessageBoxExA with no hook installed, so the dialog found is
        // unskinned.
        TimerScript script(20, [&]() {
            HWND box = AnyDialogOfThread();
            if (!box)
                return false;
            plain = See(box);
            PostMessageA(box, WM_COMMAND, IDYES, 0);
            return true;
        });
        // A null caption gets the system's default title, which the skinned boxes must not show.
        EXPECT_EQ(MessageBoxExA(owner_, "软件有新版本，是否升级？", nullptr, MB_YESNO | MB_ICONINFORMATION, 0), IDYES);
    }
    ASSERT_NE(plain.window, nullptr);
    EXPECT_FALSE(plain.title.empty());

    // result is the button identifier minus one: IDYES 6 gives 5, IDNO 7 gives 6, IDOK 1 gives 0.
    struct Case {
        UINT style;
        WORD command;
        int result;
    } cases[] = {{MB_YESNO | MB_ICONINFORMATION, IDYES, 5}, {MB_YESNO | MB_ICONINFORMATION, IDNO, 6}, {MB_OK, IDOK, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SeenBox seen;
        int region = 0;
        RECT close = {};
        LONG_PTR previous = 0;
        TimerScript script(20, PressWhenFaded(1, c.command, seen, [&](HWND box) {
            region = HasRoundRegion(box, 5);
            // Nonzero once skinning has taken over the box's window procedure.
            previous = GetWindowProp(box, kPropReplacedProc);
            // Caption button 1 holds x, y, width and height; they go into left, top, right and
            // bottom, read below as width and height.
            const CaptionButtonRecord& button = *RecordAt(FormRecord(FindSkinnedWindow(box)).captionButtons, 1);
            close = RECT{static_cast<LONG>(button.rect.x), static_cast<LONG>(button.rect.y),
                         static_cast<LONG>(button.rect.width), static_cast<LONG>(button.rect.height)};
        }));
        EXPECT_EQ(ShowMessageBox(owner_, "软件有新版本，是否升级？", c.style), c.result);
        EXPECT_EQ(g_cbtHook, nullptr);
        ASSERT_NE(seen.window, nullptr);
        EXPECT_EQ(seen.alpha, 240);
        EXPECT_TRUE(region);
        EXPECT_NE(previous, 0);
        // A 36 by 22 close button at the very top, flush with the box's right edge.
        EXPECT_EQ(close.left, RectWidth(seen.rect) - 36);
        EXPECT_EQ(close.top, 0);
        EXPECT_EQ(close.right, 36) << "the width";
        EXPECT_EQ(close.bottom, 22) << "the height";
        EXPECT_EQ(seen.title, "提示") << "no caption: 提示, not the system's default title";
        EXPECT_NE(seen.title, plain.title);
        if (c.style == (MB_YESNO | MB_ICONINFORMATION)) {
            // Six pixels wider for the frame, and larger still where the skin's text needs room.
            EXPECT_GE(RectWidth(seen.rect), RectWidth(plain.rect) + 6);
            EXPECT_GE(seen.rect.bottom - seen.rect.top, plain.rect.bottom - plain.rect.top);
        }
    }

    SeenBox captioned;
    TimerScript script(20, PressWhenFaded(1, IDOK, captioned));
    EXPECT_EQ(ShowMessageBox(owner_, "复制成功", MB_OK, std::string("复制")), 0);
    EXPECT_EQ(captioned.title, "复制");
}

// The buttons of a skinned question stand in one line, as far apart as the system set them.
TEST_F(MessageBoxTest, AQuestionsButtonsStandInOneLine)
{
    // Visible Button children in screen coordinates, sorted left to right so both boxes are
    // compared in the same order.
    const auto buttonsOf = [](HWND box) {
        std::vector<RECT> buttons;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r = {};
            if (GetWindowClassName(child) == "Button" && IsWindowVisible(child) && GetWindowRect(child, &r))
                buttons.push_back(r);
        }
        std::sort(buttons.begin(), buttons.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
        return buttons;
    };
    std::vector<RECT> plain;
    {
        TimerScript script(20, [&]() {
            HWND box = AnyDialogOfThread();
            if (!box)
                return false;
            plain = buttonsOf(box);
            PostMessageA(box, WM_COMMAND, IDNO, 0);
            return true;
        });
        // The system's own box, whose gap between its two buttons the skinned box must keep.
        MessageBoxExA(owner_, "确定删除全部自选名字吗？", "提示", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0);
    }
    ASSERT_EQ(plain.size(), 2u);
    // Both defaults, since which button takes the focus during layout decides when the box is
    // first activated and skinned.
    for (UINT defaultButton : {MB_DEFBUTTON1, MB_DEFBUTTON2}) {
        SCOPED_TRACE(defaultButton);
        SeenBox seen;
        std::vector<RECT> skinned;
        TimerScript script(20, PressWhenFaded(1, IDNO, seen, [&](HWND box) { skinned = buttonsOf(box); }));
        EXPECT_EQ(ShowMessageBox(owner_, "确定删除全部自选名字吗？", MB_YESNO | MB_ICONQUESTION | defaultButton), 6);
        ASSERT_EQ(skinned.size(), 2u);
        // Same top and bottom: fitting the text moves every button down by the same dy.
        EXPECT_EQ(skinned[0].top, skinned[1].top) << "是 and 否 in one line";
        EXPECT_EQ(skinned[0].bottom, skinned[1].bottom);
        EXPECT_EQ(skinned[1].left - skinned[0].right, plain[1].left - plain[0].right) << "as far apart as the system set them";
    }
}

TEST_F(MessageBoxTest, AFailedCallLeavesNoHookBehind)
{
    // Should a box appear after all, it is closed.
    TimerScript guard(50, [] {
        // Returns false every time, so the guard keeps watching for the whole test.
        if (HWND box = AnyDialogOfThread())
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        return false;
    });
    // The call fails with this owner: MessageBoxExA returns 0, and ShowBox turns that into -1
    // since only positive results are shifted down.
    EXPECT_EQ(ShowMessageBox(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7654321)), "增加失败"), -1);
    EXPECT_EQ(g_cbtHook, nullptr);

    // The thread's next system dialog (a save dialog, say) stays the system's.
    ScopedWindow dialog(CreateSimpleTestDialog());
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    // Lets the dialog's activation messages be handled, where a CBT hook left behind would skin
    // it.
    PumpFor(50);
    EXPECT_EQ(FindSkinnedWindow(dialog), 0);
    EXPECT_EQ(GetPropA(dialog, kPropReplacedProc), nullptr);
}

TEST_F(MessageBoxTest, TheHookSkinsOnlyUnskinnedSystemDialogs)
{
    ScopedWindow marked(CreateSimpleTestDialog());
    // Marking the dialog by hand with a replaced procedure makes IsUnskinnedDialog pass it over.
    SetWindowProp(marked, kPropReplacedProc, GetWindowLongPtrA(marked, GWLP_WNDPROC));
    ScopedWindow form(CreateFrameForm(50, 50, 200, 100, 0, false));
    ScopedWindow dialog(CreateSimpleTestDialog());
    // Installed directly, outside ShowMessageBox; only skinning the last dialog takes the CBT hook
    // away again, which TearDown relies on.
    ASSERT_TRUE(InstallMessageBoxHook());

    ShowWindow(marked, SW_SHOW);
    EXPECT_EQ(FindSkinnedWindow(marked), 0) << "a dialog carrying a replaced procedure is passed over";
    ShowWindow(form, SW_SHOW);
    EXPECT_EQ(FindSkinnedWindow(form), 0) << "not a system dialog";
    ASSERT_NE(g_cbtHook, nullptr);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_GT(FindSkinnedWindow(dialog), 0);
    EXPECT_EQ(g_cbtHook, nullptr) << "the skinned dialog's activation removed the hook";
}

TEST_F(MessageBoxTest, ABoxOverABoxFadesInAndEachReturnsItsButton)
{
    SeenBox outer, inner, outerAfter;
    int innerResult = -2;
    std::unique_ptr<TimerScript> innerScript;
    // The inner box opens from the outer's inspect, inside the outer's modal loop, so both are
    // open and the inner step waits for 2.
    TimerScript outerScript(20, PressWhenFaded(1, IDYES, outer, [&](HWND box) {
        innerScript = std::make_unique<TimerScript>(20, PressWhenFaded(2, IDNO, inner));
        // The inner call installs its hooks afresh and removes them on return, while the outer box
        // stays open.
        innerResult = ShowMessageBox(owner_, "增加成功", MB_YESNO | MB_ICONINFORMATION, std::string("提示"));
        outerAfter = See(box);
    }));
    EXPECT_EQ(ShowMessageBox(owner_, "软件已经是最新版，不需要升级", MB_YESNO | MB_ICONINFORMATION), 5);
    EXPECT_EQ(innerResult, 6);
    EXPECT_EQ(outer.alpha, 240);
    EXPECT_EQ(inner.alpha, 240) << "the second box fades in too";
    EXPECT_NE(inner.window, outer.window);
    EXPECT_EQ(inner.title, "提示");
    EXPECT_TRUE(EqualRect(&outerAfter.rect, &outer.rect)) << "the first box is not shrunk when the second goes";
    EXPECT_EQ(outerAfter.alpha, 240);
}

namespace {

// The box AfterCall watches, and its window rectangle just after that box handled WM_SETFOCUS.
HWND g_watchedBox = nullptr;
RECT g_rectAfterFocus = {};

LRESULT CALLBACK AfterCall(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // WH_CALLWNDPROCRET reports a call after the window procedure returned, so the rectangle is
    // the one the focus left the box with.
    if (code == HC_ACTION && call->hwnd == g_watchedBox && call->message == WM_SETFOCUS)
        GetWindowRect(call->hwnd, &g_rectAfterFocus);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

// The system puts every box in the middle of the screen; the skin's box opens centred on its owner, and
// inside the screen where the owner reaches past its edges.
TEST_F(MessageBoxTest, ABoxOpensCentredOnItsOwnerInsideTheScreen)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT area = monitor.rcWork;
    enum class Place { CentredOnOwner, AtRightBottom, AtLeftTop, MiddleOfScreen };
    // The owner is moved so the box is centred on it, pushed into the bottom right or top left
    // corner, or, with the owner hidden, left where the system put it.
    const struct {
        const char* what;
        POINT at;  // the owner's top-left corner, from the area's
        bool shown;
        Place place;
    } cases[] = {
        {"near the top left", {20, 10}, true, Place::CentredOnOwner},
        {"past the right and bottom edges", {area.right - area.left - 150, area.bottom - area.top - 60}, true,
         Place::AtRightBottom},
        {"past the left and top edges", {-300, -250}, true, Place::AtLeftTop},
        {"hidden: nothing to centre on", {20, 10}, false, Place::MiddleOfScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SWP_HIDEWINDOW in the last case makes IsWindowVisible false, so PlaceMessageBox does not
        // centre on the owner.
        SetWindowPos(owner_, nullptr, area.left + c.at.x, area.top + c.at.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (c.shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        RECT owner = {};
        GetWindowRect(owner_, &owner);
        SeenBox seen;
        TimerScript script(20, PressWhenFaded(1, IDOK, seen));
        EXPECT_EQ(ShowMessageBox(owner_, "时要填0到23的整数", MB_OK), 0);
        ASSERT_NE(seen.window, nullptr);
        const RECT& box = seen.rect;
        const std::string where = "(" + std::to_string(box.left) + "," + std::to_string(box.top) + ")-(" +
                                  std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
        EXPECT_TRUE(box.left >= area.left && box.top >= area.top && box.right <= area.right && box.bottom <= area.bottom)
            << where;
        const auto middle = [](LONG a, LONG b) { return (a + b) / 2; };
        switch (c.place) {
        case Place::CentredOnOwner:
            EXPECT_NEAR(middle(box.left, box.right), middle(owner.left, owner.right), 1) << where;
            EXPECT_NEAR(middle(box.top, box.bottom), middle(owner.top, owner.bottom), 1) << where;
            break;
        case Place::AtRightBottom:
            EXPECT_EQ(box.right, area.right) << where;
            EXPECT_EQ(box.bottom, area.bottom) << where;
            break;
        case Place::AtLeftTop:
            EXPECT_EQ(box.left, area.left) << where;
            EXPECT_EQ(box.top, area.top) << where;
            break;
        case Place::MiddleOfScreen:
            EXPECT_NEAR(middle(box.left, box.right), middle(area.left, area.right), 4) << where;
            break;
        }
    }
    ShowWindow(owner_, SW_SHOW);
}

TEST_F(MessageBoxTest, ABoxClosedWhileFadingInStopsItsFadeAndShrinks)
{
    // Fade threads open before the box, to check that closing it mid-fade ends its thread.
    const int open = OpenDialogFadeThreads();
    // A watch of its own on returning calls, apart from the skin's hooks, to catch the box's
    // rectangle as it gets the focus while closing.
    HHOOK watch = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterCall, nullptr, GetCurrentThreadId());
    ASSERT_NE(watch, nullptr);
    SeenBox seen;
    g_rectAfterFocus = RECT{};
    // Tried every 5 rather than 20 so the box is caught as soon as its record has dialogFade set,
    // before it has fully faded in.
    TimerScript script(5, [&] {
        const std::vector<HWND> boxes = SkinnedDialogsOfThread();
        if (boxes.empty() || !FormRecord(FindSkinnedWindow(boxes[0])).dialogFade)
            return false;
        seen = See(boxes[0]);
        // Set before the post, so AfterCall already matches this box when its close brings
        // WM_SETFOCUS.
        g_watchedBox = boxes[0];
        PostMessageA(boxes[0], WM_COMMAND, IDOK, 0);
        return true;
    });
    EXPECT_EQ(ShowMessageBox(owner_, "复制成功"), 0);
    UnhookWindowsHookEx(watch);
    EXPECT_LT(seen.alpha, 240) << "closed during the fade";
    EXPECT_EQ(OpenDialogFadeThreads(), open);
    EXPECT_GT(RectWidth(g_rectAfterFocus), 0) << "the box got the focus as it closed";
    EXPECT_LT(RectWidth(g_rectAfterFocus), RectWidth(seen.rect) / 5) << "the shrink's steps were all shown";
}

TEST_F(MessageBoxTest, Screenshot)
{
    const struct {
        const char* text;
        UINT style;
        const char* caption;
        WORD press;
        int result;
        const char* file;
    } boxes[] = {
        {"软件有新版本，是否现在升级？", MB_YESNO | MB_ICONINFORMATION, "提示", IDYES, 5, "message-box.png"},
        {"复制成功", MB_OK, "复制", IDOK, 0, "copied-message-box.png"},
        {"已导出到：Z:\\work\\main\\build\\win64\\tools\\journey\\收集的名字.txt", MB_OK, "提示", IDOK, 0,
         "exported-message-box.png"},
    };
    for (const auto& b : boxes) {
        SeenBox seen;
        std::string saved;
        TimerScript script(20, PressWhenFaded(1, b.press, seen, [&](HWND box) {
            // Redrawn at once with all children so the picture holds the finished skinned paint.
            RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            saved = SaveWholeWindowScreenshot(box, b.file);
        }));
        EXPECT_EQ(ShowMessageBox(owner_, b.text, b.style, std::string(b.caption)), b.result);
        // saved stays empty when the step gave up before inspect, so this also fails for a box
        // that never appeared.
        EXPECT_FALSE(saved.empty()) << b.file;
    }
}
