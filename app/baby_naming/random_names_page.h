#pragma once
// The handlers of MainWindow's generators: the 生成 button's dispatch by page, the start, pause and
// resume of the random-name timers and their ticks (宝宝取名), the combination mode (组合模式), the
// English names (取英文名) and the nicknames (取小名); poem mode (诗词模式) is app/poems/poem_mode_page.h.
// They run on the user-interface thread and read their inputs from the window's units when they need them.
#include <string>

namespace forms {
class Form;
struct Event;
}  // namespace forms

// 按钮生成 and 按钮停止.
void OnGenerateButtonClick(forms::Event& event);
void OnStopButton(forms::Event& event);
// 宝宝取名: 生成 starts a run with the surname (the box's, cleaned), pauses it and lets it go on.
void ToggleNameGeneration(forms::Form& form, const std::string& surname);
void OnBoyName2Timer(forms::Event& event);
void OnBoyName3Timer(forms::Event& event);
void OnGirlName2Timer(forms::Event& event);
void OnGirlName3Timer(forms::Event& event);
void OnSecondCharOptionChanged(forms::Event& event);
void OnThirdCharCheckClicked(forms::Event& event);
// A choice of 组合框设置名字个数: "二字" greys the third-character limit, "三字" gives it back.
void OnNameLengthChanged(forms::Event& event);
void OnCustomNameOptionChanged(forms::Event& event);
// 编辑框限定字 holds one character a name is made of, or none: anything else typed or pasted there is
// refused with a word, and the box keeps what it held.
void OnFixedCharChanged(forms::Event& event);
// 组合模式: a pool holding what is neither a name character nor a separator starts nothing and says so.
void StartCombinationNaming(forms::Form& form);
// 取英文名.
void ShowEnglishNames(forms::Form& form);
// 取小名.
void StartNicknameGeneration(forms::Form& form);
void OnCustomTestClicked(forms::Event& event);
// Another pattern chosen empties the list of the names of the pattern it held.
void OnNicknamePatternChosen(forms::Event& event);
void OnNicknameListDoubleClick(forms::Event& event);
