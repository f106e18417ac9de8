// Colour skins from black to white, pure red and a middle grey among them, and a shipped picture
// skin, each applied as a parent does and then its windows pictured: the text the skin
// draws must stay readable over them (a contrast of at least 4.5 between the text and what lies
// behind it, as the eye reads it off the screen): titles, navigation labels, the input group, list
// rows, group titles, links and the side list's arrows. The poem page, made only after the skin
// change, takes the colours in force, and the help menu opens beside its label.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/screen_ink.h"
#include "tools/journey/journeys/text_checks.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// The caption strip of every visible group box with a caption in the window.
Step GroupTitlesReadable(const std::string& caption, const std::string& name)
{
    const ControlPick titledGroups = [](HWND unit) {
        return WindowClass(unit) == "Button" && (GetWindowLongPtrA(unit, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX &&
               !WindowText(unit).empty();
    };
    return EachShownControl(caption, titledGroups, "group title", [](HWND unit, std::string& reason) {
        RECT r;
        GetWindowRect(unit, &r);
        // The caption's line, its frame lines (rows 4 to 7) left out.
        const RECT strip = {r.left + 8, r.top + 1, r.right - 8, r.top + 16};
        const std::vector<COLORREF> pixels = ScreenPixels(strip);
        const size_t width = static_cast<size_t>(strip.right - strip.left);
        std::vector<COLORREF> text;
        for (size_t i = 0; width > 0 && i < pixels.size(); ++i)
            if (i / width < 3 || i / width >= 7)
                text.push_back(pixels[i]);
        const InkReading reading = ReadInkOf(text);
        if (reading.contrast >= kReadableContrast)
            return true;
        reason = "group title \"" + WindowText(unit) + "\" shows " + DescribeInk(reading);
        return false;
    }, name);
}

// The calendar's disabled buttons show the skin's disabled look: a silver face.
Step DisabledButtonsLookDisabled(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kCalendar);
        for (const char* text : {"取消时间修改", "确认时间修改"}) {
            HWND button = window ? FindByText(window, text) : nullptr;
            RECT r = {};
            if (!button || !GetWindowRect(button, &r)) {
                reason = std::string("no button ") + text;
                return false;
            }
            WaitForPaints({window}, 1000);
            const COLORREF face = ScreenPixel(POINT{r.left + 6, r.bottom - 6});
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

// The help menu beside its label, the about window it opens, and the program closed.
std::vector<Step> HelpMenuAndAbout(const std::string& tag)
{
    return {
        ClickOn(kMain, UnitWithText("使用帮助"), "open-help-" + tag),
        HelpMenuBesideItsLabel("help-menu-beside-label-" + tag),
        ChooseMenuItem(1, "menu-about-" + tag).Shows(kAbout).Hides(kMain),
        TitleReadable(kAbout, "about-title-readable-" + tag),
        LinksReadable(kAbout, "about-links-readable-" + tag),
        CloseWindow(kAbout, CloseWay::CloseButton, "close-about-" + tag).Shows(kMain),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main-" + tag),
        ExpectExit(0, 10000, "process-ends-" + tag),
    };
}

// A colour skin's ground is one colour that every list lies on alike, and every window is walked. A
// picture's ground changes from place to place; its walk keeps to the main window, the fun tools and
// the about window, so that the pictures' journeys add little to the journeys' time.
enum class SkinKind { Colour, Picture };

std::vector<Step> EveryWindow(const std::string& tag, SkinKind kind)
{
    std::vector<Step> steps = {
        TitleReadable(kMain, "title-readable-" + tag),
        NavLabelsReadable("nav-labels-readable-" + tag),
        InputTextReadable("input-text-readable-" + tag),
        // The poem page is made now, after the skin change: its lists take the colours in force.
        ClickOn(kMain, NavItem("诗词模式"), "poems-" + tag),
        ListTextReadable(kMain, 0, "poets-readable-" + tag),
        ListBarsSkinned(kMain, 0, "poets-bars-skinned-" + tag),
    };
    if (kind == SkinKind::Colour)
        steps.push_back(ListsShareGround(kMain, 0, 1, "poets-on-the-skin-" + tag));
    Append(steps, {
        ClickOn(kMain, NavItem("宝宝取名"), "back-to-names-" + tag),
        ClickOn(kMain, UnitWithText("生成"), "generate-" + tag),
        Verify("rows-" + tag, [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 20, 15000, reason);
        }, {kMain}),
        ClickOn(kMain, UnitWithText("停止"), "stop-" + tag),
        ListTextReadable(kMain, 0, "list-readable-" + tag),
        GroupTitlesReadable(kMain, "group-titles-readable-" + tag),
        NavLabelsReadable("nav-labels-readable-again-" + tag),
    });
    if (kind == SkinKind::Picture) {
        Append(steps, {
            ClickOn(kMain, TabHeader("趣味工具"), "fun-tools-" + tag),
            LinksReadable(kMain, "fun-tools-links-readable-" + tag),
            SideListArrowsReadable("side-list-arrows-readable-" + tag),
        });
        Append(steps, HelpMenuAndAbout(tag));
        return steps;
    }
    const char* const pages[] = {"组合模式", "名字评分", "自选列表", "趣味工具", "取英文名", "诗词模式", "取小名", "宝宝取名"};
    int n = 0;
    for (const char* page : pages)
        steps.push_back(ClickOn(kMain, TabHeader(page), "page-" + std::to_string(++n) + "-" + tag));
    Append(steps, {
        ClickOn(kMain, NavItem("姓名评测"), "open-scoring-" + tag),
        WaitFor(kScoring),
        TitleReadable(kScoring, "scoring-title-readable-" + tag),
        TypeInto(kScoring, NthOfClass("Edit", 0), "思远", "type-name-" + tag),
        ClickOn(kScoring, UnitWithText("开始评分"), "score-" + tag).Shows(kReport).Hides(kMain),
        TitleReadable(kReport, "report-title-readable-" + tag),
        CloseWindow(kReport, CloseWay::CloseButton, "close-report-" + tag).Shows(kMain),
        CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring-" + tag),
        ClickOn(kMain, NavItem("生辰八字"), "open-chart-" + tag).Shows(kChart),
        TitleReadable(kChart, "chart-title-readable-" + tag),
        CloseWindow(kChart, CloseWay::CloseButton, "close-chart-" + tag),
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools-" + tag),
        LinksReadable(kMain, "fun-tools-links-readable-" + tag),
        SideListArrowsReadable("side-list-arrows-readable-" + tag),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar-" + tag).Shows(kCalendar).Hides(kMain),
        TitleReadable(kCalendar, "calendar-title-readable-" + tag),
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
    });
    Append(steps, HelpMenuAndAbout(tag));
    return steps;
}

Journey ColourSkinJourney(const std::string& name, int swatch, int row, int column)
{
    std::vector<Step> steps = {LayOut({SurnameSettings("王")}), Launch()};
    Append(steps, ApplyColourSkinSteps(swatch, row, column, name));
    Append(steps, EveryWindow(name, SkinKind::Colour));
    return {"colour-skin-" + name, steps};
}

Journey PictureSkinJourney(const std::string& name, int row, int column)
{
    std::vector<Step> steps = {LayOut({SurnameSettings("王")}), Launch()};
    Append(steps, ApplyPictureSkinSteps(row, column, name));
    Append(steps, EveryWindow(name, SkinKind::Picture));
    return {"picture-skin-" + name, steps};
}

// A visible tooltip window of the program, or null.
HWND ShownTip(Session& session)
{
    HWND tip = nullptr;
    while ((tip = FindWindowExA(nullptr, tip, "tooltips_class32", nullptr)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(tip, &process);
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
        const LONG gap = frame.right - label.right;
        if (gap < 0 || gap > 40) {
            reason = "使用帮助 ends " + std::to_string(gap) + " pixels from the window's right edge";
            return false;
        }
        return true;
    }, {kMain});
}

// The input group does not crowd: no two of its units overlap, and each field's caption stands clear of
// the field before it on its row, so that a box and the next field's caption do not read as one.
Step InputGroupUncrowded(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND group = window ? FindByText(window, "请设置宝宝相关信息：") : nullptr;
        if (!group) {
            reason = "no input group";
            return false;
        }
        struct Unit {
            HWND window;
            RECT place;
        };
        std::vector<Unit> units;
        for (HWND unit : VisibleDescendants(window)) {
            RECT r = {};
            if (GetParent(unit) == group && GetWindowRect(unit, &r))
                units.push_back({unit, r});
        }
        const auto named = [](const Unit& unit) {
            return "\"" + WindowText(unit.window) + "\" (" + WindowClass(unit.window) + ")";
        };
        for (size_t i = 0; i < units.size(); ++i)
            for (size_t j = i + 1; j < units.size(); ++j) {
                RECT common = {};
                if (IntersectRect(&common, &units[i].place, &units[j].place)) {
                    reason = named(units[i]) + " and " + named(units[j]) + " overlap";
                    return false;
                }
            }
        constexpr int kFieldGap = 12;
        for (const char* caption : {"性别：", "出生时间：", "第二个字限定五行：", "第三个字限定五行：", "自动挑选评分为："}) {
            const auto found = std::find_if(units.begin(), units.end(),
                                            [&](const Unit& unit) { return WindowText(unit.window) == caption; });
            if (found == units.end()) {
                reason = std::string("no caption ") + caption + " in the input group";
                return false;
            }
            // The nearest unit left of the caption on its row.
            const LONG middle = (found->place.top + found->place.bottom) / 2;
            const Unit* before = nullptr;
            for (const Unit& unit : units)
                if (unit.place.right <= found->place.left && unit.place.top <= middle && middle <= unit.place.bottom &&
                    (!before || unit.place.right > before->place.right))
                    before = &unit;
            if (before && found->place.left - before->place.right < kFieldGap) {
                reason = std::string(caption) + " stands " + std::to_string(found->place.left - before->place.right) +
                         " px right of " + named(*before);
                return false;
            }
        }
        return true;
    }, {kMain});
}

std::string HundredAndTenNames()
{
    std::string names;
    for (int i = 0; i < 110; ++i)
        names += "王思远【 98分】\r\n";
    return names;
}

}  // namespace

// The page-0 side box's bar, the main window's layout maximised and the 换皮肤 tip.
std::vector<Journey> WindowLookJourneys()
{
    return {{"window-look",
             {
                 LayOut({SurnameSettings("王")}),
                 Launch(),
                 InputGroupUncrowded("input-group-uncrowded"),
                 CollectedNamesBarFollowsLines("empty-box-no-bar"),
                 PasteIntoCollectedNames(HundredAndTenNames(), "fill-box"),
                 CollectedNamesBarFollowsLines("full-box-has-bar"),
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
                     for (int i = 0; i < 3; ++i) {
                         ClickAt(POINT{r.right - (r.right - r.left) / 4, (r.top + r.bottom) / 2});
                         Sleep(150);
                     }
                     return true;
                 }, {kMain}),
                 ClickOn(kMain, TabHeader("宝宝取名"), "first-page"),
                 ClickOn(kMain, CaptionButton("最大化"), "maximise").AnswersWithin(kResizeAnswerMilliseconds),
                 HelpAtTheRightEnd("help-follows-maximised"),
                 // At the screen's right edge the help menu opens below its label, on the screen.
                 ClickOn(kMain, UnitWithText("使用帮助"), "open-help-maximised"),
                 HelpMenuBesideItsLabel("help-menu-on-screen-maximised"),
                 Press(VK_ESCAPE, 0, "close-help-maximised"),
                 InputGroupUncrowded("input-group-uncrowded-maximised"),
                 ClickOn(kMain, CaptionButton("还原"), "restore").AnswersWithin(kResizeAnswerMilliseconds),
                 HelpAtTheRightEnd("help-follows-restored"),
                 // 换皮肤 pressed once the pointer has come to it, as a person does without waiting
                 // for its tip; the pointer then rests there while the window is open.
                 Verify("press-skin-button", [](Session& session, std::string& reason) {
                     POINT at;
                     HWND window = nullptr;
                     if (!session.Resolve(kMain, CaptionButton("换皮肤"), at, window, reason))
                         return false;
                     MovePointer(POINT{at.x - 3, at.y});
                     MovePointer(at);
                     Sleep(200);
                     ClickAt(at);
                     return true;
                 }).Shows("更换皮肤"),
                 Verify("no-tip-over-skins", [](Session& session, std::string& reason) {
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
                 // The names pasted into the side box were not exported: the close asks first.
                 ClickOn(kMain, CaptionButton("关闭"), "close-main").LeavesBox(),
                 AnswerBoxWith("还没有导出", "否", "close-without-names").Closes(kMain),
                 ExpectExit(0, 10000, "process-ends"),
             }}};
}

const JourneyFile kWindowLookFile("14-window-looks", WindowLookJourneys);

std::vector<Journey> ColourSkinJourneys()
{
    // The grid's cells step by 17: (0, 0, 68) is red 0, green 0, blue 4 x 17; (255, 238, 238) is red
    // 255, green and blue 14 x 17.
    // Black, white, pure red (255, 0, 0) and a grey (136, 136, 136) besides.
    return {ColourSkinJourney("dark", 1, 4, 0),    ColourSkinJourney("light", 16, 14, 14),
            ColourSkinJourney("black", 1, 0, 0),   ColourSkinJourney("white", 16, 15, 15),
            ColourSkinJourney("red", 16, 0, 0),    ColourSkinJourney("grey", 9, 8, 8),
            // A shipped picture, the ink painting (水墨江南), whose greys lie between black and white
            // text and change from place to place.
            PictureSkinJourney("ink", 0, 4)};
}

const JourneyFile kColourSkinFile("13-colour-skins", ColourSkinJourneys);

}  // namespace journey
