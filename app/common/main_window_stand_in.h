#pragma once
// The windows that stand in for the main window while they are open (the name report, the perpetual
// calendar, the about window) hide it and show it again: each is handed the main window when it is
// opened and keeps it. Between the two, a window of the program stays shown and active: a hidden active
// window hands the activation to the next window on the desktop, which may be another program's, and
// that program then keeps the keyboard (on Windows always; under Wine when it answers after the
// program).
#include "runtime/forms/form.h"

// At the end of the stand-in's creation handler: shows the stand-in, in front and with the keyboard,
// then hides the main window (none: the stand-in shows all the same).
void StandInForMainWindow(forms::Form& standIn, forms::Form* main);
// Before the stand-in goes (from its close question, or before it is destroyed): the main window shows
// again, in front and active when no modal window has disabled it. Nothing for none.
void GiveWayToMainWindow(forms::Form* main);
