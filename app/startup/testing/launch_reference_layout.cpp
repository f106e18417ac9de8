/*
 * Records the visible descendants of another process's window as a PlainLayout and saves and loads
 * it as text. CaptureVisibleControls walks the child tree depth first, so each control's parent
 * index always names an earlier entry; WriteLayout writes one line for the window and one per
 * control with the text last, and ReadLayout reads the same order back, taking the text as
 * whatever remains of the line. Control texts are flattened to one line first so that each entry
 * keeps to its own line.
 */
#include "app/startup/testing/launch_reference_layout.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/startup/testing/program_launch_support.h"
#include "runtime/forms/window_text.h"

namespace app_test {
namespace {

// Classes a plain program makes as they are; the program's own classes are drawn, so a static
// stands for each.
const char* const kStandardClasses[] = {"Button", "Edit", "Static", "ComboBox", "ListBox", "SysListView32",
                                        "SysTabControl32", "msctls_progress32", "msctls_trackbar32",
                                        "SysDateTimePick32", "SysMonthCal32", "RichEdit20A", "SysHeader32"};

// A class missing from the list, such as the program's own drawn classes, becomes Static; a match
// returns the list's spelling, so the case of the real class name is dropped.
std::string PlainClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    for (const char* standard : kStandardClasses)
        if (lstrcmpiA(name, standard) == 0)
            return standard;
    return "Static";
}

// A line break would split a control's entry in the file, so each CR or LF becomes a space:
// "a\r\nb" gives "a  b".
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// Each control is pushed before its own children are captured, so the index size()-1 handed down
// is valid for them; a hidden child is skipped with its whole subtree.
void CaptureChildren(HWND parent, int parentIndex, PlainLayout& layout)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        PlainControl control;
        control.parent = parentIndex;
        control.className = PlainClassOf(child);
        // The header belongs to its list view, which makes it.
        if (control.className == "SysHeader32")
            continue;
        // WS_VISIBLE is left out here; the reference adds it back when it creates the control.
        control.style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE)) & ~static_cast<DWORD>(WS_VISIBLE);
        control.exStyle = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_EXSTYLE));
        // A Static stands in for a drawn control, so the drawn control's styles are replaced by a
        // plain left-aligned child style.
        if (control.className == "Static")
            control.style = WS_CHILD | SS_LEFT;
        GetWindowRect(child, &control.rect);
        // Screen coordinates become the parent's client coordinates, as PlainControl.rect holds
        // them.
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&control.rect), 2);
        control.text = OneLine(WindowTextOfAnyProcess(child));
        DWORD_PTR count = 0;
        // The 2-second timeout keeps a hung program from blocking the capture; when a call fails,
        // items stays 0.
        if (control.className == "SysTabControl32" &&
            SendMessageTimeoutA(child, TCM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &count))
            control.items = static_cast<int>(count);
        DWORD_PTR header = 0;
        if (control.className == "SysListView32" &&
            SendMessageTimeoutA(child, LVM_GETHEADER, 0, 0, SMTO_ABORTIFHUNG, 2000, &header) && header &&
            SendMessageTimeoutA(reinterpret_cast<HWND>(header), HDM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &count))
            control.items = static_cast<int>(count);
        layout.controls.push_back(control);
        CaptureChildren(child, static_cast<int>(layout.controls.size()) - 1, layout);
    }
}

}  // namespace

bool CaptureVisibleControls(HWND window, PlainLayout& layout)
{
    RECT r = {};
    if (!IsWindow(window) || !GetWindowRect(window, &r))
        return false;
    // The layout is cleared only after the window checks, so a false return leaves the caller's
    // layout as it was.
    layout = {};
    layout.width = r.right - r.left;
    layout.height = r.bottom - r.top;
    layout.caption = WindowTextOfAnyProcess(window);
    CaptureChildren(window, -1, layout);
    return true;
}

bool WriteLayout(const std::string& path, const PlainLayout& layout)
{
    std::ofstream out(path, std::ios::binary);
    out << layout.width << ' ' << layout.height << ' ' << layout.caption << '\n';
    for (const PlainControl& c : layout.controls)
        out << c.parent << ' ' << c.className << ' ' << c.style << ' ' << c.exStyle << ' ' << c.rect.left << ' '
            << c.rect.top << ' ' << c.rect.right << ' ' << c.rect.bottom << ' ' << c.items << ' ' << c.text << '\n';
    return static_cast<bool>(out);
}

bool ReadLayout(const std::string& path, PlainLayout& layout)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!std::getline(in, line))
        return false;
    std::istringstream head(line);
    head >> layout.width >> layout.height;
    // The caption is the rest of the first line after the leading whitespace, so it may contain
    // spaces.
    std::getline(head >> std::ws, layout.caption);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        PlainControl c;
        fields >> c.parent >> c.className >> c.style >> c.exStyle >> c.rect.left >> c.rect.top >> c.rect.right >>
            c.rect.bottom >> c.items;
        // A control line missing any numeric field fails the whole read.
        if (!fields)
            return false;
        // Only the single separating space is dropped, so leading spaces of the text itself
        // survive.
        if (fields.peek() == ' ')
            fields.get();
        std::getline(fields, c.text);
        layout.controls.push_back(c);
    }
    // A layout with no controls is still valid; only a positive width and height are required.
    return layout.width > 0 && layout.height > 0;
}

}  // namespace app_test
