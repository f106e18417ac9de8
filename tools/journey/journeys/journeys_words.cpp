// What the program says where a parent would otherwise guess: the fixed character's box keeps its own
// against a pasted pair; the side box of collected names takes characters outside GBK out with a word,
// and refuses a paste over a line break that would join two lines past its bound; a link of 趣味工具 no
// program opens says so and where its page lies; a failed export says why.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/journey/journeys/collected_names_steps.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/journeys/whole_text.h"

namespace journey {
namespace {

// Pastes the text (which GBK may not hold) over all the side box holds, with Ctrl+V.
Step PasteWideOverCollectedNames(const std::wstring& text, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        if (!ClickIntoCollectedNames(session, reason))
            return false;
        SelectAllByKeys();
        if (!SetClipboardText(text)) {
            reason = "the clipboard could not be set";
            return false;
        }
        PressKey('V', VK_CONTROL);
        return true;
    }, {kMain});
}

Step CollectedNamesHold(const std::string& expected, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND box = CollectedNamesBox(session);
        const std::string held = box ? WindowText(box) : std::string();
        if (held != expected) {
            reason = "the side box holds " + std::to_string(held.size()) + " bytes \"" + held.substr(0, 60) + "\"";
            return false;
        }
        return true;
    }, {kMain});
}

// Two lines of 600 bytes in the side box, the line break between them selected by keys: the caret put
// at the first line's end, as a click there puts it, and Shift+Right.
std::vector<Step> LineBreakSelectedSteps(const std::string& lines)
{
    return {
        PasteWideOverCollectedNames(WideOfGbk(lines), "paste-two-long-lines"),
        CollectedNamesHold(lines, "two-lines-held"),
        Verify("select-the-line-break", [](Session& session, std::string& reason) {
            HWND box = CollectedNamesBox(session);
            if (!box) {
                reason = "no side box";
                return false;
            }
            SendMessageA(box, EM_SETSEL, 600, 600);  // ASCII text: positions are bytes on either platform
            SendMessageA(box, EM_SCROLLCARET, 0, 0);
            PressKey(VK_RIGHT, VK_SHIFT);
            // The box takes the key in its own time.
            DWORD start = 0, end = 0;
            for (const DWORD until = GetTickCount() + 5000; static_cast<int>(until - GetTickCount()) > 0; Sleep(20)) {
                SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
                if (end != 600)
                    break;
            }
            if (start != 600 || end != 602) {
                reason = "Shift+Right selected " + std::to_string(start) + " to " + std::to_string(end);
                return false;
            }
            return true;
        }, {kMain}),
    };
}

std::vector<Journey> WordJourneys()
{
    std::vector<Journey> journeys;
    // A pair of characters pasted over the fixed character reaches its check whole: refused, and the
    // box keeps the character it had, as the word says.
    journeys.push_back({"fixed-character-keeps-its-own",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, UnitWithText("限定名字中的字："), "tick-fixed-character"),
                            TypeInto(kMain, kFixedCharBox, "華", "paste-hua"),
                            BoxHolds(kFixedCharBox, "華", "hua-taken"),
                            TypeInto(kMain, kFixedCharBox, "华明", "paste-a-pair").LeavesBox(),
                            AnswerBox("框里还是原来的“華”", "pair-refused"),
                            BoxHolds(kFixedCharBox, "華", "hua-kept"),
                        }});
    // Characters outside GBK pasted into the side box arrive as "?": they are taken out with a word, so
    // 导出自选 never writes them; a paste over a line break that would join two lines past the bound
    // is refused with the word on text too long, the box as it was.
    const std::string twoLines = std::string(600, 'a') + "\r\n" + std::string(600, 'b');
    std::vector<Step> sideBox = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        PasteWideOverCollectedNames(L"王明\U0001F600\r\n\U00020000李四", "paste-outside-gbk").LeavesBox(),
        AnswerBox("GBK以外的字", "outside-gbk-refused"),
        CollectedNamesHold("王明\r\n李四", "outside-gbk-taken-out"),
    };
    Append(sideBox, LineBreakSelectedSteps(twoLines));
    Append(sideBox, {
                        Verify("paste-over-the-line-break", [](Session&, std::string& reason) {
                            if (!SetClipboardText(L"c")) {
                                reason = "the clipboard could not be set";
                                return false;
                            }
                            PressKey('V', VK_CONTROL);
                            return true;
                        }, {kMain}).LeavesBox(),
                        AnswerBox("输入的文字太长", "joined-line-refused"),
                        CollectedNamesHold(twoLines, "lines-kept"),
                        ClickOn(kMain, CaptionButton("关闭"), "close-main").LeavesBox(),
                        AnswerBoxWith("还没有导出", "否", "close-without-names").Closes(kMain),
                        ExpectExit(0, 10000, "process-ends"),
                    });
    journeys.push_back({"side-box-words", sideBox});
    // In a prefix with no program for web pages (the test prefix has none), a link of 趣味工具 says it
    // cannot be opened, and where the page's file lies, its folder's every letter.
    journeys.push_back({"local-page-not-opened",
                        {
                            LayOut({}),
                            Launch(),
                            ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
                            ClickOn(kMain, SideListRow("黄道吉日"), "lucky-days"),
                            ClickOn(kMain, UnitWithText("黄道吉日：按十二值神推算的每月黄道日*"), "click-link").LeavesBox(),
                            MessageShowsWhole([](Session&) { return WideOfGbk("打不开“黄道吉日”的网页："); },
                                              "says-not-opened"),
                            MessageShowsWhole([](Session& session) {
                                return WideOfGbk(session.folder + "\\pages\\huangdao.htm");
                            }, "names-the-page-file"),
                            AnswerBox("没有能打开网页文件", "not-opened-answered"),
                        }});
    // An export the system refuses says why (here a folder of the file's name stands where the export
    // is first written, which the system refuses as it refuses a read-only folder) and keeps the names.
    std::vector<Step> export_ = {LayOut({SurnameSettings("王")}), Launch()};
    Append(export_, CollectTopName());
    Append(export_, {
                        Verify("block-the-export", [](Session& session, std::string& reason) {
                            const std::wstring blocker = WideOfGbk(session.folder + "\\名单.txt.saving");
                            if (!CreateDirectoryW(blocker.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
                                reason = "the blocking folder could not be made";
                                return false;
                            }
                            return true;
                        }),
                        ClickOn(kMain, UnitWithText("导出自选"), "export").LeavesBox().AnswersWithin(10000),
                        SaveInDialog([](Session& session) { return WideOfGbk(session.folder + "\\名单.txt"); }, "save"),
                        MessageShowsWhole([](Session& session) {
                            return WideOfGbk("导出失败，名字没有写进这个文件：" + session.folder + "\\名单.txt");
                        }, "export-failed-names-the-file"),
                        AnswerBox("错误代码 5", "export-failed-says-why"),
                        CollectedNamesHoldAName("names-kept", "the side box lost its names"),
                    });
    journeys.push_back({"export-failure-says-why", export_});
    return journeys;
}

const JourneyFile kWordFile("21-words", WordJourneys);

}  // namespace

}  // namespace journey
