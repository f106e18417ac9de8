#pragma once
// 生成 on the 诗词模式 page: names made of the characters picked from poems, listed on the user-interface
// thread with pending messages handled after every row, so 停止 and the other handlers run meanwhile.
namespace forms {
class Form;
struct Event;
}  // namespace forms

// The characters ticked in the poem join 编辑框诗内容 (as 确认选中 does), and the names of the picked
// characters follow (below); with nothing ticked or picked it says what to do, and so it does when the
// box holds what is neither a name character nor a separator (name_chars.h).
void StartPoemModeNaming(forms::Form& form);
// The name characters of 编辑框诗内容 not used before in the run, the first 256 of them (a word says when
// more were left for a later run), sorted by element into the element boxes, and every ordered pair
// of them after the surname (as the box held it at the start) as a scored row of 超级列表框诗词模式, from
// serial 1, each keeping its name as scored (scored_rows.h). Meanwhile 生成 reads
// "暂停" and pauses the run ("继续" goes on). No new character keeps the list as it is and says why.
// 停止 ends the run, keeping the rows, the poet and title lists and the poem with its ticks, and
// emptying 编辑框诗内容, whose characters the run has used; closing the window ends it too.
void GeneratePoemModeNames(forms::Form& form);

// The caption of 生成 while a run of the window's poem mode goes on: "暂停" while it lists, "继续" while it
// is paused; null when no run goes on.
const char* PoemModeRunCaption(forms::Form& window);
// 生成 pressed on the poem page while a run goes on: pauses the run, or lets a paused one go on.
void TogglePoemModePause(forms::Form& form);
// 停止: the run that goes on ends after its current row (a paused one at once). A stop pressed while no
// run goes on is not meant for the next one.
void StopPoemModeNaming(forms::Form& window);

// A double-click or Enter on a row of 超级列表框诗词模式: the report of the name the row keeps, as its menu's
// 名字评分 opens it (result_list_menus.h).
void OnPoemNamesDoubleClick(forms::Event& event);
