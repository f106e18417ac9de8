// A surname typed with a blank after it or pasted far too long, a megabyte pasted into the box of
// collected names, 生成 without a surname (and a run whose surname box is emptied) and a damaged name
// database: the program says what it can and keeps working.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/shared/program_folder.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr char kSurnameLabel[] = "姓氏：";

// The surname box shows this text.
Step SurnameBoxShows(const std::string& expected, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT point = {};
        HWND box = nullptr;
        if (!session.Resolve(kMain, UnitRightOf(kSurnameLabel), point, box, reason))
            return false;
        const std::string text = WindowText(box);
        if (expected != text) {
            reason = "the surname box shows \"" + text + "\"";
            return false;
        }
        return true;
    }, {kMain});
}

// The length of a box's text, asked as any program asks: the answer waits until the program is free.
int TextLengthOf(HWND box)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(box, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 60000, &length))
        return -1;
    return static_cast<int>(length);
}

// How long a parent may wait for the window after a paste, however long the pasted text: a hang guard
// with room for a machine that gives the program a quarter of a core.
constexpr unsigned long kPasteAnswerMilliseconds = 2000;

// Clicks into the box of collected names and deletes all it holds, as a person does by keys; the box,
// or null with a reason.
HWND EmptyCollectedNames(Session& session, std::string& reason)
{
    HWND box = ClickIntoCollectedNames(session, reason);
    if (!box)
        return nullptr;
    SelectAllByKeys();
    PressKey(VK_DELETE);
    return box;
}

// The ways a person pastes into a box: each key chord, and 粘贴 of the box's own menu.
enum class PasteWay { CtrlV, ShiftInsert, BoxMenu };

const char* NameOf(PasteWay way)
{
    switch (way) {
    case PasteWay::CtrlV:
        return "Ctrl+V";
    case PasteWay::ShiftInsert:
        return "Shift+Insert";
    default:
        return "the box's menu";
    }
}

// Pastes; the tick of the key that pastes (for the menu, once the menu is up: its opening is the
// menu's time, not the paste's).
DWORD PasteInto(HWND box, PasteWay way)
{
    DWORD pasted = GetTickCount();
    switch (way) {
    case PasteWay::CtrlV:
        PressKey('V', VK_CONTROL);
        break;
    case PasteWay::ShiftInsert:
        PressKey(VK_INSERT, VK_SHIFT);
        break;
    case PasteWay::BoxMenu: {
        RECT r = {};
        GetWindowRect(box, &r);
        ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, MouseButton::Right);
        const DWORD end = GetTickCount() + 3000;
        while (!FindWindowA("#32768", nullptr) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(20);
        pasted = GetTickCount();
        PressKey('P');  // 粘贴(&P)
        break;
    }
    }
    return pasted;
}

// Pastes the text over whatever the box of collected names holds and notes how long the program took
// until the box answered with its new text.
Step TimedPasteOverCollectedNames(const std::string& text, const std::string& name, PasteWay way = PasteWay::CtrlV)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND box = EmptyCollectedNames(session, reason);
        if (!box)
            return false;
        if (!SetClipboardGbk(text)) {
            reason = "the clipboard could not be set";
            return false;
        }
        const DWORD start = PasteInto(box, way);
        int length = 0;
        while ((length = TextLengthOf(box)) == 0 && GetTickCount() - start < 60000)
            Sleep(5);
        const unsigned long answered = GetTickCount() - start;
        std::printf("    the box answered with %d bytes %lu ms after %s\n", length, answered, NameOf(way));
        if (length <= 0) {
            reason = "the box took nothing of the paste";
            return false;
        }
        // It takes a tenth of a second or so on a quiet machine.
        if (answered > kPasteAnswerMilliseconds) {
            reason = "the window answered " + std::to_string(answered) + " ms after the paste";
            return false;
        }
        return true;
    }, {kMain}).LeavesBox();
}

// The box holds the start of the pasted text, in whole characters, and no more than its limit.
Step CollectedNamesHoldStartOf(const std::string& pasted, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND box = CollectedNamesBox(session);
        const std::string held = box ? WindowText(box) : std::string();
        if (held.empty() || held.size() > 24000 || pasted.compare(0, held.size(), held) != 0 ||
            HoldsBrokenCharacter(held)) {
            reason = "the box holds " + std::to_string(held.size()) + " bytes beginning \"" + held.substr(0, 40) +
                     "\", not the paste's first whole characters";
            return false;
        }
        return true;
    }, {kMain});
}

// Every character the surname box holds shows whole inside it, from the first.
Step SurnameBoxShowsItAll(const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT point = {};
        HWND box = nullptr;
        if (!session.Resolve(kMain, UnitRightOf(kSurnameLabel), point, box, reason))
            return false;
        const int characters = static_cast<int>(SendMessageA(box, WM_GETTEXTLENGTH, 0, 0)) / 2;
        const auto left = [&](int index) { return static_cast<short>(LOWORD(SendMessageA(box, EM_POSFROMCHAR, index, 0))); };
        RECT client = {};
        GetClientRect(box, &client);
        const int right = characters > 1 ? left(characters - 1) + left(1) - left(0) : 0;
        if (SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0) != 0 || right > client.right) {
            reason = "the box shows its " + std::to_string(characters) + " characters to x " + std::to_string(right) +
                     " of " + std::to_string(client.right);
            return false;
        }
        return true;
    }, {kMain});
}

// The lines of a box's text, as the box breaks them (at "\r\n").
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
        const size_t at = text.find("\r\n", from);
        lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return lines;
        from = at + 2;
    }
}

// The longest line of the box of collected names, in bytes.
size_t LongestCollectedLine(Session& session)
{
    HWND box = CollectedNamesBox(session);
    size_t longest = 0;
    for (const std::string& line : LinesOf(box ? WindowText(box) : std::string()))
        longest = std::max(longest, line.size());
    return longest;
}

// Puts the caret of the box at the end (or the start) of a line of its text, where a click there puts
// it: the box wraps each long line over many rows, so End and Home reach only a row's end or start.
void CaretAtLineEdge(HWND box, int line, bool end)
{
    const std::vector<std::string> lines = LinesOf(WindowText(box));
    size_t at = 0;  // ASCII text: the box counts its positions as its bytes
    for (int i = 0; i < line && i < static_cast<int>(lines.size()); ++i)
        at += lines[static_cast<size_t>(i)].size() + 2;
    if (end && line < static_cast<int>(lines.size()))
        at += lines[static_cast<size_t>(line)].size();
    SendMessageA(box, EM_SETSEL, at, at);
    SendMessageA(box, EM_SCROLLCARET, 0, 0);
}

// The word about text that did not fit, if one comes within a second, answered as a person does: with
// Enter, the box in front. True when one came.
bool AnswerWordIfAny(Session& session)
{
    HWND box = session.WaitForMessageBox(1000);
    if (!box)
        return false;
    WaitUntilForeground(box, kAnswerMilliseconds);
    PressKey(VK_RETURN);
    WaitUntilGone(box, kAnswerMilliseconds);
    return true;
}

// 23 full lines pasted into the box of collected names, then Delete at each line's end, Backspace at
// a line's start and a letter typed at a full line's start, by keys: each edit that would make a line longer than 1,024 bytes is refused
// with the word, and the box keeps its 23 lines.
std::vector<Step> JoinedLinesSteps()
{
    std::string lines;
    for (int i = 0; i < 23; ++i)
        lines += (i ? "\r\n" : "") + std::string(1024, static_cast<char>('a' + i));
    return {
        Verify("paste-23-full-lines", [lines](Session& session, std::string& reason) {
            HWND box = EmptyCollectedNames(session, reason);
            if (!box || !SetClipboardGbk(lines)) {
                reason = box ? "the clipboard could not be set" : reason;
                return false;
            }
            PressKey('V', VK_CONTROL);
            const DWORD start = GetTickCount();
            while (TextLengthOf(box) < static_cast<int>(lines.size()) && GetTickCount() - start < 60000)
                Sleep(20);
            if (WindowText(box) != lines) {
                reason = "the box does not hold the 23 lines pasted";
                return false;
            }
            return true;
        }, {kMain}),
        Verify("delete-at-each-line-end", [](Session& session, std::string& reason) {
            HWND box = CollectedNamesBox(session);
            if (!box)
                return false;
            int words = 0;
            for (int line = 0; line < 22; ++line) {
                CaretAtLineEdge(box, line, true);
                PressKey(VK_DELETE);
                words += AnswerWordIfAny(session) ? 1 : 0;
            }
            const size_t longest = LongestCollectedLine(session);
            const size_t count = LinesOf(WindowText(box)).size();
            std::printf("    after Delete at 22 line ends: %zu lines, the longest %zu bytes, %d words\n", count, longest,
                        words);
            if (longest > 1024 || count != 23 || words != 22) {
                reason = "Delete at the line ends left " + std::to_string(count) + " lines, the longest " +
                         std::to_string(longest) + " bytes, with " + std::to_string(words) + " words of 22";
                return false;
            }
            return true;
        }, {kMain}),
        Verify("backspace-at-each-line-start", [](Session& session, std::string& reason) {
            HWND box = CollectedNamesBox(session);
            if (!box)
                return false;
            int words = 0;
            for (int line = 1; line <= 3; ++line) {
                CaretAtLineEdge(box, line, false);
                PressKey(VK_BACK);
                words += AnswerWordIfAny(session) ? 1 : 0;
            }
            if (LongestCollectedLine(session) > 1024 || words != 3) {
                reason = "Backspace at the line starts joined lines past 1,024 bytes, or said nothing";
                return false;
            }
            return true;
        }, {kMain}),
        Verify("type-at-a-full-lines-start", [](Session& session, std::string& reason) {
            HWND box = CollectedNamesBox(session);
            if (!box)
                return false;
            CaretAtLineEdge(box, 0, false);
            const DWORD start = GetTickCount();
            TypeAscii("x");
            const bool word = session.WaitForMessageBox(5000) != nullptr;
            std::printf("    a letter typed at a full line's start: the word came %lu ms after it\n",
                        static_cast<unsigned long>(GetTickCount() - start));
            if (!word)
                reason = "a letter typed at a full line's start brought no word";
            return word;
        }, {kMain}).LeavesBox(),
        AnswerBox("输入的文字太长", "typing-word"),
        Verify("the-lines-stay", [](Session& session, std::string& reason) {
            HWND box = CollectedNamesBox(session);
            const std::vector<std::string> lines = LinesOf(box ? WindowText(box) : std::string());
            if (lines.size() != 23 || LongestCollectedLine(session) > 1024 || lines[0] != std::string(1024, 'a')) {
                reason = "the box's lines changed: " + std::to_string(lines.size()) + " lines, the longest " +
                         std::to_string(LongestCollectedLine(session)) + " bytes";
                return false;
            }
            return true;
        }, {kMain}),
        // The names pasted into the side box were not exported: the close asks first.
        ClickOn(kMain, CaptionButton("关闭"), "close-main").LeavesBox(),
        AnswerBoxWith("还没有导出", "否", "close-without-names").Closes(kMain),
        ExpectExit(0, 10000, "process-ends"),
    };
}

}  // namespace

std::vector<Journey> BadInputJourneys()
{
    std::string longSurname;
    for (int i = 0; i < 200; ++i)
        longSurname += "张";
    std::vector<Journey> journeys;
    journeys.push_back({"surname-blank-and-length",
                        {
                            LayOut({}),
                            Launch(),
                            TypeInto(kMain, UnitRightOf(kSurnameLabel), "司马 ", "type-surname-and-blank"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("names-start-with-the-surname", [](Session& session, std::string& reason) {
                                if (!WaitForRows(session, kMain, 0, 5, 15000, reason))
                                    return false;
                                for (const auto& row : RowsOf(session, kMain, 0)) {
                                    const std::string& name = row[0];
                                    if (name.compare(0, 4, "司马") != 0 || name.size() < 6 || name[4] == ' ') {
                                        reason = "\"" + name + "\" is no name of the surname 司马";
                                        return false;
                                    }
                                }
                                return true;
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("停止"), "stop"),
                            TypeInto(kMain, UnitRightOf(kSurnameLabel), longSurname, "paste-200-characters").LeavesBox(),
                            AnswerBox("输入的文字太长", "paste-cut-word"),
                            SurnameBoxShows("张张张张张张", "six-characters-kept"),
                            SurnameBoxShowsItAll("six-characters-shown"),
                            // A seventh character typed at the end is refused with the same word.
                            ClickOn(kMain, UnitRightOf(kSurnameLabel), "click-surname"),
                            Press(VK_END, 0, "to-the-end"),
                            Press('A', 0, "type-seventh").LeavesBox(),
                            AnswerBox("输入的文字太长", "typing-cut-word"),
                            SurnameBoxShows("张张张张张张", "still-six-characters"),
                        }});
    // A megabyte on one line (letters, then Chinese characters) and a megabyte of short lines.
    std::string names;
    while (names.size() < (1u << 20))
        names += "王思远【 98分】\r\n";
    std::string chinese;
    while (chinese.size() < (1u << 20))
        chinese += "张";
    const struct {
        const char* tag;
        std::string text;
    } bigPastes[] = {{"letters", std::string(1u << 20, 'a')}, {"chinese", chinese}, {"name-lines", names}};
    std::vector<Step> pasting = {LayOut({}), Launch()};
    for (const auto& paste : bigPastes) {
        const std::string tag = paste.tag;
        pasting.push_back(TimedPasteOverCollectedNames(paste.text, "paste-" + tag));
        // The bar shows while the word about the cut is open, and after it closed.
        pasting.push_back(CollectedNamesBarFollowsLines("bar-under-word-" + tag, true));
        pasting.push_back(AnswerBox("输入的文字太长", "cut-word-" + tag));
        pasting.push_back(CollectedNamesHoldStartOf(paste.text, "kept-start-" + tag));
        pasting.push_back(CollectedNamesBarFollowsLines("bar-after-word-" + tag));
    }
    // Emptied, the box has no bar; typed full again line by line, it has one again.
    for (Step& step : std::vector<Step>{
             Verify("empty-the-box", [](Session& session, std::string& reason) {
                 return EmptyCollectedNames(session, reason) != nullptr;
             }, {kMain}),
             CollectedNamesBarFollowsLines("no-bar-when-empty"),
             Verify("type-lines", [](Session&, std::string&) {
                 for (int line = 0; line < 30; ++line) {
                     TypeAscii("ab");
                     PressKey(VK_RETURN);
                 }
                 return true;
             }, {kMain}),
             CollectedNamesBarFollowsLines("bar-after-typing"),
         })
        pasting.push_back(std::move(step));
    journeys.push_back({"collected-names-megabyte-paste", pasting});
    // One line of 20,000 letters pasted by each way a person pastes: the box keeps its first 1,024 and says
    // so, and the window answers at once.
    const std::string line(20000, 'a');
    std::vector<Step> everyWay = {LayOut({}), Launch()};
    const struct {
        PasteWay way;
        const char* tag;
    } ways[] = {{PasteWay::CtrlV, "ctrl-v"}, {PasteWay::ShiftInsert, "shift-insert"}, {PasteWay::BoxMenu, "box-menu"}};
    for (const auto& way : ways) {
        const std::string tag = way.tag;
        everyWay.push_back(TimedPasteOverCollectedNames(line, "paste-" + tag, way.way));
        everyWay.push_back(AnswerBox("输入的文字太长", "cut-word-" + tag));
        everyWay.push_back(Verify("kept-1024-" + tag, [](Session& session, std::string& reason) {
            HWND box = CollectedNamesBox(session);
            const std::string held = box ? WindowText(box) : std::string();
            if (held != std::string(1024, 'a')) {
                reason = "the box holds " + std::to_string(held.size()) + " bytes, the longest line " +
                         std::to_string(LongestCollectedLine(session)) + ", not the line's first 1,024";
                return false;
            }
            return true;
        }, {kMain}));
    }
    journeys.push_back({"collected-names-every-paste", everyWay});
    // 生成 with the surname box empty says what is missing, on every page whose 生成 needs a surname.
    std::vector<Step> noSurname = {LayOut({}), Launch()};
    const struct {
        const char* page;
        const char* tag;
    } surnamePages[] = {{"宝宝取名", "names"}, {"组合模式", "combination"}, {"取英文名", "english"}, {"诗词模式", "poems"}};
    for (const auto& page : surnamePages) {
        const std::string tag = page.tag;
        noSurname.push_back(ClickOn(kMain, NavItem(page.page), "open-" + tag));
        noSurname.push_back(ClickOn(kMain, UnitWithText("生成"), "generate-" + tag).LeavesBox());
        noSurname.push_back(AnswerBox("请先填写姓氏", "surname-missing-" + tag));
        noSurname.push_back(SurnameBoxShows("", "still-no-surname-" + tag));
    }
    // A run whose surname box is emptied meanwhile pauses and goes on with its own surname.
    for (Step& step : std::vector<Step>{
             ClickOn(kMain, NavItem("宝宝取名"), "back-to-names"),
             TypeInto(kMain, UnitRightOf(kSurnameLabel), "王", "type-wang"),
             ClickOn(kMain, UnitWithText("生成"), "generate-wang"),
             Verify("names-of-wang", [](Session& session, std::string& reason) {
                 return WaitForRows(session, kMain, 0, 3, 15000, reason);
             }, {kMain}),
             Verify("empty-the-surname", [](Session& session, std::string& reason) {
                 POINT at;
                 HWND box = nullptr;
                 if (!session.Resolve(kMain, UnitRightOf(kSurnameLabel), at, box, reason))
                     return false;
                 ClickAt(at);
                 PressKey(VK_END);
                 PressKey(VK_HOME, VK_SHIFT);
                 PressKey(VK_DELETE);
                 return true;
             }, {kMain}),
             ClickOn(kMain, UnitWithText("暂停"), "pause"),
             Verify("paused", [](Session& session, std::string& reason) {
                 return WaitForButtonText(session, kMain, "继续", 2000, reason);
             }, {kMain}),
             ClickOn(kMain, UnitWithText("继续"), "resume"),
             Verify("more-names", [](Session& session, std::string& reason) {
                 return WaitForRows(session, kMain, 0, static_cast<int>(RowsOf(session, kMain, 0).size()) + 3, 15000,
                                    reason);
             }, {kMain}),
             ClickOn(kMain, UnitWithText("停止"), "stop"),
             Verify("every-name-has-the-surname", [](Session& session, std::string& reason) {
                 for (const auto& row : RowsOf(session, kMain, 0))
                     if (row.empty() || row[0].compare(0, 2, "王") != 0) {
                         reason = "\"" + (row.empty() ? std::string() : row[0]) + "\" has no surname 王";
                         return false;
                     }
                 return true;
             }, {kMain}),
         })
        noSurname.push_back(std::move(step));
    journeys.push_back({"generate-without-surname", noSurname});
    std::vector<Step> joined = {LayOut({}), Launch()};
    for (Step& step : JoinedLinesSteps())
        joined.push_back(std::move(step));
    journeys.push_back({"collected-names-joined-lines", joined});
    journeys.push_back({"damaged-database",
                        {
                            LayOut({{"data\\data.dll", ZeroedDatabase()}}),
                            Launch().LeavesBox(),
                            AnswerBox("名字数据库无法打开", "database-notice"),
                            Verify("database-left-as-it-was", [](Session& session, std::string& reason) {
                                std::string bytes;
                                if (!ReadWholeFile(session.folder + "\\data\\data.dll", bytes) ||
                                    bytes != ZeroedDatabase()) {
                                    reason = "data.dll was changed";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

const JourneyFile kBadInputFile("07-bad-input", BadInputJourneys);

}  // namespace journey
