#pragma once
// The name report as the main window opens it: written from the main window's database and
// three-talents table, in the main window's place while it is open. And the open main window found by its
// name, for the handlers the skin calls without a window.
#include "naming/birth_texts.h"
#include "naming/scored_name.h"
#include "runtime/forms/form.h"

// The report of the scored name on the birth, opened for the main window; nothing for an empty name.
void OpenMainWindowNameReport(forms::Form& main, const ScoredName& name, const BirthTexts& birth);

// The open main window; null when there is none.
forms::Form* FindMainWindow();
