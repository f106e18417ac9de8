#pragma once
// The 诗词模式 page of MainWindow: the dynasty labels, the poet list 超级列表框诗人, the title list
// 超级列表框诗词标题 and the character picker 分组框1. Choosing a title lays the poem out as check boxes,
// copies of the hidden template 选择框X, one per character with a reading; a poem of more lines than
// the picker shows scrolls by whole lines with the picker's scroll bar. The checked characters go
// to 编辑框诗内容, from which poem-mode naming makes names. Every query runs on 记录集_诗词, attached to
// 数据库连接1 first.
#include <vector>

namespace forms {
class Form;
class Unit;
struct Event;
}  // namespace forms

// The picker's check boxes the window made at run time that still exist, in poem order. They live
// until the next title is chosen or the window is destroyed; the window's record keeps which they are.
std::vector<forms::Unit*> PickerBoxes(forms::Form& window);
// Destroys them.
void DestroyPickerCheckBoxes(forms::Form& window);

// A dynasty label (透明标签_先秦 ... 透明标签_不详), by a click or by Enter or Space: both lists emptied
// and that dynasty's poets listed; a dynasty the table holds no poem of says so in the poet list's place.
void OnDynastyLabelClick(forms::Event& event);
// The page showing, however it came (its navigation item, its header, the page keys): the first time
// the poets of 唐; later what the parent chose last stays.
void OnPoemPageShown(forms::Form& window);
// A poet chosen: the list of that poet's titles.
void OnPoetSelected(forms::Event& event);
// A title chosen: the picker shows that poem's characters as unchecked boxes tagged "假".
void OnPoemTitleChosen(forms::Event& event);
// A click, double-click or Enter on the chosen title while the picker is hidden (生成, 确认选中 or the
// focus on a list hid it): the picker shows its poem again, as those left its boxes.
void OnPoemTitleClicked(forms::Event& event);
void OnPoemTitleDoubleClicked(forms::Event& event);
// The click of a picker box: tag "真" unchecks it (black, tag "假"); any other tag checks it (red,
// tag "真"), whatever the click itself did.
void OnCharCheckBoxClicked(forms::Event& event);
// A picker box taking the focus (Tab) brings its line into view.
void OnCharCheckBoxFocused(forms::Event& event);
// 全选 and 全不选: every box checked and red, or unchecked and black; tags stay as they are.
void OnCheckAllCharsClicked(forms::Event& event);
void OnCharPickerClearClicked(forms::Event& event);
void OnCharPickerClear(forms::Form& window);
// 确认选中 (also the generate button on 诗词模式): the checked boxes' characters, in poem order, appended
// to 编辑框诗内容; the picker hides and every box is unchecked and tagged "假", as the title laid it out.
void OnCharPickerOkClicked(forms::Event& event);
void OnCharPickerOk(forms::Form& window);
// Whether a box of the picker is checked: characters 确认选中 would take.
bool AnyPickerCharChecked(forms::Form& window);
// Either list taking the focus hides the picker.
void OnPoetListFocus(forms::Event& event);
void OnPoemTitleListFocus(forms::Event& event);

// A double-click (or Enter) on the title list also opens the second connection 外部数据库1 on
// "\redadi\data\data.dll" (below the root of the current drive) unless it opened before; nothing reads
// from it.
bool PoemSecondConnectionOpen(forms::Form& window);
