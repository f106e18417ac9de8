// What names are made of, through the boxes a parent types characters into: characters listed with
// "、" between them make names of the characters alone, a digit or a letter is refused with a word;
// the nickname test by Enter and with its box empty, a compound surname's verdicts and the patterns of
// 取小名; the elements of traditional and rare characters; a run of 诗词模式 paused, told of elsewhere and stopped with the poem kept; 生成 on pages that
// make no names; words shown whole.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "naming/name_score.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/shared/program_process.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

const Target kPoolBox = UnitBelow("请输入备选汉字*");
const Target kPickedCharsBox = UnitBelow("10.金");
const Target kNicknameBox = UnitRightOf("自定义测算");

// The names (column 1) of the first visible list, once the run has listed and given 生成 back: exactly
// these, in this order.
Step CombinationNamesAre(const std::vector<std::string>& expected, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        if (!WaitForRows(session, kMain, 0, static_cast<int>(expected.size()), 10000, reason) ||
            !WaitForButtonText(session, kMain, "生成", 5000, reason))
            return false;
        HWND button = FindByText(session.WaitForWindow(kMain), "生成");
        for (int turn = 0; turn < 100 && button && !IsWindowEnabled(button); ++turn)
            Sleep(50);
        std::vector<std::string> names;
        for (const auto& row : RowsOf(session, kMain, 0))
            names.push_back(row.size() > 1 ? row[1] : "");
        if (names != expected) {
            reason = std::to_string(names.size()) + " names:";
            for (const std::string& n : names)
                reason += " " + n;
            return false;
        }
        return true;
    }, {kMain});
}

// 2 x 75 characters of GB 2312's rows 56 and 57 (rare ones, none of a poem's first line): a pool of
// thousands of names, whose run lasts long enough to be paused and stopped.
std::string RarePool()
{
    std::string pool;
    for (int row : {0xD8, 0xD9})
        for (int i = 0; i < 75; ++i) {
            pool += static_cast<char>(row);
            pool += static_cast<char>(0xA1 + i);
        }
    return pool;
}

// The sum after "=" of a 康熙笔画 cell ("7+7=14"), or the count alone ("7").
int StrokeSum(const std::string& cell)
{
    const size_t equals = cell.find('=');
    return std::atoi(cell.c_str() + (equals == std::string::npos ? 0 : equals + 1));
}

// Every row of the nickname list (exactly `rows` of them, once 生成 is back) has the verdict of its
// characters' Kangxi sum and the surname's strokes, every character of the surname counted; the first
// row is `first` when that is given.
Step NicknameVerdicts(int surnameStrokes, int rows, const std::string& first, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        if (!WaitForRows(session, kMain, 0, rows, 10000, reason) ||
            !WaitForButtonText(session, kMain, "生成", 5000, reason))
            return false;
        const Rows listed = RowsOf(session, kMain, 0);
        if (static_cast<int>(listed.size()) != rows) {
            reason = std::to_string(listed.size()) + " rows, not " + std::to_string(rows);
            return false;
        }
        if (!first.empty() && (listed[0].size() < 2 || listed[0][1] != first)) {
            reason = "the first row is not " + first;
            return false;
        }
        for (const auto& row : listed) {
            const int number = row.size() > 5 ? StrokeSum(row[4]) + surnameStrokes : 0;
            if (row.size() < 6 || row[5] != GetNumberMeaningText(number)) {
                reason = "the verdict of " + (row.size() > 1 ? row[1] : std::string()) + " (" +
                         (row.size() > 4 ? row[4] : std::string()) + ") is not that of " + std::to_string(number);
                return false;
            }
        }
        return true;
    }, {kMain});
}

// The row count of the poem page's names list (the third visible list while the picker is hidden),
// asked without reading the rows, which a run adds to meanwhile.
size_t PoemNameRows(Session& session)
{
    HWND list = VisibleList(session, kMain, 2);
    return list ? static_cast<size_t>(ListViewRowCount(list)) : 0;
}

std::vector<Journey> NameCharacterJourneys()
{
    std::vector<Journey> journeys;
    const std::vector<std::string> nine = {"王明明", "王明华", "王明伟", "王华明", "王华华",
                                           "王华伟", "王伟明", "王伟华", "王伟伟"};
    // Characters listed as parents list them make names of the characters alone; a full-width digit is
    // no character of a name: the list stays and a word names it. The same on 诗词模式's box.
    journeys.push_back({"pool-listed-with-punctuation",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, NavItem("组合模式"), "open-combination"),
                            TypeInto(kMain, kPoolBox, "明、华、伟", "paste-listed-characters"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            CombinationNamesAre(nine, "nine-names"),
                            TypeInto(kMain, kPoolBox, "明·华：伟（１２）", "paste-with-digits"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-with-digits").LeavesBox(),
                            AnswerBox("“１”不能用在名字里", "digit-refused"),
                            CombinationNamesAre(nine, "names-kept"),
                            ClickOn(kMain, NavItem("诗词模式"), "open-poems"),
                            TypeInto(kMain, kPickedCharsBox, "鹤a鸣", "type-a-letter"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-poem-names").LeavesBox(),
                            AnswerBox("“a”不能用在名字里", "letter-refused"),
                            BoxHolds(kPickedCharsBox, "鹤a鸣", "picked-characters-kept"),
                        }});
    // The fixed character's box keeps its character against "、", a letter and a digit; the nickname
    // test refuses a Latin nickname.
    journeys.push_back({"fixed-character-and-nickname-refuse",
                        {
                            LayOut({SurnameSettings("赵")}),
                            Launch(),
                            ClickOn(kMain, UnitWithText("限定名字中的字："), "tick-fixed-character"),
                            TypeInto(kMain, kFixedCharBox, "霖", "type-lin"),
                            TypeInto(kMain, kFixedCharBox, "、", "paste-a-comma").LeavesBox(),
                            AnswerBox("限定名字中的字要填一个汉字", "comma-refused"),
                            BoxHolds(kFixedCharBox, "霖", "lin-kept-after-comma"),
                            TypeInto(kMain, kFixedCharBox, "a", "paste-a-letter").LeavesBox(),
                            AnswerBox("限定名字中的字要填一个汉字", "letter-refused"),
                            TypeInto(kMain, kFixedCharBox, "１", "paste-a-digit").LeavesBox(),
                            AnswerBox("限定名字中的字要填一个汉字", "digit-refused"),
                            BoxHolds(kFixedCharBox, "霖", "lin-kept"),
                            ClickOn(kMain, NavItem("取小名"), "open-nicknames"),
                            ClickOn(kMain, UnitWithText("自定义测算"), "show-nickname-box"),
                            TypeInto(kMain, kNicknameBox, "Coco", "type-coco"),
                            ClickOn(kMain, UnitWithText("自定义测算"), "test-coco").LeavesBox(),
                            AnswerBox("“C”不能用在名字里", "coco-refused"),
                        }});
    // Enter in the nickname box tests the nickname typed there, with A儿 chosen; another pattern empties
    // the former pattern's names; a copied row parts its cells by two blanks and no more.
    journeys.push_back({"nickname-enter-and-patterns",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, NavItem("取小名"), "open-nicknames"),
                            ClickOn(kMain, UnitWithText("A儿型"), "choose-a-er"),
                            ClickOn(kMain, UnitWithText("自定义测算"), "show-nickname-box"),
                            TypeInto(kMain, kNicknameBox, "石石", "type-nickname"),
                            Press(VK_RETURN, 0, "press-enter"),
                            Verify("nickname-tested", [](Session& session, std::string& reason) {
                                if (!WaitForRows(session, kMain, 0, 1, 5000, reason))
                                    return false;
                                // A run of A儿 would list 300 rows: the window answers before the rows count.
                                if (!WaitForButtonText(session, kMain, "生成", 5000, reason))
                                    return false;
                                const Rows rows = RowsOf(session, kMain, 0);
                                if (rows.size() != 1 || rows[0].size() < 5 || rows[0][1] != "石石" ||
                                    rows[0][4] != "5+5=10") {
                                    reason = std::to_string(rows.size()) + " rows, the first \"" +
                                             (rows.empty() || rows[0].size() < 2 ? "" : rows[0][1]) + "\"";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("生成"), "generate-a-er"),
                            Verify("a-er-names", [](Session& session, std::string& reason) {
                                if (!WaitForRows(session, kMain, 0, 300, 10000, reason))
                                    return false;
                                for (const auto& row : RowsOf(session, kMain, 0))
                                    if (row.size() < 2 || row[1].size() != 4 || row[1].substr(2) != "儿") {
                                        reason = "\"" + (row.size() > 1 ? row[1] : "") + "\" is no name of A儿";
                                        return false;
                                    }
                                return true;
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("小A型"), "choose-xiao-a"),
                            Verify("a-er-names-gone", [](Session& session, std::string& reason) {
                                const size_t rows = RowsOf(session, kMain, 0).size();
                                return rows == 0 || (reason = std::to_string(rows) + " rows of A儿 left", false);
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("生成"), "generate-xiao-a"),
                            Verify("xiao-a-names", [](Session& session, std::string& reason) {
                                if (!WaitForRows(session, kMain, 0, 300, 10000, reason))
                                    return false;
                                const Rows rows = RowsOf(session, kMain, 0);
                                return (rows[0].size() > 1 && rows[0][1].substr(0, 2) == "小") ||
                                       (reason = "the first row is no name of 小A", false);
                            }, {kMain}),
                            DoubleClickOn(kMain, ListRow(0, 0), "copy-first-row"),
                            Verify("copied-with-two-blanks", [](Session& session, std::string& reason) {
                                const Rows rows = RowsOf(session, kMain, 0);
                                const std::string copied = ClipboardGbk();
                                if (rows.empty() || copied.rfind(rows[0][1] + "  ", 0) != 0 ||
                                    copied.find("   ") != std::string::npos) {
                                    reason = "the clipboard holds \"" + copied + "\"";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                        }});
    // A compound surname counts both its characters in a nickname's verdict (欧阳 15 + 17, 司马 5 + 10;
    // 豆 7); the nickname test with its box empty says what to type, and the list stays.
    journeys.push_back({"nickname-compound-surname-and-empty-box",
                        {
                            LayOut({SurnameSettings("欧阳")}),
                            Launch(),
                            ClickOn(kMain, NavItem("取小名"), "open-nicknames"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-aa"),
                            NicknameVerdicts(32, 360, "", "aa-verdicts-of-ouyang"),
                            ClickOn(kMain, UnitWithText("自定义测算"), "show-nickname-box"),
                            NicknameVerdicts(32, 360, "", "list-kept-as-the-box-shows"),
                            ClickOn(kMain, UnitWithText("自定义测算"), "test-empty-box").LeavesBox(),
                            AnswerBox("想测的小名", "told-what-to-type"),
                            NicknameVerdicts(32, 360, "", "list-kept-after-the-word"),
                            TypeInto(kMain, kNicknameBox, "豆豆", "type-doudou"),
                            Press(VK_RETURN, 0, "test-doudou"),
                            NicknameVerdicts(32, 1, "豆豆", "doudou-of-ouyang"),
                            TypeInto(kMain, UnitRightOf("姓氏："), "司马", "type-sima"),
                            ClickOn(kMain, UnitWithText("自定义测算"), "test-doudou-of-sima"),
                            NicknameVerdicts(15, 1, "豆豆", "doudou-of-sima"),
                        }});
    // Traditional characters take the elements of their simplified forms and GBK's characters beyond
    // GB2312 have theirs: in the report's 名字五行属性 line and in the list's 汉字五行 column.
    journeys.push_back({"traditional-and-rare-characters-have-elements",
                        {
                            LayOut({SurnameSettings("歐陽")}),
                            Launch(),
                            ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
                            WaitFor(kScoring),
                            TypeInto(kScoring, NthOfClass("Edit", 0), "玥", "type-yue"),
                            ClickOn(kScoring, UnitWithText("开始评分"), "score").Shows(kReport).Hides(kMain),
                            Verify("report-line-has-elements", [](Session& session, std::string& reason) {
                                HWND report = session.WaitForWindow(kReport, 3000);
                                HWND box = report ? FindByClass(report, "RichEdit20A", 0) : nullptr;
                                const std::string text = box ? RichEditText(box) : std::string();
                                const std::string line = "名字五行属性：歐(土)  陽(土)  玥(金)";
                                return text.find(line) != std::string::npos ||
                                       (reason = "the report has no line \"" + line + "\"", false);
                            }, {kReport}),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-report").Shows(kMain),
                            CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring"),
                            ClickOn(kMain, NavItem("组合模式"), "open-combination"),
                            TypeInto(kMain, kPoolBox, "喆、堃、陳", "paste-rare-characters"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("column-has-elements", [](Session& session, std::string& reason) {
                                if (!WaitForRows(session, kMain, 0, 9, 10000, reason) ||
                                    !WaitForButtonText(session, kMain, "生成", 5000, reason))
                                    return false;
                                const std::map<std::string, std::string> elements = {
                                    {"喆", "金"}, {"堃", "土"}, {"陳", "土"}};
                                const Rows rows = RowsOf(session, kMain, 0);
                                if (rows.size() != 9) {
                                    reason = std::to_string(rows.size()) + " rows, not 9";
                                    return false;
                                }
                                for (const auto& row : rows) {
                                    if (row.size() < 4 || row[1].size() != 8) {
                                        reason = "a row is no name of four characters";
                                        return false;
                                    }
                                    const std::string expected = "土-土-" + elements.at(row[1].substr(4, 2)) + "-" +
                                                                 elements.at(row[1].substr(6, 2));
                                    if (row[3] != expected) {
                                        reason = "the elements of " + row[1] + " are \"" + row[3] + "\", not \"" +
                                                 expected + "\"";
                                        return false;
                                    }
                                }
                                return true;
                            }, {kMain}),
                        }});
    // A long run of 诗词模式: 生成 reads 暂停 and holds the run, 生成 on another page meanwhile says why it
    // starts nothing, 继续 lets the run go on, and 停止 keeps the poem lists and a poem chosen meanwhile
    // with its ticks, which the next 生成 makes names of.
    {
        std::vector<Step> steps = {
            LayOut({SurnameSettings("王")}),
            Launch(),
        };
        Append(steps, OpenFirstTangPoetSteps());
        Append(steps, {
            TypeInto(kMain, kPickedCharsBox, RarePool(), "paste-150-characters"),
            ClickOn(kMain, UnitWithText("生成"), "generate"),
            Verify("generate-reads-pause", [](Session& session, std::string& reason) {
                return WaitForButtonText(session, kMain, "暂停", 3000, reason);
            }, {kMain}),
            ClickOn(kMain, UnitWithText("暂停"), "pause"),
            Verify("paused", [](Session& session, std::string& reason) {
                if (!WaitForButtonText(session, kMain, "继续", 3000, reason))
                    return false;
                session.mark = PoemNameRows(session);
                return session.mark > 0 || (reason = "no names listed", false);
            }, {kMain}),
            ClickOn(kMain, TabHeader("组合模式"), "to-combination"),
            ClickOn(kMain, UnitWithText("生成"), "generate-on-combination").LeavesBox(),
            AnswerBox("诗词模式还在生成名字", "told-the-run-goes-on"),
            ClickOn(kMain, TabHeader("诗词模式"), "back-to-poems"),
            Verify("still-paused", [](Session& session, std::string& reason) {
                if (!WaitForButtonText(session, kMain, "继续", 3000, reason))
                    return false;
                const size_t rows = PoemNameRows(session);
                return rows == session.mark || (reason = std::to_string(session.mark) +
                                                          " names became " + std::to_string(rows) +
                                                          " while paused",
                                                 false);
            }, {kMain}),
            ClickOn(kMain, UnitWithText("继续"), "go-on"),
            Verify("goes-on", [](Session& session, std::string& reason) {
                if (!WaitForButtonText(session, kMain, "暂停", 3000, reason))
                    return false;
                const size_t before = session.mark;
                const DWORD end = GetTickCount() + 5000;
                while (PoemNameRows(session) <= before && static_cast<int>(end - GetTickCount()) > 0)
                    Sleep(50);
                return PoemNameRows(session) > before || (reason = "no name came after 继续", false);
            }, {kMain}),
            ClickOn(kMain, ListRow(1, 0), "first-title"),
            TickCharacters(2, "tick-two"),
            Verify("still-listing", [](Session& session, std::string& reason) {
                return WaitForButtonText(session, kMain, "暂停", 1000, reason);
            }, {kMain}),
            ClickOn(kMain, UnitWithText("停止"), "stop"),
            Verify("poem-kept", [](Session& session, std::string& reason) {
                if (!WaitForButtonText(session, kMain, "生成", 5000, reason))
                    return false;
                const size_t poets = RowsOf(session, kMain, 0).size();
                const size_t titles = RowsOf(session, kMain, 1).size();
                const std::vector<HWND> boxes = PoemCharacterBoxes(session);
                if (poets == 0 || titles == 0 || boxes.size() < 2) {
                    reason = std::to_string(poets) + " poets, " + std::to_string(titles) +
                             " titles and " + std::to_string(boxes.size()) + " characters shown";
                    return false;
                }
                for (size_t i = 0; i < boxes.size(); ++i)
                    if ((SendMessageA(boxes[i], BM_GETCHECK, 0, 0) == BST_CHECKED) != (i < 2)) {
                        reason = "the tick of character " + std::to_string(i + 1) + " changed";
                        return false;
                    }
                return true;
            }, {kMain}),
            ClickOn(kMain, UnitWithText("生成"), "generate-the-ticked"),
            Verify("names-of-the-ticked", [](Session& session, std::string& reason) {
                if (!WaitForRows(session, kMain, 2, 4, 5000, reason) ||
                    !WaitForButtonText(session, kMain, "生成", 5000, reason))
                    return false;
                const size_t rows = PoemNameRows(session);
                return rows == 4 || (reason = std::to_string(rows) + " names of two characters", false);
            }, {kMain}),
        });
        journeys.push_back({"poem-run-pauses-and-stop-keeps-the-poem", std::move(steps)});
    }
    // 生成 on the pages that make no names says where it makes them.
    journeys.push_back({"generate-on-pages-without-names",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-on-favourites").LeavesBox(),
                            AnswerBox("这一页用不到它", "told-on-favourites"),
                            ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-on-fun-tools").LeavesBox(),
                            AnswerBox("这一页用不到它", "told-on-fun-tools"),
                            ClickOn(kMain, TabHeader("名字评分"), "open-scoring-page"),
                            ClickOn(kMain, UnitWithText("生成"), "generate-on-scoring-page").LeavesBox(),
                            AnswerBox("姓名评测", "told-on-scoring-page"),
                        }});
    // 杨 has no boy's English name: the word that says so shows whole in its column.
    journeys.push_back({"english-word-shows-whole",
                        {
                            LayOut({SurnameSettings("杨")}),
                            Launch(),
                            ClickOn(kMain, NavItem("取英文名"), "open-english-names"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("word-whole", [](Session& session, std::string& reason) {
                                if (!WaitForRows(session, kMain, 0, 1, 5000, reason))
                                    return false;
                                const std::string word = "没有找到适合的英文名";
                                const Rows rows = RowsOf(session, kMain, 0);
                                if (rows[0].empty() || rows[0][0] != word) {
                                    reason = "the first row is \"" + (rows[0].empty() ? "" : rows[0][0]) + "\"";
                                    return false;
                                }
                                // The list's font (宋体 9 points) as this process has it: the list draws a
                                // cell's text 6 pixels in from either side.
                                HWND list = VisibleList(session, kMain, 0);
                                HDC dc = GetDC(nullptr);
                                HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0,
                                                         "宋体");
                                HGDIOBJ old = SelectObject(dc, font);
                                SIZE extent = {};
                                GetTextExtentPoint32A(dc, word.c_str(), static_cast<int>(word.size()), &extent);
                                SelectObject(dc, old);
                                DeleteObject(font);
                                ReleaseDC(nullptr, dc);
                                const int column = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
                                if (extent.cx <= 0 || column < extent.cx + 12) {
                                    reason = "the column is " + std::to_string(column) + " pixels, the word " +
                                             std::to_string(extent.cx);
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                        }});
    return journeys;
}

const JourneyFile kNameCharacterFile("20-name-characters", NameCharacterJourneys);

}  // namespace

}  // namespace journey
