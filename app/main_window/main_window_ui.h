#pragma once
// The skinned interface of MainWindow, built once by its creation handler.
namespace forms {
class Form;
}  // namespace forms

// The theme colour every start applies with the built-in skin picture.
inline constexpr unsigned long kMainThemeColour = 0x51AE51;

void BuildMainWindowUi(forms::Form& window);
