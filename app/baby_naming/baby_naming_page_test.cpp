// 宝宝取名 of MainWindow under Wine: 生成 starts, pauses and resumes the timers, 停止 stops them, ticks
// list scored names once per run and only above the minimum, and the option boxes enable their units.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/baby_naming/baby_naming_page.h"
#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/random_names_run.h"
#include "app/combination/combination_page_units.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/nicknames/nickname_page_units.h"
#include "app/testing/main_window_test_support.h"
#include "app/testing/skin_modal_test_support.h"
#include "naming/char_data.h"
#include "naming/name_score.h"
#include "naming/random_names.h"
#include "naming/report_input.h"
#include "runtime/random.h"
#include "runtime/text.h"
#include "runtime/textset.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/list_control_record.h"

namespace app_test {
namespace {

using RandomNamesPageTest = MainWindowTest;

// Indexes of the element radios and pools, in the order of PoolElements.
enum Element { kMetal, kWood, kWater, kFire, kEarth };

TEST_F(RandomNamesPageTest, ThreePressesStartPauseAndResumeAndStopEndsTheRun)
{
    Unit(kSurnameBox).SetText("张");
    ASSERT_TRUE(Unit(kBoyRadio).Checked());
    ASSERT_EQ("三字", Unit(kNameLengthCombo).Text());
    Unit(kRandomNamesList).AppendRow({"旧的一行"});

    Click(kGenerateButton);
    EXPECT_EQ("暂停", Unit(kGenerateButton).Text());
    EXPECT_EQ(RandomRunState::Listing, RandomNamesRunOf(*window_)->state);
    EXPECT_EQ(0, Unit(kRandomNamesList).RowCount());  // the start clears the list
    EXPECT_EQ("张", RandomNamesRunOf(*window_)->surname);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kRandomNamesList).RowCount() >= 6; }));

    Click(kGenerateButton);
    EXPECT_EQ("继续", Unit(kGenerateButton).Text());
    EXPECT_EQ(RandomRunState::Paused, RandomNamesRunOf(*window_)->state);
    const int paused = Unit(kRandomNamesList).RowCount();
    forms_test::PumpUntil([] { return false; }, 200);
    EXPECT_EQ(paused, Unit(kRandomNamesList).RowCount());  // no ticks while paused

    Click(kGenerateButton);
    EXPECT_EQ("暂停", Unit(kGenerateButton).Text());
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kRandomNamesList).RowCount() >= paused + 6; }));
    EXPECT_GE(Unit(kRandomNamesList).RowCount(), paused);  // resuming keeps the rows
    ASSERT_TRUE(SaveScreenshot(window_->Window(), "generator-page0.png"));

    Click(kStopButton);
    EXPECT_EQ("生成", Unit(kGenerateButton).Text());
    EXPECT_EQ(RandomRunState::Idle, RandomNamesRunOf(*window_)->state);
    const std::vector<std::string> rows = Column(kRandomNamesList, 0);
    forms_test::PumpUntil([] { return false; }, 150);
    EXPECT_EQ(rows.size(), static_cast<size_t>(Unit(kRandomNamesList).RowCount()));

    // Each row: a three-character name with 张 first, then its score tag; no name twice in the run.
    std::set<std::string> names;
    for (const std::string& row : rows) {
        const int tag = TextFind(row, "【");
        ASSERT_EQ(7, tag) << row;
        const std::string name = row.substr(0, 6);
        EXPECT_EQ("张", name.substr(0, 2));
        EXPECT_EQ(ScoreTag(ScoreName(MainWindowTalents(*window_), name)), row.substr(6));
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

// A page change leaves a paused run: back on the page, 生成 starts a new run (the list cleared, the new
// surname taken) rather than let the old one go on.
TEST_F(RandomNamesPageTest, APageChangeLeavesTheRunAndThePressStartsAnew)
{
    Unit(kSurnameBox).SetText("张");
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kRandomNamesList).RowCount() >= 3; }));
    Click(kGenerateButton);
    ASSERT_EQ(RandomRunState::Paused, RandomNamesRunOf(*window_)->state);

    SelectPage(kCombinationPage);
    SelectPage(kBabyNamingPage);
    EXPECT_EQ("生成", Unit(kGenerateButton).Text());
    EXPECT_EQ(RandomRunState::Idle, RandomNamesRunOf(*window_)->state);

    Unit(kSurnameBox).SetText("李");
    Click(kGenerateButton);
    EXPECT_EQ("暂停", Unit(kGenerateButton).Text());
    EXPECT_EQ(RandomRunState::Listing, RandomNamesRunOf(*window_)->state);
    EXPECT_EQ(0, Unit(kRandomNamesList).RowCount());
    EXPECT_EQ("李", RandomNamesRunOf(*window_)->surname);
    Click(kStopButton);
}

// The surname box emptied while a run goes on: the run still pauses and resumes, with the surname it
// started with; no name without a surname is listed.
TEST_F(RandomNamesPageTest, AnEmptiedSurnameBoxLeavesTheRunItsSurname)
{
    Unit(kSurnameBox).SetText("张");
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kRandomNamesList).RowCount() >= 3; }));
    Unit(kSurnameBox).SetText("");
    Click(kGenerateButton);
    EXPECT_EQ("继续", Unit(kGenerateButton).Text());
    EXPECT_EQ("张", RandomNamesRunOf(*window_)->surname);
    const int paused = Unit(kRandomNamesList).RowCount();
    Click(kGenerateButton);
    EXPECT_EQ("暂停", Unit(kGenerateButton).Text());
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kRandomNamesList).RowCount() >= paused + 3; }));
    Click(kStopButton);
    for (const std::string& row : Column(kRandomNamesList, 0))
        EXPECT_EQ("张", row.substr(0, 2)) << row;
}

// A run makes its names with the surname it started with: another surname in the box, paused and
// resumed with, or taken by 组合模式 or 取小名's test meanwhile, or a name's report opened, leaves it as
// it is.
TEST_F(RandomNamesPageTest, ARunKeepsTheSurnameItStartedWith)
{
    Unit(kSurnameBox).SetText("张");
    Click(kGenerateButton);
    forms::Unit& timer = Unit(kBoyThreeCharTimer);
    timer.SetInterval(0);
    Unit(kSurnameBox).SetText("李");
    Click(kGenerateButton);
    Click(kGenerateButton);
    EXPECT_EQ("暂停", Unit(kGenerateButton).Text());
    timer.SetInterval(0);
    SelectPage(kCombinationPage);
    Unit(kCombinationPoolBox).SetText("明华");
    Click(kGenerateButton);
    ASSERT_TRUE(forms_test::PumpUntil([&] { return Unit(kCombinationList).RowCount() == 4; }));
    EXPECT_EQ("李", Unit(kCombinationList).Cell(0, 1).substr(0, 2));
    SelectPage(kNicknamesPage);
    Unit(kSurnameBox).SetText("欧阳");
    Unit(kCustomTestBox).SetText("豆豆");
    Click(kCustomTestButton);
    SelectPage(kBabyNamingPage);
    for (int i = 0; i < 20; ++i) {
        forms::Event tick{*window_, timer, forms::EventKind::TimerTick};
        OnBoyName3Timer(tick);
    }
    const std::vector<std::string> rows = Column(kRandomNamesList, 0);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows)
        EXPECT_EQ("张", row.substr(0, 2)) << row;
    EXPECT_EQ("欧阳", MainWindowRecordOf(*window_)->generatorSurname) << "the surname 取小名 counts is the last one taken";
    Click(kStopButton);
}

TEST_F(RandomNamesPageTest, TicksListNamesAboveTheMinimumOnceEach)
{
    Unit(kSurnameBox).SetText("张");
    Click(kMinimumScoreCheck);
    Unit(kMinimumScoreBox).SetText("80");
    SeedRandom(2403);
    Click(kGenerateButton);
    forms::Unit& timer = Unit(kBoyThreeCharTimer);
    ASSERT_EQ(30, timer.Interval());
    timer.SetInterval(0);  // the ticks below come one by one, in a known number
    Unit(kRandomNamesList).SetVisible(false);  // and need no repainting
    constexpr int kTicks = 80;
    for (int i = 0; i < kTicks; ++i) {
        forms::Event tick{*window_, timer, forms::EventKind::TimerTick};
        OnBoyName3Timer(tick);
    }

    // The same draws again, outside the window: the list holds exactly the names that pass.
    SeedRandom(2403);
    NameTickInputs inputs;
    inputs.surname = "张";
    inputs.minimumOn = true;
    inputs.minimum = "80";
    std::string previous;
    TextSet seen;
    std::vector<std::string> expected;
    std::set<std::string> scores;
    NameTickResult result;
    for (int i = 0; i < kTicks; ++i) {
        result = RunNameTick(NameTimer::Boy3, inputs, previous, MainWindowTalents(*window_), seen);
        scores.insert(result.score);
        if (result.listed)
            expected.push_back(result.fullName + result.tag);
    }
    EXPECT_EQ(1u, scores.count("80"));  // drawn, and dropped
    EXPECT_EQ(1u, scores.count("81"));  // drawn, and kept
    EXPECT_EQ(expected, Column(kRandomNamesList, 0));
    for (const std::string& row : expected)
        EXPECT_GT(TextToInt(row.substr(TextFind(row, "【") + 1)), 80) << row;
    EXPECT_EQ(result.fullName, RandomNamesRunOf(*window_)->lastFullName);  // the latest candidate, listed or not
    EXPECT_EQ(result.tag, RandomNamesRunOf(*window_)->lastScoreTag);
}

TEST_F(RandomNamesPageTest, OptionBoxesEnableTheirUnits)
{
    EXPECT_FALSE(Unit(kSecondCharElementRadios[kWood]).Enabled());
    Click(kSecondCharCheck);
    EXPECT_TRUE(Unit(kSecondCharElementRadios[kMetal]).Enabled() && Unit(kSecondCharElementRadios[kEarth]).Enabled());
    EXPECT_FALSE(Unit(kThirdCharElementRadios[kWood]).Enabled());
    Click(kThirdCharCheck);
    EXPECT_TRUE(Unit(kThirdCharElementRadios[kWood]).Enabled());
    Click(kSecondCharCheck);
    EXPECT_FALSE(Unit(kSecondCharElementRadios[kMetal]).Enabled());
    EXPECT_FALSE(Unit(kFixedCharBox).Enabled());
    Click(kFixedCharCheck);
    EXPECT_TRUE(Unit(kFixedCharBox).Enabled() && Unit(kFixedCharPositionCombo).Enabled());

    // With a limit checked a press sorts the list into the pools, again at every press.
    Unit(kSurnameBox).SetText("李");
    Click(kGenerateButton);
    const std::string wood = Unit(kElementPoolBoxes[kWood]).Text();
    EXPECT_FALSE(wood.empty());
    Click(kGenerateButton);
    Click(kGenerateButton);
    EXPECT_EQ(wood + wood + wood, Unit(kElementPoolBoxes[kWood]).Text());
}

// The rectangle of a window on the screen.
RECT ScreenRect(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

TEST_F(RandomNamesPageTest, TheMinimumScoreBoxStaysShownAndTakesTypingOnceTicked)
{
    HWND check = Unit(kMinimumScoreCheck).Window();
    HWND box = Unit(kMinimumScoreBox).Window();
    RECT overlap = {};
    const RECT checkRect = ScreenRect(check), boxRect = ScreenRect(box);
    EXPECT_FALSE(IntersectRect(&overlap, &checkRect, &boxRect)) << "the check box leaves the edit box free";

    // Ticked with a click on the check box itself.
    forms_test::ClickAt(check, 6, 11);
    forms::ProcessPendingMessages();
    ASSERT_TRUE(Unit(kMinimumScoreCheck).Checked());
    UpdateWindow(window_->Window());
    EXPECT_GT(forms_test::CountPixels(box, forms_test::IsDarkPixel), 10) << "the edit box still shows 80";

    // A click in the middle of the edit box reaches the edit box, and typing goes into it.
    const POINT middle = {(boxRect.left + boxRect.right) / 2, (boxRect.top + boxRect.bottom) / 2};
    HWND under = WindowFromPoint(middle);
    EXPECT_EQ(box, under);
    POINT at = middle;
    ScreenToClient(under, &at);
    forms_test::ClickAt(under, at.x, at.y);
    SendMessageA(box, EM_SETSEL, 0, -1);
    for (char digit : {'9', '0'})
        SendMessageA(GetFocus(), WM_CHAR, static_cast<WPARAM>(digit), 1);
    EXPECT_EQ("90", Unit(kMinimumScoreBox).Text());
    EXPECT_TRUE(Unit(kMinimumScoreCheck).Checked()) << "the click on the edit box left the check box alone";
    ASSERT_TRUE(SaveScreenshot(window_->Window(), "input-group.png"));
}

// Near-black pixels that the window shows in the top `rows` rows of another window's place: the up
// arrow of a skinned scroll bar there has sixteen.
int DarkPixelsAtTopOf(HWND window, HWND place, int rows)
{
    RECT r = ScreenRect(place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    HDC dc = GetDC(window);
    int dark = 0;
    for (int y = r.top; y < r.top + rows && y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            dark += forms_test::IsDarkPixel(GetPixel(dc, x, y)) ? 1 : 0;
    ReleaseDC(window, dc);
    return dark;
}

TEST_F(RandomNamesPageTest, TheResultListShowsItsScrollBarOnceItsRowsOverflow)
{
    forms::Unit& list = Unit(kRandomNamesList);
    HWND listWindow = list.Window();
    const SkinListControlRecord* record = FindOwnRecord(listWindow, kListControls);
    ASSERT_NE(nullptr, record);
    HWND bar = record->verticalScrollBar;
    ASSERT_NE(nullptr, bar);
    HWND shown = window_->Window();
    EXPECT_FALSE(IsWindowVisible(bar)) << "no bar while the rows fit";

    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"rows appended as the generator appends them",
         [&] {
             for (int i = 0; i < 60; ++i) {
                 list.AppendRow({"张三丰【 95分】"});
                 forms::ProcessPendingMessages();
             }
         }},
        {"the pointer over the list", [&] { SendMessageA(listWindow, WM_MOUSEMOVE, 0, MAKELPARAM(60, 40)); }},
        {"the list repainted", [&] { RedrawWindow(listWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }},
        {"another page and back",
         [&] {
             SelectPage(kCombinationPage);
             forms::ProcessPendingMessages();
             SelectPage(kBabyNamingPage);
         }},
        {"the window resized", [&] { window_->Self().Move(30, 20, 900, 640); }},
    };
    // The bar's pixels are read off the screen: no window of a test running beside this one may cover them.
    SetWindowPos(shown, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (const auto& step : steps) {
        step.act();
        // A busy machine may take a while to paint: the arrow has two seconds to show.
        forms_test::PumpUntil([&] { return IsWindowVisible(bar) && DarkPixelsAtTopOf(shown, bar, 17) >= 8; }, 2000);
        EXPECT_TRUE(IsWindowVisible(bar)) << step.step;
        EXPECT_GE(DarkPixelsAtTopOf(shown, bar, 17), 8) << step.step << ": the bar's up arrow shows";
    }
    ASSERT_TRUE(SaveScreenshot(shown, "result-list-scroll-bar.png"));

    // On any other page the list is hidden, and so is its bar: it must not stand over that page.
    for (int page : {kCombinationPage, kFunToolsPage, kPoemPage, kNicknamesPage}) {
        SelectPage(page);
        forms_test::PumpUntil([] { return false; }, 150);
        EXPECT_FALSE(IsWindowVisible(bar)) << "page " << page;
    }
    // A new run empties the list: the bar goes with the rows, and does not come back on other pages.
    SelectPage(kBabyNamingPage);
    forms_test::PumpUntil([] { return false; }, 150);
    ASSERT_TRUE(IsWindowVisible(bar));
    ASSERT_TRUE(list.DeleteAllRows());
    forms_test::PumpUntil([] { return false; }, 150);
    EXPECT_FALSE(IsWindowVisible(bar)) << "no bar over an empty list";
    SelectPage(kPoemPage);
    forms_test::PumpUntil([] { return false; }, 150);
    EXPECT_FALSE(IsWindowVisible(bar)) << "no bar over the poem page";
}

TEST_F(RandomNamesPageTest, TwoCharacterNamesGreyTheThirdLimitAndKeepTheSecond)
{
    // Chosen as a user chooses: the arrow keys on the drop-down list.
    auto chooseLength = [&](UINT key, const char* expected) {
        SendMessageA(Unit(kNameLengthCombo).Window(), WM_KEYDOWN, key, 0);
        ASSERT_EQ(expected, Unit(kNameLengthCombo).Text());
    };
    Click(kThirdCharCheck);
    ASSERT_TRUE(Unit(kThirdCharElementRadios[kWood]).Enabled());
    chooseLength(VK_UP, "二字");
    EXPECT_FALSE(Unit(kThirdCharCheck).Enabled());
    for (forms::UnitName radio : kThirdCharElementRadios)
        EXPECT_FALSE(Unit(radio).Enabled()) << radio.Text();
    EXPECT_TRUE(Unit(kSecondCharCheck).Enabled());
    ASSERT_TRUE(SaveScreenshot(window_->Window(), "generator-two-characters.png"));
    chooseLength(VK_DOWN, "三字");
    EXPECT_TRUE(Unit(kThirdCharCheck).Enabled());
    EXPECT_TRUE(Unit(kThirdCharElementRadios[kWood]).Enabled());  // the radios follow the check box again
    Click(kThirdCharCheck);
    chooseLength(VK_UP, "二字");
    chooseLength(VK_DOWN, "三字");
    EXPECT_TRUE(Unit(kThirdCharCheck).Enabled());
    EXPECT_FALSE(Unit(kThirdCharElementRadios[kWood]).Enabled());
    chooseLength(VK_UP, "二字");

    // A girl's two-character names with the second character limited to 木.
    Click(kGirlRadio);
    Click(kSecondCharCheck);
    Click(kSecondCharElementRadios[kWood]);
    ASSERT_TRUE(Unit(kSecondCharElementRadios[kWood]).Checked());
    Unit(kSurnameBox).SetText("王");
    SeedRandom(77);
    Click(kGenerateButton);
    forms::Unit& timer = Unit(kGirlTwoCharTimer);
    ASSERT_EQ(30, timer.Interval());
    timer.SetInterval(0);
    for (int i = 0; i < 120; ++i) {
        forms::Event tick{*window_, timer, forms::EventKind::TimerTick};
        OnGirlName2Timer(tick);
    }
    const std::vector<std::string> rows = Column(kRandomNamesList, 0);
    ASSERT_EQ(120u, rows.size());
    std::set<std::string> names;
    for (const std::string& row : rows) {
        ASSERT_EQ(5, TextFind(row, "【")) << row;
        EXPECT_EQ("木", GetCharElement(row.substr(2, 2))) << row;
        names.insert(row.substr(0, 4));
    }
    EXPECT_GT(names.size(), 10u);
    EXPECT_EQ(0u, names.count("王珠") + names.count("王雪"));
    Click(kStopButton);
}

TEST_F(RandomNamesPageTest, FixedCharacterAndSurnamesThatStartNothing)
{
    Unit(kSurnameBox).SetText("欧阳");
    Click(kFixedCharCheck);
    Unit(kFixedCharBox).SetText("明");
    Click(kGenerateButton);
    forms::Unit& timer = Unit(kBoyThreeCharTimer);
    timer.SetInterval(0);
    for (int i = 0; i < 20; ++i) {
        forms::Event tick{*window_, timer, forms::EventKind::TimerTick};
        OnBoyName3Timer(tick);
    }
    EXPECT_EQ("明", RandomNamesRunOf(*window_)->fixedNameChar);
    const std::vector<std::string> rows = Column(kRandomNamesList, 0);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) {
        // Position 2 is the given name's first character: the surname stays whole.
        EXPECT_EQ("欧阳明", row.substr(0, 6)) << row;
        EXPECT_EQ(9, TextFind(row, "【")) << row;
    }

    Click(kStopButton);
    // No surname: nothing starts, on any page whose 生成 needs one, and the window says what is
    // missing.
    MessageBoxAnswerer boxes;
    Unit(kSurnameBox).SetText("");
    for (int page : {kBabyNamingPage, kCombinationPage, kEnglishNamesPage, kPoemPage}) {
        SelectPage(page);
        boxes.Clear();
        SetFocus(Unit(kGenerateButton).Window());
        Click(kGenerateButton);
        EXPECT_EQ("生成", Unit(kGenerateButton).Text()) << page;
        EXPECT_EQ(std::vector<std::string>{kMissingSurnameWord}, boxes.Texts()) << page;
        EXPECT_EQ(Unit(kSurnameBox).Window(), GetFocus()) << page;
    }
    SelectPage(kBabyNamingPage);

    // A surname the scorer cannot read starts nothing either, and the box says what it needs.
    for (const char* surname : {"Smith", "诸葛亮明", "王a"}) {
        boxes.Clear();
        Unit(kSurnameBox).SetText(surname);
        SetFocus(Unit(kGenerateButton).Window());
        Click(kGenerateButton);
        EXPECT_EQ("生成", Unit(kGenerateButton).Text()) << surname;
        EXPECT_EQ(std::vector<std::string>{kScorableSurnameWord}, boxes.Texts()) << surname;
        EXPECT_EQ(Unit(kSurnameBox).Window(), GetFocus()) << surname;
    }
}

// The fixed character's box takes one character a name is made of: "、", a full-width digit, a letter or
// two characters are refused with a word, and the box keeps the character it had, which the names carry.
TEST_F(RandomNamesPageTest, TheFixedCharacterBoxKeepsItsCharacterAgainstWhatNamesAreNotMadeOf)
{
    Click(kFixedCharCheck);
    forms::Unit& box = Unit(kFixedCharBox);
    MessageBoxAnswerer boxes;
    box.SetText("霖");
    EXPECT_TRUE(boxes.Texts().empty());
    for (const char* text : {"、", "１", "a", "明月"}) {
        boxes.Clear();
        box.SetText(text);
        EXPECT_EQ("霖", box.Text()) << text;
        ASSERT_EQ(1u, boxes.Texts().size()) << text;
        EXPECT_NE(std::string::npos, boxes.Texts()[0].find(std::string("“") + text + "”")) << boxes.Texts()[0];
        EXPECT_NE(std::string::npos, boxes.Texts()[0].find("框里还是原来的“霖”。")) << boxes.Texts()[0];
    }
    boxes.Clear();
    box.SetText(" 雨");
    EXPECT_EQ("雨", box.Text()) << "blanks around the character go";
    Unit(kSurnameBox).SetText("赵");
    Click(kGenerateButton);
    forms::Unit& timer = Unit(kBoyThreeCharTimer);
    timer.SetInterval(0);
    for (int i = 0; i < 10; ++i) {
        forms::Event tick{*window_, timer, forms::EventKind::TimerTick};
        OnBoyName3Timer(tick);
    }
    Click(kStopButton);
    EXPECT_TRUE(boxes.Texts().empty());
    const std::vector<std::string> rows = Column(kRandomNamesList, 0);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows)
        EXPECT_EQ("赵雨", row.substr(0, 4)) << row;
}

// 生成 on a page it makes no names on says where it does (and, on 名字评分, where names are scored).
TEST_F(RandomNamesPageTest, GenerateOnAPageWithoutNamesSaysWhereItMakesThem)
{
    MessageBoxAnswerer boxes;
    for (int page : {kNameScoringPage, kFavouritesPage, kFunToolsPage}) {
        SelectPage(page);
        boxes.Clear();
        Click(kGenerateButton);
        ASSERT_EQ(1u, boxes.Texts().size()) << page;
        EXPECT_NE(std::string::npos, boxes.Texts()[0].find("这一页用不到它")) << page;
        EXPECT_EQ(page == kNameScoringPage, boxes.Texts()[0].find("姓名评测") != std::string::npos) << page;
        EXPECT_EQ("生成", Unit(kGenerateButton).Text()) << page;
    }
}

}  // namespace
}  // namespace app_test

