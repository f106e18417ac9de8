// The clock tools: the analog clock's pixels, setting the time, and the timed tasks driven tick by
// tick through the window, with the platform's clock and shutdown stood in for.
#include "app/calendar/testing/calendar_test_fixture.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/calendar/calendar_texts.h"
#include "app/testing/skin_modal_test_support.h"
#include "runtime/text.h"
#include "skin/forms/form_window_proc.h"

namespace calendar_test {
namespace {

using forms_test::Log;
using namespace calendar_units;

constexpr COLORREF kHandBlack = RGB(0, 0, 0);
constexpr COLORREF kSecondOrange = 0x0080FF;

class ClockToolsTest : public CalendarWindowTest {
protected:
    void SetUp() override
    {
        CalendarWindowTest::SetUp();
        start_ = TestDateTime(2012, 12, 4, 15, 0, 0);
        g_testNow = start_;
        Open();
        U(kTabs).SetCurrentPage(kTasksPage);
    }
    COLORREF ClockPixel(int dx, int dy)
    {
        forms::Unit& panel = U(kClockPanel);
        return GetPixel(panel.PanelDC(), panel.Width() / 2 + dx, panel.Height() / 2 + dy);
    }
    // Ticks at the given seconds after the start; the seconds after which a new message box showed.
    std::vector<long long> TickAt(const std::vector<long long>& seconds)
    {
        std::vector<long long> shown;
        for (long long s : seconds) {
            const size_t before = Log().messages.size();
            ClockTick(PlusSeconds(start_, s));
            if (Log().messages.size() > before)
                shown.push_back(s);
        }
        return shown;
    }
    double start_ = 0;
};

TEST_F(ClockToolsTest, ClockHandsAtThreeOClock)
{
    U(kTabs).SetCurrentPage(kTimePage);
    ClockTick(start_);
    EXPECT_EQ(ClockPixel(15, 0), kHandBlack) << "hour hand right";
    EXPECT_EQ(ClockPixel(25, 0), kHandBlack);
    EXPECT_NE(ClockPixel(-15, 0), kHandBlack);
    // The second hand lies on the minute hand; the minute hand's second pixel column shows beside it.
    EXPECT_EQ(ClockPixel(0, -25), kSecondOrange) << "minute and second hand up";
    EXPECT_TRUE(ClockPixel(-1, -25) == kHandBlack || ClockPixel(1, -25) == kHandBlack);
    EXPECT_EQ(ClockPixel(0, -44), kSecondOrange) << "second hand beyond the minute hand";
    EXPECT_EQ(ClockPixel(0, 9), kSecondOrange) << "its tail down";
    EXPECT_NE(ClockPixel(0, 16), kSecondOrange) << "the tail is 13 pixels long";
    EXPECT_EQ(ClockPixel(0, 0), 0x606060u) << "hub";
    EXPECT_EQ(U(kSetHour).Text(), "15");
    EXPECT_EQ(U(kBeijing).Text(), "2012年12月4日15时0分0秒 星期二");
    EXPECT_EQ(U(kLondon).Text(), "2012年12月4日7时0分0秒 星期二");
    EXPECT_EQ(U(kSeattle).Text(), "2012年12月3日23时0分0秒 星期一");
    EXPECT_EQ(U(kNewYork).Text(), "2012年12月4日2时0分0秒 星期二");
    EXPECT_TRUE(forms_test::SaveScreenshot(form_->Window(), "calendar-clock.png"));
}

// The world clocks tell their cities' standard time whatever zone the computer is set to; the board's
// clock tells the computer's own time, and the analog clock and the time boxes the time of the zone
// the zone box names (北京, the computer's when the window opened).
TEST_F(ClockToolsTest, WorldClocksTellStandardTimeInEveryZone)
{
    U(kTabs).SetCurrentPage(kTimePage);
    const struct {
        int zoneHours;
        const char* beijing;
        const char* london;
        const char* seattle;
        const char* newYork;
        const char* beijingHour;
    } zones[] = {
        {8, "2012年12月4日15时0分0秒 星期二", "2012年12月4日7时0分0秒 星期二", "2012年12月3日23时0分0秒 星期一",
         "2012年12月4日2时0分0秒 星期二", "15"},
        {0, "2012年12月4日23时0分0秒 星期二", "2012年12月4日15时0分0秒 星期二", "2012年12月4日7时0分0秒 星期二",
         "2012年12月4日10时0分0秒 星期二", "23"},
        {-8, "2012年12月5日7时0分0秒 星期三", "2012年12月4日23时0分0秒 星期二", "2012年12月4日15时0分0秒 星期二",
         "2012年12月4日18时0分0秒 星期二", "7"},
        {-5, "2012年12月5日4时0分0秒 星期三", "2012年12月4日20时0分0秒 星期二", "2012年12月4日12时0分0秒 星期二",
         "2012年12月4日15时0分0秒 星期二", "4"},
    };
    for (const auto& zone : zones) {
        SCOPED_TRACE("UTC" + std::to_string(zone.zoneHours));
        g_testZoneHours = zone.zoneHours;
        ClockTick(start_);
        EXPECT_EQ(U(kBeijing).Text(), zone.beijing);
        EXPECT_EQ(U(kLondon).Text(), zone.london);
        EXPECT_EQ(U(kSeattle).Text(), zone.seattle);
        EXPECT_EQ(U(kNewYork).Text(), zone.newYork);
        EXPECT_EQ(U(kBoardTime).Text(), "15:00:00");
        EXPECT_EQ(U(kSetHour).Text(), zone.beijingHour);
    }
}

TEST_F(ClockToolsTest, TypedTimeMovesTheClockUntilCancelled)
{
    U(kTabs).SetCurrentPage(kTimePage);
    Click(kModifyButton);
    EXPECT_TRUE(U(kCancelChangeButton).Enabled());
    EXPECT_TRUE(U(kConfirmButton).Enabled());
    EXPECT_FALSE(U(kModifyButton).Enabled());
    EXPECT_TRUE(U(kSetDate).Enabled());
    EXPECT_FALSE(GetWindowLongPtrA(U(kSetHour).Window(), GWL_STYLE) & ES_READONLY);
    U(kSetHour).SetText("09");
    ClockTick(PlusSeconds(start_, 1));
    EXPECT_EQ(ClockPixel(-15, 0), kHandBlack) << "hour hand at nine";
    EXPECT_NE(ClockPixel(15, 0), kHandBlack);
    EXPECT_EQ(U(kSetHour).Text(), "09") << "the typed time stays while editing";
    EXPECT_EQ(U(kBoardTime).Text(), "15:00:01") << "the board's clock goes on";

    Click(kCancelChangeButton);
    ClockTick(PlusSeconds(start_, 2));
    EXPECT_EQ(ClockPixel(15, 0), kHandBlack);
    EXPECT_EQ(U(kSetHour).Text(), "15");
    EXPECT_TRUE(Log().clockSets.empty());
}

// The time goes to the system; when the system refuses it (an ordinary account), the window says so
// instead of passing the refusal off as done.
TEST_F(ClockToolsTest, SettingTheTimeGoesThroughThePlatformAndARefusalIsSaid)
{
    U(kTabs).SetCurrentPage(kTimePage);
    app_test::MessageBoxAnswerer boxes;
    for (const bool allows : {true, false}) {
        SCOPED_TRACE(allows ? "allowed" : "refused");
        Log().clockSets.clear();
        Log().systemAllows = allows;
        boxes.Clear();
        Click(kModifyButton);
        U(kSetDate).SetDate(TestDateTime(2013, 2, 10));
        U(kSetHour).SetText("8");
        U(kSetMinute).SetText("30");
        U(kSetSecond).SetText("5");
        Click(kConfirmButton);
        ASSERT_EQ(Log().clockSets.size(), 1u);
        EXPECT_EQ(Log().clockSets[0], TestDateTime(2013, 2, 10, 8, 30, 5));
        EXPECT_TRUE(U(kModifyButton).Enabled());
        EXPECT_FALSE(U(kConfirmButton).Enabled());
        if (allows) {
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, "电脑的时间没有改：系统不让本程序修改时间。\n（以管理员身份运行本程序才能改。）");
            EXPECT_TRUE(boxes.Boxes()[0].skinned);
            EXPECT_EQ(boxes.Boxes()[0].owner, form_->Window());
        }
    }
}

// A box that holds no time of day never reaches the system's clock (read as 0, "ab" would have set
// the clock to midnight): the window says what the box needs and stays in editing.
TEST_F(ClockToolsTest, ATimeThatIsNoTimeSetsNothingAndSaysWhy)
{
    U(kTabs).SetCurrentPage(kTimePage);
    app_test::MessageBoxAnswerer boxes;
    const struct {
        const char* hour;
        const char* minute;
        const char* second;
        const char* word;
    } cases[] = {
        {"ab", "30", "5", "时要填0到23的整数"},
        {"", "30", "5", "时要填0到23的整数"},
        {"25", "30", "5", "时要填0到23的整数"},
        {"8", "60", "5", "分要填0到59的整数"},
        {"8", "30", "", "秒要填0到59的整数"},
    };
    Click(kModifyButton);
    for (const auto& c : cases) {
        boxes.Clear();
        U(kSetHour).SetText(c.hour);
        U(kSetMinute).SetText(c.minute);
        U(kSetSecond).SetText(c.second);
        Click(kConfirmButton);
        EXPECT_TRUE(Log().clockSets.empty()) << c.hour << ":" << c.minute << ":" << c.second;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.word;
        EXPECT_EQ(boxes.Boxes()[0].text, c.word);
        EXPECT_TRUE(boxes.Boxes()[0].skinned);
        EXPECT_EQ(boxes.Boxes()[0].owner, form_->Window());
        EXPECT_TRUE(U(kConfirmButton).Enabled()) << "still editing";
        EXPECT_EQ(U(kSetHour).Text(), c.hour) << "the typed time stays to be mended";
    }
}

// Full-width digits are read as the minimum score box reads them, by the clock and by 确认时间修改.
TEST_F(ClockToolsTest, FullWidthDigitsSetTheTime)
{
    U(kTabs).SetCurrentPage(kTimePage);
    app_test::MessageBoxAnswerer boxes;
    Log().systemAllows = true;
    Click(kModifyButton);
    U(kSetDate).SetDate(TestDateTime(2013, 2, 10));
    U(kSetHour).SetText("２１");
    U(kSetMinute).SetText("００");
    U(kSetSecond).SetText("\xA1\xA1" "５");
    ClockTick(PlusSeconds(start_, 1));
    EXPECT_EQ(ClockPixel(-15, 0), kHandBlack) << "hour hand at nine";
    Click(kConfirmButton);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Log().clockSets, (std::vector<double>{TestDateTime(2013, 2, 10, 21, 0, 5)}));
}

// The zone box names the computer's zone when the window opens, a listed one or the computer's own
// offset; the page's clock, time boxes and date tell the time of the zone chosen, and a time set there
// is that zone's time. The board and the world clocks are not the box's.
TEST_F(ClockToolsTest, TheZoneBoxNamesTheTimeThePageShows)
{
    const auto choose = [this](int index) {
        HWND box = U(kZoneCombo).Window();
        SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box));
    };
    const auto shown = [this] {
        const DateTimeParts day = SplitDateTime(U(kSetDate).Date());
        return IntToText(day.month) + "-" + IntToText(day.day) + " " + U(kSetHour).Text() + ":" +
               U(kSetMinute).Text() + ":" + U(kSetSecond).Text();
    };
    // 2012-12-04 20:30:00 on the computer.
    const double now = TestDateTime(2012, 12, 4, 20, 30, 0);
    const struct {
        int zoneHours;  // the computer's
        const char* named;
        int items;
        const char* openingTime;
    } computers[] = {
        {8, "(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐", 4, "12-4 20:30:0"},
        {0, "(GMT)格林威治标准时间：伦敦，都柏林，里斯本", 4, "12-4 20:30:0"},
        {-5, "(GMT-05:00)东部时间(美国和加拿大)", 4, "12-4 20:30:0"},
        {9, "(GMT+09:00)本机时区", 5, "12-4 20:30:0"},
    };
    for (const auto& computer : computers) {
        SCOPED_TRACE("UTC" + std::to_string(computer.zoneHours));
        ASSERT_TRUE(form_->Close());
        forms::ProcessPendingMessages();
        g_testZoneHours = computer.zoneHours;
        g_testNow = now;
        Open();
        U(kTabs).SetCurrentPage(kTimePage);
        forms::Unit& zones = U(kZoneCombo);
        EXPECT_EQ(zones.ItemText(zones.CurrentIndex()), computer.named);
        EXPECT_EQ(zones.ItemCount(), computer.items);
        EXPECT_EQ(shown(), computer.openingTime);
        // Each listed zone's time, as its world clock tells it (from universal time).
        const struct {
            int item;
            int hoursFromUtc;
        } listed[] = {{0, 8}, {1, 0}, {2, -5}, {3, -8}};
        for (const auto& zone : listed) {
            choose(zone.item);
            const DateTimeParts there = SplitDateTime(TestUtcNow() + zone.hoursFromUtc / 24.0 + 1e-9);
            EXPECT_EQ(shown(), IntToText(there.month) + "-" + IntToText(there.day) + " " + IntToText(there.hour) +
                                   ":30:0")
                << zones.ItemText(zone.item);
            EXPECT_EQ(U(kBoardTime).Text(), "20:30:00") << "the board tells the computer's time";
        }
        choose(zones.CurrentIndex() == 0 ? 1 : 0);
        ClockTick(PlusSeconds(now, 1));
        EXPECT_EQ(U(kBeijing).Text(), DateTimeWithWeekday(PlusSeconds(TestUtcNow(), 8 * 3600)));
    }

    // On a computer on universal time, 北京's 8:30 of 10 February is the computer's 0:30 of that day, and
    // 3:00 its 19:00 of the day before; with the computer's own zone chosen again, the time goes as typed.
    ASSERT_TRUE(form_->Close());
    g_testZoneHours = 0;
    g_testNow = now;
    Open();
    U(kTabs).SetCurrentPage(kTimePage);
    Log().systemAllows = true;
    choose(0);
    EXPECT_EQ(shown(), "12-5 4:30:0");
    const struct {
        int item;
        int hour;
        double set;
    } sets[] = {{0, 8, TestDateTime(2013, 2, 10, 0, 30, 0)},
                {0, 3, TestDateTime(2013, 2, 9, 19, 30, 0)},
                {1, 8, TestDateTime(2013, 2, 10, 8, 30, 0)},
                {3, 20, TestDateTime(2013, 2, 11, 4, 30, 0)}};
    for (const auto& set : sets) {
        Log().clockSets.clear();
        choose(set.item);
        Click(kModifyButton);
        U(kSetDate).SetDate(TestDateTime(2013, 2, 10));
        U(kSetHour).SetText(IntToText(set.hour));
        U(kSetMinute).SetText("30");
        U(kSetSecond).SetText("0");
        Click(kConfirmButton);
        EXPECT_EQ(Log().clockSets, std::vector<double>{set.set}) << set.item << " " << set.hour;
    }
}

// Tab takes the units of the 事务 page as they are laid out, row by row and left to right in a row.
TEST_F(ClockToolsTest, TabGoesThroughTheTasksPageRowByRow)
{
    SetForegroundWindow(form_->Window());
    SetFocus(U(kRestCheck).Window());
    forms::ProcessPendingMessages();
    const forms::UnitName order[] = {kRestStart,     kRestInterval,  kMemoCheck,   kMemoTime,
                                     kMemoText,      kShutdownCheck, kShutdownTime, kFreezeCheck,
                                     kFreezeTime,    kStartTasksButton, kCancelTasksButton};
    RECT previous = {};
    GetWindowRect(U(kRestCheck).Window(), &previous);
    for (forms::UnitName next : order) {
        HWND focus = GetFocus();
        PostMessageA(focus, WM_KEYDOWN, VK_TAB, 1);
        PostMessageA(focus, WM_KEYUP, VK_TAB, 0xC0000001);
        forms::ProcessPendingMessages();
        ASSERT_EQ(GetFocus(), U(next).Window()) << "Tab goes to " << next.Text();
        RECT place = {};
        GetWindowRect(GetFocus(), &place);
        const bool sameRow = place.top < previous.bottom && previous.top < place.bottom;
        EXPECT_TRUE(sameRow ? place.left >= previous.right : place.top >= previous.bottom)
            << next.Text() << " lies before the unit Tab left";
        previous = place;
    }
}

TEST_F(ClockToolsTest, RestReminderEveryMinute)
{
    EXPECT_EQ(U(kRestStart).Text(), DateTimeToText(start_)) << "starts when the window opened";
    U(kRestInterval).SetText("1");
    U(kRestCheck).SetChecked(true);
    Click(kStartTasksButton);
    EXPECT_EQ(U(kRestProgress).Maximum(), 60);
    EXPECT_EQ(TickAt(SecondsFromTo(1, 30)), std::vector<long long>{});
    EXPECT_EQ(U(kRestProgress).Position(), 30);
    EXPECT_EQ(TickAt(SecondsFromTo(31, 130)), (std::vector<long long>{60, 120}));
    ASSERT_EQ(Log().messages.size(), 2u);
    EXPECT_EQ(Log().messages[0],
              "休息一会吧！|你已经在电脑前面连续工作1分钟了，为了保护眼睛\r\n和你的身体，请注意休息！");
    EXPECT_EQ(U(kRestProgress).Position(), 10);
    EXPECT_EQ(Tasks().restReminderCount, 2);
}

TEST_F(ClockToolsTest, MemoFiresOnceThoughItsSecondWasSkipped)
{
    U(kMemoTime).SetText(DateTimeToText(PlusSeconds(start_, 10)));
    U(kMemoCheck).SetChecked(true);
    Click(kStartTasksButton);
    EXPECT_EQ(U(kMemoProgress).Maximum(), 10);
    EXPECT_EQ(TickAt({1, 2, 9}), std::vector<long long>{});
    EXPECT_EQ(U(kMemoProgress).Position(), 9);
    EXPECT_EQ(TickAt({11, 12, 13, 20}), std::vector<long long>{11});
    ASSERT_EQ(Log().messages.size(), 1u);
    EXPECT_EQ(Log().messages[0], "别忘了！|现在有一件重要的事情要办!");
    EXPECT_FALSE(Tasks().memoReminderOn);
    EXPECT_EQ(U(kMemoProgress).Position(), 0);
}

TEST_F(ClockToolsTest, ShutdownComesAtItsMomentUnlessCancelled)
{
    Log().systemAllows = true;
    U(kShutdownTime).SetText(DateTimeToText(PlusSeconds(start_, 5)));
    U(kShutdownCheck).SetChecked(true);
    Click(kStartTasksButton);
    TickAt({1, 2});
    Click(kCancelTasksButton);
    EXPECT_FALSE(U(kShutdownCheck).Checked());
    EXPECT_FALSE(Tasks().timedShutdownOn);
    EXPECT_EQ(U(kShutdownProgress).Position(), 0);
    TickAt(SecondsFromTo(3, 10));
    EXPECT_EQ(Log().shutdowns, 0) << "a cancelled shutdown never happens";

    // Started again with the moment still ahead, it comes once, though its second gets no tick.
    U(kShutdownTime).SetText(DateTimeToText(PlusSeconds(start_, 15)));
    U(kShutdownCheck).SetChecked(true);
    Click(kStartTasksButton);
    TickAt({14, 16, 17});
    EXPECT_EQ(Log().shutdowns, 1);
}

// What the program holds and has not saved is asked about before the shutdown ends it: a form's close
// question (the main window's asks about the names collected and not exported) comes at the moment,
// before the system is asked; a question that keeps its window keeps the computer on, and the task ends
// with its box unticked, without a word more.
struct ShutdownQuestion {
    bool answer = true;
    int asked = 0;
    int shutdownsWhenAsked = -1;
};
ShutdownQuestion g_shutdownQuestion;

bool AnswerShutdownQuestion(HWND)
{
    ++g_shutdownQuestion.asked;
    g_shutdownQuestion.shutdownsWhenAsked = Log().shutdowns;
    return g_shutdownQuestion.answer;
}

TEST_F(ClockToolsTest, ShutdownAsksTheCloseQuestionFirst)
{
    Log().systemAllows = true;
    app_test::MessageBoxAnswerer boxes;
    ASSERT_TRUE(SetFormCloseQuestion(form_->Window(), AnswerShutdownQuestion));
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "the question agrees" : "the question keeps its window");
        g_shutdownQuestion = ShutdownQuestion();
        g_shutdownQuestion.answer = answer;
        Log().shutdowns = 0;
        U(kShutdownTime).SetText(DateTimeToText(PlusSeconds(start_, 5)));
        U(kShutdownCheck).SetChecked(true);
        Click(kStartTasksButton);
        TickAt({1, 4});
        EXPECT_EQ(0, g_shutdownQuestion.asked) << "nothing is asked before the moment";
        TickAt({5, 6, 7});
        EXPECT_EQ(1, g_shutdownQuestion.asked);
        EXPECT_EQ(0, g_shutdownQuestion.shutdownsWhenAsked) << "asked before the system";
        EXPECT_EQ(answer ? 1 : 0, Log().shutdowns);
        EXPECT_EQ(answer, U(kShutdownCheck).Checked());
        EXPECT_FALSE(Tasks().timedShutdownOn);
        EXPECT_TRUE(boxes.Boxes().empty());
        start_ = PlusSeconds(start_, 10);
    }
}

// A shutdown or a time freeze the system refuses ends with a word, once, its box unticked; nothing
// asks the system again.
TEST_F(ClockToolsTest, TasksTheSystemRefusesEndWithAWord)
{
    app_test::MessageBoxAnswerer boxes;
    U(kShutdownTime).SetText(DateTimeToText(PlusSeconds(start_, 2)));
    U(kFreezeTime).SetText(DateTimeToText(TestDateTime(2012, 1, 1, 8, 0, 0)));
    U(kShutdownCheck).SetChecked(true);
    U(kFreezeCheck).SetChecked(true);
    Click(kStartTasksButton);
    TickAt(SecondsFromTo(1, 6));
    EXPECT_EQ(Log().shutdowns, 1);
    EXPECT_EQ(Log().clockSets.size(), 1u) << "the refused freeze is not tried every second";
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "“时间定身法”停下了：系统不让本程序修改时间。\n（以管理员身份运行本程序才能改。）",
                                 "电脑没有关机：系统不让本程序关机。\n（以管理员身份运行本程序才能关机。）"}));
    EXPECT_FALSE(U(kShutdownCheck).Checked());
    EXPECT_FALSE(U(kFreezeCheck).Checked());
    EXPECT_FALSE(Tasks().timedShutdownOn);
    EXPECT_FALSE(Tasks().timeFreezeOn);
}

TEST_F(ClockToolsTest, TimeFreezeSetsTheClockEveryTick)
{
    Log().systemAllows = true;
    const double frozen = TestDateTime(2012, 1, 1, 8, 0, 0);
    U(kFreezeTime).SetText(DateTimeToText(frozen));
    U(kFreezeCheck).SetChecked(true);
    Click(kStartTasksButton);
    TickAt({1, 2, 3});
    EXPECT_EQ(Log().clockSets, (std::vector<double>{frozen, frozen, frozen}));
    U(kFreezeTime).SetText("不是时间");
    TickAt({4});
    EXPECT_EQ(Log().clockSets.size(), 3u) << "no date-time, no clock change";
}

TEST_F(ClockToolsTest, TaskBoxesLieAboveTheirSentences)
{
    // Each box sits in a gap of its sentence label: above it, and cut out of the label's painting.
    const struct {
        forms::UnitName sentence;
        forms::UnitName box;
    } rows[] = {{kRestSentence, kRestStart},
                {kRestSentence, kRestInterval},
                {kMemoSentence, kMemoTime},
                {kShutdownSentence, kShutdownTime},
                {kFreezeSentence, kFreezeTime}};
    for (const auto& row : rows) {
        HWND label = U(row.sentence).Window();
        EXPECT_TRUE(GetWindowLongPtrA(label, GWL_STYLE) & WS_CLIPSIBLINGS) << row.sentence.Text();
        bool boxFirst = false;
        for (HWND w = GetWindow(label, GW_HWNDFIRST); w && w != label; w = GetWindow(w, GW_HWNDNEXT))
            boxFirst = boxFirst || w == U(row.box).Window();
        EXPECT_TRUE(boxFirst) << row.box.Text() << " lies under " << row.sentence.Text();
    }
}

TEST_F(ClockToolsTest, TasksEndWithTheWindowThatStartedThem)
{
    Log().systemAllows = true;
    U(kShutdownTime).SetText(DateTimeToText(PlusSeconds(start_, 600)));
    U(kFreezeTime).SetText(DateTimeToText(start_));
    U(kShutdownCheck).SetChecked(true);
    U(kFreezeCheck).SetChecked(true);
    Click(kStartTasksButton);
    TickAt({1});
    ASSERT_EQ(Log().clockSets.size(), 1u);
    ASSERT_TRUE(form_->Close());
    forms::ProcessPendingMessages();

    // Reopened two hours later: every box unticked, and nothing acts past the new boxes' times.
    start_ = PlusSeconds(start_, 2 * 3600);
    g_testNow = start_;
    Open();
    U(kTabs).SetCurrentPage(kTasksPage);
    for (forms::UnitName box : {kRestCheck, kMemoCheck, kShutdownCheck, kFreezeCheck})
        EXPECT_FALSE(U(box).Checked()) << box.Text();
    TickAt({1, 2, 599, 600, 601, 700});
    EXPECT_EQ(Log().shutdowns, 0) << "a shutdown the page does not show";
    EXPECT_EQ(Log().clockSets.size(), 1u) << "a time freeze the page does not show";
    EXPECT_EQ(U(kShutdownProgress).Position(), 0);

    // Started in this window, they act again.
    U(kShutdownTime).SetText(DateTimeToText(PlusSeconds(start_, 1000)));
    U(kShutdownCheck).SetChecked(true);
    Click(kStartTasksButton);
    TickAt({1200});
    EXPECT_EQ(Log().shutdowns, 1);
}

// The window on the system's own clocks, with the C runtime's TZ set to a zone three hours behind universal
// time, as a Unix TZ reaches a program under Wine: the world clocks tell their zones' time from universal
// time and the board the system's local time, neither what the C runtime makes of TZ. The zone in force
// before comes back afterwards.
class ClockOnTheSystemTest : public CalendarWindowTest {
protected:
    void SetUp() override
    {
        CalendarWindowTest::SetUp();
        SetCalendarClock(nullptr);
        SetCalendarUtcClock(nullptr);
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? zone : "";
        _putenv("TZ=XXX3");
        _tzset();
    }
    void TearDown() override
    {
        _putenv(("TZ=" + savedZone_).c_str());
        _tzset();
        CalendarWindowTest::TearDown();
    }
    static double UtcNow()
    {
        SYSTEMTIME utc = {};
        GetSystemTime(&utc);
        return TestDateTime(utc.wYear, utc.wMonth, utc.wDay, utc.wHour, utc.wMinute, utc.wSecond);
    }
    static double SystemLocalNow()
    {
        SYSTEMTIME local = {};
        GetLocalTime(&local);
        return TestDateTime(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond);
    }
    std::string savedZone_;
};

TEST_F(ClockOnTheSystemTest, WorldClocksTellStandardTimeWhateverTheComputersZone)
{
    // The clock goes on while the window opens: the texts of any second in between are right.
    const double before = UtcNow();
    const double localBefore = SystemLocalNow();
    Open();
    U(kTabs).SetCurrentPage(kTimePage);
    const struct {
        forms::UnitName label;
        int hoursFromUtc;
    } clocks[] = {{kBeijing, 8}, {kLondon, 0}, {kSeattle, -8}, {kNewYork, -5}};
    std::vector<std::string> shown;
    for (const auto& clock : clocks)
        shown.push_back(U(clock.label).Text());
    const std::string board = U(kBoardTime).Text();
    const long long seconds = SecondsBetween(before, UtcNow());
    auto shownAtSomeSecond = [&](const std::string& text, auto textAt) {
        for (long long s = 0; s <= seconds; ++s)
            if (text == textAt(PlusSeconds(before, s)))
                return true;
        return false;
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        const long long shift = clocks[i].hoursFromUtc * 3600LL;
        EXPECT_TRUE(shownAtSomeSecond(shown[i], [&](double utc) { return DateTimeWithWeekday(PlusSeconds(utc, shift)); }))
            << clocks[i].label.Text() << " shows " << shown[i] << " at UTC " << DateTimeWithWeekday(before);
    }
    const long long localShift = SecondsBetween(before, localBefore);
    EXPECT_TRUE(shownAtSomeSecond(board, [&](double utc) {
        const DateTimeParts local = SplitDateTime(PlusSeconds(utc, localShift));
        return ClockText(local.hour, local.minute, local.second);
    })) << "the board tells the computer's own time: " << board << " at local " << DateTimeWithWeekday(localBefore);
}

}  // namespace
}  // namespace calendar_test
