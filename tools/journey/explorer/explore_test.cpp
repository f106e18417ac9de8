// The explorer's own parts: each rule finds what breaks it on windows made to break it and keeps quiet
// on the same windows made right (the windows answer the explorer's questions as the program's do, or
// do not); the contrast it measures on pictures of known text; a step list written and read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <commctrl.h>
#include <richedit.h>

#include <map>
#include <optional>
#include <set>

#include "naming/name_score.h"
#include "skin/core/caption_tips.h"
#include "skin/core/gdi_count_question.h"
#include "skin/core/item_place_question.h"
#include "skin/core/text_ink_question.h"
#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/explorer/explore_choices.h"
#include "tools/journey/explorer/explore_contrast.h"
#include "tools/journey/explorer/explore_objects.h"
#include "tools/journey/explorer/explore_probes.h"
#include "tools/journey/explorer/explore_process.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_record.h"
#include "tools/journey/explorer/explore_results.h"
#include "tools/journey/explorer/explore_rules.h"
#include "tools/journey/explorer/explore_rules_windows.h"
#include "tools/journey/explorer/explore_walk.h"
#include "tools/journey/shared/program_folder.h"
#include "runtime/testing/modal_window_watch.h"

namespace journey {
namespace {

constexpr char kClass[] = "ExploreTestWindow";
constexpr char kNavBarClass[] = "ExploreTestNavBar";
constexpr char kSideListClass[] = "ExploreTestSideList";
constexpr char kLabelClass[] = "ExploreTestLabel";

// What the test's windows answer the explorer's questions (as the program's forms, navigation bar and
// side list answer them) and how they paint; each case starts from the defaults.
struct Answers {
    bool tellsInks = true;                // the windows answer the text-ink question
    HWND inkControl = nullptr;            // the control whose text the answer names, in `ink`
    COLORREF ink = RGB(0, 0, 0);
    COLORREF ground = RGB(255, 255, 255);  // what the label paints under its text
    bool tellsGdiObjects = true;
    std::map<std::string, RECT> items;    // the drawn items' places, by name
    bool tellsChecked = true;             // the navigation bar tells its chosen item
    RECT checked = {};
    bool showsFocus = true;               // an owner-drawn button draws its focus
    bool showsChosenDot = true;           // a radio (RadioProc) draws the dot of its choice
};
Answers g_answers;

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (TextInkQuestion* question = AskedTextInk(message, lParam)) {
        if (!g_answers.tellsInks)
            return 0;
        question->count = 0;
        RECT client;
        if (reinterpret_cast<HWND>(static_cast<uintptr_t>(question->control)) == g_answers.inkControl &&
            GetClientRect(g_answers.inkControl, &client)) {
            question->inks[0] = TextInk{client, static_cast<uint32_t>(g_answers.ink)};
            question->count = 1;
        }
        return 1;
    }
    if (message == GdiCountMessage())
        return g_answers.tellsGdiObjects ? static_cast<LRESULT>(CountOwnGdiObjects()) : 0;
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        if ((item->itemState & ODS_FOCUS) && g_answers.showsFocus) {
            RECT inner = item->rcItem;
            InflateRect(&inner, -3, -3);
            FillRect(item->hDC, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A control that draws named items (the navigation bar, the side list): it tells where they lie.
LRESULT CALLBACK ItemsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (ItemPlaceQuestion* question = AskedItemPlace(message, lParam)) {
        if (AsksFor(*question, kCheckedItemName))
            return g_answers.tellsChecked ? AnswerItemPlace(*question, g_answers.checked) : 0;
        for (const auto& [name, place] : g_answers.items)
            if (AsksFor(*question, name))
                return AnswerItemPlace(*question, place);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A label that paints its ground and its text, in the colours of g_answers.
LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH ground = CreateSolidBrush(g_answers.ground);
    FillRect(dc, &client, ground);
    DeleteObject(ground);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, g_answers.ink);
    char text[64];
    GetWindowTextA(window, text, sizeof text);
    DrawTextA(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(window, &paint);
    return 0;
}

// A radio button painted as the skin paints one: a white indicator circle at the left, halfway down,
// with a dark dot in it while it is chosen (and g_answers says it draws it).
WNDPROC g_buttonProc = nullptr;
LRESULT CALLBACK RadioProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CallWindowProcA(g_buttonProc, window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    const int cy = (client.bottom - 12) / 2;
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Ellipse(dc, 2, cy, 14, cy + 12);
    if (g_answers.showsChosenDot && SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        Ellipse(dc, 5, cy + 3, 11, cy + 9);
    }
    EndPaint(window, &paint);
    return 0;
}

void RegisterTestClasses()
{
    const std::pair<const char*, WNDPROC> classes[] = {
        {kClass, PlainProc}, {kNavBarClass, ItemsProc}, {kSideListClass, ItemsProc}, {kLabelClass, LabelProc}};
    for (const auto& [name, proc] : classes) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }
}

void Pump()
{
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
        g_answers = Answers{};
        RegisterTestClasses();
        main = Window(kMainCaption, RECT{40, 20, 640, 460});
    }
    ~Scene()
    {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (IsWindow(*it))
                DestroyWindow(*it);
        Pump();
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    HWND Window(const char* caption, RECT place, HWND owner = nullptr)
    {
        HWND window = CreateWindowExA(0, kClass, caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, place.left, place.top,
                                      place.right - place.left, place.bottom - place.top, owner, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        made_.push_back(window);
        return window;
    }
    HWND Control(HWND parent, const char* kind, RECT place, DWORD style = 0, const char* text = "")
    {
        HWND control = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                       place.right - place.left, place.bottom - place.top, parent, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
        made_.push_back(control);
        return control;
    }
    // A radio button of a group painted by RadioProc.
    HWND Radio(HWND parent, RECT place, bool chosen, DWORD style = 0)
    {
        HWND radio = Control(parent, "Button", place, BS_RADIOBUTTON | style, "选");
        WNDPROC own = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(radio, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RadioProc)));
        g_buttonProc = own != RadioProc ? own : g_buttonProc;
        SendMessageA(radio, BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
        InvalidateRect(radio, nullptr, TRUE);
        return radio;
    }
    // A message box of the system's dialog class: a text and push buttons at the tops given (made on
    // purpose: runtime/testing/modal_window_watch.h).
    HWND MessageBoxWindow(const std::vector<int>& buttonTops)
    {
        HWND box = CreateWindowExA(0, "#32770", "提示", WS_POPUP | WS_CAPTION, 200, 200, 300, 160, main, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        made_.push_back(box);
        modal_watch::MarkExpected(box);
        ShowWindow(box, SW_SHOW);
        Control(box, "Static", RECT{10, 10, 200, 30}, 0, "删除全部？");
        HWND first = nullptr;
        for (size_t i = 0; i < buttonTops.size(); ++i) {
            const int left = 20 + 90 * static_cast<int>(i);
            HWND button = Control(box, "Button", RECT{left, buttonTops[i], left + 80, buttonTops[i] + 26},
                                  BS_PUSHBUTTON | WS_TABSTOP, i == 0 ? "是" : "否");
            first = first ? first : button;
        }
        Activate(box, first);
        return box;
    }
    // The main window's tab control with the pages of the program, showing the page with this header.
    HWND MainTabs(const std::vector<std::string>& headers, const std::string& shown)
    {
        HWND tabs = Control(main, WC_TABCONTROLA, RECT{10, 100, 580, 400});
        for (size_t i = 0; i < headers.size(); ++i) {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(headers[i].c_str());
            SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
            if (headers[i] == shown)
                SendMessageA(tabs, TCM_SETCURSEL, i, 0);
        }
        return tabs;
    }
    // Brings the window to the front with the focus on the given window (itself when null).
    void Activate(HWND window, HWND focus = nullptr)
    {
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
    Pump();
    const ProgramView after = LookAt(GetCurrentProcessId());
    StepSeen seen;
    seen.before = &before;
    seen.action = action;
    seen.after = &after;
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
    // What the action did, after the view before it was taken.
    std::function<void(Scene&)> then = nullptr;
};

const Action kEscape = KeyStep(kKeyEscape);
const std::vector<std::string> kMainPages = {"宝宝取名", "组合模式", "名字评分", "自选列表",
                                             "趣味工具", "取英文名", "诗词模式", "取小名"};

// A report-style list view of one column holding rows.
HWND RowsList(Scene& s, HWND parent, RECT place, int rows, DWORD style = 0)
{
    HWND list = s.Control(parent, WC_LISTVIEWA, place, LVS_REPORT | style);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 120;
    column.pszText = const_cast<char*>("名字");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    for (int i = 0; i < rows; ++i) {
        std::string text = "行" + std::to_string(i);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = &text[0];
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    return list;
}

HWND EntriesList(Scene& s, HWND parent, RECT place, int entries, DWORD style)
{
    HWND list = s.Control(parent, "ListBox", place, LBS_NOINTEGRALHEIGHT | style);
    for (int i = 0; i < entries; ++i)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(i).c_str()));
    return list;
}

// A click on a box of the main window, which then opens a window (RuleCase::then).
void OpenWindowStep(Scene& s, Action& action, bool& acts)
{
    s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40}));
    action = PointerStep(Verb::Click, kMainCaption, StepTarget::Kind(WC_EDITA, 0));
    acts = true;
}

// A group of two radio buttons, the second chosen, with the pointer away from them.
void ArrangeRadios(Scene& s)
{
    s.Radio(s.main, RECT{10, 60, 80, 82}, false, WS_GROUP);
    HWND chosen = s.Radio(s.main, RECT{90, 60, 160, 82}, true);
    SetCursorPos(600, 700);
    s.Activate(s.main, chosen);
}

// A modal window of the main window: the main window disabled, the modal window in front with the keys.
HWND ArrangeModal(Scene& s)
{
    HWND modal = s.Window(kScoringCaption, RECT{100, 100, 400, 300}, s.main);
    EnableWindow(s.main, FALSE);
    s.Activate(modal, s.Control(modal, "Edit", RECT{10, 10, 200, 40}));
    return modal;
}

TEST(ExploreRules, EachRuleBreaksOnWindowsMadeToBreakItAndHoldsOnTheSameWindowsMadeRight)
{
    const std::vector<RuleCase> cases = {
        {"a box inside its parent's client area", kRuleControlsInView, false,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40})); }},
        {"a box reaching past its parent's client area", kRuleControlsInView, true,
         [](Scene& s, Action&, bool&) {
             HWND panel = s.Control(s.main, "Static", RECT{10, 10, 300, 200});
             s.Control(panel, "Button", RECT{250, 150, 350, 190});
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 300, 200, 330}));
         }},
        {"a box past a parent that scrolls to it", kRuleControlsInView, false,
         [](Scene& s, Action&, bool&) {
             HWND panel = s.Control(s.main, "Static", RECT{10, 10, 300, 200}, WS_VSCROLL);
             s.Control(panel, "Button", RECT{10, 250, 100, 290});
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 300, 200, 330}));
         }},
        {"the main window hidden with nothing in its place", kRuleMainWindowShown, true,
         [](Scene& s, Action&, bool&) {
             HWND other = s.Window("姓名评测", RECT{100, 100, 400, 300});
             ShowWindow(s.main, SW_HIDE);
             s.Activate(other, s.Control(other, "Edit", RECT{10, 10, 200, 40}));
         }},
        {"the main window hidden while the report shows in its place", kRuleMainWindowShown, false,
         [](Scene& s, Action&, bool&) {
             HWND report = s.Window("名字评分", RECT{100, 100, 400, 300});
             ShowWindow(s.main, SW_HIDE);
             s.Activate(report, s.Control(report, "Edit", RECT{10, 10, 200, 40}));
         }},
        {"a disabled window with no window in front to take the input", kRuleModalInFront, true,
         [](Scene& s, Action&, bool&) {
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40}));
             EnableWindow(s.main, FALSE);
         }},
        {"a disabled window under its owned window", kRuleModalInFront, false,
         [](Scene& s, Action&, bool&) {
             HWND modal = s.Window("姓名评测", RECT{100, 100, 400, 300}, s.main);
             EnableWindow(s.main, FALSE);
             s.Activate(modal, s.Control(modal, "Edit", RECT{10, 10, 200, 40}));
         }},
        {"a window reaching past the screen's right edge", kRuleWindowsOnScreen, true,
         [](Scene& s, Action&, bool&) {
             const int right = GetSystemMetrics(SM_CXSCREEN);
             HWND other = s.Window("生辰八字", RECT{right - 100, 100, right + 200, 300});
             s.Activate(other, s.Control(other, "Edit", RECT{10, 10, 80, 40}));
         }},
        {"the same window inside the screen", kRuleWindowsOnScreen, false,
         [](Scene& s, Action&, bool&) {
             const int right = GetSystemMetrics(SM_CXSCREEN);
             HWND other = s.Window("生辰八字", RECT{right - 400, 100, right - 100, 300});
             s.Activate(other, s.Control(other, "Edit", RECT{10, 10, 80, 40}));
         }},
        {"a text box with the focus and no caret", kRuleFocusInActiveWindow, true,
         [](Scene& s, Action&, bool&) {
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40}));
             DestroyCaret();
         }},
        {"a list whose rows run past it with no scroll bar", kRuleItemsReachable, true,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, RowsList(s, s.main, RECT{10, 10, 300, 150}, 60, LVS_NOSCROLL)); }},
        {"the same list with its scroll bar", kRuleItemsReachable, false,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, RowsList(s, s.main, RECT{10, 10, 300, 150}, 60)); }},
        {"a list box whose entries run past it with no scroll bar", kRuleItemsReachable, true,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, EntriesList(s, s.main, RECT{10, 10, 150, 100}, 60, 0)); }},
        {"the same list box with its scroll bar", kRuleItemsReachable, false,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, EntriesList(s, s.main, RECT{10, 10, 150, 100}, 60, WS_VSCROLL)); }},
        {"a panel of check boxes running past it with no scroll bar", kRuleItemsReachable, true,
         [](Scene& s, Action&, bool&) {
             HWND panel = s.Control(s.main, "Static", RECT{10, 10, 300, 120});
             for (int i = 0; i < 8; ++i)
                 s.Control(panel, "Button", RECT{10, 10 + 20 * i, 100, 28 + 20 * i}, BS_AUTOCHECKBOX, "字");
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 300, 200, 330}));
         }},
        {"the same panel scrolling to its boxes", kRuleItemsReachable, false,
         [](Scene& s, Action&, bool&) {
             HWND panel = s.Control(s.main, "Static", RECT{10, 10, 300, 120}, WS_VSCROLL);
             for (int i = 0; i < 8; ++i)
                 s.Control(panel, "Button", RECT{10, 10 + 20 * i, 100, 28 + 20 * i}, BS_AUTOCHECKBOX, "字");
             s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 300, 200, 330}));
         }},
        {"the focus on the active window itself", kRuleFocusInActiveWindow, true,
         [](Scene& s, Action&, bool&) {
             s.Control(s.main, "Edit", RECT{10, 10, 200, 40});
             s.Activate(s.main);
         }},
        {"the focus on a box of the active window", kRuleFocusInActiveWindow, false,
         [](Scene& s, Action&, bool&) { s.Activate(s.main, s.Control(s.main, "Edit", RECT{10, 10, 200, 40})); }},
        {"Escape leaving the window in front shown", kRuleEscapeClosesFront, true,
         [](Scene& s, Action& action, bool& acts) {
             HWND front = s.Window("生辰八字", RECT{100, 100, 400, 300});
             s.Activate(front, s.Control(front, "Edit", RECT{10, 10, 200, 40}));
             action = kEscape;
             acts = true;
         }},
        {"a click opening a window that leaves the keyboard where it was", kRuleOpenedWindowActive, true,
         OpenWindowStep,
         [](Scene& s) {
             HWND opened = s.Window("姓名评测", RECT{100, 100, 400, 300});
             s.Control(opened, "Edit", RECT{10, 10, 200, 40});
             s.Activate(s.main, FindWindowExA(s.main, nullptr, "Edit", nullptr));
         }},
        {"the same click opening the window in front with the keyboard", kRuleOpenedWindowActive, false,
         OpenWindowStep,
         [](Scene& s) {
             HWND opened = s.Window("姓名评测", RECT{100, 100, 400, 300});
             s.Activate(opened, s.Control(opened, "Edit", RECT{10, 10, 200, 40}));
         }},
        {"a message box whose buttons stand at two heights", kRuleMessageBoxButtonsInLine, true,
         [](Scene& s, Action&, bool&) { s.MessageBoxWindow({60, 90}); }},
        {"the same message box with its buttons in one line", kRuleMessageBoxButtonsInLine, false,
         [](Scene& s, Action&, bool&) { s.MessageBoxWindow({60, 60}); }},
        {"a chosen radio button drawn as one not chosen", kRuleChosenRadioShows, true,
         [](Scene& s, Action&, bool&) {
             g_answers.showsChosenDot = false;
             ArrangeRadios(s);
         }},
        {"the same radio button showing its dot", kRuleChosenRadioShows, false,
         [](Scene& s, Action&, bool&) { ArrangeRadios(s); }},
        {"a modal window minimised over its disabled owner", kRuleModalWindowShown, true,
         [](Scene& s, Action&, bool&) { ShowWindow(ArrangeModal(s), SW_MINIMIZE); }},
        {"the same modal window shown", kRuleModalWindowShown, false,
         [](Scene& s, Action&, bool&) { ArrangeModal(s); }},
        {"the modal window minimised with its owner", kRuleModalWindowShown, false,
         [](Scene& s, Action&, bool&) {
             ShowWindow(ArrangeModal(s), SW_MINIMIZE);
             ShowWindow(s.main, SW_MINIMIZE);
         }},
    };
    for (const RuleCase& c : cases) {
        Scene scene;
        Action action;
        bool acts = false;
        c.arrange(scene, action, acts);
        const ProgramView before = LookAt(GetCurrentProcessId());
        if (c.then)
            c.then(scene);
        const std::vector<std::string> broken = Broken(scene, before, acts ? &action : nullptr);
        EXPECT_EQ(Has(broken, c.rule), c.breaks) << c.what << ": " << c.rule;
    }
}

// After F10 the keys are with the caption buttons: Escape gives them back and closes nothing.
TEST(ExploreRules, EscapeAfterF10GivesTheKeysBackAndClosesNothing)
{
    Scene scene;
    HWND front = scene.Window("生辰八字", RECT{100, 100, 400, 300});
    scene.Activate(front, scene.Control(front, "Edit", RECT{10, 10, 200, 40}));
    const ProgramView before = LookAt(GetCurrentProcessId());
    StepSeen seen;
    seen.before = &before;
    seen.action = &kEscape;
    const ProgramView after = LookAt(GetCurrentProcessId());
    seen.after = &after;
    seen.main = scene.main;
    const auto broken = [&] {
        std::vector<std::string> rules;
        for (const Finding& finding : CheckRules(seen))
            rules.push_back(finding.rule);
        return rules;
    };
    EXPECT_TRUE(Has(broken(), kRuleEscapeClosesFront)) << "Escape left the window in front shown";
    seen.captionKeys = true;
    EXPECT_FALSE(Has(broken(), kRuleEscapeClosesFront)) << "Escape gave the keys back from the caption buttons";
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
        HWND behind = scene.Window("联系我们", RECT{60, 60, 360, 260});
        HWND front = scene.Window("生辰八字", RECT{100, 100, 400, 300});
        scene.Activate(front, scene.Control(front, "Edit", RECT{10, 10, 200, 40}));
        const ProgramView before = LookAt(GetCurrentProcessId());
        if (c.closesFront)
            DestroyWindow(front);
        if (c.closesBehind)
            DestroyWindow(behind);
        scene.Activate(scene.main, scene.Control(scene.main, "Edit", RECT{10, 10, 200, 40}));
        EXPECT_EQ(Has(Broken(scene, before, &kEscape), kRuleEscapeClosesFront), c.breaks) << c.what;
    }
}

// The system's own dialogs answer Escape as the system does: the rule leaves them alone, whether the
// dialog shows as the system's before the key or only once its controls are made.
TEST(ExploreRules, EscapeLeavesTheSystemsOwnDialogsAlone)
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_USEREX_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&classes));
    for (const bool madeBefore : {true, false}) {
        Scene scene;
        HWND dialog = CreateWindowExA(0, "#32770", "另存为", WS_POPUP | WS_CAPTION, 100, 100, 400, 300, scene.main,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
        modal_watch::MarkExpected(dialog);
        ShowWindow(dialog, SW_SHOW);
        HWND name = scene.Control(dialog, "Edit", RECT{10, 200, 300, 224});
        if (madeBefore)
            scene.Control(dialog, WC_COMBOBOXEXA, RECT{10, 10, 300, 200});
        scene.Activate(dialog, name);
        const ProgramView before = LookAt(GetCurrentProcessId());
        if (!madeBefore)
            scene.Control(dialog, WC_COMBOBOXEXA, RECT{10, 10, 300, 200});
        EXPECT_FALSE(Has(Broken(scene, before, &kEscape), kRuleEscapeClosesFront)) << madeBefore;
        DestroyWindow(dialog);
    }
}

// A question of 是 and 否 alone wants an answer and stays on Escape, as the system's boxes do; one that
// offers 取消 closes.
TEST(ExploreRules, EscapeLeavesAQuestionOfYesAndNoAlone)
{
    for (const bool offersCancel : {false, true}) {
        Scene scene;
        HWND box = scene.MessageBoxWindow({60, 60, 60});
        // Its three buttons: 是, 否 and a third, 取消 or 重试.
        const int ids[] = {IDYES, IDNO, offersCancel ? IDCANCEL : IDRETRY};
        int buttons = 0;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char kind[16] = {};
            GetClassNameA(child, kind, sizeof kind);
            if (std::string(kind) == "Button" && buttons < 3)
                SetWindowLongPtrA(child, GWLP_ID, ids[buttons++]);
        }
        ASSERT_EQ(buttons, 3);
        const ProgramView before = LookAt(GetCurrentProcessId());
        EXPECT_EQ(Has(Broken(scene, before, &kEscape), kRuleEscapeClosesFront), offersCancel) << offersCancel;
    }
}

// A click on a navigation item must show its page, except when a menu was open (that click only closes
// the menu) or a modal window had disabled the main window (the click does nothing there).
TEST(ExploreRules, ANavigationClickShowsItsPageUnlessAMenuOrAModalWindowTakesIt)
{
    const Action click = PointerStep(Verb::Click, kMainCaption, StepTarget::Item(kCombinationHeader));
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
        before.inMenu = c.menuOpen;
        for (WindowView& window : before.windows)
            if (window.window == scene.main)
                window.enabled = !c.mainDisabled;
        EXPECT_EQ(Has(Broken(scene, before, &click), kRuleNavigationShowsPage), c.breaks)
            << c.what << ": no page of 组合模式 shows";
    }
}

// The rules that read a view the system itself would not show: no window of the program active while
// one shows, the active window not in front of the system, a modal window behind its owner. The views
// are the scene's own as the explorer reads it, changed as a faulty program would leave them.
TEST(ExploreRules, TheViewsOfAFaultyProgramBreakTheRulesOfActivationAndModalWindows)
{
    Scene scene;
    HWND modal = scene.Window("姓名评测", RECT{100, 100, 400, 300}, scene.main);
    EnableWindow(scene.main, FALSE);
    scene.Activate(modal, scene.Control(modal, "Edit", RECT{10, 10, 200, 40}));
    const ProgramView right = LookAt(GetCurrentProcessId());
    ASSERT_EQ(right.windows.size(), 2u);
    ASSERT_EQ(right.windows.front().window, modal);
    const auto broken = [&](const ProgramView& after) {
        StepSeen seen;
        seen.before = &right;
        seen.after = &after;
        seen.main = scene.main;
        std::vector<std::string> rules;
        for (const Finding& finding : CheckRules(seen))
            rules.push_back(finding.rule);
        return rules;
    };
    EXPECT_FALSE(Has(broken(right), kRuleOneActiveWindow));
    EXPECT_FALSE(Has(broken(right), kRuleModalInFront));

    ProgramView noneActive = right;
    noneActive.active = nullptr;
    EXPECT_TRUE(Has(broken(noneActive), kRuleOneActiveWindow)) << "no shown window of the program is active";
    ProgramView notInFront = right;
    notInFront.foreground = GetDesktopWindow();
    EXPECT_TRUE(Has(broken(notInFront), kRuleOneActiveWindow)) << "the active window is not the system's front";
    ProgramView behind = right;
    std::swap(behind.windows[0], behind.windows[1]);
    EXPECT_TRUE(Has(broken(behind), kRuleModalInFront)) << "the modal window lies behind its disabled owner";
    EnableWindow(scene.main, TRUE);
}

// A navigation item that opens a window must open it, besides showing its page.
TEST(ExploreRules, ANavigationItemThatOpensAWindowMustOpenIt)
{
    const Action click = PointerStep(Verb::Click, kMainCaption, StepTarget::Item(kScoringCaption));
    for (const bool opens : {true, false}) {
        Scene scene;
        scene.MainTabs(kMainPages, "名字评分");
        scene.Activate(scene.main, scene.Control(scene.main, "Edit", RECT{10, 10, 200, 40}));
        const ProgramView before = LookAt(GetCurrentProcessId());
        if (opens) {
            HWND window = scene.Window(kScoringCaption, RECT{100, 100, 400, 300}, scene.main);
            scene.Activate(window, scene.Control(window, "Edit", RECT{10, 10, 200, 40}));
        }
        EXPECT_EQ(Has(Broken(scene, before, &click), kRuleNavigationShowsPage), !opens)
            << (opens ? "the window opens" : "no window opens");
    }
}

// The navigation bar highlights the item of the page shown; a bar that highlights another page's item,
// none while a page of its items shows, or does not tell, and a main window without a bar that tells,
// break the rule.
TEST(ExploreRules, TheNavigationBarHighlightsThePageShownAndTellsWhichItDoes)
{
    const struct {
        const char* what;
        bool bar, tells;
        const char* highlighted;  // null: none
        bool breaks;
    } cases[] = {{"the item of the page shown", true, true, "宝宝取名", false},
                 {"the item of another page", true, true, "自选列表", true},
                 {"no item while a page of its items shows", true, true, nullptr, true},
                 {"a bar that does not tell its chosen item", true, false, "宝宝取名", true},
                 {"no bar that tells its items", false, true, "宝宝取名", true}};
    for (const auto& c : cases) {
        Scene scene;
        scene.MainTabs(kMainPages, "宝宝取名");
        if (c.bar)
            scene.Control(scene.main, kNavBarClass, RECT{10, 10, 580, 90});
        int left = 0;
        for (const NavEntry& entry : NavEntries()) {
            g_answers.items[entry.caption] = RECT{left, 0, left + 60, 75};
            if (c.highlighted && std::string(entry.caption) == c.highlighted)
                g_answers.checked = g_answers.items[entry.caption];
            left += 65;
        }
        g_answers.tellsChecked = c.tells;
        scene.Activate(scene.main, scene.Control(scene.main, "Edit", RECT{10, 92, 200, 98}));
        const ProgramView before = LookAt(GetCurrentProcessId());
        EXPECT_EQ(Has(Broken(scene, before, nullptr), kRuleNavigationHighlightsPage), c.breaks) << c.what;
    }
}

// The side list of 趣味工具 tells where its rows are; a page without such a list cannot be checked.
TEST(ExploreRules, TheFeaturePagesSideListMustTellWhereItsRowsAre)
{
    for (const bool tells : {true, false}) {
        Scene scene;
        HWND tabs = scene.MainTabs(kMainPages, kFunPage);
        HWND list = scene.Control(tabs, tells ? kSideListClass : "Static", RECT{10, 30, 170, 280});
        int top = 0;
        for (const std::string& row : SideListRows()) {
            g_answers.items[row] = RECT{0, top, 160, top + 16};
            top += 16;
        }
        scene.Activate(scene.main, list);
        const ProgramView before = LookAt(GetCurrentProcessId());
        EXPECT_EQ(Has(Broken(scene, before, nullptr), kRuleItemsReachable), !tells)
            << (tells ? "the list tells" : "no list tells");
    }
}

// Text stands out from its ground: the label's text, in the colour the program tells, against the
// ground it paints. Text in its ground's colour is invisible; a program that does not tell where it drew
// text cannot be checked.
TEST(ExploreRules, TextMustStandOutFromItsGroundAndTheProgramMustTellWhereItIs)
{
    const struct {
        const char* what;
        COLORREF ink, ground;
        bool tells, breaks;
    } cases[] = {{"black on white", RGB(0, 0, 0), RGB(255, 255, 255), true, false},
                 {"white on white: invisible", RGB(255, 255, 255), RGB(255, 255, 255), true, true},
                 {"grey on a grey near it", RGB(0x77, 0x77, 0x77), RGB(0x99, 0x99, 0x99), true, true},
                 {"black on white, not told", RGB(0, 0, 0), RGB(255, 255, 255), false, true}};
    std::set<std::string> subjects;  // of the text told, whatever its colours
    for (const auto& c : cases) {
        Scene scene;
        g_answers.ink = c.ink;
        g_answers.ground = c.ground;
        g_answers.tellsInks = c.tells;
        g_answers.inkControl = scene.Control(scene.main, kLabelClass, RECT{20, 20, 220, 60}, 0, "名字名字名字");
        scene.Activate(scene.main, scene.Control(scene.main, "Edit", RECT{20, 100, 200, 130}));
        const ProgramView before = LookAt(GetCurrentProcessId());
        EXPECT_EQ(Has(Broken(scene, before, nullptr), kRuleTextContrast), c.breaks) << c.what;
        StepSeen seen;
        seen.before = &before;
        seen.after = &before;
        seen.main = scene.main;
        for (const Finding& finding : CheckRules(seen))
            if (finding.rule == kRuleTextContrast && c.tells)
                subjects.insert(finding.subject);
    }
    // Invisible text and text that does not stand out are one fault of the label, told once.
    EXPECT_EQ(subjects.size(), 1u);
}

// A control that the keys give the focus shows it: an owner-drawn button that draws nothing of it
// breaks the rule, the same button drawing a mark holds it.
TEST(ExploreRules, AControlTheKeysGiveTheFocusShowsIt)
{
    const Action tab = KeyStep(kKeyTab);
    for (const bool shows : {true, false}) {
        Scene scene;
        g_answers.showsFocus = shows;
        HWND box = scene.Control(scene.main, "Edit", RECT{20, 20, 200, 50});
        HWND button = scene.Control(scene.main, "Button", RECT{20, 80, 140, 120}, BS_OWNERDRAW | WS_TABSTOP, "确定");
        scene.Activate(scene.main, box);
        const ProgramView before = LookAt(GetCurrentProcessId());
        RECT place;
        GetWindowRect(scene.main, &place);
        const ScreenShot shot = TakeScreenShot(place);
        ASSERT_FALSE(shot.pixels.empty());
        SetFocus(button);
        Pump();
        const ProgramView after = LookAt(GetCurrentProcessId());
        ASSERT_EQ(after.focus, button);
        StepSeen seen;
        seen.before = &before;
        seen.action = &tab;
        seen.after = &after;
        seen.main = scene.main;
        seen.frontBefore = &shot;
        std::vector<std::string> rules;
        for (const Finding& finding : CheckRules(seen))
            rules.push_back(finding.rule);
        EXPECT_EQ(Has(rules, kRuleFocusShown), !shows) << (shows ? "the button draws its focus" : "it draws nothing of it");
    }
}

// The objects a window takes come back when it closes: a window that keeps a brush at every opening
// breaks the rule at its fourth closing, the same window giving it back holds it; a program that does
// not tell its GDI objects breaks it at once.
std::vector<HBRUSH> g_keptBrushes;
bool g_keepsBrushes = false;

LRESULT CALLBACK BrushWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        SetPropA(window, "brush", CreateSolidBrush(RGB(1, 2, 3)));
    if (message == WM_DESTROY) {
        HBRUSH brush = static_cast<HBRUSH>(RemovePropA(window, "brush"));
        if (g_keepsBrushes)
            g_keptBrushes.push_back(brush);
        else
            DeleteObject(brush);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(ExploreRules, AWindowOpenedAndClosedAgainGivesBackItsObjects)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BrushWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ExploreTestBrushWindow";
    RegisterClassA(&wc);
    for (const bool keeps : {false, true}) {
        Scene scene;
        g_keepsBrushes = keeps;
        ObjectGrowth growth;
        std::optional<Finding> found;
        for (int closing = 1; closing <= kClosingsCounted; ++closing) {
            HWND window = CreateWindowExA(0, "ExploreTestBrushWindow", kCalendarCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                          100, 100, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
            Pump();
            DestroyWindow(window);
            Pump();
            found = growth.NoteClosed(kCalendarCaption, CountObjects(GetCurrentProcessId(), GetCurrentProcess(), scene.main));
            if (closing < kClosingsCounted) {
                EXPECT_FALSE(found) << "closing " << closing << ": " << (found ? found->detail : "");
            }
        }
        EXPECT_EQ(found.has_value(), keeps) << (keeps ? "a brush kept at every opening" : "every brush given back");
        if (found) {
            EXPECT_EQ(found->rule, kRuleObjectsBounded);
        }
    }
    for (HBRUSH brush : g_keptBrushes)
        DeleteObject(brush);
    g_keptBrushes.clear();

    if (GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS) == 0) {  // the system does not count them (Wine)
        Scene scene;
        g_answers.tellsGdiObjects = false;
        ObjectGrowth growth;
        const std::optional<Finding> found =
            growth.NoteClosed(kCalendarCaption, CountObjects(GetCurrentProcessId(), GetCurrentProcess(), scene.main));
        ASSERT_TRUE(found) << "the program does not tell its GDI objects";
        EXPECT_EQ(found->rule, kRuleObjectsBounded);
    }
}

// The program answers and runs: a program whose window stops answering while its thread works, one
// that ends by itself, one that goes on running after its main window is closed break the rules; one
// that answers, and ends when its main window is closed, holds them.
TEST(ExploreRules, TheProgramAnswersAndRunsUntilItsMainWindowIsClosed)
{
    const struct {
        const char* mode;
        bool closeMain;
        const char* breaks;  // null: none
    } cases[] = {{"answers", false, nullptr},
                 {"answers", true, nullptr},
                 {"works", false, kRuleProgramAnswers},
                 {"ends", false, kRuleProgramRuns},
                 {"stays", true, kRuleProgramRuns},
                 {"asks", true, nullptr}};
    // The program's path as Wine gives it to a Windows program: the host's root is drive Z:.
    std::string child = std::string("Z:") + BN_EXPLORE_CHILD_EXE;
    std::replace(child.begin(), child.end(), '/', '\\');
    for (const auto& c : cases) {
        SetEnvironmentVariableA("BN_EXPLORE_CHILD", c.mode);
        ProgramProcess program;
        ASSERT_TRUE(program.Start(child, FolderOf(child))) << c.mode;
        SetEnvironmentVariableA("BN_EXPLORE_CHILD", nullptr);
        HWND main = nullptr;
        for (int wait = 0; wait < 200 && !main; ++wait) {
            Sleep(50);
            main = program.FindWindowByCaption(kMainCaption);
        }
        ASSERT_NE(main, nullptr) << c.mode;
        HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetWindowThreadProcessId(main, nullptr));
        Sleep(1000);  // its timer has fired: it works, or it has ended
        if (c.closeMain)
            PostMessageA(main, WM_CLOSE, 0, 0);
        const std::optional<Finding> found = CheckProcess(program, thread, c.closeMain, VerbWord(Verb::Click));
        EXPECT_EQ(found ? found->rule : std::string("none"), c.breaks ? c.breaks : "none")
            << c.mode << (c.closeMain ? ", its main window closed" : "") << (found ? ": " + found->subject : "");
        CloseHandle(thread);
        program.Kill();
    }
}

// A walk starts the program from a folder laid out for it: a folder whose BabyName.exe is no program
// breaks the rule at once; the same folder with a program that shows the main window holds it.
TEST(ExploreRules, AWalkTellsWhenTheProgramDoesNotStart)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string source = std::string(temp) + "explore_test_program";
    std::string child = std::string("Z:") + BN_EXPLORE_CHILD_EXE;
    std::replace(child.begin(), child.end(), '/', '\\');
    for (const bool program : {false, true}) {
        SCOPED_TRACE(program ? "a program" : "no program");
        RemoveFolderTree(source);
        ASSERT_TRUE(CreateDirectoryA(source.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA((source + "\\data").c_str(), nullptr));
        const std::string exe = source + "\\BabyName.exe";
        if (program) {
            ASSERT_TRUE(CopyFileA(child.c_str(), exe.c_str(), FALSE));
        } else {
            FILE* file = std::fopen(exe.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fputs("no program", file);
            std::fclose(file);
        }
        WalkOptions options;
        options.steps = 1;
        options.programSource = source;
        options.folder = source + "-walked";
        options.outFolder = source + "-found";
        CreateDirectoryA(options.outFolder.c_str(), nullptr);
        const WalkReport report = Walk(options);
        const bool broken = std::any_of(report.findings.begin(), report.findings.end(),
                                        [](const Finding& f) { return f.rule == kRuleProgramStarts; });
        EXPECT_EQ(broken, !program);
        RemoveFolderTree(options.folder);
        RemoveFolderTree(options.outFolder);
    }
    RemoveFolderTree(source);
}

// A row's report names the row's name and score, and its grids are the scorer's for the surname the
// row was made with: a report that scores 欧阳明 with the surname 王 (a box changed after 生成) breaks it.
TEST(ExploreRules, ARowsReportGivesTheRowsNameScoreAndTheScorersGridsForItsSurname)
{
    LoadLibraryA("riched20.dll");
    const std::string name = "欧阳明";
    const auto reportOf = [](const std::string& named, const std::string& score, const FiveGrids& g) {
        return named + "     总分： " + score + "\r-----基本信息-----\r五格： 天格" + g.heaven + "(金)   人格" + g.person +
               "(木)   地格" + g.earth + "(水)   总格" + g.total + "(火)   外格 " + g.outer + "(土)\r";
    };
    const FiveGrids right = ComputeFiveGrids(name, 2);
    const FiveGrids wrong = ComputeFiveGrids(name, 1);
    ASSERT_NE(right.heaven, wrong.heaven);
    const struct {
        const char* what;
        std::string report;
        bool breaks;
    } cases[] = {{"the scorer's grids with 欧阳", reportOf(name, "90", right), false},
                 {"the grids with the box's 王", reportOf(name, "90", wrong), true},
                 {"another name", reportOf("欧阳亮", "90", right), true},
                 {"another score", reportOf(name, "88", right), true}};
    const SurnamesByPage surnames = {{"宝宝取名", {"欧阳"}}};
    const Action open = PointerStep(Verb::DoubleClick, kMainCaption, StepTarget::Row(0, 0));
    for (const auto& c : cases) {
        Scene scene;
        HWND tabs = scene.MainTabs(kMainPages, "宝宝取名");
        HWND list = RowsList(scene, tabs, RECT{10, 30, 400, 250}, 0);
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_STATE;
        item.pszText = const_cast<char*>("欧阳明【 90分】");
        item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        scene.Activate(scene.main, list);
        const ProgramView before = LookAt(GetCurrentProcessId());
        HWND report = scene.Window(kReportCaption, RECT{60, 40, 600, 440});
        HWND box = scene.Control(report, "RichEdit20A", RECT{0, 0, 520, 380}, ES_MULTILINE | ES_READONLY);
        SetWindowTextA(box, c.report.c_str());
        scene.Activate(report, box);
        const ProgramView after = LookAt(GetCurrentProcessId());
        StepSeen seen;
        seen.before = &before;
        seen.action = &open;
        seen.after = &after;
        seen.main = scene.main;
        seen.surnames = &surnames;
        std::vector<Finding> found;
        CheckReportOfRow(seen, found);
        EXPECT_EQ(!found.empty(), c.breaks) << c.what << (found.empty() ? "" : ": " + found.front().detail);
        if (!found.empty()) {
            EXPECT_EQ(found.front().rule, kRuleReportOfRow);
        }
    }
}

// A listed name is a surname the box held and one or two characters the scorer reads: a mark, a
// full-width digit or letter of a typed list, a surname the box never held, three given characters or a
// "surname" no name can have break the rule.
TEST(ExploreRules, AListedNameIsASurnameTheBoxHeldAndCharactersTheScorerReads)
{
    const struct {
        const char* name;
        std::set<std::string> held;
        bool breaks;
    } cases[] = {{"王明华", {"王"}, false},     {"欧阳明", {"王", "欧阳"}, false}, {"王明", {"王", "司马"}, false},
                 {"王明、", {"王"}, true},      {"王、华", {"王"}, true},          {"王１２", {"王"}, true},
                 {"王ＡＢ", {"王"}, true},      {"王明·", {"王"}, true},           {"王Ａ", {"王"}, true},
                 {"李明", {"王"}, true},        {"王明华伟", {"王"}, true},         {"王、明", {"王、"}, true},
                 {"王明", {}, true}};
    for (const auto& c : cases) {
        const std::optional<Finding> found = CheckListedName("组合模式", c.name, c.held);
        EXPECT_EQ(found.has_value(), c.breaks) << c.name << (found ? ": " + found->detail : "");
        if (found) {
            EXPECT_EQ(found->rule, kRuleNamesOfCharacters) << c.name;
        }
    }
}

// The rule reads the rows a result list shows: a name with a mark in view breaks it, the same name
// scrolled out of view does not (another step shows it).
TEST(ExploreRules, TheRuleOfNamesReadsTheRowsInViewOfThePagesResultList)
{
    const std::set<std::string> held = {"王"};
    for (const bool inView : {true, false}) {
        Scene scene;
        HWND tabs = scene.MainTabs(kMainPages, "宝宝取名");
        HWND list = RowsList(scene, tabs, RECT{10, 30, 400, 250}, 0);
        for (int i = 0; i < 60; ++i) {
            std::string text = (i == (inView ? 2 : 59) ? "王明、" : "王明华") + std::string("【 90分】");
            LVITEMA item = {};
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.pszText = &text[0];
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        scene.Activate(scene.main, list);
        const ProgramView view = LookAt(GetCurrentProcessId());
        StepSeen seen;
        seen.before = &view;
        seen.after = &view;
        seen.main = scene.main;
        seen.surnamesHeld = &held;
        std::vector<Finding> found;
        CheckResultNames(seen, found);
        EXPECT_EQ(!found.empty(), inView) << (inView ? "the name shows" : "the name lies below the view");
    }
}

// A menu of the program's that a key opened has a chosen item, which Return acts on: Return that leaves
// the menu open, or closes it with nothing opened, breaks the rule; a window opened holds it; a menu the
// mouse opened may be left by Return with nothing chosen.
TEST(ExploreRules, ReturnInAMenuAKeyOpenedActsOnItsChosenItem)
{
    const Action enter = KeyStep(kKeyEnter);
    const std::string helpMenu = "menu control \"宝宝取名\" Static \"使用帮助\"";
    const struct {
        const char* what;
        bool byKey, stillOpen, opens, breaks;
    } cases[] = {{"the entry's window opens", true, false, true, false},
                 {"the menu closes and nothing opens", true, false, false, true},
                 {"the menu stays open", true, true, false, true},
                 {"a menu the mouse opened closes with nothing chosen", false, false, false, false}};
    for (const auto& c : cases) {
        Scene scene;
        scene.MainTabs(kMainPages, "宝宝取名");
        scene.Activate(scene.main, scene.Control(scene.main, "Edit", RECT{10, 10, 200, 40}));
        ProgramView before = LookAt(GetCurrentProcessId());
        WindowView menu;
        menu.kind = kMenuClass;
        menu.window = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1234));
        before.windows.insert(before.windows.begin(), menu);
        if (c.opens) {
            HWND about = scene.Window(kAboutCaption, RECT{100, 100, 400, 300}, scene.main);
            scene.Activate(about, scene.Control(about, "Edit", RECT{10, 10, 200, 40}));
        }
        ProgramView after = LookAt(GetCurrentProcessId());
        if (c.stillOpen)
            after.windows.insert(after.windows.begin(), menu);
        StepSeen seen;
        seen.before = &before;
        seen.action = &enter;
        seen.after = &after;
        seen.main = scene.main;
        seen.pageBefore = MainPage(before, scene.main);
        seen.keyMenu = c.byKey ? helpMenu : std::string();
        std::vector<Finding> found;
        CheckMenuKeyChoice(seen, found);
        EXPECT_EQ(!found.empty(), c.breaks) << c.what;
        if (!found.empty()) {
            EXPECT_EQ(found.front().rule, kRuleMenuKeyChoice) << c.what;
        }
    }
}

// A list's menu acts on the selected row: opened by a key on a list without one, it is not held to the
// rule (its first entry has nothing to act on), and the walk does not press Return in it on purpose.
TEST(ExploreRules, AListsMenuIsJudgedOnASelectedRow)
{
    const Action menuKey = KeyStep(kKeyShiftF10);
    const std::string listMenu = "menu control \"宝宝取名\" page 宝宝取名 SysListView32 #0";
    for (const bool selected : {true, false}) {
        Scene scene;
        HWND tabs = scene.MainTabs(kMainPages, "宝宝取名");
        HWND list = RowsList(scene, tabs, RECT{10, 30, 400, 250}, 5);
        if (selected) {
            LVITEMA item = {};
            item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&item));
        }
        scene.Activate(scene.main, list);
        const ProgramView before = LookAt(GetCurrentProcessId());
        ProgramView after = before;
        WindowView menu;
        menu.kind = kMenuClass;
        menu.window = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1234));
        after.windows.insert(after.windows.begin(), menu);
        ProbeMemory memory;
        NoteStepForProbes(memory, menuKey, before, after, scene.main, listMenu);
        EXPECT_EQ(memory.keyMenuFresh, selected) << (selected ? "a row is selected" : "no row is selected");
        SeededDraw draw(1);
        std::vector<Finding> concluded;
        const std::optional<Action> probe = ProbeFor(after, scene.main, WalkMode::Keys, memory, draw, concluded);
        EXPECT_EQ(probe && probe->Line() == "key\tEnter", selected);
    }
}

// A picture of text: a background, strokes of ink in it and, when asked, a one-pixel edge blending
// the two as smoothed text has.
std::vector<COLORREF> TextPicture(COLORREF ink, COLORREF background, COLORREF edge, int strokes, int& width)
{
    width = 40;
    const int height = 16;
    std::vector<COLORREF> pixels(static_cast<size_t>(width) * height, background);
    for (int s = 0; s < strokes; ++s) {
        const int x = 4 + s * 6;
        for (int y = 3; y < 13; ++y) {
            pixels[static_cast<size_t>(y) * width + x] = ink;
            pixels[static_cast<size_t>(y) * width + x + 1] = ink;
            if (edge != background) {
                pixels[static_cast<size_t>(y) * width + x - 1] = edge;
                pixels[static_cast<size_t>(y) * width + x + 2] = edge;
            }
        }
    }
    return pixels;
}

TEST(ExploreContrast, TextIsMeasuredAgainstItsGround)
{
    struct ContrastCase {
        const char* what;
        COLORREF ink, background, edge;
        int strokes;
        bool shows;
        double least, most;
    };
    const ContrastCase cases[] = {
        {"black on white", RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), 5, true, 20.9, 21.0},
        {"white on a pale grey", RGB(255, 255, 255), RGB(240, 240, 240), RGB(240, 240, 240), 5, true, 1.0, 1.2},
        {"black on a dark green", RGB(0, 0, 0), RGB(0x52, 0x74, 0x4E), RGB(0x52, 0x74, 0x4E), 5, true, 3.5, 4.4},
        // The blended edge next to the strokes is not their background.
        {"smoothed black on a light green", RGB(0, 0, 0), RGB(160, 210, 150), RGB(60, 80, 55), 5, true, 10.0, 14.0},
        {"a speck of the ink's colour, no text", RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), 0, false, 0, 21},
        // Drawn in its ground's colour, the text leaves no pixel of another colour: invisible.
        {"white text on its white ground", RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), 5, true, 1.0, 1.0},
        // A glow around the strokes outlines them, and still the text has its ground's colour.
        {"green text on its green ground in a dark glow", RGB(160, 210, 150), RGB(160, 210, 150), RGB(20, 40, 20), 5, true,
         1.0, 1.0},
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
        EXPECT_EQ(measured.ground, c.background) << c.what;
        EXPECT_EQ(measured.invisible, c.ink == c.background) << c.what;
    }
    EXPECT_NEAR(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(RGB(119, 119, 119), RGB(255, 255, 255)), 4.48, 0.02);
}

TEST(ScreenInk, TextIsReadOffThePixelsOfItsArea)
{
    // A ground of four near shades (a picture skin's gradient) and the strokes drawn on it.
    auto area = [](std::vector<COLORREF> strokes) {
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
        const InkReading reading = ReadInkOf(area(c.strokes));
        EXPECT_EQ(reading.inkPixels > 0, c.shows) << c.what << ": " << DescribeInk(reading);
        EXPECT_GE(reading.contrast, c.least) << c.what << ": " << DescribeInk(reading);
        EXPECT_LE(reading.contrast, c.most) << c.what << ": " << DescribeInk(reading);
    }
}

// Each verb and target reads back from its line as it was made and writes the same line again; a line
// that names no step (an unknown verb or target, a field missing or too many, a number that is none) is
// refused, not read as something else.
TEST(ExploreSteps, AStepReadsBackFromItsLineAndWritesItTheSame)
{
    const struct {
        Action step;
        std::string line;
    } steps[] = {
        {PointerStep(Verb::Click, kMainCaption, StepTarget::Text(kGenerateText)), "click\t宝宝取名\ttext\t生成"},
        {PointerStep(Verb::RightClick, kMainCaption, StepTarget::Row(1, 5)), "right-click\t宝宝取名\trow\t1\t5"},
        {PointerStep(Verb::DoubleClick, kReportCaption, StepTarget::Window()), "double-click\t名字评分\twindow"},
        {PointerStep(Verb::Hold, kMainCaption, StepTarget::Item(kScrollDownArrowName)),
         std::string("hold\t宝宝取名\titem\t") + kScrollDownArrowName},
        {PointerStep(Verb::Click, kSkinSettingsCaption, StepTarget::Point(TRACKBAR_CLASSA, 2, 3, 7)),
         "click\t更换皮肤\tpoint\tmsctls_trackbar32\t2\t3\t7"},
        {PointerStep(Verb::Click, kMainCaption, StepTarget::Caption(kCloseTip)), "click\t宝宝取名\tcaption\t关闭"},
        {PointerStep(Verb::Click, kCalendarCaption, StepTarget::Tab("日历牌")), "click\t农历时钟工具\ttab\t日历牌"},
        {PointerStep(Verb::Click, kMenuWindow, StepTarget::Entry(2, 6)), "click\t(menu)\tentry\t2\t6"},
        {PointerStep(Verb::Click, kDropListWindow, StepTarget::Entry(0)), "click\t(list)\tentry\t0"},
        {PointerStep(Verb::Click, kDropListWindow, StepTarget::Entry(-1)), "click\t(list)\tentry\t-1"},
        {PointerStep(Verb::Click, "", StepTarget::Kind(WC_BUTTONA, 3)), "click\t\tkind\tButton\t3"},
        {TypeStep(kMainCaption, StepTarget::Kind(WC_EDITA, 0), kTypedListedNames), "type\t宝宝取名\tkind\tEdit\t0\t16"},
        {TypeStep(kScoringCaption, StepTarget::Text("名字"), 0), "type\t姓名评测\ttext\t名字\t0"},
        {KeyStep(kKeyCtrlShiftTab), "key\tCtrl+Shift+Tab"},
        {PasteStep(20), "paste\t20"},
    };
    for (const auto& c : steps) {
        EXPECT_EQ(c.step.Line(), c.line);
        Action read;
        ASSERT_TRUE(ParseAction(c.line, read)) << c.line;
        EXPECT_TRUE(read == c.step) << c.line << " read back as " << read.Line();
        ASSERT_TRUE(ParseAction(c.line + "\r\n", read)) << c.line << " with a line end";
        EXPECT_TRUE(read == c.step) << c.line << " with a line end read back as " << read.Line();
    }
    const char* const refused[] = {
        "", "# seed: 8", "wave\tthe mouse", "click", "click\t宝宝取名", "click\t宝宝取名\tnowhere\t1",
        "click\t宝宝取名\ttext", "click\t宝宝取名\ttext\t生成\t1", "click\t宝宝取名\tkind\tEdit",
        "click\t宝宝取名\tkind\tEdit\tfirst", "click\t宝宝取名\tpoint\tEdit\t0\t4", "click\t宝宝取名\trow\t0\t",
        "click\t宝宝取名\trow\t0\t1\t2", "click\t(menu)\tentry\t2\t0", "click\t(menu)\tentry\t2\t6\t1",
        "click\t宝宝取名\twindow\t1", "type\t宝宝取名\tkind\tEdit\t0", "type\t宝宝取名\tkind\tEdit\t0\tWang",
        "key", "key\t", "key\tTab\tTab", "paste", "paste\tWang", "paste\t1x", "paste\t99999999999",
    };
    for (const char* line : refused) {
        Action read = KeyStep(kKeyTab);
        EXPECT_FALSE(ParseAction(line, read)) << line;
        EXPECT_TRUE(read == KeyStep(kKeyTab)) << line << " changed the step to " << read.Line();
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
    written.steps = {PointerStep(Verb::Click, kMainCaption, StepTarget::Item("万年历")),
                     TypeStep(kScoringCaption, StepTarget::Kind(WC_EDITA, 0), 15), KeyStep(kKeyCtrlShiftTab),
                     PointerStep(Verb::Click, kMenuWindow, StepTarget::Entry(3))};
    ASSERT_TRUE(WriteStepList(path, written));
    StepList read;
    std::string reason;
    ASSERT_TRUE(ReadStepList(path, read, reason)) << reason;
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.mode, written.mode);
    EXPECT_EQ(read.findingKey, written.findingKey);
    ASSERT_EQ(read.steps.size(), written.steps.size());
    for (size_t i = 0; i < read.steps.size(); ++i)
        EXPECT_EQ(read.steps[i], written.steps[i]) << written.steps[i].Line();

    // A line that names no step is refused, not skipped: a replay must take every step.
    FILE* file = std::fopen(path.c_str(), "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("wave\tthe mouse\n", file);
    std::fclose(file);
    EXPECT_FALSE(ReadStepList(path, read, reason));
    EXPECT_NE(reason.find("wave"), std::string::npos);
    DeleteFileA(path.c_str());
}

// A dropped list opens at its chosen entry (the birth time's boxes at the clock's value): an entry is
// counted from the first in view, so a step names the same place at any time, and one past the view is
// no step.
TEST(ExploreSteps, ADropListEntryIsCountedFromTheFirstInView)
{
    Scene scene;
    HWND list = scene.Control(scene.main, "ListBox", RECT{10, 10, 150, 130}, LBS_NOINTEGRALHEIGHT | WS_VSCROLL);
    for (int i = 0; i < 60; ++i)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(i).c_str()));
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    ASSERT_GT(height, 0);
    const int shown = client.bottom / height;
    ASSERT_GE(shown, 3);
    WindowView dropped;
    dropped.window = list;
    dropped.caption = kDropListWindow;
    dropped.kind = kDropListClass;
    const struct {
        int top, entry, expected;  // expected -1: no step
    } cases[] = {{0, 0, 0}, {0, 2, 2}, {35, 0, 35}, {35, 2, 37}, {35, shown - 1, 35 + shown - 1}, {35, shown, -1},
                 {35, -1, -1}};
    for (const auto& c : cases) {
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(c.top), 0);
        Pump();
        ASSERT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), c.top);
        POINT at = {};
        HWND control = nullptr;
        std::string reason;
        const bool aimed =
            AimAt(dropped, StepTarget::Entry(c.entry), at, control, reason);
        EXPECT_EQ(aimed, c.expected >= 0) << "top " << c.top << " entry " << c.entry << ": " << reason;
        if (!aimed || c.expected < 0)
            continue;
        ScreenToClient(list, &at);
        const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(HIWORD(hit), 0) << "the point lies inside the list";
        EXPECT_EQ(static_cast<int>(LOWORD(hit)), c.expected) << "top " << c.top << " entry " << c.entry;
    }
}

TEST(ExploreSteps, ASeedDrawsTheSameNumbersEveryTime)
{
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
