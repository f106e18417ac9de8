#pragma once
// The CBT hook that hands a system message box to the skin (message_box.h installs it), apart so that
// the skinned box's procedure can remove it without reaching back into the message boxes.
#include <windows.h>

// The hook while it is installed; 0 otherwise.
inline HHOOK g_cbtHook = nullptr;

// Removes the hook when it is installed.
void RemoveMessageBoxHook();
