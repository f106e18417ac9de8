#pragma once
// 生成 on the 诗词模式 page: names made of the characters picked from poems, listed on the user-interface
// thread with pending messages handled after every row, so 停止 and the other handlers run meanwhile.
namespace forms {
class Form;
}  // namespace forms

// The characters ticked in the poem join 编辑框诗内容 (as 确认选中 does), and the names of the picked
// characters follow (below); with nothing ticked or picked it says what to do.
void StartPoemModeNaming(forms::Form& form);
// The characters of 编辑框诗内容 not used before in the run, the first 256 of them (a word says when
// more were left for a later run), sorted by element into the element boxes, and every ordered pair
// of them after the surname as a scored row of 超级列表框诗词模式, from serial 1. 按钮生成 is disabled
// meanwhile. No new character keeps the list as it is and says why. 停止 ends the run, keeping the rows
// and emptying the poet and title lists and 编辑框诗内容; closing the window ends it too.
void GeneratePoemModeNames(forms::Form& form);
