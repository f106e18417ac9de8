/*
 * Finds a window's MainWindowRecord through the shared pointer the window holds as its subject.
 */
#include "app/main_window_kit/main_window_record.h"

#include "runtime/forms/form.h"

MainWindowRecord* MainWindowRecordOf(forms::Form& window)
{
    // A window whose subject is of another type, or that has none, gives null here.
    auto* held = window.Subject<std::shared_ptr<MainWindowRecord>>();
    return held ? held->get() : nullptr;
}
