// The definition of the perpetual calendar window: its units on the five pages of 万年历选择夹 and
// the bindings of their events. Each unit has an id (for the tree and the bindings) and the name
// calendar_units.h gives it; the two carry the same English name.
#include "app/calendar/calendar_handlers.h"
#include "app/calendar/calendar_units.h"
#include "app/calendar/calendar_window.h"

namespace {

using forms::Define;
using forms::EventKind;
using forms::UnitKind;
namespace unit = calendar_units;
using unit::kBoardPage;
using unit::kLunarPage;
using unit::kSolarPage;
using unit::kTasksPage;
using unit::kTimePage;

// Numeric id of the window's definition, stored in d.id. It is separate from the unit ids of Id
// below, which begin at 1.
constexpr int kCalendarWindowId = 2132;
// Flags shared by the two essay boxes: several lines, read-only, a vertical scroll bar, and hidden
// at start. Each essay box has the same rectangle as the calendar on its page ({8, 28, 364, 256}
// on 农历, {8, 28, 196, 180} on 公历), so while the box is hidden the calendar is what shows. The
// essay buttons are bound to ToggleLunarEssay and ToggleSolarEssay.
constexpr unsigned kEssayBox = forms::kMultiLine | forms::kReadOnly | forms::kVScroll | forms::kHidden;
// Text colour passed to Colours() for three board labels: the year and month, the time and the
// pillars. The other board labels set a colour of their own or none at all.
constexpr long kBoardText = 0x404040;

// Unit ids in one sequence: each enumerator is one more than the one before it, so a name's place
// in this list is its number. Inserting a name in the middle shifts every id after it. The
// bindings use 0 for the window's Created and MayClose events, and kTabs starts the sequence at 1,
// so no unit takes 0.
enum Id : int {
    // Parent of every unit placed with OnPage.
    kTabs = 1,
    // 农历
    kLunarCalendar, kLunarEssay, kLunarEssayButton, kSolarViewRadio, kLunarViewRadio, kLunarTodayButton,
    // 公历
    kSolarCalendar, kSolarEssay, kSolarEssayButton, kSolarTodayButton, kSolarEdit, kMonthCombo,
    // 日历牌
    kRefreshButton, kPillarsButton, kTermsButton, kBoard, kBoardYearMonth, kBoardDay, kBoardWeekday,
    // From kBoardYearMonth to kBoardTimer the ids are units inside kBoard. kCalculators holds the
    // two calculator panels, and each panel holds a date box, three edits for hour, minute and
    // second with their marks, and a read-only pillars box.
    kBoardTime, kBoardLunar, kBoardPillars, kBoardTimer, kCalculators, kSolarCalculator, kSolarDateCaption,
    // Both calculators place their hour, minute and second edits at x 4, 62 and 120, each 36 wide.
    // Each mark label sits two units to the right of its edit's end (42, 100, 158) and three lower
    // (53 against 50).
    kSolarDate, kSolarHour, kSolarHourMark, kSolarMinute, kSolarMinuteMark, kSolarSecond, kSolarSecondMark,
    // kLunarDate is a LunarDateBox where the solar panel has a DatePicker. The two panels share
    // widths and offsets, and the lunar one sits at y 106, just below the solar one, which is 104
    // high.
    kSolarPillars, kLunarCalculator, kLunarDateCaption, kLunarDate, kLunarHour, kLunarHourMark, kLunarMinute,
    // kTermList is the third unit in the board page's shared place: a check list box that starts
    // hidden, like kBoard and kCalculators.
    kLunarMinuteMark, kLunarSecond, kLunarSecondMark, kLunarPillars, kTermList,
    // 时间
    kClockPanel, kClockTimer, kWorldClocks, kBeijingCaption, kBeijing, kLondonCaption, kLondon, kSeattleCaption,
    // kSetDate, the three set-time edits and the three buttons make up the system-time setter. The
    // date box and the cancel and confirm buttons start disabled and the edits read-only, which
    // leaves 修改时间 as the setter's one enabled button.
    kSeattle, kNewYorkCaption, kNewYork, kSetDateCaption, kSetDate, kZoneCombo, kSetTimeCaption, kSetHour,
    // Only kConfirmButton is bound to OnSetSystemTimeClicked; kModifyButton and
    // kCancelChangeButton go to handlers of their own.
    kSetMinute, kSetSecond, kModifyButton, kCancelChangeButton, kConfirmButton, kSetTimeNotice,
    // 事务
    kRestCheck, kRestStart, kRestInterval, kRestSentence, kRestProgress, kMemoCheck, kMemoTime, kMemoText,
    // The edits sit over the runs of blanks in their sentence labels. Three time edits start at x
    // 24, after the one leading character. The freeze time edit starts at x 118, after the longer
    // lead-in 将时间一直固定在:.
    kMemoSentence, kMemoProgress, kShutdownCheck, kShutdownTime, kShutdownSentence, kShutdownProgress,
    kFreezeCheck, kFreezeTime, kFreezeSentence, kStartTasksButton, kCancelTasksButton,
};

// Units of a page of the tab control.
forms::UnitDef OnPage(forms::UnitDef def, int page)
{
    // Puts a unit on a page of kTabs, where page is one of the page constants from
    // calendar_units.h. Only units that sit straight on a page go through OnPage. Units inside a
    // panel, group box or picture box are placed with In(parent) alone.
    return def.In(kTabs, page);
}

// Builds the full definition by value. It runs once, from the static in
// PerpetualCalendarWindowDef.
forms::FormDef MakeDefinition()
{
    // Fields not set below keep whatever forms::FormDef gives them by default.
    forms::FormDef d;
    d.id = kCalendarWindowId;
    d.name = "PerpetualCalendarWindow";
    d.caption = "农历时钟工具";
    d.rect = {50, 50, 433, 393};
    d.flags = forms::kFormFrameless;
    // One small rectangle used for all six board labels. This definition gives them no layout of
    // their own inside kBoard, so their visible placement is not decided here.
    const forms::RectDef kOutOfSight = {1, 1, 1, 1};
    // Units in definition order: each parent comes before the units placed in it. kTabs is first,
    // kBoard comes before its labels and timer, kCalculators before its two panels, and each panel
    // before its fields. The board page's three overlapping units all start hidden. kBoardTimer,
    // inside kBoard, ticks every 60000 ms.
    d.units = {
        Define(UnitKind::TabControl, kTabs, unit::kTabs, {4, 20, 380, 326})
            .Items({"农历", "公历", "日历牌", "时间", "事务"}),

        // 农历
        OnPage(Define(UnitKind::LunarMonthCalendar, kLunarCalendar, unit::kLunarCalendar, {8, 28, 364, 256}),
               kLunarPage),
        OnPage(Define(UnitKind::Edit, kLunarEssay, unit::kLunarEssay, {8, 28, 364, 256}).Flags(kEssayBox), kLunarPage),
        OnPage(Define(UnitKind::Button, kLunarEssayButton, unit::kLunarEssayButton, {8, 292, 76, 26}, "农历说明"),
               kLunarPage),
        OnPage(Define(UnitKind::RadioBox, kSolarViewRadio, unit::kSolarViewRadio, {112, 295, 78, 20}, "公历视图")
                   .Flags(forms::kGroupStart), kLunarPage),
        OnPage(Define(UnitKind::RadioBox, kLunarViewRadio, unit::kLunarViewRadio, {196, 295, 78, 20}, "农历视图")
                   .Flags(forms::kChecked), kLunarPage),
        OnPage(Define(UnitKind::Button, kLunarTodayButton, unit::kLunarTodayButton, {296, 292, 76, 26}, "今天"),
               kLunarPage),

        // 公历
        OnPage(Define(UnitKind::MonthCalendar, kSolarCalendar, unit::kSolarCalendar, {8, 28, 196, 180}), kSolarPage),
        OnPage(Define(UnitKind::Edit, kSolarEssay, unit::kSolarEssay, {8, 28, 196, 180}).Flags(kEssayBox), kSolarPage),
        OnPage(Define(UnitKind::Button, kSolarEssayButton, unit::kSolarEssayButton, {212, 30, 66, 26}, "公历说明"),
               kSolarPage),
        OnPage(Define(UnitKind::Button, kSolarTodayButton, unit::kSolarTodayButton, {212, 62, 66, 26}, "今天"),
               kSolarPage),
        OnPage(Define(UnitKind::Edit, kSolarEdit, unit::kSolarEdit, {212, 100, 66, 22}), kSolarPage),
        OnPage(Define(UnitKind::ComboBox, kMonthCombo, unit::kMonthCombo, {212, 128, 66, 22}, "一月")
                   .Items({"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"})
                   .Flags(forms::kDropDownList), kSolarPage),

        // 日历牌: the board, the two calculators and the solar-term list share one place.
        OnPage(Define(UnitKind::Button, kRefreshButton, unit::kRefreshButton, {36, 24, 57, 22}, "刷新"), kBoardPage),
        OnPage(Define(UnitKind::Button, kPillarsButton, unit::kPillarsButton, {99, 24, 57, 22}, "四柱"), kBoardPage),
        OnPage(Define(UnitKind::Button, kTermsButton, unit::kTermsButton, {162, 24, 57, 22}, "节气"), kBoardPage),
        OnPage(Define(UnitKind::PictureBox, kBoard, unit::kBoard, {36, 49, 183, 213})
                   .Flags(forms::kBorder | forms::kHidden)
                   .Colours(forms::kDefaultColour, 0xF7FBFF), kBoardPage),
        Define(UnitKind::TransparentLabel, kBoardYearMonth, unit::kBoardYearMonth, kOutOfSight)
            .In(kBoard).Flags(forms::kCentred).Font("宋体", 14, true).Colours(kBoardText),
        Define(UnitKind::TransparentLabel, kBoardDay, unit::kBoardDay, kOutOfSight)
            .In(kBoard).Flags(forms::kCentred).Font("宋体", 40, true),
        Define(UnitKind::TransparentLabel, kBoardWeekday, unit::kBoardWeekday, kOutOfSight)
            .In(kBoard).Flags(forms::kCentred).Font("宋体", 18),
        Define(UnitKind::TransparentLabel, kBoardTime, unit::kBoardTime, kOutOfSight)
            .In(kBoard).Flags(forms::kCentred).Font("宋体", 14, true).Colours(kBoardText),
        Define(UnitKind::TransparentLabel, kBoardLunar, unit::kBoardLunar, kOutOfSight)
            .In(kBoard).Flags(forms::kCentred).Font("宋体", 11).Colours(0x0000A0),
        Define(UnitKind::TransparentLabel, kBoardPillars, unit::kBoardPillars, kOutOfSight)
            .In(kBoard).Flags(forms::kCentred).Colours(kBoardText),
        Define(UnitKind::Timer, kBoardTimer, unit::kBoardTimer).In(kBoard).Interval(60000),

        OnPage(Define(UnitKind::PictureBox, kCalculators, unit::kCalculators, {36, 49, 183, 218})
                   .Flags(forms::kBorder | forms::kHidden)
                   .Colours(forms::kDefaultColour, 0xF7FBFF), kBoardPage),
        Define(UnitKind::PictureBox, kSolarCalculator, unit::kSolarCalculator, {0, 0, 181, 104})
            .In(kCalculators).Colours(forms::kDefaultColour, 0xF7FBFF),
        Define(UnitKind::TransparentLabel, kSolarDateCaption, unit::kSolarDateCaption, {4, 4, 173, 16}, "公历日期:")
            .In(kSolarCalculator),
        Define(UnitKind::DatePicker, kSolarDate, unit::kSolarDate, {4, 22, 173, 22}).In(kSolarCalculator),
        Define(UnitKind::Edit, kSolarHour, unit::kSolarHour, {4, 50, 36, 20}).In(kSolarCalculator),
        Define(UnitKind::TransparentLabel, kSolarHourMark, unit::kSolarHourMark, {42, 53, 14, 16}, "时")
            .In(kSolarCalculator),
        Define(UnitKind::Edit, kSolarMinute, unit::kSolarMinute, {62, 50, 36, 20}).In(kSolarCalculator),
        Define(UnitKind::TransparentLabel, kSolarMinuteMark, unit::kSolarMinuteMark, {100, 53, 14, 16}, "分")
            .In(kSolarCalculator),
        Define(UnitKind::Edit, kSolarSecond, unit::kSolarSecond, {120, 50, 36, 20}).In(kSolarCalculator),
        Define(UnitKind::TransparentLabel, kSolarSecondMark, unit::kSolarSecondMark, {158, 53, 14, 16}, "秒")
            .In(kSolarCalculator),
        Define(UnitKind::Edit, kSolarPillars, unit::kSolarPillars, {4, 76, 173, 22})
            .In(kSolarCalculator).Flags(forms::kReadOnly),
        Define(UnitKind::PictureBox, kLunarCalculator, unit::kLunarCalculator, {0, 106, 181, 104})
            .In(kCalculators).Colours(forms::kDefaultColour, 0xF7FBFF),
        Define(UnitKind::TransparentLabel, kLunarDateCaption, unit::kLunarDateCaption, {4, 4, 173, 16}, "农历日期:")
            .In(kLunarCalculator),
        Define(UnitKind::LunarDateBox, kLunarDate, unit::kLunarDate, {4, 22, 173, 22}).In(kLunarCalculator),
        Define(UnitKind::Edit, kLunarHour, unit::kLunarHour, {4, 50, 36, 20}).In(kLunarCalculator),
        Define(UnitKind::TransparentLabel, kLunarHourMark, unit::kLunarHourMark, {42, 53, 14, 16}, "时")
            .In(kLunarCalculator),
        Define(UnitKind::Edit, kLunarMinute, unit::kLunarMinute, {62, 50, 36, 20}).In(kLunarCalculator),
        Define(UnitKind::TransparentLabel, kLunarMinuteMark, unit::kLunarMinuteMark, {100, 53, 14, 16}, "分")
            .In(kLunarCalculator),
        Define(UnitKind::Edit, kLunarSecond, unit::kLunarSecond, {120, 50, 36, 20}).In(kLunarCalculator),
        Define(UnitKind::TransparentLabel, kLunarSecondMark, unit::kLunarSecondMark, {158, 53, 14, 16}, "秒")
            .In(kLunarCalculator),
        Define(UnitKind::Edit, kLunarPillars, unit::kLunarPillars, {4, 76, 173, 22})
            .In(kLunarCalculator).Flags(forms::kReadOnly),
        OnPage(Define(UnitKind::CheckListBox, kTermList, unit::kTermList, {34, 48, 202, 217}).Flags(forms::kHidden),
               kBoardPage),

        // 时间
        OnPage(Define(UnitKind::DrawingPanel, kClockPanel, unit::kClockPanel, {20, 52, 160, 160}), kTimePage),
        Define(UnitKind::Timer, kClockTimer, unit::kClockTimer).In(kClockPanel).Interval(1000),
        OnPage(Define(UnitKind::GroupBox, kWorldClocks, unit::kWorldClocks, {190, 34, 370, 178}, "世界时间"), kTimePage),
        Define(UnitKind::Label, kBeijingCaption, unit::kBeijingCaption, {10, 18, 250, 16}, "中国北京标准时间:")
            .In(kWorldClocks),
        Define(UnitKind::Label, kBeijing, unit::kBeijing, {10, 36, 250, 16}).In(kWorldClocks).Colours(0x800000),
        Define(UnitKind::Label, kLondonCaption, unit::kLondonCaption, {10, 58, 250, 16}, "英国伦敦标准时间:")
            .In(kWorldClocks),
        Define(UnitKind::Label, kLondon, unit::kLondon, {10, 76, 250, 16}).In(kWorldClocks).Colours(0x800000),
        Define(UnitKind::Label, kSeattleCaption, unit::kSeattleCaption, {10, 98, 250, 16}, "西雅图标准时间:")
            .In(kWorldClocks),
        Define(UnitKind::Label, kSeattle, unit::kSeattle, {10, 116, 250, 16}).In(kWorldClocks).Colours(0x800000),
        Define(UnitKind::Label, kNewYorkCaption, unit::kNewYorkCaption, {10, 138, 250, 16}, "美国纽约标准时间:")
            .In(kWorldClocks),
        Define(UnitKind::Label, kNewYork, unit::kNewYork, {10, 156, 250, 16}).In(kWorldClocks).Colours(0x800000),
        OnPage(Define(UnitKind::Label, kSetDateCaption, unit::kSetDateCaption, {20, 223, 88, 16}, "修改公历日期:"),
               kTimePage),
        OnPage(Define(UnitKind::DatePicker, kSetDate, unit::kSetDate, {112, 220, 120, 22}).Flags(forms::kDisabled),
               kTimePage),
        OnPage(Define(UnitKind::ComboBox, kZoneCombo, unit::kZoneCombo, {240, 220, 320, 22},
                      "(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐")
                   .Items({"(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐", "(GMT)格林威治标准时间：伦敦，都柏林，里斯本",
                           "(GMT-05:00)东部时间(美国和加拿大)", "(GMT-08:00)太平洋时间(美国和加拿大)"})
                   .Flags(forms::kDropDownList), kTimePage),
        OnPage(Define(UnitKind::Label, kSetTimeCaption, unit::kSetTimeCaption, {20, 251, 88, 16}, "公历时间:"), kTimePage),
        OnPage(Define(UnitKind::Edit, kSetHour, unit::kSetHour, {112, 248, 34, 20}).Flags(forms::kReadOnly), kTimePage),
        OnPage(Define(UnitKind::Edit, kSetMinute, unit::kSetMinute, {150, 248, 34, 20}).Flags(forms::kReadOnly),
               kTimePage),
        OnPage(Define(UnitKind::Edit, kSetSecond, unit::kSetSecond, {188, 248, 34, 20}).Flags(forms::kReadOnly),
               kTimePage),
        OnPage(Define(UnitKind::Button, kModifyButton, unit::kModifyButton, {240, 246, 320, 24}, "修改时间"), kTimePage),
        OnPage(Define(UnitKind::Button, kCancelChangeButton, unit::kCancelChangeButton, {240, 276, 158, 24},
                      "取消时间修改")
                   .Flags(forms::kDisabled), kTimePage),
        OnPage(Define(UnitKind::Button, kConfirmButton, unit::kConfirmButton, {402, 276, 158, 24}, "确认时间修改")
                   .Flags(forms::kDisabled), kTimePage),
        OnPage(Define(UnitKind::Label, kSetTimeNotice, unit::kSetTimeNotice, {20, 274, 212, 36},
                      "注意:本项修改为立即修改系统日期和时间!")
                   .Colours(0x0000C0), kTimePage),

        // 事务: each sentence label has gaps of blanks where its boxes sit (placed when the window opens).
        OnPage(Define(UnitKind::CheckBox, kRestCheck, unit::kRestCheck, {10, 24, 200, 20}, "定时提醒保护视力"), kTasksPage),
        OnPage(Define(UnitKind::Edit, kRestStart, unit::kRestStart, {24, 44, 180, 20}), kTasksPage),
        OnPage(Define(UnitKind::Edit, kRestInterval, unit::kRestInterval, {240, 44, 30, 20}, "45"), kTasksPage),
        OnPage(Define(UnitKind::TransparentLabel, kRestSentence, unit::kRestSentence, {10, 47, 360, 16},
                      "自                            起，每隔     分钟提醒一次。"), kTasksPage),
        OnPage(Define(UnitKind::ProgressBar, kRestProgress, unit::kRestProgress, {10, 67, 360, 8}), kTasksPage),
        OnPage(Define(UnitKind::CheckBox, kMemoCheck, unit::kMemoCheck, {10, 80, 200, 20}, "定时提醒事务处理"), kTasksPage),
        OnPage(Define(UnitKind::Edit, kMemoTime, unit::kMemoTime, {24, 100, 180, 20}), kTasksPage),
        OnPage(Define(UnitKind::Edit, kMemoText, unit::kMemoText, {24, 122, 346, 20}, "现在有一件重要的事情要办!"), kTasksPage),
        OnPage(Define(UnitKind::TransparentLabel, kMemoSentence, unit::kMemoSentence, {10, 103, 360, 16},
                      "在                            时间到时，提醒内容为："), kTasksPage),
        OnPage(Define(UnitKind::ProgressBar, kMemoProgress, unit::kMemoProgress, {10, 145, 360, 8}), kTasksPage),
        OnPage(Define(UnitKind::CheckBox, kShutdownCheck, unit::kShutdownCheck, {10, 158, 200, 20}, "定时关机"),
               kTasksPage),
        OnPage(Define(UnitKind::Edit, kShutdownTime, unit::kShutdownTime, {24, 178, 180, 20}), kTasksPage),
        OnPage(Define(UnitKind::TransparentLabel, kShutdownSentence, unit::kShutdownSentence, {10, 181, 360, 16},
                      "至                            时，立即关闭计算机。"), kTasksPage),
        OnPage(Define(UnitKind::ProgressBar, kShutdownProgress, unit::kShutdownProgress, {10, 201, 360, 8}),
               kTasksPage),
        OnPage(Define(UnitKind::CheckBox, kFreezeCheck, unit::kFreezeCheck, {10, 214, 200, 20}, "时间定身法"), kTasksPage),
        OnPage(Define(UnitKind::Edit, kFreezeTime, unit::kFreezeTime, {118, 234, 180, 20}), kTasksPage),
        OnPage(Define(UnitKind::TransparentLabel, kFreezeSentence, unit::kFreezeSentence, {10, 237, 360, 16},
                      "将时间一直固定在:                            不变!"), kTasksPage),
        OnPage(Define(UnitKind::Button, kStartTasksButton, unit::kStartTasksButton, {60, 256, 124, 24},
                      "开始执行设定事务"), kTasksPage),
        OnPage(Define(UnitKind::Button, kCancelTasksButton, unit::kCancelTasksButton, {196, 256, 124, 24},
                      "取消所有执行事务"), kTasksPage),
    };
    // Each binding is a unit id, an event kind and the handler it calls, and id 0 carries the
    // window's own Created and MayClose events. One handler may serve several units. Any of the
    // four solar calculator inputs runs ShowSolarDateFourPillars and any of the four lunar ones
    // runs ShowLunarDateFourPillars, so a change to the date or to any time field recomputes that
    // panel's pillars. Both view radios run SetLunarCalendarView, and the three set-time edits run
    // TrackTypedClockTime. kSolarEdit, the task check boxes and the task edits have no binding
    // here.
    d.bindings = {
        {0, EventKind::Created, OnCalendarWindowCreated},
        {0, EventKind::MayClose, OnCalendarWindowQueryClose},
        {kTabs, EventKind::PageChanged, LayoutCalendarTabs},
        {kBoardTimer, EventKind::TimerTick, RefreshTodayPanel},
        {kLunarEssayButton, EventKind::Click, ToggleLunarEssay},
        {kSolarEssayButton, EventKind::Click, ToggleSolarEssay},
        {kLunarTodayButton, EventKind::Click, ShowTodayLunarMonth},
        {kSolarTodayButton, EventKind::Click, ShowTodaySolarMonth},
        {kSolarCalendar, EventKind::SelectionChanged, OnSolarCalendarChanged},
        {kMonthCombo, EventKind::SelectionChanged, OnMonthListChosen},
        {kSolarViewRadio, EventKind::Click, SetLunarCalendarView},
        {kLunarViewRadio, EventKind::Click, SetLunarCalendarView},
        {kRefreshButton, EventKind::Click, ShowCalendarPage},
        {kPillarsButton, EventKind::Click, ToggleFourPillarCalculators},
        {kTermsButton, EventKind::Click, OnListSolarTermsClicked},
        {kSolarDate, EventKind::Changed, ShowSolarDateFourPillars},
        {kSolarHour, EventKind::Changed, ShowSolarDateFourPillars},
        {kSolarMinute, EventKind::Changed, ShowSolarDateFourPillars},
        {kSolarSecond, EventKind::Changed, ShowSolarDateFourPillars},
        {kLunarDate, EventKind::Changed, ShowLunarDateFourPillars},
        {kLunarHour, EventKind::Changed, ShowLunarDateFourPillars},
        {kLunarMinute, EventKind::Changed, ShowLunarDateFourPillars},
        {kLunarSecond, EventKind::Changed, ShowLunarDateFourPillars},
        {kClockTimer, EventKind::TimerTick, OnCalendarClockTimer},
        {kModifyButton, EventKind::Click, OnModifyTimeClicked},
        {kCancelChangeButton, EventKind::Click, OnCancelTimeChangeClicked},
        {kConfirmButton, EventKind::Click, OnSetSystemTimeClicked},
        {kZoneCombo, EventKind::SelectionChanged, OnZoneChosen},
        {kSetHour, EventKind::Changed, TrackTypedClockTime},
        {kSetMinute, EventKind::Changed, TrackTypedClockTime},
        {kSetSecond, EventKind::Changed, TrackTypedClockTime},
        {kStartTasksButton, EventKind::Click, OnStartRemindersClicked},
        {kCancelTasksButton, EventKind::Click, OnCancelTasksClicked},
    };
    return d;
}

}  // namespace

// Returns the definition shared by every caller. It is built on first use and lives until the
// program ends, so the returned reference stays valid for as long as any window holds it.
const forms::FormDef& PerpetualCalendarWindowDef()
{
    // A function-local static is initialised exactly once. Under C++11, concurrent first calls
    // wait for that one initialisation, so MakeDefinition never runs twice.
    static const forms::FormDef def = MakeDefinition();
    return def;
}
