#pragma once
// The birth the main window's input group shows, year to minute, for what is made of it (a name's report,
// the birth chart).
#include "naming/birth_texts.h"

namespace forms {
class Form;
}  // namespace forms

// The texts of the birth combos (kYearCombo to kMinuteCombo) as they stand.
BirthTexts ReadBirthCombos(const forms::Form& main);
