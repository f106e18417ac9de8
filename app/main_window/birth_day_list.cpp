/*
 * Rebuilds the day combo's items to fit the year and month chosen in the window's combos, keeping
 * the chosen day or clamping it into the new month.
 */
#include "app/main_window/birth_day_list.h"

#include <string>

#include "app/main_window_kit/main_window_units.h"
#include "runtime/datetime.h"
#include "runtime/forms/form.h"
#include "runtime/text.h"

void FitDayListToMonth(forms::Form& window)
{
    const int year = static_cast<int>(TextToInt(window.Get(kYearCombo).Text()));
    const int month = static_cast<int>(TextToInt(window.Get(kMonthCombo).Text()));
    if (year <= 0 || month < 1 || month > 12)
        return;
    const int days = DaysInMonth(year, month);
    forms::Unit& dayList = window.Get(kDayCombo);
    // Returns early when the list already holds that many days, leaving its items and choice
    // untouched.
    if (days <= 0 || dayList.ItemCount() == days)
        return;
    int chosen = static_cast<int>(TextToInt(dayList.Text()));
    if (chosen < 1)
        chosen = 1;
    if (chosen > days)
        chosen = days;
    dayList.ClearItems();
    for (int day = 1; day <= days; ++day)
        dayList.AddItem(std::to_string(day));
    // For example, day 31 moved to a 28-day February becomes 28, shown at index 27.
    dayList.SetCurrentIndex(chosen - 1);
}
