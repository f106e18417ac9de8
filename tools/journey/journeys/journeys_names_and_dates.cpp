// A compound surname with one given character, scored and reported as surname and given name; a
// birth month whose day list offers only its own days; a character outside GBK pasted into the
// surname box and names the scorer cannot read, each refused with a word.
#include <cstring>
#include <string>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr char kBirthLabel[] = "出生时间：";

// The items of the combo right of a label.
bool ComboItems(Session& session, const std::string& label, std::vector<std::string>& items, std::string& shown,
                std::string& reason)
{
    POINT point = {};
    HWND combo = nullptr;
    if (!session.Resolve(kMain, UnitRightOf(label), point, combo, reason))
        return false;
    items.clear();
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    // The items are plain numbers. Read as wide texts: Wine hands an ANSI item of another process
    // over cut to its first character.
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        if (SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 64)
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        std::string item;
        for (const wchar_t* c = text; *c; ++c)
            item += *c < 0x80 ? static_cast<char>(*c) : '?';
        items.push_back(item);
    }
    shown = WindowText(combo);
    return true;
}

// The day list runs 1 to `days` and shows `shown`.
Step DayListIs(int days, const std::string& shown, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        std::vector<std::string> items;
        std::string text;
        std::vector<std::string> expected;
        for (int day = 1; day <= days; ++day)
            expected.push_back(std::to_string(day));
        // Read again while the program may still be filling the list (a crowded machine showed 31 places
        // with the last three already emptied); the bound is a hang guard.
        const DWORD end = GetTickCount() + kAnswerMilliseconds;
        do {
            if (!ComboItems(session, "月", items, text, reason))
                return false;
            if (items == expected && text == shown)
                return true;
            Sleep(50);
        } while (static_cast<int>(end - GetTickCount()) > 0);
        if (items != expected) {
            reason = "the day list offers";
            for (const std::string& item : items)
                reason += " " + item;
            return false;
        }
        if (text != shown) {
            reason = "the day shown is \"" + text + "\", not \"" + shown + "\"";
            return false;
        }
        return true;
    }, {kMain});
}

// The report's text holds this part.
Step ReportHolds(const std::string& part, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND report = session.WaitForWindow(kReport, 3000);
        HWND box = report ? FindByClass(report, "RichEdit20A", 0) : nullptr;
        const std::string text = box ? RichEditText(box) : std::string();
        if (FindWholeText(text, part) == std::string::npos) {
            const size_t at = FindWholeText(text, "五格");
            reason = "the report does not say \"" + part + "\": " +
                     (at == std::string::npos ? text.substr(0, 80) : text.substr(at, 80));
            return false;
        }
        return true;
    }, {kReport});
}

// Pastes a wide text (one GBK cannot hold) over what the field holds, as a person pastes it from
// another program.
Step PasteWide(const std::string& caption, const Target& field, const std::wstring& text, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        if (!ClickAndSelectAll(session, caption, field, reason))
            return false;
        if (!SetClipboardText(text)) {
            reason = "the clipboard could not be set";
            return false;
        }
        PressKey('V', VK_CONTROL);
        return true;
    }, {caption});
}

// The report's five grids are those of 欧阳词 split as 欧阳 + 词 (欧 15, 阳 17 and 词 12 strokes), whatever
// the surname box holds now.
Step ReportShowsOuyangCiGrids(const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND report = session.WaitForWindow(kReport, 3000);
        HWND box = report ? FindByClass(report, "RichEdit20A", 0) : nullptr;
        const std::string text = box ? RichEditText(box) : std::string();
        if (FindWholeText(text, "欧阳词") != 0) {
            reason = "the report is not on 欧阳词: " + text.substr(0, 40);
            return false;
        }
        for (const char* grid : {"天格32(", "人格29(", "地格13(", "总格44(", "外格 16("}) {
            if (FindWholeText(text, grid) == std::string::npos) {
                const size_t at = FindWholeText(text, "五格：");
                reason = std::string("the report does not say ") + grid + ": " +
                         (at == std::string::npos ? text.substr(0, 80) : text.substr(at, 100));
                return false;
            }
        }
        return true;
    }, {kReport});
}

// The first row of the n-th visible list shows this name in its name column.
Step FirstRowNames(int list, const std::string& expected, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        if (!WaitForRows(session, kMain, list, 1, 15000, reason))
            return false;
        const Rows rows = RowsOf(session, kMain, list);
        const auto& cells = rows[0];
        const std::string& cell = cells.size() > 1 ? cells[1] : cells[0];
        if (cell.substr(0, FindWholeText(cell, "【")) != expected) {
            reason = "the first row is \"" + cell + "\", not " + expected;
            return false;
        }
        return true;
    }, {kMain});
}

// The name (column 1) and the five grids (column 6: 天,人,地,外,总) of a row of the n-th visible list,
// kept as "name|grids" for the next steps: the grids its run worked out with its own surname.
Step RememberNameAndGrids(int list, int row, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        if (!WaitForRows(session, kMain, list, row + 1, 15000, reason))
            return false;
        const Rows rows = RowsOf(session, kMain, list);
        const auto& cells = rows[static_cast<size_t>(row)];
        if (cells.size() < 7 || cells[6].empty()) {
            reason = "row " + std::to_string(row) + " has no grids";
            return false;
        }
        session.lastText = cells[1] + "|" + cells[6];
        return true;
    }, {kMain});
}

// The grids the report shows, in the row's order 天,人,地,外,总.
std::string ReportGrids(const std::string& report)
{
    std::string grids;
    for (const char* grid : {"天格", "人格", "地格", "外格 ", "总格"}) {
        const size_t at = FindWholeText(report, grid);
        if (at == std::string::npos)
            return "";
        const size_t from = at + std::strlen(grid);
        grids += (grids.empty() ? "" : ",") + report.substr(from, report.find('(', from) - from);
    }
    return grids;
}

// The report is on the remembered name and shows the remembered grids.
Step ReportShowsRememberedGrids(const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        const std::string kept = session.lastText;
        const std::string fullName = kept.substr(0, kept.find('|'));
        const std::string grids = kept.substr(kept.find('|') + 1);
        HWND report = session.WaitForWindow(kReport, 3000);
        HWND box = report ? FindByClass(report, "RichEdit20A", 0) : nullptr;
        const std::string text = box ? RichEditText(box) : std::string();
        if (FindWholeText(text, fullName) != 0) {
            reason = "the report is not on " + fullName + ": " + text.substr(0, 40);
            return false;
        }
        if (ReportGrids(text) != grids) {
            reason = "the report's grids are " + ReportGrids(text) + ", the row's " + grids;
            return false;
        }
        return true;
    }, {kReport});
}

// The favourites list shows the remembered name with the remembered grids.
Step FavouriteShowsRememberedGrids(const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        const std::string kept = session.lastText;
        const std::string fullName = kept.substr(0, kept.find('|'));
        for (const auto& row : RowsOf(session, kMain, 0)) {
            if (row.size() > 6 && row[1] == fullName) {
                if (fullName + "|" + row[6] == kept)
                    return true;
                reason = "the favourite " + fullName + " shows the grids " + row[6] + ", its row " + kept;
                return false;
            }
        }
        reason = "the favourites do not list " + fullName;
        return false;
    }, {kMain});
}

// The first `count` characters of GB2312's first level (each with an element), in order.
std::string FirstLevelPool(int count)
{
    std::string pool;
    for (int i = 0; i < count; ++i) {
        pool += static_cast<char>(0xB0 + i / 94);
        pool += static_cast<char>(0xA1 + i % 94);
    }
    return pool;
}

// Types the first two characters of the remembered name into the surname box: a surname the name
// starts with, which is not the one it was made with.
Step TypeRememberedPrefixAsSurname(const std::string& name)
{
    return TypeInto(kMain, UnitRightOf("姓氏："), [](Session& session) { return session.lastText.substr(0, 4); },
                    name);
}

}  // namespace

std::vector<Journey> NameAndDateJourneys()
{
    std::vector<Journey> journeys;
    journeys.push_back({"compound-surname-two-characters",
                        {
                            LayOut({SurnameSettings("司马")}),
                            Launch(),
                            ChooseComboItem(kMain, UnitRightOf("名字字数："), 0, "choose-two"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("rows", [](Session& session, std::string& reason) {
                                if (!WaitForRows(session, kMain, 0, 3, 15000, reason))
                                    return false;
                                for (const auto& row : RowsOf(session, kMain, 0)) {
                                    const std::string name = row[0].substr(0, FindWholeText(row[0], "【"));
                                    if (name.size() != 6 || FindWholeText(name, "司马") != 0) {
                                        reason = "\"" + row[0] + "\" is no 二字 name of 司马";
                                        return false;
                                    }
                                }
                                return true;
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("停止"), "stop"),
                            DoubleClickOn(kMain, ListRow(0, -1), "open-report").Shows(kReport).Hides(kMain),
                            // 司 5 and 马 10 strokes: the surname's grid is theirs together.
                            ReportHolds("天格15(", "heaven-grid-of-the-surname"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-report").Shows(kMain),
                        }});
    // Names reported, scored and kept after the surname box changed: each list's rows keep the surname
    // they were made with. 欧阳词 (欧阳 and the fixed character 词 in every 二字 name) reported with 王
    // in the box; 王小明 of 组合模式 and a name of 诗词模式 reported, and kept as a favourite, with the
    // box holding their first two characters, a surname the name also starts with.
    journeys.push_back({"report-follows-the-rows-surname",
                        {
                            LayOut({SurnameSettings("欧阳")}),
                            Launch(),
                            ChooseComboItem(kMain, UnitRightOf("名字字数："), 0, "choose-two"),
                            ClickOn(kMain, UnitWithText("限定名字中的字："), "tick-fixed-character"),
                            TypeInto(kMain, UnitRightOf("个字："), "词", "type-ci"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            FirstRowNames(0, "欧阳词", "ouyang-ci-listed"),
                            ClickOn(kMain, UnitWithText("停止"), "stop"),
                            TypeInto(kMain, UnitRightOf("姓氏："), "王", "type-wang"),
                            DoubleClickOn(kMain, ListRow(0, 0), "open-report").Shows(kReport).Hides(kMain),
                            ReportShowsOuyangCiGrids("grids-of-ouyang-ci"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-report").Shows(kMain),
                            RightClickOn(kMain, ListRow(0, 0), "right-click-row"),
                            ChooseMenuItem(1, "menu-score").Shows(kReport).Hides(kMain),
                            ReportShowsOuyangCiGrids("menu-grids-of-ouyang-ci"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-menu-report").Shows(kMain),
                            ClickOn(kMain, NavItem("组合模式"), "open-combination"),
                            TypeInto(kMain, UnitBelow("请输入备选汉字*"), "小明", "type-pool"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-combinations"),
                            RememberNameAndGrids(0, 1, "read-wang-xiao-ming"),
                            TypeRememberedPrefixAsSurname("type-wang-xiao"),
                            DoubleClickOn(kMain, ListRow(0, 1), "open-combination-report").Shows(kReport).Hides(kMain),
                            ReportShowsRememberedGrids("combination-report-grids"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-combination-report").Shows(kMain),
                            RightClickOn(kMain, ListRow(0, 1), "right-click-combination-row"),
                            ChooseMenuItem(1, "combination-menu-score").Shows(kReport).Hides(kMain),
                            ReportShowsRememberedGrids("combination-menu-report-grids"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-combination-menu-report").Shows(kMain),
                            RightClickOn(kMain, ListRow(0, 1), "right-click-add"),
                            ChooseMenuItem(3, "menu-add").LeavesBox(),
                            AnswerBox("增加成功", "added-box"),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
                            FavouriteShowsRememberedGrids("favourite-grids"),
                            DoubleClickOn(kMain, ListRow(0, 0), "open-favourite-report").Shows(kReport).Hides(kMain),
                            ReportShowsRememberedGrids("favourite-report-grids"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-favourite-report").Shows(kMain),
                            ClickOn(kMain, NavItem("诗词模式"), "open-poems"),
                            TypeInto(kMain, UnitRightOf("姓氏："), "王", "type-wang-for-poems"),
                            TypeInto(kMain, UnitBelow("10.金"), "小明", "type-picked"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-poem-names"),
                            RememberNameAndGrids(2, 1, "read-poem-row"),
                            TypeRememberedPrefixAsSurname("type-poem-prefix"),
                            RightClickOn(kMain, ListRow(2, 1), "right-click-poem-row"),
                            ChooseMenuItem(1, "poem-menu-score").Shows(kReport).Hides(kMain),
                            ReportShowsRememberedGrids("poem-report-grids"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-poem-report").Shows(kMain),
                        }});
    // 诗词模式 answers every 生成: with nothing ticked it says to tick; ticked characters count without
    // 确认选中; the same characters again keep the list and say why; a pool of 512 new characters is
    // bound to its first 256, with a word.
    {
        std::vector<Step> steps = {
            LayOut({SurnameSettings("王")}),
            Launch(),
        };
        Append(steps, OpenFirstTangPoetSteps());
        Append(steps, {
            ClickOn(kMain, ListRow(1, 0), "first-title"),
            ClickOn(kMain, UnitWithText("生成"), "generate-nothing-ticked").LeavesBox(),
            AnswerBox("勾选要用的字", "asked-to-tick"),
            Verify("poem-still-shown", [](Session& session, std::string& reason) {
                const size_t boxes = PoemCharacterBoxes(session).size();
                return boxes >= 2 || (reason = std::to_string(boxes) + " character boxes", false);
            }, {kMain}),
            TickCharacters(2, "tick-two"),
            ClickOn(kMain, UnitWithText("生成"), "generate-ticked"),
            Verify("names-of-the-ticked", [](Session& session, std::string& reason) {
                if (!WaitForRows(session, kMain, 2, 1, 10000, reason) ||
                    !WaitForButtonText(session, kMain, "生成", 5000, reason))
                    return false;
                Sleep(300);
                session.mark = RowsOf(session, kMain, 2).size();
                return true;
            }, {kMain}),
            ClickOn(kMain, UnitWithText("生成"), "generate-again").LeavesBox(),
            AnswerBox("没有新的名字", "told-why-nothing-new"),
            Verify("list-kept", [](Session& session, std::string& reason) {
                const size_t rows = RowsOf(session, kMain, 2).size();
                if (rows == 0 || rows != session.mark) {
                    reason = std::to_string(session.mark) + " names became " + std::to_string(rows);
                    return false;
                }
                return true;
            }, {kMain}),
            TypeInto(kMain, UnitBelow("10.金"), FirstLevelPool(512), "paste-512-characters"),
            ClickOn(kMain, UnitWithText("生成"), "generate-512").LeavesBox(),
            AnswerBox("超过 256 个", "told-of-the-bound"),
            ClickOn(kMain, UnitWithText("停止"), "stop-512"),
            Verify("stopped-with-names", [](Session& session, std::string& reason) {
                if (!WaitForButtonText(session, kMain, "生成", 5000, reason))
                    return false;
                const size_t rows = RowsOf(session, kMain, 2).size();
                return rows > 0 || (reason = "no names listed", false);
            }, {kMain}),
        });
        journeys.push_back({"poem-mode-says-why", std::move(steps)});
    }
    journeys.push_back({"day-list-of-the-month",
                        {
                            LayOut({}),
                            Launch(),
                            ChooseComboItem(kMain, UnitRightOf("年"), 0, "choose-january"),
                            ChooseComboItem(kMain, UnitRightOf("月"), 29, "choose-day-30"),
                            DayListIs(31, "30", "thirty-one-days"),
                            ChooseComboItem(kMain, UnitRightOf(kBirthLabel), 2023 - 1901, "choose-2023"),
                            ChooseComboItem(kMain, UnitRightOf("年"), 1, "choose-february"),
                            DayListIs(28, "28", "no-day-30-in-february-2023"),
                            ChooseComboItem(kMain, UnitRightOf("年"), 3, "choose-april"),
                            DayListIs(30, "28", "april-keeps-the-28th"),
                        }});
    const std::string needs = "评分要用中文名字";
    journeys.push_back({"input-the-scorer-cannot-use",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            PasteWide(kMain, UnitRightOf("姓氏："), L"\u738b\U0001F600", "paste-an-emoji").LeavesBox(),
                            AnswerBox("GBK以外的字", "outside-gbk-word"),
                            BoxHolds(UnitRightOf("姓氏："), "王", "emoji-taken-out"),
                            ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
                            WaitFor(kScoring),
                            TypeInto(kScoring, NthOfClass("Edit", 0), "Wang", "type-latin"),
                            ClickOn(kScoring, UnitWithText("开始评分"), "score-latin").LeavesBox(),
                            AnswerBox(needs, "latin-refused"),
                            TypeInto(kScoring, NthOfClass("Edit", 0), "娜娜娜", "type-three-characters"),
                            ClickOn(kScoring, UnitWithText("开始评分"), "score-three").LeavesBox(),
                            AnswerBox(needs, "three-refused"),
                            Verify("clear-the-box", [](Session& session, std::string& reason) {
                                if (!ClickAndSelectAll(session, kScoring, NthOfClass("Edit", 0), reason))
                                    return false;
                                PressKey(VK_DELETE);
                                return true;
                            }, {kScoring}),
                            ClickOn(kScoring, UnitWithText("开始评分"), "score-nothing").LeavesBox(),
                            AnswerBox(needs, "blank-refused"),
                            CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring"),
                            TypeInto(kMain, UnitRightOf("姓氏："), "Smith", "type-latin-surname"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-smith").LeavesBox(),
                            AnswerBox("姓氏要用一到两个汉字", "surname-refused"),
                            Verify("nothing-generated", [](Session& session, std::string& reason) {
                                const size_t rows = RowsOf(session, kMain, 0).size();
                                if (rows != 0) {
                                    reason = std::to_string(rows) + " names were made of Smith";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                        }});
    return journeys;
}

const JourneyFile kNameAndDateFile("10-names-and-dates", NameAndDateJourneys);

}  // namespace journey
