#include "app/scoring/report_window_main_units.h"

#include "app/main_window/main_window_units.h"
#include "runtime/forms/form_runtime.h"

forms::Form* FindMainWindow()
{
    return forms::FindForm("MainWindow");
}

std::string MainWindowText(forms::UnitName unit)
{
    forms::Form* main = FindMainWindow();
    return main ? main->Get(unit).Text() : std::string();
}

BirthTexts ReadBirthCombos()
{
    BirthTexts birth;
    birth.year = MainWindowText(kYearCombo);
    birth.month = MainWindowText(kMonthCombo);
    birth.day = MainWindowText(kDayCombo);
    birth.hour = MainWindowText(kHourCombo);
    birth.minute = MainWindowText(kMinuteCombo);
    return birth;
}

bool SetMainWindowVisible(bool visible)
{
    forms::Form* main = FindMainWindow();
    return main && main->Self().SetVisible(visible);
}
