#pragma once
// Message boxes in the skin's look. ShowMessageBox shows the system's message box and a CBT hook of the
// calling thread hands the box to SkinDialogWindow at the moment it is activated; once the system has
// laid the box out (its WM_INITDIALOG returned), its text is fitted to the skin and the box placed
// centred on its owner (message_box_place.h). The skinned box removes the CBT hook again once it is
// active. The caller sees an ordinary blocking call. UI thread only.
#include <windows.h>

#include <optional>
#include <string>

#include "skin/forms/message_box_hook.h"

// The title of a box shown without a caption.
inline constexpr char kDefaultMessageBoxCaption[] = "提示";

// Shows the box and returns the identifier of the pressed button minus one (0 OK, 1 Cancel, 2 Abort,
// 3 Retry, 4 Ignore, 5 Yes, 6 No), or -1 when no box could be shown. Without a caption the box is
// titled kDefaultMessageBoxCaption. No hook remains installed when it returns.
int ShowMessageBox(HWND owner, const std::string& text, UINT style = MB_OK,
                   const std::optional<std::string>& caption = std::nullopt);
// The same for a text given as UTF-8, which may hold letters GBK lacks (a path the system named, in a
// folder such as José_Ölçü): the box shows every letter. The caption is GBK, as ever.
int ShowMessageBoxUtf8(HWND owner, const std::string& utf8Text, UINT style = MB_OK,
                       const std::optional<std::string>& caption = std::nullopt);

// Installs the hooks for the calling thread (replacing those still installed); false when the system
// refused the CBT hook, and the box is then shown unskinned.
bool InstallMessageBoxHook();
// Makes a system message box's text static (and the box) large enough for its text as the skin draws
// it; nothing for a dialog without a message text.
void FitMessageTextToSkin(HWND box);
// Skins every "#32770" window of the thread that is about to be activated and is not skinned yet.
LRESULT CALLBACK MessageBoxHookProc(int code, WPARAM wParam, LPARAM lParam);
