#pragma once
// What the name scoring, name report and birth chart windows read of the main window: its units
// (main_window_units.h) on the open window named "MainWindow".
#include <string>

#include "naming/birth_texts.h"
#include "runtime/forms/form.h"

// The open main window; null when there is none.
forms::Form* FindMainWindow();
// The texts of the main window's birth combos (kYearCombo to kMinuteCombo).
BirthTexts ReadBirthCombos(const forms::Form& main);
// Shows or hides it; false without a main window.
bool SetMainWindowVisible(bool visible);
