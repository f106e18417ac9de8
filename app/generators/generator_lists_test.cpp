// 组合模式, 取英文名 and 取小名 of MainWindow under Wine: combination rows and nickname rows come from workers in
// order with 生成 disabled until the last; English names by the surname; copying a nickname row; and
// closing the window while workers run.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <thread>

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/combination/combination_page.h"
#include "app/combination/combination_page_units.h"
#include "app/common/text_cut_word.h"
#include "app/english_names/english_names_page.h"
#include "app/english_names/english_names_page_units.h"
#include "app/generators/generator_workers.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/nicknames/nickname_page_units.h"
#include "app/testing/main_window_test_support.h"
#include "app/testing/skin_modal_test_support.h"
#include "naming/char_data.h"
#include "naming/combinations.h"
#include "naming/english_names.h"
#include "naming/name_chars.h"
#include "naming/name_lists.h"
#include "naming/name_score.h"
#include "naming/nicknames.h"
#include "runtime/forms/clipboard_text.h"
#include "runtime/text.h"

namespace app_test {
namespace {

// Records the enabling and disabling of a window, with the row count of a list at that moment.
struct EnableLog {
    HWND list = nullptr;
    std::vector<std::pair<bool, int>> changes;  // enabled, rows then
};

LRESULT CALLBACK RecordEnable(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    if (message == WM_ENABLE) {
        auto* log = reinterpret_cast<EnableLog*>(data);
        log->changes.emplace_back(wParam != FALSE, static_cast<int>(SendMessageA(log->list, LVM_GETITEMCOUNT, 0, 0)));
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

class GeneratorListsTest : public MainWindowTest {
protected:
    void Watch(forms::UnitName list)
    {
        log_.list = Unit(list).Window();
        SetWindowSubclass(Unit(kGenerateButton).Window(), RecordEnable, 1, reinterpret_cast<DWORD_PTR>(&log_));
    }
    void TearDown() override
    {
        if (window_ && window_->IsAlive())
            RemoveWindowSubclass(Unit(kGenerateButton).Window(), RecordEnable, 1);
        MainWindowTest::TearDown();
    }
    bool Finished()
    {
        return Unit(kGenerateButton).Enabled() && RunningGeneratorWorkers() == 0;
    }
    EnableLog log_;
};

TEST_F(GeneratorListsTest, PoolOfThreeGivesNineScoredRowsThenEnablesTheButton)
{
    Unit(kSurnameBox).SetText("张");
    SelectPage(kCombinationPage);
    Unit(kCombinationPoolBox).SetText("子，轩 浩");
    Watch(kCombinationList);
    Click(kGenerateButton);
    EXPECT_FALSE(Unit(kGenerateButton).Enabled());  // disabled before the worker could list anything
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Finished(); }));

    ASSERT_EQ(9, Unit(kCombinationList).RowCount());
    const std::vector<std::string> names = Column(kCombinationList, 1);
    EXPECT_EQ((std::vector<std::string>{"张子子", "张子轩", "张子浩", "张轩子", "张轩轩", "张轩浩", "张浩子", "张浩轩", "张浩浩"}),
              names);
    for (int row = 0; row < 9; ++row) {
        const ScoredNameRow expected = MakeScoredNameRow(MainWindowTalents(*window_), IntToText(row + 1), names[row]);
        EXPECT_EQ(ScoredNameRowCells(expected)[0], Unit(kCombinationList).Cell(row, 0));
        EXPECT_EQ(expected.score, Unit(kCombinationList).Cell(row, 7));
        EXPECT_EQ(expected.grids, Unit(kCombinationList).Cell(row, 6));
    }
    EXPECT_EQ("张子子\r\n张子轩\r\n张子浩\r\n张轩子\r\n张轩轩\r\n张轩浩\r\n张浩子\r\n张浩轩\r\n张浩浩\r\n", Unit(kCombinationWorkBox).Text());
    // Disabled once, enabled once, after the last row.
    ASSERT_EQ(2u, log_.changes.size());
    EXPECT_EQ(std::make_pair(false, 0), log_.changes[0]);
    EXPECT_EQ(std::make_pair(true, 9), log_.changes[1]);

    Unit(kCombinationPoolBox).SetText("子轩浩宇梓涵");
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Finished(); }));
    EXPECT_EQ(36, Unit(kCombinationList).RowCount());
    ASSERT_TRUE(SaveScreenshot(window_->Window(), "generator-combinations.png"));

    Unit(kCombinationPoolBox).SetText("");
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Finished(); }));
    EXPECT_EQ(0, Unit(kCombinationList).RowCount());
}

// A pool of 65,536 characters: read to its first 256, with a word, whose 65,536 names are made and
// listed by the worker in batches while the window keeps answering, and the run ends whole.
TEST_F(GeneratorListsTest, AHugePoolListsItsBoundedPoolInBatches)
{
    Unit(kSurnameBox).SetText("张");
    SelectPage(kCombinationPage);
    std::string pool, text;
    for (int i = 0; i < 65536; ++i) {
        pool += std::string(BoyNameChars).substr(static_cast<size_t>(i % 540) * 2, 2);
        // In lines of 256 characters, as a paste leaves a long text (line breaks are no pool characters):
        // Wine's edit box lays out a line in time that grows with the square of its length.
        text += pool.substr(pool.size() - 2) + (i % 256 == 255 ? "\r\n" : "");
    }
    Unit(kCombinationPoolBox).SetText(text);  // set by the program: the box's typing limit does not apply
    Watch(kCombinationList);
    // How long the window takes to answer a message sent from another thread, as a person's input waits.
    std::atomic<bool> done{false};
    std::atomic<DWORD> longestAnswer{0};
    HWND target = window_->Window();
    std::thread probe([&] {
        while (!done) {
            const DWORD sent = GetTickCount();
            DWORD_PTR ignored = 0;
            SendMessageTimeoutA(target, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored);
            longestAnswer = std::max<DWORD>(longestAnswer, GetTickCount() - sent);
            Sleep(20);
        }
    });
    const DWORD start = GetTickCount();
    MessageBoxAnswerer boxes;
    Click(kGenerateButton);
    const DWORD handler = GetTickCount() - start;
    EXPECT_EQ(std::vector<std::string>{kPoolBoundWord}, boxes.Texts()) << "the pool's bound, said once";
    const bool finished = forms_test::PumpUntil([&] { return Finished(); }, 100000);
    done = true;
    forms_test::PumpUntil([&] { return false; }, 100);  // the probe's last message is answered
    probe.join();
    ASSERT_TRUE(finished);
    const int rows = Unit(kCombinationList).RowCount();
    std::printf("combination mode, 65,536-character pool: %d rows in %lu ms, handler %lu ms, the window answered "
                "within %lu ms\n", rows, GetTickCount() - start, handler, static_cast<DWORD>(longestAnswer));
    ASSERT_EQ(65536, rows);
    EXPECT_EQ("张" + pool.substr(0, 2) + pool.substr(0, 2), Unit(kCombinationList).Cell(0, 1));
    EXPECT_EQ("张" + pool.substr(510, 2) + pool.substr(510, 2), Unit(kCombinationList).Cell(65535, 1));
    const std::string lines = Unit(kCombinationWorkBox).Text();
    EXPECT_EQ(65536u * 8, lines.size()) << "every candidate line in the work box";
    EXPECT_EQ(std::make_pair(true, 65536), log_.changes.back());
}

// A paste of 1 MB into the side box or the pool box: the box keeps what fits its limit and the window
// says once that the rest was cut, answering all the while.
TEST_F(GeneratorListsTest, AMegabytePasteIsCutAtTheBoxLimitWithAWord)
{
    std::string megabyte;
    while (megabyte.size() < (1u << 20))
        megabyte += "张子轩\r\n";
    ASSERT_TRUE(SetClipboardText(window_->Window(), megabyte));
    for (forms::UnitName box : {kCombinationPoolBox, kCollectedNamesBox}) {
        SCOPED_TRACE(box.Text());
        SelectPage(box == kCombinationPoolBox ? 1 : 0);
        forms::Unit& edit = Unit(box);
        edit.SetText("");
        SetFocus(edit.Window());
        MessageBoxAnswerer boxes;
        const DWORD start = GetTickCount();
        SendMessageA(edit.Window(), WM_PASTE, 0, 0);
        const DWORD pasted = GetTickCount() - start;
        forms_test::PumpUntil([&] { return !boxes.Boxes().empty(); }, 5000);
        forms::ProcessPendingMessages();
        const std::vector<std::string> words = boxes.Texts();
        const std::string text = edit.Text();
        std::printf("1 MB paste into %s: %lu ms, %zu bytes kept\n", box.Text(), pasted, text.size());
        std::fflush(stdout);
        ASSERT_EQ(1u, words.size()) << "the word, once";
        EXPECT_EQ(kTextCutWord, words[0]);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), static_cast<size_t>(SendMessageA(edit.Window(), EM_GETLIMITTEXT, 0, 0)));
        EXPECT_LT(text.size(), 100000u);
        EXPECT_EQ(0u, text.find("张子轩\r\n张子轩"));
    }
}

TEST_F(GeneratorListsTest, PoolTypedWithAsciiCommasListsWholeCharactersOnly)
{
    Unit(kSurnameBox).SetText("王");
    SelectPage(kCombinationPage);
    Unit(kCombinationPoolBox).SetText("宇,小,朗, 然");
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Finished(); }));
    const std::vector<std::string> names = Column(kCombinationList, 1);
    ASSERT_EQ(16u, names.size());
    EXPECT_EQ("王宇宇", names[0]);
    EXPECT_EQ("王宇小", names[1]);
    EXPECT_EQ("王小朗", names[6]);
    EXPECT_EQ("王朗朗", names[10]);
    EXPECT_EQ("王然然", names[15]);
    EXPECT_EQ("wáng yǔ xiǎo ", Unit(kCombinationList).Cell(1, 2));
    EXPECT_EQ("wáng lǎng lǎng ", Unit(kCombinationList).Cell(10, 2));
    ASSERT_TRUE(SaveScreenshot(window_->Window(), "combinations-tone-marks.png"));
}

// Characters listed as parents list them, with "、" or "·" between them, are the pool; a letter or a
// full-width digit is no character of a name: the run does not start, the list stays and a word names it.
TEST_F(GeneratorListsTest, PunctuationSeparatesThePoolAndWhatIsNoNameCharacterStartsNothing)
{
    Unit(kSurnameBox).SetText("王");
    SelectPage(kCombinationPage);
    Unit(kCombinationPoolBox).SetText("明、华·伟。");
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Finished(); }));
    const std::vector<std::string> names = {"王明明", "王明华", "王明伟", "王华明", "王华华",
                                            "王华伟", "王伟明", "王伟华", "王伟伟"};
    ASSERT_EQ(names, Column(kCombinationList, 1));
    MessageBoxAnswerer boxes;
    for (const char* refused : {"１", "a"}) {
        boxes.Clear();
        Unit(kCombinationPoolBox).SetText(std::string("明") + refused + "华");
        Click(kGenerateButton);
        EXPECT_TRUE(Unit(kGenerateButton).Enabled()) << refused;
        EXPECT_EQ(0, RunningGeneratorWorkers()) << refused;
        EXPECT_EQ(std::vector<std::string>{RefusedNameCharWord(refused)}, boxes.Texts()) << refused;
        EXPECT_EQ(names, Column(kCombinationList, 1)) << refused;
    }
}

// Each listed name in four cells: English name, Chinese form, origin, meaning.
TEST_F(GeneratorListsTest, EnglishNamesFollowTheSurnameAndSexInCellsOfTheirOwn)
{
    SelectPage(kEnglishNamesPage);
    Unit(kSurnameBox).SetText("张");
    Click(kGenerateButton);
    const std::vector<std::string> zhang = MatchEnglishNames(BoyEnglishNames, "张");
    ASSERT_EQ(4, Unit(kEnglishNamesList).RowCount());
    for (int column = 0; column < kEnglishNameCells; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(EnglishNameCells(zhang[static_cast<size_t>(row)])[static_cast<size_t>(column)],
                      Unit(kEnglishNamesList).Cell(row, column));
    EXPECT_EQ("Zachary", Unit(kEnglishNamesList).Cell(0, 0));
    Click(kGirlRadio);
    Unit(kSurnameBox).SetText("王");
    Click(kGenerateButton);
    std::vector<std::string> wang;
    for (const std::string& line : MatchEnglishNames(GirlEnglishNames, "王"))
        wang.push_back(EnglishNameCells(line)[0]);
    EXPECT_EQ(wang, Column(kEnglishNamesList, 0));
    EXPECT_TRUE(forms_test::Log().messages.empty());
    ASSERT_TRUE(SaveScreenshot(window_->Window(), "english-names-in-columns.png"));

    // Asked without a surname, the list says so in a box titled 提示, not the system's 错误.
    Unit(kSurnameBox).SetText("");
    ShowEnglishNames(*window_);
    EXPECT_EQ(std::vector<std::string>{"提示|请输入姓名"}, forms_test::Log().messages);
}

// A reading that starts with a vowel lists the names of that vowel's letter; a letter without names
// in the sex's list (no boy's name starts with Y, no girl's with X) is told so in the list's one row.
TEST_F(GeneratorListsTest, VowelInitialsListTheirLetterAndALetterWithoutNamesIsToldSo)
{
    SelectPage(kEnglishNamesPage);
    const struct {
        const char* surname;
        bool girl;
        const char* firstName;  // empty: none fits
    } cases[] = {{"欧阳", false, "Oliver"}, {"安", true, "Abigail"}, {"艾", false, "Aaron"}, {"鄂", true, "Edith"},
                 {"杨", false, ""}, {"徐", true, ""}};
    for (const auto& c : cases) {
        Click(c.girl ? kGirlRadio : kBoyRadio);
        Unit(kSurnameBox).SetText("张");
        Click(kGenerateButton);
        ASSERT_GT(Unit(kEnglishNamesList).RowCount(), 0) << c.surname;
        Unit(kSurnameBox).SetText(c.surname);
        Click(kGenerateButton);
        const std::vector<std::string> names = Column(kEnglishNamesList, 0);
        ASSERT_FALSE(names.empty()) << c.surname;
        if (*c.firstName) {
            EXPECT_EQ(c.firstName, names[0]) << c.surname;
            EXPECT_EQ(MatchEnglishNames(c.girl ? GirlEnglishNames : BoyEnglishNames, c.surname).size(), names.size());
        } else {
            // The rows of 张 are gone; one row says that no name fits.
            EXPECT_EQ(std::vector<std::string>{kNoEnglishNameFits}, names) << c.surname;
        }
    }
    EXPECT_TRUE(forms_test::Log().messages.empty());
    // The word shows whole in its column (the list draws a cell's text 6 pixels in from either side).
    HWND list = Unit(kEnglishNamesList).Window();
    const int wordWidth = static_cast<int>(
        SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(kNoEnglishNameFits)));
    EXPECT_GT(wordWidth, 0);
    EXPECT_GE(static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0)), wordWidth + 12);
    ASSERT_TRUE(SaveScreenshot(window_->Window(), "english-names-no-initial.png"));
}

TEST_F(GeneratorListsTest, NicknamesAAListAllRowsThenEnableTheButton)
{
    SelectPage(kNicknamesPage);
    MainWindowRecordOf(*window_)->generatorSurname = "张";
    Watch(kNicknameList);
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kNicknameList).RowCount() == 360 && Finished(); }));
    const std::vector<std::string> nicknames = Column(kNicknameList, 1);
    std::set<std::string> distinct;
    for (size_t i = 0; i < nicknames.size(); ++i) {
        ASSERT_EQ(4u, nicknames[i].size()) << i;  // two characters, never an empty draw
        EXPECT_EQ(nicknames[i].substr(0, 2), nicknames[i].substr(2, 2));
        EXPECT_EQ(IntToText(static_cast<long long>(i + 1)), Unit(kNicknameList).Cell(static_cast<int>(i), 0));
        distinct.insert(nicknames[i]);
    }
    EXPECT_GT(distinct.size(), 100u);
    const int a = GetKangxiStrokeCount(nicknames[0].substr(0, 2));
    EXPECT_EQ(IntToText(a) + "+" + IntToText(a) + "=" + IntToText(2 * a), Unit(kNicknameList).Cell(0, 4));
    EXPECT_EQ(GetNumberMeaningText(2 * a + 11), Unit(kNicknameList).Cell(0, 5));  // 张 counts 11
    ASSERT_FALSE(log_.changes.empty());
    EXPECT_FALSE(log_.changes.front().first);
    EXPECT_EQ(std::make_pair(true, 360), log_.changes.back());
    for (size_t i = 0; i + 1 < log_.changes.size(); ++i)
        EXPECT_FALSE(log_.changes[i].first) << i;  // enabled only after the last row

    // A double-click on a row copies 小名, 读音, 评价 and 吉凶, joined by two blanks; no cell brings blanks
    // of its own to the join (a reading ends in one).
    forms::Unit& list = Unit(kNicknameList);
    RECT row = {};
    row.left = LVIR_BOUNDS;
    SendMessageA(list.Window(), LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    const LPARAM at = MAKELPARAM(row.left + 30, (row.top + row.bottom) / 2);
    SendMessageA(list.Window(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list.Window(), WM_LBUTTONUP, 0, at);
    SendMessageA(list.Window(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageA(list.Window(), WM_LBUTTONUP, 0, at);
    ASSERT_EQ(2, list.SelectedRow());
    ASSERT_EQ(' ', list.Cell(2, 2).back());
    EXPECT_EQ(list.Cell(2, 1) + "  " + TextTrim(list.Cell(2, 2)) + "  " + list.Cell(2, 5) + "  " + list.Cell(2, 6),
              GetClipboardText(window_->Window()));
    EXPECT_EQ(std::string::npos, GetClipboardText(window_->Window()).find("   "));
}

TEST_F(GeneratorListsTest, NoPatternEmptiesTheListAndGivesTheButtonBack)
{
    SelectPage(kNicknamesPage);
    for (forms::UnitName radio : {kNicknameAARadio, kNicknameXiaoARadio, kNicknameAErRadio})
        Unit(radio).SetChecked(false);
    Unit(kNicknameList).AppendRow({"1", "旧"});
    Watch(kNicknameList);
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kNicknameList).RowCount() == 0 && Finished(); }));
    forms_test::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(0, Unit(kNicknameList).RowCount());
    // Disabled before the dispatcher looked at the patterns, enabled once it found none.
    EXPECT_EQ((std::vector<std::pair<bool, int>>{{false, 1}, {true, 0}}), log_.changes);
}

// The enabling and disabling of 生成 while two runs overlap, with the workers still running then.
struct OverlapLog {
    std::vector<std::pair<bool, int>> changes;  // enabled, workers running then
};

LRESULT CALLBACK RecordEnableWithWorkers(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data)
{
    if (message == WM_ENABLE)
        reinterpret_cast<OverlapLog*>(data)->changes.emplace_back(wParam != FALSE, RunningGeneratorWorkers());
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(GeneratorListsTest, TheButtonStaysDisabledUntilTheLastOfOverlappingRunsEnds)
{
    Unit(kSurnameBox).SetText("张");
    MainWindowRecordOf(*window_)->generatorSurname = "张";
    OverlapLog log;
    HWND button = Unit(kGenerateButton).Window();
    SetWindowSubclass(button, RecordEnableWithWorkers, 2, reinterpret_cast<DWORD_PTR>(&log));

    // A nickname run: disabled at the click, before its worker has written anything.
    SelectPage(kNicknamesPage);
    Click(kGenerateButton);
    EXPECT_FALSE(Unit(kGenerateButton).Enabled());
    EXPECT_EQ(0, Unit(kNicknameList).RowCount());

    // A long combination run overlapping it (as the handler allows it when called): the short
    // nickname run ends first and must not give the button back while the combination run appends.
    SelectPage(kCombinationPage);
    Unit(kCombinationPoolBox).SetText(std::string(BoyNameChars).substr(0, 120));  // 3,600 rows
    StartCombinationNaming(*window_);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Finished(); }, 60000));
    RemoveWindowSubclass(button, RecordEnableWithWorkers, 2);

    EXPECT_EQ(360, Unit(kNicknameList).RowCount()) << "one nickname run, not two mixed";
    EXPECT_EQ(3600, Unit(kCombinationList).RowCount());
    ASSERT_FALSE(log.changes.empty());
    EXPECT_FALSE(log.changes.front().first);
    EXPECT_EQ(std::make_pair(true, 0), log.changes.back()) << "enabled when no worker runs any more";
    for (size_t i = 0; i + 1 < log.changes.size(); ++i)
        EXPECT_FALSE(log.changes[i].first) << "enabled while " << log.changes[i].second << " workers ran";
}

TEST_F(GeneratorListsTest, CustomTestShowsItsBoxThenScoresTheText)
{
    SelectPage(kNicknamesPage);
    Unit(kSurnameBox).SetText("张");
    EXPECT_FALSE(Unit(kCustomTestBox).Visible());
    Click(kCustomTestButton);
    EXPECT_TRUE(Unit(kCustomTestBox).Visible());
    EXPECT_EQ(0, Unit(kNicknameList).RowCount());
    Unit(kCustomTestBox).SetText("三石成");
    Click(kCustomTestButton);
    ASSERT_EQ(1, Unit(kNicknameList).RowCount());
    EXPECT_EQ("3+5+7=15", Unit(kNicknameList).Cell(0, 4));
    EXPECT_EQ(GetNumberMeaningText(26), Unit(kNicknameList).Cell(0, 5));
    EXPECT_EQ("张", MainWindowRecordOf(*window_)->generatorSurname);

    // Enter in the box tests the nickname typed there (with the A儿 pattern chosen, as a parent had it),
    // its punctuation and blanks only parting its characters.
    Click(kNicknameAErRadio);
    Unit(kCustomTestBox).SetText("石 石。");
    HWND box = Unit(kCustomTestBox).Window();
    SetFocus(box);
    PostMessageA(box, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(box, WM_KEYUP, VK_RETURN, 0xC0000001);
    forms::ProcessPendingMessages();
    EXPECT_EQ(0, RunningGeneratorWorkers());
    EXPECT_TRUE(Unit(kGenerateButton).Enabled());
    ASSERT_EQ(1, Unit(kNicknameList).RowCount());
    EXPECT_EQ("石石", Unit(kNicknameList).Cell(0, 1));
    EXPECT_EQ("5+5=10", Unit(kNicknameList).Cell(0, 4));

    // A letter or a digit is no character of a name: the row stays and a word names it.
    MessageBoxAnswerer boxes;
    for (const char* refused : {"C", "２"}) {
        boxes.Clear();
        Unit(kCustomTestBox).SetText(std::string("石") + refused);
        Click(kCustomTestButton);
        EXPECT_EQ(std::vector<std::string>{RefusedNameCharWord(refused)}, boxes.Texts()) << refused;
        EXPECT_EQ(std::vector<std::string>{"石石"}, Column(kNicknameList, 1)) << refused;
    }
}

// A compound surname counts both its characters in the verdicts (欧阳 15 + 17, 司马 5 + 10), of a run
// and of a tested nickname; a test with the box shown empty, or holding marks alone, says what to type
// and keeps the list.
TEST_F(GeneratorListsTest, NicknameVerdictsCountTheWholeSurnameAndAnEmptyTestKeepsTheList)
{
    SelectPage(kNicknamesPage);
    MainWindowRecordOf(*window_)->generatorSurname = "司马";
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kNicknameList).RowCount() == 360 && Finished(); }));
    for (int row = 0; row < 360; ++row) {
        const std::string strokes = Unit(kNicknameList).Cell(row, 4);
        const int sum = static_cast<int>(TextToInt(strokes.substr(strokes.find('=') + 1)));
        ASSERT_EQ(GetNumberMeaningText(sum + 15), Unit(kNicknameList).Cell(row, 5)) << strokes;
    }

    MessageBoxAnswerer boxes;
    Click(kCustomTestButton);
    EXPECT_TRUE(Unit(kCustomTestBox).Visible());
    EXPECT_TRUE(boxes.Texts().empty()) << "the first click shows the box";
    for (const char* typed : {"", "  ", "、。"}) {
        boxes.Clear();
        Unit(kCustomTestBox).SetText(typed);
        Click(kCustomTestButton);
        EXPECT_EQ(std::vector<std::string>{kMissingNicknameWord}, boxes.Texts()) << typed;
        EXPECT_EQ(360, Unit(kNicknameList).RowCount()) << typed;
    }

    Unit(kSurnameBox).SetText("欧阳");
    Unit(kCustomTestBox).SetText("豆豆");
    Click(kCustomTestButton);
    ASSERT_EQ(1, Unit(kNicknameList).RowCount());
    EXPECT_EQ("7+7=14", Unit(kNicknameList).Cell(0, 4));
    EXPECT_EQ(GetNumberMeaningText(46), Unit(kNicknameList).Cell(0, 5));
}

// Another pattern chosen empties the list of the names of the one it held; the pattern chosen again,
// or a tested nickname, keeps its rows.
TEST_F(GeneratorListsTest, AnotherPatternEmptiesTheListOfTheFormerPatternsNames)
{
    SelectPage(kNicknamesPage);
    MainWindowRecordOf(*window_)->generatorSurname = "张";
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kNicknameList).RowCount() == 360 && Finished(); }));
    Click(kNicknameAARadio);
    EXPECT_EQ(360, Unit(kNicknameList).RowCount()) << "the pattern the rows have";
    Click(kNicknameXiaoARadio);
    EXPECT_EQ(0, Unit(kNicknameList).RowCount());
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kNicknameList).RowCount() == 300 && Finished(); }));
    EXPECT_EQ("小", Unit(kNicknameList).Cell(299, 1).substr(0, 2));
    Click(kCustomTestButton);
    Unit(kCustomTestBox).SetText("石石");
    Click(kCustomTestButton);
    Click(kNicknameAErRadio);
    EXPECT_EQ(std::vector<std::string>{"石石"}, Column(kNicknameList, 1)) << "a tested nickname has no pattern";

    // Chosen while an A儿 run lists, AA ends the run there: the list shows no name of A儿 after.
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kNicknameList).RowCount() > 0 || Finished(); }));
    Click(kNicknameAARadio);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Finished(); }));
    for (const std::string& nickname : Column(kNicknameList, 1))
        EXPECT_EQ(nickname.substr(0, 2), nickname.substr(2)) << "a name of A儿 after AA was chosen: " << nickname;
}

TEST_F(GeneratorListsTest, ClosingWhileBothWorkersRunEndsCleanly)
{
    for (int round = 0; round < 5; ++round) {
        if (round > 0) {
            window_ = OpenMainWindow();
            ASSERT_NE(window_, nullptr);
        }
        Unit(kSurnameBox).SetText("张");
        MainWindowRecordOf(*window_)->generatorSurname = "张";
        SelectPage(kNicknamesPage);
        Click(kGenerateButton);  // the nickname dispatcher starts
        SelectPage(kCombinationPage);
        Unit(kCombinationPoolBox).SetText(std::string(BoyNameChars).substr(0, 160));
        StartCombinationNaming(*window_);  // 6,400 combination rows
        ASSERT_GE(RunningGeneratorWorkers(), 2);
        ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kNicknameList).RowCount() > 0; }));
        EXPECT_TRUE(window_->Close());
        EXPECT_EQ(nullptr, forms::FindForm("MainWindow"));
        EXPECT_EQ(0, RunningGeneratorWorkers()) << round;
        window_ = nullptr;
    }
}

}  // namespace
}  // namespace app_test
