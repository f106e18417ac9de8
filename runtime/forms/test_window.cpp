/*
 * Defines a test form holding one unit of each kind and records the events bound to its units in a
 * process-wide list. EveryUnitWindow builds the definition once and hands out that same one. Each
 * binding sends its event to Record, which keeps the sender's name and text and the event's item,
 * position and button. The Created binding also keeps the form's unit count. Tests read the list
 * through Recorded and RecordedOf.
 */
#include "runtime/forms/test_window.h"

#include "runtime/forms/form.h"
#include "runtime/forms/test_window_units.h"

namespace forms_test {

using forms::Define;
using forms::EventKind;
using forms::UnitKind;

// Set by the form's Created event; it stays 0 until a form of this definition has been created,
// and nothing here resets it.
size_t g_unitsAtCreation = 0;

std::vector<RecordedEvent>& Recorded()
{
    // A function-local static, so the list exists on first use; nothing here clears it, so events
    // of earlier forms stay until a test empties it.
    static std::vector<RecordedEvent> events;
    return events;
}

std::vector<RecordedEvent> RecordedOf(EventKind kind)
{
    // A copy of the matching events, in the order they were recorded.
    std::vector<RecordedEvent> found;
    for (const RecordedEvent& event : Recorded())
        if (event.kind == kind)
            found.push_back(event);
    return found;
}

namespace {

void Record(forms::Event& e)
{
    RecordedEvent event;
    event.sender = e.sender.Name();
    event.kind = e.kind;
    // The sender's text is read as it stands when the handler runs.
    event.text = e.sender.Text();
    event.item = e.item;
    event.x = e.x;
    event.y = e.y;
    event.button = e.button;
    Recorded().push_back(event);
}

void OnCreated(forms::Event& e)
{
    g_unitsAtCreation = e.form.Units().size();
    Record(e);
}

forms::FormDef MakeEveryUnitWindow()
{
    forms::FormDef def;
    def.id = 100;
    def.name = "EveryUnitWindow";
    def.caption = "全部单元";
    def.rect = {40, 40, 760, 560};
    def.flags = forms::kFormResizable;
    // The second argument of each Define is the id that the bindings below name. In(n) places a
    // unit inside unit n. The second number of In(18, k) ranges over 0 to 2, as many values as the
    // three items of tab control 18.
    def.units = {
        Define(UnitKind::GroupBox, 1, kInfoGroup, {8, 8, 280, 120}, "请设置宝宝相关信息："),
        Define(UnitKind::Edit, 2, kSurnameBox, {10, 24, 120, 22}, "张").In(1),
        Define(UnitKind::RichEdit, 3, kRichBox, {8, 136, 280, 120}),
        Define(UnitKind::Label, 4, kNextPageLabel, {300, 8, 120, 20}, "下一页"),
        Define(UnitKind::TransparentLabel, 5, kLunarLabel, {4, 4, 100, 20}, "农历").In(6),
        Define(UnitKind::PictureBox, 6, kPictureBox, {300, 40, 160, 80}),
        Define(UnitKind::DrawingPanel, 7, kDrawingPanel, {470, 8, 100, 100}),
        Define(UnitKind::Button, 8, kGenerateButton, {580, 8, 80, 28}, "生成"),
        Define(UnitKind::PictureButton, 9, kPictureButton, {580, 44, 28, 28}),
        Define(UnitKind::CheckBox, 10, kSpringCheck, {8, 40, 40, 20}, "春").In(18, 1),
        Define(UnitKind::RadioBox, 11, kBoyRadio, {140, 24, 60, 20}, "男").In(1).Flags(forms::kGroupStart),
        Define(UnitKind::ComboBox, 12, kYearCombo, {10, 60, 100, 22}, "2012").In(1).Items({"2011", "2012", "2013"}),
        Define(UnitKind::ComboBox, 13, kNameLengthCombo, {140, 60, 100, 22}, "二字")
            .In(1)
            .Items({"二字", "三字"})
            .Flags(forms::kDropDownList),
        Define(UnitKind::ListBox, 14, kElementList, {8, 264, 120, 100}).Items({"--------", "【金】1"}),
        Define(UnitKind::CheckListBox, 15, kTermChecks, {136, 264, 150, 100}).Items({"立春", "雨水"}),
        Define(UnitKind::ProgressBar, 16, kProgressBar, {8, 372, 200, 16}).Range(0, 60),
        Define(UnitKind::Slider, 17, kSlider, {8, 396, 200, 30}).Range(0, 255, 10),
        Define(UnitKind::TabControl, 18, kPageTabs, {300, 130, 440, 380}).Items({"宝宝取名", "诗词模式", "万年历"}),
        Define(UnitKind::DatePicker, 19, kDatePicker, {8, 300, 140, 24}).In(18, 0),
        Define(UnitKind::MonthCalendar, 20, kMonthCalendar, {8, 40, 230, 170}).In(18, 2),
        Define(UnitKind::ColourPicker, 21, kColourPicker, {620, 44, 40, 24}).Colours(forms::kDefaultColour, 0x0000FF),
        Define(UnitKind::HyperlinkLabel, 22, kHomeLink, {8, 432, 200, 20}, "官方主页").Link("http://example.invalid/"),
        Define(UnitKind::HtmlViewer, 23, kHtmlViewer, {8, 456, 280, 20}, "http://example.invalid/page"),
        Define(UnitKind::ListView, 24, kNamesList, {8, 40, 420, 250})
            .In(18, 0)
            .Columns({{"序号", 50}, {"名字", 120}, {"评分", 60}}),
        Define(UnitKind::Timer, 25, kClock).Interval(0),
        Define(UnitKind::SaveDialog, 26, kSaveDialog, {}, "保存").Filter("*.txt", "txt"),
        Define(UnitKind::Menu, 27, kRowMenu),
        Define(UnitKind::MenuItem, 28, kScoreItem, {}, "名字评分").In(27),
        Define(UnitKind::MenuItem, 29, kCopyItem, {}, "复制此名").In(27),
        Define(UnitKind::DbConnection, 30, kConnection),
        Define(UnitKind::RecordSet, 31, kRecords),
    };
    // Id 0 belongs to no unit, since unit ids run from 1 to 31; it carries the form-level Created
    // and Resized events. Units with no binding here record nothing.
    def.bindings = {
        {0, EventKind::Created, OnCreated},
        {0, EventKind::Resized, Record},
        {2, EventKind::Changed, Record},
        {4, EventKind::Click, Record},
        {4, EventKind::MouseDown, Record},
        {5, EventKind::MouseDown, Record},
        {7, EventKind::Click, Record},
        {8, EventKind::Click, Record},
        {10, EventKind::Click, Record},
        {11, EventKind::Click, Record},
        {12, EventKind::SelectionChanged, Record},
        {12, EventKind::Changed, Record},
        {13, EventKind::SelectionChanged, Record},
        {14, EventKind::SelectionChanged, Record},
        {15, EventKind::ItemChanged, Record},
        {17, EventKind::Changed, Record},
        {18, EventKind::PageChanged, Record},
        {19, EventKind::Changed, Record},
        {22, EventKind::Click, Record},
        {24, EventKind::DoubleClick, Record},
        {24, EventKind::RightPress, Record},
        {24, EventKind::ItemChanged, Record},
        {25, EventKind::TimerTick, Record},
        {28, EventKind::Click, Record},
    };
    return def;
}

}  // namespace

const forms::FormDef& EveryUnitWindow()
{
    // Built on the first call and kept for the life of the process, so every caller gets a
    // reference to the same definition.
    static const forms::FormDef def = MakeEveryUnitWindow();
    return def;
}

}  // namespace forms_test
