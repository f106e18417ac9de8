#pragma once
// The birth chart window (生辰八字): the pillars, elements, missing elements and radical advice of
// the birth it is opened with. The analysis runs on a worker thread that works on copies of its inputs
// and writes the window through a FormRef, so a window closed early is left alone.
#include "naming/birth_texts.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_definition.h"

const forms::FormDef& BirthChartWindowDef();

// What the main window's navigation item 生辰八字 does: opens the window on the birth of the main
// window's combos, modal, owned by the main window (the page does not change). A window opened without
// a birth shows no analysis. False when the window could not be made.
bool OpenBirthChartWindow(forms::Form& main);

void OnBirthChartWindowCreated(forms::Event& event);

// Workers still running; the exit routine waits for them (processing messages, since they write
// through the user-interface thread). False when some still run after the time.
int RunningBirthChartWorkers();
bool WaitForBirthChartWorkers(int milliseconds);
