// 诗词模式 by the keyboard alone: the page by the page keys shows 唐's poets as its navigation item does;
// every dynasty label is reached by Tab and the arrows and chosen by Enter or Space, listing its poets or
// saying that the table holds none; a poet, a title and two characters chosen, names made and a name's
// report opened by Enter; the title still chosen shows its poem again by Enter; and the navigation item
// shows the page again without listing a poet twice; Enter on an English name opens nothing. No step
// touches the mouse.
#include <set>
#include <string>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr int kPoemPage = 6;

struct Dynasty {
    const char* caption;
    const char* firstPoet;  // empty: the table holds no poem of it
};
const Dynasty kDynasties[] = {
    {"1.先秦", "佚名"}, {"2.汉", "东方朔"}, {"3.魏晋", "曹操"}, {"4.南北朝", ""}, {"5.隋", ""}, {"6.唐", "无可"},
    {"7.宋", "强至"},   {"8.元", "关汉卿"}, {"9.辽", ""},       {"10.金", ""},    {"11.明", ""}, {"12.清", "纳兰性德"},
    {"13.现当代", ""},  {"14.不详", ""},
};

bool IsDynastyLabel(HWND focus, HWND)
{
    if (WindowClass(focus) != "Static")
        return false;
    for (const Dynasty& dynasty : kDynasties)
        if (WindowText(focus) == dynasty.caption)
            return true;
    return false;
}

// The n-th visible list of the main window has the focus: on the poem page the poets (0), the titles
// (1) and, while the picker is hidden, the names (2).
FocusTest IsList(int n)
{
    return [n](HWND focus, HWND window) { return focus && focus == FindByClass(window, "SysListView32", n); };
}

bool IsCharacterBox(HWND focus, HWND)
{
    return WindowClass(focus) == "Button" && (GetWindowLongPtrA(focus, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX &&
           WindowText(focus).size() == 2;
}

// The word of a dynasty without poems, when one shows on the window.
std::string NoPoemsWord(Session& session)
{
    HWND window = session.WaitForWindow(kMain);
    for (HWND unit : ShownOfClass(window, "Static"))
        if (FindWholeText(WindowText(unit), "没有") != std::string::npos &&
            FindWholeText(WindowText(unit), "朝代") != std::string::npos)
            return WindowText(unit);
    return "";
}

// The poet list holds each poet once, at least `least` of them, the first one named; no title is listed.
bool PoetsListedOnce(Session& session, const std::string& first, size_t least, std::string& reason)
{
    if (!WaitForRows(session, kMain, 0, static_cast<int>(least), 5000, reason))
        return false;
    const Rows poets = RowsOf(session, kMain, 0);
    std::set<std::string> seen;
    for (const auto& row : poets)
        if (row.size() < 2 || !seen.insert(row[1]).second) {
            reason = "the poet list holds \"" + (row.size() < 2 ? std::string() : row[1]) + "\" twice (" +
                     std::to_string(poets.size()) + " rows)";
            return false;
        }
    if (poets[0][1] != first) {
        reason = "the first poet is \"" + poets[0][1] + "\", not \"" + first + "\"";
        return false;
    }
    return true;
}

// After a dynasty was chosen: its poets, each once, and no word; or, for a dynasty without poems, no
// poet and the word that says so. The title list is empty either way.
Step DynastyListed(const Dynasty& dynasty, const std::string& name)
{
    return Verify(name, [dynasty](Session& session, std::string& reason) {
        const std::string word = NoPoemsWord(session);
        if (*dynasty.firstPoet) {
            if (!PoetsListedOnce(session, dynasty.firstPoet, 1, reason))
                return false;
            if (!word.empty()) {
                reason = std::string(dynasty.caption) + " lists its poets and still says \"" + word + "\"";
                return false;
            }
        } else {
            const size_t poets = RowsOf(session, kMain, 0).size();
            if (poets != 0 || word.empty()) {
                reason = std::string(dynasty.caption) + " lists " + std::to_string(poets) + " poets and says " +
                         (word.empty() ? std::string("nothing") : "\"" + word + "\"");
                return false;
            }
        }
        if (!RowsOf(session, kMain, 1).empty()) {
            reason = "the title list kept its titles";
            return false;
        }
        return true;
    }, {kMain});
}

// Notes the name of the names list's first row (the picker hidden, the list is the third).
Step RememberFirstName(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        const Rows rows = RowsOf(session, kMain, 2);
        if (rows.empty() || rows[0].size() < 2) {
            reason = "the names list has no first row";
            return false;
        }
        session.lastText = rows[0][1];
        return true;
    }, {kMain});
}

Step PoemShown(const std::string& what, const std::string& name)
{
    return Verify(name, [what](Session& session, std::string& reason) {
        const DWORD end = GetTickCount() + 3000;
        while (PoemCharacterBoxes(session).size() < 2 && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        if (PoemCharacterBoxes(session).size() < 2) {
            reason = what + " shows no character boxes";
            return false;
        }
        return true;
    }, {kMain});
}

}  // namespace

std::vector<Journey> PoemsByKeysJourneys()
{
    std::vector<Step> steps = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        NotePointer(),
        FocusIs(kMain, "the surname box", HasText("Edit", "王"), "starts-on-surname"),
        // The page by the page keys, from the page tabs: 唐's poets, as its navigation item shows them.
        TabUntil(kMain, "the page tabs", OfClass("SysTabControl32"), "tab-to-page-tabs"),
        Keys({{VK_TAB, VK_CONTROL}, {VK_TAB, VK_CONTROL}, {VK_TAB, VK_CONTROL}, {VK_TAB, VK_CONTROL},
              {VK_TAB, VK_CONTROL}, {VK_TAB, VK_CONTROL}},
             "ctrl-tab-to-poems"),
        PageShown(kPoemPage, "poem-page"),
        Verify("tang-poets-by-page-keys", [](Session& session, std::string& reason) {
            return PoetsListedOnce(session, "无可", 100, reason);
        }, {kMain}),
        // The dynasty labels are one stop of Tab, with a focus that shows.
        TabUntil(kMain, "a dynasty label", IsDynastyLabel, "tab-to-dynasties"),
        FocusShownIn(kMain, "dynasty-focus-shown"),
        Keys({{VK_END, 0}, {VK_HOME, 0}}, "home-to-first-dynasty"),
    };
    // Each dynasty in turn: Right to it, Enter (Space for every other one) chooses it.
    for (size_t d = 0; d < std::size(kDynasties); ++d) {
        const std::string tag = std::to_string(d + 1);
        if (d > 0)
            steps.push_back(Keys({{VK_RIGHT, 0}}, "right-to-" + tag));
        steps.push_back(FocusIs(kMain, kDynasties[d].caption, HasText("Static", kDynasties[d].caption), "on-" + tag));
        steps.push_back(Keys({{d % 2 ? VK_SPACE : VK_RETURN, 0}}, "choose-" + tag));
        steps.push_back(DynastyListed(kDynasties[d], "listed-" + tag));
        steps.push_back(FocusIs(kMain, kDynasties[d].caption, HasText("Static", kDynasties[d].caption),
                                "still-on-" + tag));
    }
    Append(steps, {
        // Back to 唐 by Left, its first poet and first title by Tab and Home.
        Keys({{VK_LEFT, 0}, {VK_LEFT, 0}, {VK_LEFT, 0}, {VK_LEFT, 0}, {VK_LEFT, 0}, {VK_LEFT, 0}, {VK_LEFT, 0},
              {VK_LEFT, 0}},
             "left-to-tang"),
        FocusIs(kMain, "6.唐", HasText("Static", "6.唐"), "on-tang"),
        Keys({{VK_RETURN, 0}}, "choose-tang"),
        DynastyListed(kDynasties[5], "tang-listed"),
        Keys({{VK_TAB, 0}}, "tab-to-poets"),
        FocusIs(kMain, "the poet list", IsList(0), "on-poets"),
        Keys({{VK_HOME, 0}}, "first-poet"),
        Verify("titles", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 1, 1, 5000, reason);
        }, {kMain}),
        Keys({{VK_TAB, 0}}, "tab-to-titles"),
        FocusIs(kMain, "the title list", IsList(1), "on-titles"),
        Keys({{VK_HOME, 0}}, "first-title"),
        PoemShown("the first title", "poem-shown"),
        // Two characters ticked by Space, and Enter presses 生成.
        TabUntil(kMain, "a character of the poem", IsCharacterBox, "tab-to-characters"),
        Keys({{VK_SPACE, 0}, {VK_TAB, 0}, {VK_SPACE, 0}}, "tick-two"),
        Keys({{VK_RETURN, 0}}, "enter-generates"),
        Verify("names", [](Session& session, std::string& reason) {
            if (!WaitForButtonText(session, kMain, "生成", 20000, reason))
                return false;
            return WaitForRows(session, kMain, 2, 4, 5000, reason);
        }, {kMain}),
        // A name's report by Enter on its row, as a double-click opens it.
        TabUntil(kMain, "the names list", IsList(2), "tab-to-names"),
        Keys({{VK_HOME, 0}}, "first-name"),
        RememberFirstName("read-first-name"),
        Keys({{VK_RETURN, 0}}, "enter-opens-report").Shows(kReport).Hides(kMain),
        ReportShowsName("", "report-shows-name"),
        CloseByKey(kReport, VK_ESCAPE, 0, "escape-closes-report").Shows(kMain),
        FocusIs(kMain, "the names list", IsList(2), "back-on-names"),
        // The title still chosen shows its poem again by Enter.
        TabUntil(kMain, "the title list", IsList(1), "back-to-titles", VK_SHIFT),
        Verify("poem-hidden", [](Session& session, std::string& reason) {
            if (!PoemCharacterBoxes(session).empty()) {
                reason = "the poem still shows after 生成";
                return false;
            }
            return true;
        }, {kMain}),
        Keys({{VK_RETURN, 0}}, "enter-on-chosen-title"),
        PoemShown("Enter on the chosen title", "poem-shown-again"),
        // Another page by the page keys, and back by the navigation item: the page as it was left, each
        // poet once.
        Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-nicknames"),
        PageShown(kPoemPage + 1, "nickname-page"),
        TabUntil(kMain, "the navigation bar", IsNavBar, "tab-to-nav-bar"),
        Keys({{VK_HOME, 0}, {VK_RIGHT, 0}, {VK_RIGHT, 0}, {VK_RIGHT, 0}, {VK_RIGHT, 0}, {VK_RETURN, 0}},
             "nav-item-to-poems"),
        PageShown(kPoemPage, "poem-page-again"),
        Verify("tang-poets-once", [](Session& session, std::string& reason) {
            return PoetsListedOnce(session, "无可", 100, reason);
        }, {kMain}),
        // 取英文名's English names are not scored: Enter on a row opens nothing, as a double-click does not.
        TabUntil(kMain, "the page tabs", OfClass("SysTabControl32"), "tab-to-page-tabs-again"),
        Keys({{VK_PRIOR, VK_CONTROL}}, "ctrl-page-up-to-english"),
        PageShown(kPoemPage - 1, "english-page"),
        TabUntil(kMain, "生成", HasText("Button", "生成"), "tab-to-generate-english"),
        Keys({{VK_RETURN, 0}}, "enter-lists-english-names"),
        Verify("english-names", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 2, 5000, reason);
        }, {kMain}),
        TabUntil(kMain, "the English names", IsList(0), "tab-to-english-names"),
        Keys({{VK_HOME, 0}, {VK_RETURN, 0}}, "enter-on-english-name"),
        Verify("nothing-opened", [](Session& session, std::string& reason) {
            if (!WaitUntilIdle(*session.program, 2000, reason))
                return false;
            if (session.program->FindWindowByCaption(kReport)) {
                reason = "Enter on an English name opened a report";
                return false;
            }
            return true;
        }, {kMain}),
        FocusIs(kMain, "the English names", IsList(0), "still-on-english-names"),
        PointerUntouched(),
        CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes"),
        ExpectExit(0, 10000, "process-ends"),
    });
    return {{"poems-by-keys", std::move(steps)}};
}

const JourneyFile kPoemsByKeysFile("21-poems-by-keys", PoemsByKeysJourneys);

}  // namespace journey
