#pragma once
// The windows that stand in for the main window while they are open (the name report, the perpetual
// calendar, the about window) hide it and show it again. Between the two, a window of the program stays
// shown and active: a hidden active window hands the activation to the next window on the desktop, which
// may be another program's, and that program then keeps the keyboard (on Windows always; under Wine
// when it answers after the program).
#include "runtime/forms/form.h"

// At the end of the stand-in's creation handler: shows the stand-in, in front and with the keyboard,
// then hides the main window.
void StandInForMainWindow(forms::Form& standIn);
// Before the stand-in goes (from its close question, or before it is destroyed): the main window shows
// again, in front and active when no modal window has disabled it.
void GiveWayToMainWindow();
