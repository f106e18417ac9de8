#pragma once
// The window properties that tie windows to skin records. Values are pointer-sized; a missing
// property reads as 0.
#include <windows.h>

#include "skin/core/property_memo.h"
#include "skin/core/record_numbers_memo.h"
#include "skin/core/window_prop_keys.h"

// The skin's own properties are answered from the memo (property_memo.h), the others by the window. A
// destroyed window holds nothing (IsWindow asks the server only about a window that is gone).
inline LONG_PTR GetWindowProp(HWND window, const char* key)
{
    if (!window)
        return 0;
    LONG_PTR value = 0;
    if (!RecallPropertyValue(window, key, value))
        return reinterpret_cast<LONG_PTR>(GetPropA(window, key));
    return value && IsWindow(window) ? value : 0;
}

inline bool SetWindowProp(HWND window, const char* key, LONG_PTR value)
{
    ForgetRecordNumbers(window);  // the numbers may be the ones written
    if (!window || !SetPropA(window, key, reinterpret_cast<HANDLE>(value)))
        return false;
    RememberPropertyValue(window, key, value);
    return true;
}

// Takes the property away; a window that did not hold it is left as it is.
inline void RemoveWindowProp(HWND window, const char* key)
{
    if (!window)
        return;
    ForgetRecordNumbers(window);
    LONG_PTR value = 0;
    if (RecallPropertyValue(window, key, value) && value == 0)
        return;
    RemovePropA(window, key);
    RememberPropertyValue(window, key, 0);
}

// Hands a message on to the procedure the skin replaced (DefWindowProcA when there is none): every
// procedure of the skin passes its messages on through here. After WM_NCDESTROY, the last message of a
// window, the memos forget the window, whose handle may later come back for another one.
inline LRESULT CallReplacedProc(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcA(previous ? previous : DefWindowProcA, window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ForgetWindowProperties(window);
        ForgetRecordNumbers(window);
    }
    return result;
}

// A form number or list index held in a property.
inline int GetWindowPropNumber(HWND window, const char* key)
{
    return static_cast<int>(GetWindowProp(window, key));
}

template <class Handle>
Handle GetWindowPropHandle(HWND window, const char* key)
{
    return reinterpret_cast<Handle>(GetWindowProp(window, key));
}
