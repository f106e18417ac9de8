#pragma once
// Toolbars and controls handed to the skin whole (handed controls): they keep their own input handling
// and are repainted so that their background shows the skin. A toolbar is drawn whole by the skin
// (rounded state looks, etched separators, its image-list icons, greyed when disabled, dropdown arrows
// and text); month calendars, tab controls, status bars, buttons and track bars paint themselves over
// what lies behind them with one key colour left out; any other class paints on the screen and is read
// back over the background. Every finished picture goes into the form's back buffer, so a toolbar that
// has not changed repaints by copying it back. Handed controls carry their index, form number and
// replaced procedure in properties of their own (kPropHandedListIndex, kPropHandedFormNumber,
// kPropHandedProc). The toolbars' own look is in toolbar_painting.h. UI thread only.
#include <windows.h>

#include <optional>

// The class of the toolbars the installers hand to the skin (SkinToolbars, control_installers.h).
inline constexpr char kToolbarClass[] = "ToolbarWindow32";

// Registers the control among the handed controls of the skinned form that owns it and subclasses it
// with HandedControlWndProc: colour key `colourKey` (default GetSysColor(COLOR_BTNFACE) now), font from
// the control (宋体 12 by default), and a toolbar's repaint flag set. Returns its index; 0 when nothing
// was done: no skinned form owns the control, it is a handed control already (subclassing it twice would
// make it call itself), or the skin holds it already under its other properties (HoldsSkinProperties: an
// installer skinned it, or it is a container): it keeps the one record and the one procedure it has. A
// control with child windows becomes a container as well through SkinHandedControl
// (control_installers.h).
int RegisterHandedControl(HWND control, std::optional<COLORREF> colourKey = std::nullopt);
// A toolbar that is no handed control yet: its image list goes into kPropToolbarImages and it is
// registered (RegisterHandedControl). Its index; 0 when nothing was done.
int RegisterToolbar(HWND toolbar);

LRESULT CALLBACK HandedControlWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
