// Menus the keyboard opens start on their first item, so that the next Enter chooses it: the help menu
// opened by Enter, Space or Down on 使用帮助, and a result list's menu opened by Shift+F10 or the menu
// key. No step touches the mouse.
#include <string>
#include <utility>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// A popup menu of the program is open.
Step MenuShows(const std::string& name)
{
    return Verify(name, [](Session&, std::string& reason) {
        const DWORD end = GetTickCount() + 3000;
        HWND menu = nullptr;
        while (!((menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu)) &&
               static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        if (!menu || !IsWindowVisible(menu)) {
            reason = "no menu opened";
            return false;
        }
        return true;
    });
}

// The help menu opened by the key and 联系我们 chosen by Enter alone.
std::vector<Step> HelpMenuBy(WORD key, const std::string& tag)
{
    return {
        TabUntil(kMain, "使用帮助", HasText("Static", "使用帮助"), "tab-to-help-" + tag),
        Keys({{key, 0}}, tag + "-opens-help"),
        MenuShows("help-menu-open-" + tag),
        Keys({{VK_RETURN, 0}}, "enter-chooses-contact-" + tag).Shows(kAbout).Hides(kMain),
        CloseByKey(kAbout, VK_ESCAPE, 0, "escape-closes-about-" + tag).Shows(kMain),
    };
}

// The name list's menu opened by the key on its first row and 名字评分 chosen by Enter alone: the
// row's report.
std::vector<Step> ListMenuBy(WORD key, WORD modifier, const std::string& tag)
{
    return {
        FocusIs(kMain, "the name list", IsFirstList, "on-list-" + tag),
        Keys({{VK_HOME, 0}, {key, modifier}}, tag + "-opens-list-menu"),
        MenuShows("list-menu-open-" + tag),
        Keys({{VK_RETURN, 0}}, "enter-chooses-score-" + tag).Shows(kReport).Hides(kMain),
        CloseByKey(kReport, VK_ESCAPE, 0, "escape-closes-report-" + tag).Shows(kMain),
    };
}

std::vector<Journey> MenusByKeysJourneys()
{
    std::vector<Journey> journeys;
    std::vector<Step> help = {LayOut({SurnameSettings("王")}), Launch(), NotePointer()};
    for (const auto& [key, tag] : {std::pair<WORD, const char*>{VK_RETURN, "enter"}, {VK_SPACE, "space"},
                                   {VK_DOWN, "down"}})
        for (Step& step : HelpMenuBy(key, tag))
            help.push_back(std::move(step));
    help.push_back(PointerUntouched());
    help.push_back(CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes-main"));
    help.push_back(ExpectExit(0, 10000, "process-ends"));
    journeys.push_back({"help-menu-by-keys", help});

    std::vector<Step> lists = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        NotePointer(),
        TabUntil(kMain, "生成", HasText("Button", "生成"), "tab-to-generate"),
        Keys({{VK_RETURN, 0}}, "enter-generates"),
        Verify("rows-generated", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 3, 5000, reason);
        }, {kMain}),
        TabUntil(kMain, "停止", HasText("Button", "停止"), "tab-to-stop"),
        Keys({{VK_SPACE, 0}}, "space-stops"),
        Verify("generation-stopped", [](Session& session, std::string& reason) {
            return WaitForButtonText(session, kMain, "生成", 3000, reason);
        }, {kMain}),
        TabUntil(kMain, "the name list", IsFirstList, "tab-to-list"),
    };
    for (Step& step : ListMenuBy(VK_F10, VK_SHIFT, "shift-f10"))
        lists.push_back(std::move(step));
    for (Step& step : ListMenuBy(VK_APPS, 0, "menu-key"))
        lists.push_back(std::move(step));
    lists.push_back(PointerUntouched());
    lists.push_back(CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes-main"));
    lists.push_back(ExpectExit(0, 10000, "process-ends"));
    journeys.push_back({"list-menus-by-keys", lists});
    return journeys;
}

const JourneyFile kMenusByKeysFile("menus-by-keys", MenusByKeysJourneys);

}  // namespace
}  // namespace journey
