#pragma once
// A minimised skinned form on the system's desktop, and a form a modal window disabled. Minimised, the
// frameless form is a caption strip, which the default handling neither hit-tests as a caption nor
// restores on a click; a window a modal window disabled takes no click at all, while that modal window
// may lie minimised out of sight.
#include <windows.h>

// The form's procedure hands every message here first; true when the message was handled, with the
// procedure's result.
// - The strip counts as a caption. A click on it restores the form once the double-click time has
//   passed without a second click (the second click of a double click would otherwise land on what lay
//   under the strip and take the activation from the restored form); a double click restores it at
//   once. A right click opens the system's menu, as on any caption.
// - A press on a form that a modal window disabled brings that window in front with the keyboard,
//   restored first when it was minimised.
bool HandleMinimisedStrip(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
