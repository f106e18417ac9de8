#include "app/common/main_window_stand_in.h"

#include <windows.h>

namespace {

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

void StandInForMainWindow(forms::Form& standIn, forms::Form* main)
{
    standIn.Self().SetVisible(true);
    HandKeyboardTo(standIn.Window());
    if (main && main != &standIn && main->IsAlive())
        main->Self().SetVisible(false);
}

void GiveWayToMainWindow(forms::Form* main)
{
    if (main && main->IsAlive())
        main->Self().SetVisible(true);
}
