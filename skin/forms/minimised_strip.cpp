#include "skin/forms/minimised_strip.h"

namespace {

// The timer that restores the form after a single click: one past the hover-fade timer, whose id is the
// form's handle (the form runtime's timers are numbered below 1000).
UINT_PTR StripClickTimerId(HWND window)
{
    return reinterpret_cast<UINT_PTR>(window) + 1;
}

void Restore(HWND window)
{
    KillTimer(window, StripClickTimerId(window));
    if (IsIconic(window))
        SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    SetForegroundWindow(window);
}

// The window that disabled this one: its last active owned window, when it is another one, shown and
// enabled.
HWND DisablingWindow(HWND window)
{
    HWND popup = GetLastActivePopup(window);
    return popup && popup != window && IsWindowVisible(popup) && IsWindowEnabled(popup) ? popup : nullptr;
}

}  // namespace

bool HandleMinimisedStrip(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_NCHITTEST:
        if (!IsIconic(window))
            return false;
        result = HTCAPTION;
        return true;
    case WM_NCLBUTTONDOWN:
        if (wParam != HTCAPTION || !IsIconic(window))
            return false;
        SetTimer(window, StripClickTimerId(window), GetDoubleClickTime(), nullptr);
        result = 0;
        return true;
    case WM_NCLBUTTONDBLCLK:
        if (wParam != HTCAPTION || !IsIconic(window))
            return false;
        Restore(window);
        result = 0;
        return true;
    case WM_TIMER:
        if (wParam != StripClickTimerId(window))
            return false;
        Restore(window);
        result = 0;
        return true;
    case WM_SETCURSOR: {
        // The system reports a press on a disabled window as the cursor asked for an error spot.
        const int spot = static_cast<short>(LOWORD(lParam));
        const UINT press = HIWORD(lParam);
        if (spot != HTERROR || IsWindowEnabled(window) ||
            (press != WM_LBUTTONDOWN && press != WM_RBUTTONDOWN && press != WM_MBUTTONDOWN))
            return false;
        HWND modal = DisablingWindow(window);
        if (!modal)
            return false;
        if (IsIconic(modal))
            SendMessageA(modal, WM_SYSCOMMAND, SC_RESTORE, 0);
        SetForegroundWindow(modal);
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}
