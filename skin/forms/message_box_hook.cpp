/*
 * Unhooks the CBT hook once and clears it; later calls return early.
 */
#include "skin/forms/message_box_hook.h"

void RemoveMessageBoxHook()
{
    if (!g_cbtHook)
        return;
    UnhookWindowsHookEx(g_cbtHook);
    g_cbtHook = nullptr;
}
