#pragma once
// The name of a unit as its window's definition gives it (编辑框_姓1, 按钮生成). A window names each unit
// its code reaches once, as a UnitName constant beside its definition, and both the definition and the
// code use that constant: Form::Get and Form::Find take no bare text, so a misspelt name is a name the
// compiler does not know.
//
//   inline constexpr forms::UnitName kSurnameBox{"编辑框_姓1"};
//   Define(UnitKind::Edit, 2, kSurnameBox, {4, 14, 163, 30});   // the definition
//   window.Get(kSurnameBox).Text();                              // the code
#include <cstring>

namespace forms {

class UnitName {
public:
    constexpr explicit UnitName(const char* text) : text_(text) {}
    constexpr const char* Text() const { return text_; }
    bool operator==(const UnitName& other) const { return std::strcmp(text_, other.text_) == 0; }
    bool operator!=(const UnitName& other) const { return !(*this == other); }

private:
    const char* text_;
};

}  // namespace forms
