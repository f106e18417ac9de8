#pragma once
// The values of the skin's own window properties, remembered as they are written. Under Wine every
// GetPropA is a round trip to the server, and the paint of a control asks the same few properties of
// every window up to its form (is it a drawing board? a hosted container? which form publishes it?).
// The properties remembered here are written and removed only through SetWindowProp and
// RemoveWindowProp (window_props.h), so what was last written is what the window holds, and a window
// never written to holds nothing. Entries are kept by handle value, and a handle may come back for
// another window once its window is gone: a window's entries are forgotten when it has handled its
// last message, WM_NCDESTROY (CallReplacedProc, window_props.h), and the memo is pruned of destroyed
// windows that no skin procedure saw end. Any thread.
#include <windows.h>

// Whether the property is one the memo keeps.
bool IsRememberedProperty(const char* key);

// The window now holds the value in the property (0: it holds none).
void RememberPropertyValue(HWND window, const char* key, LONG_PTR value);

// The value the window holds in the property; false for a property the memo does not keep.
bool RecallPropertyValue(HWND window, const char* key, LONG_PTR& value);

// The window is gone: it holds nothing any more, whatever another window with its handle holds later.
void ForgetWindowProperties(HWND window);
