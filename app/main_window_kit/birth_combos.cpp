/*
 * Reads the main window's five birth combos, year to minute, into a BirthTexts exactly as their
 * texts stand, with no parsing or checking.
 */
#include "app/main_window_kit/birth_combos.h"

#include "app/main_window_kit/main_window_units.h"
#include "runtime/forms/form.h"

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
