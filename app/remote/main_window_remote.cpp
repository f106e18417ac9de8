/*
 * Joins the main window to the remote client: the start-up key is set first because every request
 * is scrambled with the current key, and each update item's click runs its check for the form's
 * window.
 */
#include "app/remote/main_window_remote.h"

#include "app/remote/remote_client.h"
#include "app/remote/remote_request_text.h"
#include "app/remote/update_check.h"
#include "runtime/forms/form.h"

std::string g_startupServiceBaseUrl = kRemoteServiceBaseUrl;

bool ConnectMainWindowToServer(HWND mainWindow)
{
    SetScrambleKey(kStartupScrambleKey);
    return ConnectServer(g_startupServiceBaseUrl, kRemoteServicePage, mainWindow);
}

void OnSoftwareUpgradeMenuItem(forms::Event& event)
{
    OnMenuSoftwareUpgrade(event.form.Window());
}

void OnSoftwareUpdateMenuItem(forms::Event& event)
{
    CheckForUpdateWithPrompt(event.form.Window());
}
