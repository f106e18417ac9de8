// A very dark and a near-white colour skin, each applied as a parent does and then every window
// pictured: the name list's rows and the group titles must stay readable over them (a contrast of at
// least 4.5 between the text and what lies behind it, as the eye reads it off the screen).
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/journey/journey_checks.h"
#include "tools/journey/journeys.h"
#include "tools/journey/real_input.h"
#include "tools/journey/remote_controls.h"
#include "tools/journey/window_shots.h"

namespace journey {
namespace {

constexpr char kChart[] = "生辰八字";
constexpr char kCalendar[] = "农历时钟工具";
constexpr char kAbout[] = "联系我们";
constexpr double kReadable = 4.5;

// Relative luminance of an sRGB colour, 0 for black and 1 for white: each channel is linearised,
// then the three are weighted toward green. Mid grey RGB(128,128,128) linearises to about 0.216.
double Luminance(COLORREF c)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(c)) + 0.7152 * linear(GetGValue(c)) + 0.0722 * linear(GetBValue(c));
}

double Contrast(COLORREF a, COLORREF b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter luminance over the darker, each plus 0.05, so the result runs from 1 for equal
    // colours to 21 for black on white. Grey 128 on white gives 1.05 / 0.266, about 3.95, which is
    // below kReadable.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast in a screen area between any pixel and the area's commonest colour (the
// background the text lies on); 0 when the area cannot be read. `skipRows` leaves out rows (from the
// area's top) that hold frame lines, not text.
double InkContrast(const RECT& area, int skipFrom = -1, int skipTo = -1)
{
    // The pixels are taken as rows of `width` pixels each, so pixel i lies in row i / width of the
    // area.
    const std::vector<COLORREF> pixels = ScreenPixels(area);
    const int width = area.right - area.left;
    if (pixels.empty() || width <= 0)
        return 0;
    std::map<COLORREF, int> counts;
    for (COLORREF c : pixels)
        ++counts[c];
    COLORREF background = pixels.front();
    int most = 0;
    // The map is ordered by COLORREF value and the leader changes only on a strictly higher count,
    // so a tie goes to the lower value. The front pixel set above is always replaced, because the
    // first count is at least 1.
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    // Background pixels score 1 against themselves, so any area that can be read yields at least
    // 1.
    double best = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const int row = static_cast<int>(i) / width;
        // With the default -1, -1, no row satisfies row >= -1 && row < -1, so nothing is skipped.
        // With 3 and 7 on a 10-wide area, pixel 35 falls in row 3 and is passed over.
        if (row >= skipFrom && row < skipTo)
            continue;
        best = std::max(best, Contrast(pixels[i], background));
    }
    return best;
}

std::string Figure(double value)
{
    char text[16];
    // Two decimals for the failure reasons, for example 4.4871 reads as "4.49".
    snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The rows a person sees in the first list of the main window: inside each of the top five rows'
// first cells, clear of the grid lines between them.
Step ListTextReadable(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND list = VisibleList(session, kMain, 0);
        if (!list) {
            reason = "no name list";
            return false;
        }
        // Painting is awaited before the screen is read, so the pixels show the skin just applied.
        WaitForPaints({GetAncestor(list, GA_ROOT)}, 1000);
        const int top = TopVisibleRow(list);
        // Starts above the highest possible contrast of 21, so the first cell always lowers it.
        double weakest = 100;
        // Five rows from the top visible one; a missing row fails the step instead of being
        // skipped, so at least five rows must be in view.
        for (int row = top; row < top + 5; ++row) {
            RECT cell = {};
            if (!ListViewRowRect(list, row, cell)) {
                reason = "no row " + std::to_string(row) + " in the name list";
                return false;
            }
            // Insets of 3 px left and right and 2 px top and bottom keep the grid lines out of the
            // measured area. The step keeps the lowest reading of the five cells, and a cell of
            // one colour reads 1, which fails.
            weakest = std::min(weakest, InkContrast(RECT{cell.left + 3, cell.top + 2, cell.right - 3, cell.bottom - 2}));
        }
        if (weakest < kReadable) {
            reason = "the name list's text shows a contrast of " + Figure(weakest);
            return false;
        }
        return true;
    }, {kMain});
}

// The caption strip of every visible group box with a caption in the window.
Step GroupTitlesReadable(const std::string& caption, const std::string& name)
{
    return Verify(name, [caption](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window) {
            reason = "no window \"" + caption + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        int checked = 0;
        for (HWND unit : VisibleDescendants(window)) {
            // Only captioned group boxes are measured: the style's type bits must equal
            // BS_GROUPBOX, and an empty caption has no text to read.
            if (WindowClass(unit) != "Button" || (GetWindowLongPtrA(unit, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX ||
                WindowText(unit).empty())
                continue;
            RECT r;
            GetWindowRect(unit, &r);
            // The caption's line, its frame lines (rows 4 to 7) left out.
            const double contrast = InkContrast(RECT{r.left + 8, r.top + 1, r.right - 8, r.top + 16}, 3, 7);
            if (contrast < kReadable) {
                reason = "group title \"" + WindowText(unit) + "\" shows a contrast of " + Figure(contrast);
                return false;
            }
            ++checked;
        }
        // A window with no captioned group box fails, so the step cannot pass by finding nothing
        // to check.
        if (checked == 0) {
            reason = "no group title in \"" + caption + "\"";
            return false;
        }
        return true;
    }, {caption});
}

// The calendar's disabled buttons show the skin's disabled look: a silver face.
Step DisabledButtonsLookDisabled(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kCalendar);
        for (const char* text : {"取消时间修改", "确认时间修改"}) {
            // Both buttons are looked up by their text; with no window every lookup is null, and
            // the first button is reported as missing.
            HWND button = window ? FindByText(window, text) : nullptr;
            RECT r = {};
            if (!button || !GetWindowRect(button, &r)) {
                reason = std::string("no button ") + text;
                return false;
            }
            // Painting is awaited again before each button's pixel is read.
            WaitForPaints({window}, 1000);
            const COLORREF face = ScreenPixel(POINT{r.left + 6, r.bottom - 6});
            // Each channel must lie between 180 and 204 inclusive: RGB(192,192,192) passes, while
            // RGB(212,208,200) fails on its red of 212. A failure names the colour as six hex
            // digits, red first.
            auto silvery = [](int v) { return v >= 180 && v <= 204; };
            if (!silvery(GetRValue(face)) || !silvery(GetGValue(face)) || !silvery(GetBValue(face))) {
                char shown[16];
                snprintf(shown, sizeof shown, "%02X%02X%02X", GetRValue(face), GetGValue(face), GetBValue(face));
                reason = std::string(text) + " shows " + shown + ", not the silver of a disabled button";
                return false;
            }
        }
        return true;
    }, {kCalendar});
}

// Builds the steps run under a skin, with the tag appended to every step name so the journeys
// report apart. A generated list is checked for readable rows and group titles, and each main page
// is visited. Then the scoring, birth chart, calendar and about windows are opened and closed in
// turn, and the main window is closed with an exit expected.
std::vector<Step> EveryWindow(const std::string& tag)
{
    std::vector<Step> steps = {
        ClickOn(kMain, UnitWithText("生成"), "generate-" + tag),
        Verify("rows-" + tag, [](Session& session, std::string& reason) {
            // Rows are awaited before 停止 is pressed, so the list holds text for ListTextReadable
            // to measure.
            return WaitForRows(session, kMain, 0, 20, 15000, reason);
        }, {kMain}),
        ClickOn(kMain, UnitWithText("停止"), "stop-" + tag),
        ListTextReadable("list-readable-" + tag),
        GroupTitlesReadable(kMain, "group-titles-readable-" + tag),
    };
    const char* const pages[] = {"组合模式", "名字评分", "自选列表", "趣味工具", "取英文名", "诗词模式", "取小名", "宝宝取名"};
    int n = 0;
    for (const char* page : pages)
        steps.push_back(ClickOn(kMain, TabHeader(page), "page-" + std::to_string(++n) + "-" + tag));
    // The order matters here. Scoring expects kReport to appear and kMain to hide, and closing the
    // report brings kMain back. The calendar likewise hides kMain until it is closed. Each step is
    // moved out of the temporary list into `steps`.
    for (Step& step : std::vector<Step>{
             ClickOn(kMain, NavItem("姓名评测"), "open-scoring-" + tag),
             WaitFor(kScoring),
             TypeInto(kScoring, NthOfClass("Edit", 0), "思远", "type-name-" + tag),
             ClickOn(kScoring, UnitWithText("开始评分"), "score-" + tag).Shows(kReport).Hides(kMain),
             CloseWindow(kReport, CloseWay::CloseButton, "close-report-" + tag).Shows(kMain),
             CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring-" + tag),
             ClickOn(kMain, NavItem("生辰八字"), "open-chart-" + tag).Shows(kChart),
             CloseWindow(kChart, CloseWay::CloseButton, "close-chart-" + tag),
             ClickOn(kMain, TabHeader("趣味工具"), "fun-tools-" + tag),
             ClickOn(kMain, SideListRow("万年历"), "open-calendar-" + tag).Shows(kCalendar).Hides(kMain),
             ClickOn(kCalendar, TabHeader("公历"), "calendar-solar-" + tag),
             ClickOn(kCalendar, TabHeader("日历牌"), "calendar-board-" + tag),
             ClickOn(kCalendar, TabHeader("事务"), "calendar-tasks-" + tag),
             ClickOn(kCalendar, TabHeader("时间"), "calendar-time-" + tag),
             DisabledButtonsLookDisabled("disabled-buttons-" + tag),
             // Enabled by 修改时间 and disabled again by 取消时间修改 under the pointer.
             ClickOn(kCalendar, UnitWithText("修改时间"), "modify-time-" + tag),
             ClickOn(kCalendar, UnitWithText("取消时间修改"), "cancel-modify-" + tag),
             DisabledButtonsLookDisabled("disabled-again-" + tag),
             CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar-" + tag).Shows(kMain),
             ClickOn(kMain, UnitWithText("使用帮助"), "open-help-" + tag),
             ChooseMenuItem(1, "menu-about-" + tag).Shows(kAbout).Hides(kMain),
             CloseWindow(kAbout, CloseWay::CloseButton, "close-about-" + tag).Shows(kMain),
             CloseWindow(kMain, CloseWay::CloseButton, "close-main-" + tag),
             ExpectExit(0, 10000, "process-ends-" + tag),
         })
        steps.push_back(std::move(step));
    return steps;
}

// Lays out the surname setting, starts the program, applies the skin picked by swatch, row and
// column, then runs every window's checks under it. The journey is named "colour-skin-" followed
// by the tag.
Journey ColourSkinJourney(const std::string& name, int swatch, int row, int column)
{
    std::vector<Step> steps = {LayOut({SurnameSettings("王")}), Launch()};
    for (Step& step : ApplyColourSkinSteps(swatch, row, column, name))
        steps.push_back(std::move(step));
    for (Step& step : EveryWindow(name))
        steps.push_back(std::move(step));
    return {"colour-skin-" + name, steps};
}

// A visible tooltip window of the program, or null.
HWND ShownTip(Session& session)
{
    HWND tip = nullptr;
    // FindWindowExA with no parent walks the top-level windows of the tooltip class; each call
    // continues after the previous result until null comes back.
    while ((tip = FindWindowExA(nullptr, tip, "tooltips_class32", nullptr)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(tip, &process);
        // Only a visible tip of the launched program counts; without a running program nothing
        // matches and null is returned.
        if (IsWindowVisible(tip) && session.program && process == session.program->Id())
            return tip;
    }
    return nullptr;
}

// 使用帮助 lies at the caption's right end as the window is wide now.
Step HelpAtTheRightEnd(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND help = window ? FindByText(window, "使用帮助") : nullptr;
        RECT frame = {}, label = {};
        if (!help || !GetWindowRect(window, &frame) || !GetWindowRect(help, &label)) {
            reason = "no 使用帮助";
            return false;
        }
        // The gap runs from the label's right edge to the frame's. A frame ending at 1024 and a
        // label at 1000 give 24, which passes. A label past the frame gives a negative gap and
        // fails, as does any gap over 40.
        const LONG gap = frame.right - label.right;
        if (gap < 0 || gap > 40) {
            reason = "使用帮助 ends " + std::to_string(gap) + " pixels from the window's right edge";
            return false;
        }
        return true;
    }, {kMain});
}

// The box of page 0's 自选列表 group.
HWND SideBox(Session& session)
{
    HWND window = session.WaitForWindow(kMain);
    HWND group = window ? FindByText(window, "自选列表") : nullptr;
    // All visible descendants of the group's parent are walked, but only an Edit whose direct
    // parent is the group counts. With no group the loop runs over an empty list and returns null.
    for (HWND unit : group ? VisibleDescendants(GetParent(group)) : std::vector<HWND>{})
        if (WindowClass(unit) == "Edit" && GetParent(unit) == group)
            return unit;
    return nullptr;
}

// Whether the box shows a scroll bar: a visible sibling overlay along its right edge.
bool ShowsBar(HWND box)
{
    RECT r = {};
    GetWindowRect(box, &r);
    HWND sibling = nullptr;
    // Only Static siblings are considered; a hidden one, or one whose rectangle cannot be read, is
    // skipped.
    while ((sibling = FindWindowExA(GetParent(box), sibling, "Static", nullptr)) != nullptr) {
        RECT s = {};
        if (!IsWindowVisible(sibling) || !GetWindowRect(sibling, &s))
            continue;
        // A sibling counts as the bar when three things hold: its right edge lies within 4 px
        // inside the box's right edge, its left edge is not left of the box, and it is taller than
        // half the box. For a box from x 100 to 300 and 200 px high, a Static ending at x 298 and
        // 150 px high counts.
        if (s.right <= r.right && s.right >= r.right - 4 && s.left >= r.left && s.bottom - s.top > (r.bottom - r.top) / 2)
            return true;
    }
    return false;
}

Step SideBoxBar(bool wanted, const std::string& name)
{
    return Verify(name, [wanted](Session& session, std::string& reason) {
        HWND box = SideBox(session);
        if (!box) {
            reason = "no box in 自选列表";
            return false;
        }
        // The state is polled every 50 ms for up to 1 s. Casting end minus now to int keeps the
        // test right across a tick-count wrap.
        const DWORD end = GetTickCount() + 1000;
        while (ShowsBar(box) != wanted && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        // Read once more after the loop, so the reason reflects the state at the deadline.
        if (ShowsBar(box) != wanted) {
            reason = wanted ? "the box shows no bar" : "the box shows a bar with nothing to scroll";
            return false;
        }
        return true;
    }, {kMain});
}

// Builds 110 copies of one scored name, each ending in CR LF, so the pasted text spans 110 lines.
std::string HundredAndTenNames()
{
    std::string names;
    for (int i = 0; i < 110; ++i)
        names += "王思远【 98分】\r\n";
    return names;
}

}  // namespace

std::vector<Journey> WindowLookJourneys()
{
    return {{"window-look",
             {
                 LayOut({SurnameSettings("王")}),
                 Launch(),
                 SideBoxBar(false, "empty-box-no-bar"),
                 Verify("fill-box", [](Session& session, std::string& reason) {
                     HWND box = SideBox(session);
                     RECT r = {};
                     if (!box || !GetWindowRect(box, &r)) {
                         reason = "no box in 自选列表";
                         return false;
                     }
                     // The box's middle is clicked so that it holds the focus before the text is
                     // pasted.
                     ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                     return PasteText(HundredAndTenNames());
                 }, {kMain}),
                 SideBoxBar(true, "full-box-has-bar"),
                 ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
                 // The feature headers scrolled by three: the picture shows their strip's left end.
                 Verify("scroll-feature-headers", [](Session& session, std::string& reason) {
                     HWND window = session.WaitForWindow(kMain);
                     HWND arrows = window ? FindByClass(window, "msctls_updown32", 0) : nullptr;
                     RECT r = {};
                     if (!arrows || !GetWindowRect(arrows, &r)) {
                         reason = "no scroll arrows on the feature headers";
                         return false;
                     }
                     // Three clicks, 150 ms apart, at three quarters of the up-down control's
                     // width and half its height, which lies in its right half.
                     for (int i = 0; i < 3; ++i) {
                         ClickAt(POINT{r.right - (r.right - r.left) / 4, (r.top + r.bottom) / 2});
                         Sleep(150);
                     }
                     return true;
                 }, {kMain}),
                 ClickOn(kMain, TabHeader("宝宝取名"), "first-page"),
                 ClickOn(kMain, CaptionButton("最大化"), "maximise"),
                 HelpAtTheRightEnd("help-follows-maximised"),
                 ClickOn(kMain, CaptionButton("还原"), "restore"),
                 HelpAtTheRightEnd("help-follows-restored"),
                 // 换皮肤 pressed once the pointer has come to it, as a person does without waiting
                 // for its tip; the pointer then rests there while the window is open.
                 Verify("press-skin-button", [](Session& session, std::string& reason) {
                     POINT at;
                     HWND window = nullptr;
                     if (!session.Resolve(kMain, CaptionButton("换皮肤"), at, window, reason))
                         return false;
                     // Moving to 3 px left of the button and then onto it gives a pointer movement
                     // over the button before the click; the 200 ms pause stands for a person's
                     // short delay before pressing.
                     MovePointer(POINT{at.x - 3, at.y});
                     MovePointer(at);
                     Sleep(200);
                     ClickAt(at);
                     return true;
                 }).Shows("更换皮肤"),
                 Verify("no-tip-over-skins", [](Session& session, std::string& reason) {
                     // Watches for 2 s, checking every 50 ms, so a tip that appears once the
                     // pointer has rested is still caught. Any visible tip of the program fails
                     // the step with its text, owner and position.
                     const DWORD end = GetTickCount() + 2000;
                     while (static_cast<int>(end - GetTickCount()) > 0) {
                         if (HWND tip = ShownTip(session)) {
                             RECT r = {};
                             GetWindowRect(tip, &r);
                             reason = "a tip (\"" + WindowText(tip) + "\", owner \"" + WindowText(GetWindow(tip, GW_OWNER)) +
                                      "\" at " + std::to_string(r.left) + "," + std::to_string(r.top) +
                                      ") shows while the skin settings are open";
                             return false;
                         }
                         Sleep(50);
                     }
                     return true;
                 }),
                 CloseWindow("更换皮肤", CloseWay::CloseButton, "close-skins"),
                 CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                 ExpectExit(0, 10000, "process-ends"),
             }}};
}

// Returns the dark and light journeys; each tag names its journey and every one of its steps.
std::vector<Journey> ColourSkinJourneys()
{
    // The grid's cells step by 17: (0, 0, 68) is red 0, green 0, blue 4 x 17; (255, 238, 238) is red
    // 255, green and blue 14 x 17.
    return {ColourSkinJourney("dark", 1, 4, 0), ColourSkinJourney("light", 16, 14, 14)};
}

}  // namespace journey
