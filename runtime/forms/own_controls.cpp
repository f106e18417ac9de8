// Registration of the runtime's own window classes.
#include "runtime/forms/own_controls.h"

#include "runtime/forms/lunar_controls.h"
#include "runtime/forms/own_control_procs.h"

namespace forms {

// Registers each own class for the instance. Returns true when all five are registered or already
// were, and false at the first registration that fails, with earlier classes left registered.
bool RegisterOwnControlClasses(HINSTANCE instance)
{
    struct ClassInfo {
        const char* name;
        WNDPROC proc;
        HCURSOR cursor;
    };
    const ClassInfo classes[] = {
        {kDrawPanelClass, DrawPanelProc, LoadCursor(nullptr, IDC_ARROW)},
        {kColourPickerClass, ColourPickerProc, LoadCursor(nullptr, IDC_HAND)},
        {kHyperlinkClass, HyperlinkProc, LoadCursor(nullptr, IDC_HAND)},
        {kLunarCalendarClass, LunarCalendarProc, LoadCursor(nullptr, IDC_ARROW)},
        {kLunarDateBoxClass, LunarDateBoxProc, LoadCursor(nullptr, IDC_ARROW)},
    };
    for (const ClassInfo& info : classes) {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof wc;
        // A class already registered for this instance is skipped, so a repeated call registers
        // nothing twice.
        if (GetClassInfoExA(instance, info.name, &wc))
            continue;
        // Without CS_DBLCLKS these windows would get no double-click messages.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = info.proc;
        // One pointer of extra window bytes holds each window's state record, which StateOf reads
        // at offset zero.
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = instance;
        wc.hCursor = info.cursor;
        wc.lpszClassName = info.name;
        if (!RegisterClassExA(&wc))
            return false;
    }
    return true;
}

}  // namespace forms
