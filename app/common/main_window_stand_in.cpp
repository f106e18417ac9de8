#include "app/common/main_window_stand_in.h"

#include "runtime/forms/form_runtime.h"

namespace {

forms::Form* MainWindow()
{
    return forms::FindForm("MainWindow");
}

}  // namespace

void StandInForMainWindow(forms::Form& standIn)
{
    standIn.Self().SetVisible(true);
    if (forms::Form* main = MainWindow(); main && main != &standIn)
        main->Self().SetVisible(false);
}

void GiveWayToMainWindow()
{
    if (forms::Form* main = MainWindow())
        main->Self().SetVisible(true);
}
