#include "app/poems/poem_page.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/main_window_kit/start_database.h"
#include "app/poems/poem_page_units.h"
#include "app/poems/poem_picker_layout.h"
#include "app/poems/poem_queries.h"
#include "runtime/db/database.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/forms/platform_actions.h"
#include "runtime/text.h"
#include "skin/custom/scroll_bar.h"

namespace {

const long kChosenColour = 0xFF;  // red
const long kPlainColour = 0;

// The picker's record, kept on the main window (PageRecordOf).
struct PoemPickerRecord {
    // The picker's check boxes made at run time, in poem order (their units' ids); they live until the
    // next title is chosen or the window is destroyed.
    std::vector<int> boxes;
    // Where each box stands when the picker shows the poem from its first line, in the same order; the
    // first line in view and how many lines show.
    std::vector<PickerBox> places;
    int firstLine = 1;
    int linesInView = 1;
    // The picker's scroll bar on 画板诗词滚动条, made with the first poem that needs it.
    SkinScrollBar scrollBar;
    // A click on a title changes the list's item before the list takes the focus: the poem that change
    // showed stays when the focus then arrives.
    bool shownBeforeFocus = false;
    // The second connection (外部数据库1) opened on its file: a later double-click on the titles leaves it.
    bool secondConnectionOpen = false;
};

// Null on a window that is no main window, which has no picker.
PoemPickerRecord* PickerOf(forms::Form& window)
{
    return PageRecordOf<PoemPickerRecord>(window);
}

// 记录集_诗词 attached to the window's connection (opened again when it could not be at the start);
// null when the window has no such record set.
DbRecordSet* PoemRecords(forms::Form& window)
{
    EnsureMainDatabase(window);
    forms::Unit& records = window.Get(kPoemRecords);
    records.AttachTo(window.Get(kDatabaseConnection));
    return records.RecordSet();
}

// The query of the poem page; with nothing given it says so and opens nothing.
bool QueryPoems(forms::Form& window, const std::string& dynasty, const std::string& poet, const std::string& title)
{
    if (dynasty.empty() && poet.empty() && title.empty()) {
        forms::ShowPlainMessageBox(window.Window(), "你没提供子程序的参数", "提示", 0);
        return false;
    }
    DbRecordSet* records = PoemRecords(window);
    return records && QueryPoetryDatabase(*records, dynasty, poet, title);
}

// Appends one row (number from 1, value) per value of the column of the open result.
void ListColumn(forms::Form& window, forms::UnitName list, const char* column)
{
    DbRecordSet* records = window.Get(kPoemRecords).RecordSet();
    if (!records)
        return;
    forms::Unit& rows = window.Get(list);
    int number = 0;
    for (const std::string& value : ColumnValues(*records, column))
        rows.AppendRow({IntToText(++number), value});
}

// The dynasty's poets in place of what both lists held; the poet list keeps the dynasty in its tag. A
// dynasty without poems says so where its poets would stand.
void ListPoetsOf(forms::Form& window, const std::string& dynasty)
{
    forms::Unit& poets = window.Get(kPoetList);
    poets.DeleteAllRows();
    window.Get(kPoemTitleList).DeleteAllRows();
    poets.SetTag(dynasty);
    if (QueryPoems(window, dynasty, "", ""))
        ListColumn(window, kPoetList, "诗人");
    window.Get(kNoPoemsWord).SetVisible(poets.RowCount() == 0);
}

void SetBoxState(forms::Unit& box, bool checked)
{
    box.SetChecked(checked);
    box.SetTextColour(checked ? kChosenColour : kPlainColour);
}

// The units the picker lies over.
const forms::UnitName kUnderPicker[] = {kPickedCharsBox, kPoemNamesList};

// The picker lies over the poem box and the names list: while it shows they are hidden, so neither
// they nor their scroll bars show through it; they come back with their contents when it goes.
void ShowPicker(forms::Form& window)
{
    for (forms::UnitName covered : kUnderPicker)
        window.Get(covered).SetVisible(false);
    forms::Unit& picker = window.Get(kCharPickerGroup);
    picker.SetVisible(true);
    if (HWND group = picker.Window())
        SetWindowPos(group, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void HidePicker(forms::Form& window)
{
    window.Get(kCharPickerGroup).SetVisible(false);
    for (forms::UnitName covered : kUnderPicker)
        window.Get(covered).SetVisible(true);
}

// The boxes of the lines in view in their places, moved up by the lines above the view. A box out of
// view keeps no room (zero in size): it stays in the Tab order, and its focus brings its line into view.
void ShowPickerLines(forms::Form& window)
{
    PoemPickerRecord* kept = PickerOf(window);
    if (!kept)
        return;
    PoemPickerRecord& picker = *kept;
    forms::Unit& sample = window.Get(kCharCheckTemplate);
    for (size_t i = 0; i < picker.boxes.size() && i < picker.places.size(); ++i) {
        forms::Unit* box = window.Find(picker.boxes[i]);
        if (!box)
            continue;
        const PickerBox& place = picker.places[i];
        int top = place.top;
        if (PlaceInView(place, picker.firstLine, picker.linesInView, top))
            box->Move(place.left, top, sample.Width(), sample.Height());
        else
            box->Move(place.left, sample.Top(), 0, 0);
    }
}

// The bar calls back with its window and position: the form is the one the bar lies on.
int OnPickerScrolled(const int* arguments, int count)
{
    if (count < 2)
        return 0;
    HWND bar = reinterpret_cast<HWND>(static_cast<LONG_PTR>(arguments[0]));
    HWND top = bar ? GetAncestor(bar, GA_ROOT) : nullptr;
    forms::Form* window = nullptr;
    for (forms::Form* open : forms::OpenForms())
        if (top && open->Window() == top)
            window = open;
    PoemPickerRecord* picker = window ? PickerOf(*window) : nullptr;
    if (!picker)
        return 0;
    picker->firstLine = std::max(arguments[1], 1);
    ShowPickerLines(*window);
    return 0;
}

// The scroll bar shows while the poem has more lines than the picker shows, its range the first lines
// the view can start at.
void SetUpPickerScrollBar(forms::Form& window, int lines)
{
    PoemPickerRecord* kept = PickerOf(window);
    forms::Unit& panel = window.Get(kCharPickerScrollBar);
    if (!kept) {
        panel.SetVisible(false);
        return;
    }
    PoemPickerRecord& picker = *kept;
    const int lastFirstLine = lines - picker.linesInView + 1;
    if (lastFirstLine <= 1 || !panel.Window()) {
        panel.SetVisible(false);
        return;
    }
    if (picker.scrollBar.window != panel.Window() || !picker.scrollBar.Refresh()) {
        ScrollBarOptions options;
        options.backColour = 0;  // the picker's ground shows around the bar's parts
        if (picker.scrollBar.Create(panel.Window(), true, options) <= 0) {
            panel.SetVisible(false);
            return;
        }
        picker.scrollBar.SetScrollCallback(OnPickerScrolled);
    }
    picker.scrollBar.SetRange(1, lastFirstLine, 1, picker.linesInView, 1);
    picker.scrollBar.Position(1);
    panel.SetVisible(true);
}

void LayOutPoem(forms::Form& window, const std::string& poemText)
{
    forms::Unit& sample = window.Get(kCharCheckTemplate);
    const forms::Unit& bar = window.Get(kCharPickerScrollBar);
    const std::vector<std::string> lines = SplitPoemIntoLines(poemText);
    PoemPickerRecord* kept = PickerOf(window);
    if (!kept)
        return;
    PoemPickerRecord& picker = *kept;
    picker.places = LayoutPickerBoxes(lines, sample.Left(), sample.Top());
    picker.firstLine = 1;
    picker.linesInView = PickerLinesInView(sample.Top(), sample.Height(), bar.Top() + bar.Height());
    for (const PickerBox& place : picker.places) {
        forms::Unit* box = window.CloneUnit(sample);
        if (!box)
            continue;
        picker.boxes.push_back(box->Id());
        box->SetTag("假");
        box->SetText(place.character);
        box->Move(place.left, place.top, sample.Width(), sample.Height());
        box->SetVisible(true);
    }
    // A box that could not be made leaves the places out of step with the boxes: all of them show then.
    if (picker.boxes.size() != picker.places.size()) {
        picker.linesInView = static_cast<int>(lines.size());
        SetUpPickerScrollBar(window, 0);
        return;
    }
    ShowPickerLines(window);
    SetUpPickerScrollBar(window, static_cast<int>(lines.size()));
}

}  // namespace

std::vector<forms::Unit*> PickerBoxes(forms::Form& window)
{
    std::vector<forms::Unit*> boxes;
    const PoemPickerRecord* picker = PickerOf(window);
    if (!picker)
        return boxes;
    for (int id : picker->boxes)
        if (forms::Unit* box = window.Find(id))
            boxes.push_back(box);
    return boxes;
}

void DestroyPickerCheckBoxes(forms::Form& window)
{
    for (forms::Unit* box : PickerBoxes(window))
        window.DestroyUnit(*box);
    if (PoemPickerRecord* picker = PickerOf(window)) {
        picker->boxes.clear();
        picker->places.clear();
    }
    if (forms::Unit* bar = window.Find(kCharPickerScrollBar))
        bar->SetVisible(false);
}

void OnDynastyLabelClick(forms::Event& event)
{
    forms::Form& window = event.form;
    static_assert(std::size(kDynastyLabelUnits) == std::size(kDynastyLabels));
    for (size_t d = 0; d < std::size(kDynastyLabels); ++d) {
        if (event.sender.Name() != kDynastyLabelUnits[d].Text())
            continue;
        ListPoetsOf(window, kDynastyLabels[d].dynasty);
        return;
    }
}

void OnPoemPageShown(forms::Form& window)
{
    if (window.Get(kPoetList).Tag().empty())
        ListPoetsOf(window, "唐");
}

void OnPoetSelected(forms::Event& event)
{
    forms::Form& window = event.form;
    window.Get(kPoemTitleList).DeleteAllRows();
    const std::string poet = window.Get(kPoetList).SelectedCell(1);
    if (QueryPoems(window, "", poet, ""))
        ListColumn(window, kPoemTitleList, "诗名");
    if (DbRecordSet* records = window.Get(kPoemRecords).RecordSet())
        records->Close();
}

void OnPoemTitleChosen(forms::Event& event)
{
    forms::Form& window = event.form;
    DestroyPickerCheckBoxes(window);
    const std::string poet = window.Get(kPoetList).SelectedCell(1);
    const std::string title = window.Get(kPoemTitleList).SelectedCell(1);
    const bool found = QueryPoems(window, "", poet, title);
    ShowPicker(window);
    HWND titles = window.Get(kPoemTitleList).Window();
    if (PoemPickerRecord* picker = PickerOf(event.form))
        picker->shownBeforeFocus = titles && GetFocus() != titles;
    DbRecordSet* records = window.Get(kPoemRecords).RecordSet();
    if (found && records && records->MoveFirst())
        LayOutPoem(window, records->Field("诗句"));
}

void OnPoemTitleClicked(forms::Event& event)
{
    forms::Form& window = event.form;
    const int chosen = window.Get(kPoemTitleList).SelectedRow();
    if (window.Get(kCharPickerGroup).Visible() || chosen < 0 || event.item != chosen)
        return;
    // The boxes of the chosen title stay until another is chosen: they show again with their ticks.
    if (!PickerBoxes(window).empty())
        ShowPicker(window);
    else
        OnPoemTitleChosen(event);
}

void OnPoemTitleDoubleClicked(forms::Event& event)
{
    OnPoemTitleClicked(event);
    PoemPickerRecord* picker = PickerOf(event.form);
    if (!picker || picker->secondConnectionOpen)
        return;
    DbConnection* connection = event.form.Get(kPoemSecondConnection).Connection();
    picker->secondConnectionOpen = connection && connection->Open("\\redadi\\data\\data.dll");
}

void OnCharCheckBoxClicked(forms::Event& event)
{
    forms::Unit& box = event.sender;
    if (box.Kind() != forms::UnitKind::CheckBox)
        return;
    const bool choose = box.Tag() != "真";
    SetBoxState(box, choose);
    box.SetTag(choose ? "真" : "假");
}

void OnCharCheckBoxFocused(forms::Event& event)
{
    PoemPickerRecord* kept = PickerOf(event.form);
    if (!kept)
        return;
    PoemPickerRecord& picker = *kept;
    for (size_t i = 0; i < picker.boxes.size() && i < picker.places.size(); ++i) {
        if (picker.boxes[i] != event.sender.Id())
            continue;
        const int first = FirstLineShowing(picker.places[i].line, picker.firstLine, picker.linesInView);
        if (first != picker.firstLine) {
            picker.firstLine = first;
            picker.scrollBar.Position(first);
            ShowPickerLines(event.form);
        }
        return;
    }
}

void OnCheckAllCharsClicked(forms::Event& event)
{
    for (forms::Unit* box : PickerBoxes(event.form))
        SetBoxState(*box, true);
}

void OnCharPickerClearClicked(forms::Event& event)
{
    OnCharPickerClear(event.form);
}

void OnCharPickerClear(forms::Form& window)
{
    for (forms::Unit* box : PickerBoxes(window))
        SetBoxState(*box, false);
}

void OnCharPickerOkClicked(forms::Event& event)
{
    OnCharPickerOk(event.form);
}

void OnCharPickerOk(forms::Form& window)
{
    std::string picked;
    for (forms::Unit* box : PickerBoxes(window))
        if (box->Checked())
            picked += box->Text();
    if (!picked.empty())
        window.Get(kPickedCharsBox).AppendText(picked);
    HidePicker(window);
    // The boxes are as a title lays them out, for the poem to show again.
    for (forms::Unit* box : PickerBoxes(window)) {
        SetBoxState(*box, false);
        box->SetTag("假");
    }
}

bool AnyPickerCharChecked(forms::Form& window)
{
    for (forms::Unit* box : PickerBoxes(window))
        if (box->Checked())
            return true;
    return false;
}

void OnPoetListFocus(forms::Event& event)
{
    if (PoemPickerRecord* picker = PickerOf(event.form))
        picker->shownBeforeFocus = false;
    HidePicker(event.form);
}

void OnPoemTitleListFocus(forms::Event& event)
{
    PoemPickerRecord* picker = PickerOf(event.form);
    if (picker && picker->shownBeforeFocus) {
        picker->shownBeforeFocus = false;
        return;
    }
    HidePicker(event.form);
}

bool PoemSecondConnectionOpen(forms::Form& window)
{
    const PoemPickerRecord* picker = PickerOf(window);
    return picker && picker->secondConnectionOpen;
}
