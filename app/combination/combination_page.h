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

// What a row of 组合模式_超级列表框 does: the menu's 名字评分 (the name with the tag of its score column),
// 复制此名 and 加入列表 (into the favourites), and the double-click (the report of the name scored afresh
// with the row's surname).
void OpenCombinationNameReport(forms::Form& window);
void CopyCombinationName(forms::Form& window);
void AddCombinationNameToFavourites(forms::Form& window);
void OpenComboModeRowReport(forms::Form& window);
void OnCombinationListDoubleClick(forms::Event& event);
