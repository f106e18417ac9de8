#pragma once
// The values of the skin's own window properties, remembered as they are written. Under Wine every
// GetPropA is a round trip to the server, and the paint of a control asks the same few properties of
// every window up to its form (is it a drawing board? a hosted container? which form publishes it?).
// The properties remembered here are written and removed only through SetWindowProp and
// RemoveWindowProp (window_props.h), so what was last written is what the window holds, and a window
// never written to holds nothing. A window's entries outlive it until the memo is pruned of destroyed
// windows; a handle value comes back only after tens of thousands of windows. Any thread.
#include <windows.h>

// Whether the property is one the memo keeps.
bool IsRememberedProperty(const char* key);

// The window now holds the value in the property (0: it holds none).
void RememberPropertyValue(HWND window, const char* key, LONG_PTR value);

// The value the window holds in the property; false for a property the memo does not keep.
bool RecallPropertyValue(HWND window, const char* key, LONG_PTR& value);
