#pragma once
// The names and characters produced in the program's run, by any page of its main window: the rules of
// the generators, the collected names and the favourites share them for the whole run (a name listed
// once in a run is not listed again, whatever page listed it first, and whatever main window). On the
// user-interface thread.
#include "runtime/textset.h"

// Adding a present text fails. Nothing removes texts while the program runs.
extern TextSet g_seenTexts;

// Empties it, as at the program's start (the start-up and the tests of a run's beginning).
void ResetMainWindowRun();
