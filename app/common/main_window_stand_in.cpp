#include "app/common/main_window_stand_in.h"

#include <windows.h>

#include "runtime/forms/form_runtime.h"

namespace {

forms::Form* MainWindow()
{
    return forms::FindForm("MainWindow");
}

// The stand-in took the activation and its first control the focus while it was still hidden, as every
// window does when it is made. Under Wine the display's keyboard focus follows the activation, and the
// display refuses it to a window it does not show yet: the main window keeps it, and once the main window
// hides the display hands it to the desktop, where the keys are lost until the pointer moves over the
// stand-in. The focus taken away and given back makes the system hand the display's keyboard focus to
// the stand-in again, now that it shows, before the main window hides.
void HandKeyboardTo(HWND standIn)
{
    HWND focus = GetFocus();
    if (!focus || (focus != standIn && !IsChild(standIn, focus)))
        return;
    SetFocus(nullptr);
    SetFocus(focus);
}

}  // namespace

void StandInForMainWindow(forms::Form& standIn)
{
    standIn.Self().SetVisible(true);
    HandKeyboardTo(standIn.Window());
    if (forms::Form* main = MainWindow(); main && main != &standIn)
        main->Self().SetVisible(false);
}

void GiveWayToMainWindow()
{
    if (forms::Form* main = MainWindow())
        main->Self().SetVisible(true);
}
