// The poem page, the English names and the nicknames.
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {

// Opens 诗词模式 by its navigation item, chooses 唐, and waits for a poet row in list 0 before clicking
// the first poet; it then waits for a title row in list 1, so that a following step can click
// ListRow(1, 0) only once that row exists.
std::vector<Step> OpenFirstTangPoetSteps()
{
    return {
        ClickOn(kMain, NavItem("诗词模式"), "open-poems"),
        ClickOn(kMain, UnitWithText("6.唐"), "click-tang"),
        Verify("poets", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 1, 5000, reason);
        }, {kMain}),
        ClickOn(kMain, ListRow(0, 0), "first-poet"),
        Verify("titles", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 1, 1, 5000, reason);
        }, {kMain}),
    };
}

namespace {

// The English names listed all start with the letter, each with its Chinese form, origin and meaning
// in cells of their own.
Step EnglishNamesOf(char initial, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        // An empty list fails here, within 5 s, before any row is checked.
        if (!WaitForRows(session, kMain, 0, 1, 5000, reason))
            return false;
        for (const auto& row : RowsOf(session, kMain, 0)) {
            // A row passes only with at least four cells: the first starts with the initial (case
            // counts, so 'W' and not 'w'), the next three are non-empty, and the second does not
            // start with a byte below 0x81, so a second cell beginning with an ASCII letter counts
            // as having no Chinese form.
            if (row.size() < 4 || row[0].empty() || row[0][0] != initial || row[1].empty() || row[2].empty() ||
                row[3].empty() || static_cast<unsigned char>(row[1][0]) < 0x81) {
                // The reason quotes the first cell, or nothing for a row without cells.
                reason = "the row \"" + (row.empty() ? std::string() : row[0]) + "\" is not a name of " +
                         std::string(1, initial) + " with its Chinese form, origin and meaning apart";
                return false;
            }
        }
        return true;
    }, {kMain});
}

// Every nickname of the list in the pattern: AA, 小A or A儿.
Step NicknamesFollow(const char* pattern, const std::string& name)
{
    // The pattern is copied into a string, so the lambda compares the text itself and not a
    // pointer.
    const std::string kind = pattern;
    return Verify(name, [=](Session& session, std::string& reason) {
        // At least five rows must appear within 15 s; the 500 ms pause comes before any row is
        // read.
        if (!WaitForRows(session, kMain, 0, 5, 15000, reason))
            return false;
        Sleep(500);
        for (const auto& row : RowsOf(session, kMain, 0)) {
            const std::string nick = row.size() > 1 ? row[1] : std::string();
            // Four bytes are taken as two double-byte characters. With kind AA, "宝宝" passes
            // because bytes 0–1 equal bytes 2–3. 小A checks the first pair against 小, and any other
            // kind checks the last pair against 儿. A row with fewer than two cells gives an empty
            // nick, which fails the size test.
            const bool fits = nick.size() == 4 && (kind == "AA"   ? nick.substr(0, 2) == nick.substr(2)
                                                   : kind == "小A" ? nick.substr(0, 2) == "小"
                                                                   : nick.substr(2) == "儿");
            if (!fits) {
                reason = "\"" + nick + "\" is not an " + kind + " nickname";
                return false;
            }
        }
        return true;
    }, {kMain});
}

}  // namespace

std::vector<Journey> PageJourneys()
{
    std::vector<Journey> journeys;
    {
        std::vector<Step> steps;
        // The poem journey continues from the first 唐 title listed, so ListRow(1, 0) is clicked
        // only after the wait for it.
        Append(steps, OpenFirstTangPoetSteps());
        Append(steps, {
            ClickOn(kMain, ListRow(1, 0), "first-title"),
            Verify("poem-shown", [](Session& session, std::string& reason) {
                // Fewer than two character boxes counts as no poem shown.
                if (PoemCharacterBoxes(session).size() < 2) {
                    reason = "one click on the title shows no character boxes";
                    return false;
                }
                return true;
            }, {kMain}),
            TickCharacters(2, "tick-two"),
            ClickOn(kMain, UnitWithText("确认选中"), "confirm"),
            ClickOn(kMain, UnitWithText("生成"), "generate"),
            Verify("names", [](Session& session, std::string& reason) {
                return WaitForRows(session, kMain, 2, 1, 10000, reason);
            }, {kMain}),
            RightClickOn(kMain, ListRow(2, 0), "right-click-add"),
            ChooseMenuItem(3, "menu-add").LeavesBox(),
            AnswerBox("增加成功", "added-box"),
            Verify("box-caption", [](Session& session, std::string& reason) {
                // FindWholeText must find the caption at position 0. A caption found later in the
                // text fails, and so does npos.
                if (FindWholeText(session.boxText, "[提示]") != 0) {
                    reason = "the box was captioned " + session.boxText;
                    return false;
                }
                return true;
            }),
        });
        journeys.push_back({"poem", std::move(steps)});
    }
    journeys.push_back({"english",
                        {
                            ClickOn(kMain, NavItem("取英文名"), "open-english"),
                            ClickOn(kMain, UnitWithText("男"), "choose-boy"),
                            TypeInto(kMain, UnitRightOf("姓氏："), "王", "type-wang"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-wang"),
                            EnglishNamesOf('W', "names-wang"),
                            // 欧 reads ōu: the names of O.
                            TypeInto(kMain, UnitRightOf("姓氏："), "欧阳", "type-ouyang"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-ouyang"),
                            EnglishNamesOf('O', "names-ouyang"),
                            // No boy's name starts with Y.
                            TypeInto(kMain, UnitRightOf("姓氏："), "杨", "type-yang"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-yang"),
                            Verify("word-for-yang", [](Session& session, std::string& reason) {
                                const Rows rows = RowsOf(session, kMain, 0);
                                // 杨 passes if any row's first cell holds 没有找到, whatever the number
                                // of rows.
                                for (const auto& row : rows)
                                    if (!row.empty() && FindWholeText(row[0], "没有找到") != std::string::npos)
                                        return true;
                                reason = "杨 gives " + std::to_string(rows.size()) + " rows and no word";
                                return false;
                            }, {kMain}),
                            TypeInto(kMain, UnitRightOf("姓氏："), "王", "type-wang-again"),
                        }});
    std::vector<Step> nicknames = {ClickOn(kMain, NavItem("取小名"), "open-nicknames")};
    // For each pattern, the radio's caption is the pattern plus 型, e.g. 小A gives 小A型. The tag
    // gives the step names ASCII words: aa, xiao-a, a-er.
    for (const char* pattern : {"AA", "小A", "A儿"}) {
        const std::string radio = std::string(pattern) + "型";
        // Comparing against std::string compares the text; comparing two const char* values would
        // compare addresses.
        const std::string tag = pattern == std::string("AA") ? "aa" : pattern == std::string("小A") ? "xiao-a" : "a-er";
        nicknames.push_back(ClickOn(kMain, UnitWithText(radio), "choose-" + tag));
        nicknames.push_back(ClickOn(kMain, UnitWithText("生成"), "generate-" + tag));
        nicknames.push_back(NicknamesFollow(pattern, "listed-" + tag));
    }
    journeys.push_back({"nicknames", nicknames});
    return journeys;
}

const JourneyFile kPageFile("02-pages", PageJourneys);

}  // namespace journey
