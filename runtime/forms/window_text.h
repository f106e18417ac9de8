#pragma once
// A window's text as a string, for the program, its tests and the tools that drive it. A window of this
// program gives it through GetWindowTextA; another program's window only through a sent WM_GETTEXT
// (GetWindowTextA gives another process just the caption the system keeps, never an edit box's text),
// which waits for that program and so has a time limit.
#include <windows.h>

#include <string>

// The text of a window of this program; empty, never missing, for a window without one.
inline std::string GetWindowTextAsText(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    if (length <= 0)
        return {};
    // The copy ends at its terminating zero: the count GetWindowTextA returns is not that of every
    // class (a rich edit box's).
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(window, &text[0], length + 1);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// The text of a window of any program; empty when it has none or did not answer within the time (5 s:
// the system's own measure of a window that stopped answering).
inline std::string WindowTextOfAnyProcess(HWND window, UINT answerMilliseconds = 5000)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, answerMilliseconds, &length))
        return {};
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                             answerMilliseconds, &copied))
        return {};
    text.resize(copied < length ? copied : length);
    return text;
}
