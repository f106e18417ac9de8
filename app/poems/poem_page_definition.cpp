/*
 * Appends the poem page's unit definitions and their handler bindings, taking ids one after
 * another from `id` and leaving it past the last one used. Most units go on the given page of the
 * main tabs through `on`. The picker's own units go inside the hidden group box through `in`, so
 * their rectangles are relative to that group. Each binding stores the numeric id captured just
 * before its unit was defined. The hidden template check box carries the click and focus handlers.
 */
#include "app/poems/poem_page_definition.h"

#include <iterator>

#include "app/poems/poem_mode_page.h"
#include "app/poems/poem_page.h"
#include "app/poems/poem_page_units.h"
#include "app/poems/poem_queries.h"
#include "app/result_lists/result_list_menus.h"
#include "app/result_lists/scored_name_columns.h"

namespace {

using forms::Define;
using forms::EventKind;
using forms::UnitKind;

constexpr int kLabelTop = 30;
constexpr int kListTop = 50;
constexpr long kDynastyColour = 0x8B0000;  // dark blue
// The dynasty labels are one tab stop, the arrows moving among them; Enter or Space chooses one.
constexpr int kDynastyKeys = 1;
constexpr char kNoPoemsText[] = "诗词库里没有这个朝代的诗，请选别的朝代。";

}  // namespace

void AddPoemPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings, const PoemPagePlace& place,
                 int& id)
{
    const int W = place.tabWidth;
    const int H = place.tabHeight;
    auto on = [&](forms::UnitDef def) { units.push_back(def.In(place.mainTabs, place.page)); };
    auto bind = [&](int unit, EventKind event, forms::Handler handler) { bindings.push_back({unit, event, handler}); };

    // The loop indexes both tables by the same `d`, so a label added to one table and not the
    // other fails the build instead of reading past an array.
    static_assert(std::size(kDynastyLabelUnits) == std::size(kDynastyLabels));
    int left = 6;
    // The labels are 64 wide and placed 66 apart, leaving a 2-pixel gap; label 3, for example,
    // starts at 6 + 3·66 = 204.
    for (size_t d = 0; d < std::size(kDynastyLabels); ++d) {
        const int unit = id++;
        on(Define(UnitKind::TransparentLabel, unit, kDynastyLabelUnits[d], {left, kLabelTop, 64, 16},
                  kDynastyLabels[d].caption)
               .Colours(kDynastyColour)
               .Flags(forms::kTabStop)
               .KeyGroup(kDynastyKeys));
        bind(unit, EventKind::Click, OnDynastyLabelClick);
        left += 66;
    }

    const int poets = id++;
    // The height H - 78 makes the lists end at H - 28, just above the hidden no-poems word placed
    // at H - 24.
    on(Define(UnitKind::ListView, poets, kPoetList, {4, kListTop, 130, H - 78}).Columns({{"编号", 40}, {"诗人", 80}}));
    bind(poets, EventKind::ItemChanged, OnPoetSelected);
    bind(poets, EventKind::GotFocus, OnPoetListFocus);
    const int titles = id++;
    on(Define(UnitKind::ListView, titles, kPoemTitleList, {138, kListTop, kPoemTitleListWidth, H - 78})
           .Columns({{"编号", 40}, {"诗词标题", 130}}));
    // The word's width, 130 + 4 + 180 = 314, runs from under the poet list to the right edge of
    // the title list.
    on(Define(UnitKind::TransparentLabel, id++, kNoPoemsWord, {6, H - 24, 130 + 4 + kPoemTitleListWidth, 16},
              kNoPoemsText)
           .Colours(kDynastyColour)
           .Flags(forms::kHidden));
    bind(titles, EventKind::ItemChanged, OnPoemTitleChosen);
    bind(titles, EventKind::GotFocus, OnPoemTitleListFocus);
    bind(titles, EventKind::Click, OnPoemTitleClicked);
    bind(titles, EventKind::DoubleClick, OnPoemTitleDoubleClicked);

    // The picked characters, the names made of them and, over both when a poem is chosen, the picker.
    const int poemLeft = 138 + kPoemTitleListWidth + 4;
    // With the designed width of 180, the text column starts at 322 and is W - 360 wide.
    const int poemWidth = W - 2 * kPoemTitleListWidth;
    on(Define(UnitKind::Edit, id++, kPickedCharsBox, {poemLeft, kListTop, poemWidth, kPoemTextHeight})
           .Flags(forms::kMultiLine | forms::kVScroll));
    const int names = id++;
    // The names list starts 4 below the edit box, at 50 + 4 + 60 = 114, and is H - 140 high, so it
    // ends at H - 26.
    on(Define(UnitKind::ListView, names, kPoemNamesList, {poemLeft, kListTop + 4 + kPoemTextHeight, poemWidth,
                                                            H - kPoemTextHeight - 80})
           .Columns(NarrowScoredNameColumns()));
    bind(names, EventKind::RightPress, OnResultListRightPress);
    bind(names, EventKind::DoubleClick, OnPoemNamesDoubleClick);
    on(Define(UnitKind::Edit, id++, kPoemWorkBox, {poemLeft, kListTop, 20, 20}).Flags(forms::kHidden));

    const int picker = id++;
    // The group's rectangle starts where the edit box does and reaches 4 above the tab's bottom,
    // so when shown it covers both the edit box and the names list.
    on(Define(UnitKind::GroupBox, picker, kCharPickerGroup, {poemLeft, kListTop, poemWidth, H - kListTop - 4})
           .Flags(forms::kHidden));
    auto in = [&](forms::UnitDef def) { units.push_back(def.In(picker)); };
    in(Define(UnitKind::TransparentLabel, id++, "透明标签22", {12, 12, 240, 16}, "请选择下面诗词中的单字"));
    // The boxes are copies of the template, placed from it: 32 pixels apart in a line, 16 between lines.
    const int sample = id++;
    in(Define(UnitKind::CheckBox, sample, kCharCheckTemplate, {12, 30, 30, 16}).Flags(forms::kHidden));
    bind(sample, EventKind::Click, OnCharCheckBoxClicked);
    bind(sample, EventKind::GotFocus, OnCharCheckBoxFocused);
    const struct {
        forms::UnitName name;
        const char* caption;
        forms::Handler handler;
    } buttons[] = {{kCheckAllCharsButton, "全选", OnCheckAllCharsClicked},
                   {kClearCharsButton, "全不选", OnCharPickerClearClicked},
                   {kConfirmCharsButton, "确认选中", OnCharPickerOkClicked}};
    // The buttons sit at tops 40, 72 and 104, each 100 in from the group's right edge.
    int top = 40;
    for (const auto& button : buttons) {
        const int unit = id++;
        in(Define(UnitKind::Button, unit, button.name, {poemWidth - 100, top, 88, 26}, button.caption));
        bind(unit, EventKind::Click, button.handler);
        top += 32;
    }
    // Left of the buttons, from the first line of boxes to the group's lower edge.
    in(Define(UnitKind::DrawingPanel, id++, kCharPickerScrollBar,
              {poemWidth - 100 - 8 - kCharPickerScrollBarWidth, 34, kCharPickerScrollBarWidth, H - kListTop - 4 - 34 - 8})
           .Flags(forms::kHidden));
}
