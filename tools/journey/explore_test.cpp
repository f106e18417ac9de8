// The explorer's own parts: each rule finds what breaks it on windows made to break it and keeps quiet
// on the same windows made right; the contrast it measures on pictures of known text; a step list
// written and read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/journey/explore_actions.h"
#include "tools/journey/explore_choices.h"
#include "tools/journey/explore_contrast.h"
#include "tools/journey/explore_program.h"
#include "tools/journey/explore_record.h"
#include "tools/journey/explore_rules.h"

namespace journey {
namespace {

// The class every Scene's windows are made of.
constexpr char kClass[] = "ExploreTestWindow";

// Only default handling, so the rules see plain windows with nothing of the program's drawing.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

void Pump()
{
    // Five rounds of emptying the queue with 20 ms sleeps between them, about 100 ms in all. This
    // lets activation and focus messages settle before a view is read.
    for (int round = 0; round < 5; ++round) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(20);
    }
}

// The windows of one case, destroyed with it: a main window captioned as the program's and what the
// case adds.
class Scene {
public:
    Scene()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        // Registered by every Scene. After the first, the call fails because the class exists, and
        // the first registration, with the same procedure, is used.
        RegisterClassA(&wc);
        // Captioned kMainCaption so the rules take it for the program's main window.
        main = Window(kMainCaption, RECT{40, 20, 640, 460});
    }
    ~Scene()
    {
        // Destroyed newest first, so children go before their parents. IsWindow skips those
        // already gone with a parent or destroyed by the case itself.
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (IsWindow(*it))
                DestroyWindow(*it);
        // Handles the destroy messages so the next case's view does not see this case's windows.
        Pump();
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    HWND Window(const char* caption, RECT place, HWND owner = nullptr)
    {
        // Top-level and visible at once. An owner makes it an owned window, as the modal cases
        // need.
        HWND window = CreateWindowExA(0, kClass, caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, place.left, place.top,
                                      place.right - place.left, place.bottom - place.top, owner, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        made_.push_back(window);
        return window;
    }
    HWND Control(HWND parent, const char* kind, RECT place, DWORD style = 0)
    {
        // Made with empty text, so ControlName names such a control by its place.
        HWND control = CreateWindowExA(0, kind, "", WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                       place.right - place.left, place.bottom - place.top, parent, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
        made_.push_back(control);
        return control;
    }
    // Brings the window to the front with the focus on the given window (itself when null).
    void Activate(HWND window, HWND focus = nullptr)
    {
        // Activation and focus are asked for in that order, then pumped, so the view read next
        // sees this window active with the focus where the case put it.
        SetForegroundWindow(window);
        SetActiveWindow(window);
        SetFocus(focus ? focus : window);
        Pump();
    }

    HWND main = nullptr;

private:
    std::vector<HWND> made_;
};

// The rules that break after a step (none when the action is null) from the view before to now.
std::vector<std::string> Broken(Scene& scene, const ProgramView& before, const Action* action)
{
    // The arranged windows settle before the after view is read. LookAt covers only this process,
    // so the scene's windows are all it sees.
    Pump();
    const ProgramView after = LookAt(GetCurrentProcessId());
    StepSeen seen;
    seen.before = &before;
    seen.action = action;
    seen.after = &after;
    // The scene's main window is the one the rules treat as main.
    seen.main = scene.main;
    std::vector<std::string> rules;
    for (const Finding& finding : CheckRules(seen))
        rules.push_back(finding.rule);
    return rules;
}

bool Has(const std::vector<std::string>& rules, const std::string& rule)
{
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

struct RuleCase {
    const char* what;
    const char* rule;
    bool breaks;
    // Makes the windows; may take an action between the view before and the check.
    std::function<void(Scene&, Action&, bool& acts)> arrange;
};

// The Escape action as a walk records it. The tests pass it to the rules without sending it.
const Action kEscape{{"key", "Escape"}};

TEST(ExploreRules, EachRuleBreaksOnWindowsMadeToBreakItAndHoldsOnTheSameWindowsMadeRight)
{
    // The before view is read right after arranging, so in a case with no action before and after
    // show the same windows. Only rules on the present state can then break.
    const std::vector<RuleCase> cases = {
        {"a box inside its parent's client area", "controls-in-view", false,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40})); }},
        {"a box reaching past its parent's client area", "controls-in-view", true,
         [](Scene& s, Action&, bool&) {
             // The panel's client area is 290 wide, so a button from 250 to 350 reaches 60 pixels
             // past its right edge.
             HWND panel = s.Control(s.main, "Static", RECT{10, 10, 300, 200});
             s.Control(panel, "Button", RECT{250, 150, 350, 190});
             // The focus goes to a box of its own, so the focus rule holds and only the rule under
             // test can break.
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 300, 200, 330}));
         }},
        {"a box past a parent that scrolls to it", "controls-in-view", false,
         [](Scene& s, Action&, bool&) {
             // The same button lies below the panel (190 high) this time, but the panel has a
             // vertical scroll bar, so it is not out of view.
             HWND panel = s.Control(s.main, "Static", RECT{10, 10, 300, 200}, WS_VSCROLL);
             s.Control(panel, "Button", RECT{10, 250, 100, 290});
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 300, 200, 330}));
         }},
        {"the main window hidden with nothing in its place", "main-window-shown", true,
         [](Scene& s, Action&, bool&) {
             // 姓名评测 is not one of WindowsInPlaceOfMain, so a hidden main window breaks the rule.
             HWND other = s.Window("姓名评测", RECT{100, 100, 400, 300});
             ShowWindow(s.main, SW_HIDE);
             s.Activate(other, s.Control(other, "Edit", RECT{10, 10, 200, 40}));
         }},
        {"the main window hidden while the report shows in its place", "main-window-shown", false,
         [](Scene& s, Action&, bool&) {
             // 名字评分 is in WindowsInPlaceOfMain, so the main window may be hidden while it shows.
             HWND report = s.Window("名字评分", RECT{100, 100, 400, 300});
             ShowWindow(s.main, SW_HIDE);
             s.Activate(report, s.Control(report, "Edit", RECT{10, 10, 200, 40}));
         }},
        {"a disabled window with no window in front to take the input", "modal-in-front", true,
         [](Scene& s, Action&, bool&) {
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40}));
             // Disabled after activation, with no owned window to take the input.
             EnableWindow(s.main, FALSE);
         }},
        {"a disabled window under its owned window", "modal-in-front", false,
         [](Scene& s, Action&, bool&) {
             // Owned by the main window, as a modal window is.
             HWND modal = s.Window("姓名评测", RECT{100, 100, 400, 300}, s.main);
             EnableWindow(s.main, FALSE);
             s.Activate(modal, s.Control(modal, "Edit", RECT{10, 10, 200, 40}));
         }},
        {"a window reaching past the screen's right edge", "windows-on-screen", true,
         [](Scene& s, Action&, bool&) {
             const int right = GetSystemMetrics(SM_CXSCREEN);
             // The window runs from 100 pixels left of the screen's right edge to 200 pixels past
             // it.
             HWND other = s.Window("生辰八字", RECT{right - 100, 100, right + 200, 300});
             s.Activate(other, s.Control(other, "Edit", RECT{10, 10, 80, 40}));
         }},
        {"the focus on the active window itself", "focus-in-active-window", true,
         [](Scene& s, Action&, bool&) {
             // A box exists but the focus stays on the window itself.
             s.Control(s.main, "Edit", RECT{10, 10, 200, 40});
             s.Activate(s.main);
         }},
        {"the focus on a box of the active window", "focus-in-active-window", false,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40})); }},
        {"Escape leaving the window in front shown", "escape-closes-front", true,
         [](Scene& s, Action& action, bool& acts) {
             // Escape is named as the step but never sent, so the window is still shown after it.
             HWND front = s.Window("生辰八字", RECT{100, 100, 400, 300});
             s.Activate(front, s.Control(front, "Edit", RECT{10, 10, 200, 40}));
             action = kEscape;
             acts = true;
         }},
    };
    for (const RuleCase& c : cases) {
        Scene scene;
        Action action;
        bool acts = false;
        c.arrange(scene, action, acts);
        const ProgramView before = LookAt(GetCurrentProcessId());
        // With no action, a null step is passed, so rules about a step do not judge it.
        const std::vector<std::string> broken = Broken(scene, before, acts ? &action : nullptr);
        EXPECT_EQ(Has(broken, c.rule), c.breaks) << c.what << ": " << c.rule;
    }
}

TEST(ExploreRules, EscapeMustCloseTheWindowInFrontAndNoWindowBehind)
{
    struct EscapeCase {
        const char* what;
        bool closesFront, closesBehind, breaks;
    };
    const EscapeCase cases[] = {
        {"the window in front closes", true, false, false},
        {"nothing closes", false, false, true},
        {"the window behind closes instead", false, true, true},
        {"both close", true, true, true},
    };
    for (const EscapeCase& c : cases) {
        Scene scene;
        // The window behind is opened first, so the other one lies in front of it in the before
        // view.
        HWND behind = scene.Window("联系我们", RECT{60, 60, 360, 260});
        HWND front = scene.Window("生辰八字", RECT{100, 100, 400, 300});
        scene.Activate(front, scene.Control(front, "Edit", RECT{10, 10, 200, 40}));
        const ProgramView before = LookAt(GetCurrentProcessId());
        // Destroying windows stands in for what Escape did, and no key is sent.
        if (c.closesFront)
            DestroyWindow(front);
        if (c.closesBehind)
            DestroyWindow(behind);
        // The main window is then activated with a box focused, so the view after has an active
        // window and a focus.
        scene.Activate(scene.main, scene.Control(scene.main, "Edit", RECT{10, 10, 200, 40}));
        EXPECT_EQ(Has(Broken(scene, before, &kEscape), "escape-closes-front"), c.breaks) << c.what;
    }
}

// A click on a navigation item must show its page, except when a menu was open (that click only closes
// the menu) or a modal window had disabled the main window (the click does nothing there).
TEST(ExploreRules, ANavigationClickShowsItsPageUnlessAMenuOrAModalWindowTakesIt)
{
    const Action click{{"click", "宝宝取名", "item", "组合模式"}};
    const struct {
        bool menuOpen, mainDisabled, breaks;
        const char* what;
    } cases[] = {{false, false, true, "with nothing in the way"},
                 {true, false, false, "with a menu open"},
                 {false, true, false, "with the main window disabled by a message box"}};
    for (const auto& c : cases) {
        Scene scene;
        scene.Activate(scene.main, scene.Control(scene.main, "Edit", RECT{10, 10, 200, 40}));
        ProgramView before = LookAt(GetCurrentProcessId());
        // Only the copy of the view before is changed; no real menu or message box is opened. No
        // page of 组合模式 ever shows in the scene, so the rule breaks unless the view before excuses
        // the click.
        before.inMenu = c.menuOpen;
        for (WindowView& window : before.windows)
            if (window.window == scene.main)
                window.enabled = !c.mainDisabled;
        EXPECT_EQ(Has(Broken(scene, before, &click), "navigation-shows-page"), c.breaks)
            << c.what << ": no page of 组合模式 shows";
    }
}

// A picture of text: a background, strokes of ink in it and, when asked, a one-pixel edge blending
// the two as smoothed text has.
std::vector<COLORREF> TextPicture(COLORREF ink, COLORREF background, COLORREF edge, int strokes, int& width)
{
    // A 40 by 16 picture. Stroke s covers columns 4+6s and 5+6s over rows 3 to 12, so five strokes
    // give 100 ink pixels of 640. That is above kLeastTextPixels and far from nine in ten.
    width = 40;
    const int height = 16;
    std::vector<COLORREF> pixels(static_cast<size_t>(width) * height, background);
    for (int s = 0; s < strokes; ++s) {
        const int x = 4 + s * 6;
        for (int y = 3; y < 13; ++y) {
            pixels[static_cast<size_t>(y) * width + x] = ink;
            pixels[static_cast<size_t>(y) * width + x + 1] = ink;
            // The edge columns at x-1 and x+2 are drawn only when the edge differs from the
            // background.
            if (edge != background) {
                pixels[static_cast<size_t>(y) * width + x - 1] = edge;
                pixels[static_cast<size_t>(y) * width + x + 2] = edge;
            }
        }
    }
    return pixels;
}

TEST(ExploreContrast, TextIsMeasuredAgainstWhatLiesAroundIt)
{
    struct ContrastCase {
        const char* what;
        COLORREF ink, background, edge;
        int strokes;
        bool shows;
        double least, most;
    };
    // In the smoothed case the edge columns do fall in the ring two pixels from a stroke's other
    // column, but background pixels outnumber them, so the middle pixel is the background. With no
    // strokes, no pixel is ink and textPixels stays 0.
    const ContrastCase cases[] = {
        {"black on white", RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), 5, true, 20.9, 21.0},
        {"white on a pale grey", RGB(255, 255, 255), RGB(240, 240, 240), RGB(240, 240, 240), 5, true, 1.0, 1.2},
        {"black on a dark green", RGB(0, 0, 0), RGB(0x52, 0x74, 0x4E), RGB(0x52, 0x74, 0x4E), 5, true, 3.5, 4.4},
        // The blended edge next to the strokes is not their background.
        {"smoothed black on a light green", RGB(0, 0, 0), RGB(160, 210, 150), RGB(60, 80, 55), 5, true, 10.0, 14.0},
        {"a speck of the ink's colour, no text", RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), 0, false, 0, 21},
    };
    for (const ContrastCase& c : cases) {
        int width = 0;
        const std::vector<COLORREF> pixels = TextPicture(c.ink, c.background, c.edge, c.strokes, width);
        const TextContrast measured = MeasureTextContrast(pixels, width, c.ink);
        EXPECT_EQ(measured.textPixels > 0, c.shows) << c.what;
        if (!c.shows)
            continue;
        EXPECT_GE(measured.ratio, c.least) << c.what;
        EXPECT_LE(measured.ratio, c.most) << c.what;
        // The middle pixel is one of the picture's own pixels, so it can equal the background
        // exactly.
        EXPECT_EQ(measured.around, c.background) << c.what;
    }
    // The ends of the scale: 21 for black on white, and 4.48 for grey 119 on white, just under
    // kLeastContrast.
    EXPECT_NEAR(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(RGB(119, 119, 119), RGB(255, 255, 255)), 4.48, 0.02);
}

TEST(ScreenInk, TextIsReadOffThePixelsOfItsArea)
{
    // A ground of four near shades (a picture skin's gradient) and the strokes drawn on it.
    auto area = [](std::vector<COLORREF> strokes) {
        // 120 ground pixels cycle through four shades one step apart, and the strokes come after
        // them.
        std::vector<COLORREF> pixels;
        for (int i = 0; i < 120; ++i)
            pixels.push_back(RGB(0xF0 + i % 4, 0xE9 + i % 4, 0xD7 + i % 4));
        pixels.insert(pixels.end(), strokes.begin(), strokes.end());
        return pixels;
    };
    struct InkCase {
        const char* what;
        std::vector<COLORREF> strokes;
        bool shows;
        double least, most;
    };
    const InkCase cases[] = {
        {"solid black strokes", std::vector<COLORREF>(12, RGB(0, 0, 0)), true, 16.0, 18.0},
        // A smoothed "0": no shade on more than two pixels, the darkest near black.
        {"smoothed strokes, every shade on a pixel or two",
         {RGB(7, 7, 6), RGB(7, 7, 6), RGB(0x1A, 0x19, 0x17), RGB(0x1A, 0x19, 0x17), RGB(0x34, 0x33, 0x2F),
          RGB(0x43, 0x41, 0x3C), RGB(0x5E, 0x5B, 0x54), RGB(0x80, 0x7C, 0x73), RGB(0xA4, 0x9F, 0x93)},
         true, 12.0, 16.0},
        // The two darkest pixels alone do not make the reading: the third is a pale shade.
        {"two dark specks and pale strokes", {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0x9A, 0x95, 0x8A), RGB(0x9A, 0x95, 0x8A)},
         true, 2.0, 3.0},
        {"two dark specks, no text", {RGB(0, 0, 0), RGB(0, 0, 0)}, false, 1.0, 1.0},
        {"strokes of the ground's own shades", std::vector<COLORREF>(12, RGB(0xEC, 0xE5, 0xD3)), false, 1.0, 1.0},
    };
    for (const InkCase& c : cases) {
        // ReadInkOf is judged by its results only: whether ink is found, and a contrast in the
        // case's range. DescribeInk's text is printed when a check fails.
        const InkReading reading = ReadInkOf(area(c.strokes));
        EXPECT_EQ(reading.inkPixels > 0, c.shows) << c.what << ": " << DescribeInk(reading);
        EXPECT_GE(reading.contrast, c.least) << c.what << ": " << DescribeInk(reading);
        EXPECT_LE(reading.contrast, c.most) << c.what << ": " << DescribeInk(reading);
    }
}

TEST(ExploreSteps, AStepListKeepsItsStepsSeedAndFindingThroughItsFile)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "explore_test_steps.txt";
    StepList written;
    written.seed = 18446744073709551557ull;  // the largest prime below 2^64: all 64 bits kept
    written.mode = "keys";
    written.findingKey = "items-reachable: the side list's row \"万年历\" lies below";
    // The steps hold Chinese fields, a key with modifiers and a menu entry, so each kind of field
    // must come back as written.
    written.steps = {Action{{"click", "宝宝取名", "item", "万年历"}}, Action{{"type", "姓名评测", "kind", "Edit", "0", "15"}},
                     Action{{"key", "Ctrl+Shift+Tab"}}, Action{{"click", "(menu)", "entry", "3"}}};
    ASSERT_TRUE(WriteStepList(path, written));
    StepList read;
    std::string reason;
    ASSERT_TRUE(ReadStepList(path, read, reason)) << reason;
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.mode, written.mode);
    EXPECT_EQ(read.findingKey, written.findingKey);
    ASSERT_EQ(read.steps.size(), written.steps.size());
    // Steps are compared by Line(), the text they are written as.
    for (size_t i = 0; i < read.steps.size(); ++i)
        EXPECT_EQ(read.steps[i].Line(), written.steps[i].Line()) << i;

    // A line that names no step is refused, not skipped: a replay must take every step.
    FILE* file = std::fopen(path.c_str(), "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("wave\tthe mouse\n", file);
    std::fclose(file);
    EXPECT_FALSE(ReadStepList(path, read, reason));
    // The reason names the verb of the line refused.
    EXPECT_NE(reason.find("wave"), std::string::npos);
    DeleteFileA(path.c_str());
}

// A dropped list opens at its chosen entry (the birth time's boxes at the clock's value): an entry is
// counted from the first in view, so a step names the same place at any time, and one past the view is
// no step.
TEST(ExploreSteps, ADropListEntryIsCountedFromTheFirstInView)
{
    Scene scene;
    // 60 rows with no integral height, so the list keeps its exact size and the last row in view
    // may be cut.
    HWND list = scene.Control(scene.main, "ListBox", RECT{10, 10, 150, 130}, LBS_NOINTEGRALHEIGHT | WS_VSCROLL);
    for (int i = 0; i < 60; ++i)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(i).c_str()));
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    ASSERT_GT(height, 0);
    // The rows wholly in view, rounded down; at least three are needed for the cases below.
    const int shown = client.bottom / height;
    ASSERT_GE(shown, 3);
    WindowView dropped;
    dropped.window = list;
    dropped.caption = kDropListWindow;
    dropped.kind = "ComboLBox";
    const struct {
        // For example, with the top row at 35, entry 2 is row 37. An entry equal to `shown` lies
        // just past the view, and -1 names no entry; both are refused.
        int top, entry, expected;  // expected -1: no step
    } cases[] = {{0, 0, 0}, {0, 2, 2}, {35, 0, 35}, {35, 2, 37}, {35, shown - 1, 35 + shown - 1}, {35, shown, -1},
                 {35, -1, -1}};
    for (const auto& c : cases) {
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(c.top), 0);
        Pump();
        // The top is checked first, so a failure is about counting and not about the list refusing
        // to scroll.
        ASSERT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), c.top);
        POINT at = {};
        HWND control = nullptr;
        std::string reason;
        const bool aimed =
            AimAt(dropped, Action{{"click", kDropListWindow, "entry", std::to_string(c.entry)}}, 2, at, control, reason);
        EXPECT_EQ(aimed, c.expected >= 0) << "top " << c.top << " entry " << c.entry << ": " << reason;
        if (!aimed || c.expected < 0)
            continue;
        ScreenToClient(list, &at);
        // LB_ITEMFROMPOINT puts the row under the point in the low word and a nonzero high word
        // when the point is outside the client area.
        const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(HIWORD(hit), 0) << "the point lies inside the list";
        EXPECT_EQ(static_cast<int>(LOWORD(hit)), c.expected) << "top " << c.top << " entry " << c.entry;
    }
}

TEST(ExploreSteps, ASeedDrawsTheSameNumbersEveryTime)
{
    // Two draws seeded 7 must agree on every number. A draw seeded 8 must differ on more than 90
    // of 100 numbers below 1000, where chance agreement is about one in a thousand per draw.
    SeededDraw first(7), again(7), other(8);
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        const int a = first.Below(1000);
        EXPECT_EQ(a, again.Below(1000)) << i;
        differ += a != other.Below(1000);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 1000);
    }
    EXPECT_GT(differ, 90);
}

}  // namespace
}  // namespace journey
