#pragma once
// What the explorer sees of the program at one moment, read from outside as any other program could:
// its shown top-level windows from the front back, their shown controls, the active window, the
// control with the keyboard focus and an open pop-up menu.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/journey/shared/program_process.h"

namespace journey {

// The classes of the system's windows that its headers give no name (the others by commctrl.h's, such as
// WC_COMBOBOXA): an open pop-up menu, the list a drop-down list drops, a dialog (a message box).
inline constexpr char kMenuClass[] = "#32768";
inline constexpr char kDropListClass[] = "ComboLBox";
inline constexpr char kDialogClass[] = "#32770";

struct ControlView {
    HWND window = nullptr;
    HWND parent = nullptr;
    std::string kind;  // the window class
    std::string text;
    RECT place = {};   // on the screen
    bool enabled = true;
    LONG_PTR style = 0;
};

struct WindowView {
    HWND window = nullptr;
    std::string caption;
    std::string kind;
    RECT place = {};
    bool enabled = true;
    HWND owner = nullptr;
    std::vector<ControlView> controls;  // the shown descendants, parents before their children

    // The n-th (0-based) shown control of a class, or null.
    const ControlView* OfKind(const std::string& kind, int n = 0) const;
    const ControlView* WithText(const std::string& text) const;
    const ControlView* Of(HWND control) const;
};

struct ProgramView {
    std::vector<WindowView> windows;  // the program's shown top-level windows, the front one first
    HWND foreground = nullptr;        // the system's foreground window (maybe another program's)
    HWND active = nullptr;            // the active window of the program's interface thread
    HWND focus = nullptr;             // the window with the keyboard focus there
    HWND caret = nullptr;             // the window that shows the caret
    bool inMenu = false;              // a menu loop runs (a pop-up menu is open)

    const WindowView* Find(const std::string& caption) const;
    // The first shown top-level window of this class, or null.
    const WindowView* OfKindShown(const std::string& kind) const;
    const WindowView* Of(HWND window) const;
    // The front window a person works in: an open menu or drop-down list first, else the active
    // window when it is the program's, else the front one.
    const WindowView* Front() const;
};

// Whether a click at the screen point lands on the control (or inside it): the point is on the screen,
// no window of the program lies over it and no sibling covers it. Read from the windows' places only,
// without a message to the program.
bool ClickReaches(const ProgramView& view, HWND control, POINT at);

// Windows a person never sees as windows: tooltips, drop shadows and tiny helper windows.
bool IsHelperWindow(HWND window);

ProgramView LookAt(const ProgramProcess& program);
// The same for any process by its id (the tests look at windows of their own).
ProgramView LookAt(DWORD processId);

// "(left,top)-(right,bottom)".
std::string RectText(const RECT& r);
// The middle point of a rectangle.
POINT CentreOf(const RECT& r);

// A short description of the view for a failure report: each window with its place, owner and state.
std::string Describe(const ProgramView& view);

}  // namespace journey
