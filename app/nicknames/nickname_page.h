#pragma once
// 取小名: nicknames of the chosen pattern listed by worker threads (app/generators/generator_workers.h),
// the test of one typed nickname, and copying a row.
namespace forms {
class Form;
struct Event;
}  // namespace forms

// 生成 on the page: the nicknames of the pattern chosen, counted with the surname the generators last
// took.
void StartNicknameGeneration(forms::Form& form);
// 自定义测算 (and Enter in its box).
void OnCustomTestClicked(forms::Event& event);
// Another pattern chosen empties the list of the names of the pattern it held.
void OnNicknamePatternChosen(forms::Event& event);
void OnNicknameListDoubleClick(forms::Event& event);
