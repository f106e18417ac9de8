#pragma once
// What a row of 宝宝取名's random names 超级列表框1 does (its text is the name followed by its score tag; it
// keeps the name as it was scored, scored_rows.h): the menu's 名字评分, 复制此名 and 加入列表, and the
// double-click.
namespace forms {
class Form;
struct Event;
}  // namespace forms

// The report of the name the selected row keeps, split where its surname ends.
void OpenRandomNameReport(forms::Form& window);
// The selected row's name (without its tag) onto the clipboard, with "复制成功" under the caption "复制".
void CopyRandomName(forms::Form& window);
// The selected row's text into the collected names 超级编辑框1, one line, once for the run (through
// g_seenTexts): a row collected before says so.
void CollectRandomName(forms::Form& window);
void OnRandomNamesDoubleClick(forms::Event& event);
