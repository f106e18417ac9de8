#pragma once
// The skinned interface of MainWindow, built once by its creation handler.
namespace forms {
class Form;
}  // namespace forms

void BuildMainWindowUi(forms::Form& window);
