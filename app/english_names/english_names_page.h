#pragma once
// 取英文名: the English names whose initial is the surname's, for the sex chosen.
namespace forms {
class Form;
}  // namespace forms

// 生成 on the page.
void ShowEnglishNames(forms::Form& form);
