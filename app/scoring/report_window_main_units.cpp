#include "app/scoring/report_window_main_units.h"

#include "app/main_window/main_window_units.h"
#include "runtime/forms/form_runtime.h"

forms::Form* FindMainWindow()
{
    return forms::FindForm("MainWindow");
}

BirthTexts ReadBirthCombos(const forms::Form& main)
{
    BirthTexts birth;
    birth.year = main.Get(kYearCombo).Text();
    birth.month = main.Get(kMonthCombo).Text();
    birth.day = main.Get(kDayCombo).Text();
    birth.hour = main.Get(kHourCombo).Text();
    birth.minute = main.Get(kMinuteCombo).Text();
    return birth;
}

bool SetMainWindowVisible(bool visible)
{
    forms::Form* main = FindMainWindow();
    return main && main->Self().SetVisible(visible);
}
