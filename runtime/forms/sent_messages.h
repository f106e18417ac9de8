#pragma once
// Waits on the user-interface thread that answer the messages other threads and programs send it
// meanwhile. A thread that waits in WaitForSingleObject or Sleep answers no sent message until the wait
// is over: the sender stays blocked, and the system counts the window as hung. Posted messages and
// input stay in the queue for the loop that takes them.
#include <windows.h>

// Waits until the object is signalled (with no object: until the time has passed) or the time is up,
// answering each sent message as it arrives. WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED.
inline DWORD WaitAnsweringSentMessages(HANDLE object, DWORD milliseconds)
{
    const ULONGLONG until = GetTickCount64() + milliseconds;
    const DWORD count = object ? 1 : 0;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now >= until ? 0 : static_cast<DWORD>(until - now);
        const DWORD woke = MsgWaitForMultipleObjectsEx(count, object ? &object : nullptr, left, QS_SENDMESSAGE, 0);
        if (woke != WAIT_OBJECT_0 + count)
            return woke;
        // Peeking answers the sent messages; nothing is taken from the queue.
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// Sleep that answers sent messages.
inline void PauseAnsweringSentMessages(DWORD milliseconds)
{
    WaitAnsweringSentMessages(nullptr, milliseconds);
}
