#pragma once
// 组合模式: every name of the surname and two of the user's own characters, made and listed with its
// score by a worker thread (app/generators/generator_workers.h).
namespace forms {
class Form;
struct Event;
}  // namespace forms

// 生成 on the page: a pool holding what is neither a name character nor a separator starts nothing and
// says so.
void StartCombinationNaming(forms::Form& form);

// The double-click on a row of 组合模式_超级列表框: the report of the name scored afresh with the row's
// surname (its menu is the result lists', result_list_menus.h).
void OpenComboModeRowReport(forms::Form& window);
void OnCombinationListDoubleClick(forms::Event& event);
