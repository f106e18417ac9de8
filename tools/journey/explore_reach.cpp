/*
 * Builds the set of lines naming what a walk reached: windows, tab pages, and controls that held
 * the focus or that a mouse step aimed at to some effect. Names come from ControlName, so a
 * control gets the same line in every walk and the sets of two walks compare line by line.
 * NoteView takes each view and NoteAimed takes each aimed step with the views before and after it.
 * Write puts the set out sorted, one line each, through GbkToUtf8.
 */
#include "tools/journey/explore_reach.h"

#include <cstdio>

#include "tools/journey/explore_items.h"
#include "tools/journey/explore_program.h"
#include "tools/journey/explore_record.h"
#include "tools/journey/explore_rules.h"
#include "tools/journey/remote_controls.h"

namespace journey {
namespace {

// Declared ahead because PageOf calls it.
std::string PageName(HWND tabs);

// The page a control lies on: the shown page of the nearest tab control around it ("" for none).
std::string PageOf(const WindowView& window, const ControlView& control)
{
    // Walks up from the control's parent and stops at the window's own handle, so only tab
    // controls inside the window count.
    for (HWND parent = control.parent; parent && parent != window.window; parent = GetParent(parent))
        if (WindowClass(parent) == "SysTabControl32")
            return PageName(parent).empty() ? std::string() : "page " + PageName(parent) + " ";
    return {};
}

// A control as a person names it: its window, its page, its kind and its text, or its place among the
// controls of its kind on that page.
std::string ControlName(const WindowView& window, const ControlView& control)
{
    const std::string page = PageOf(window, control);
    const std::string prefix = "control \"" + window.caption + "\" " + page + control.kind;
    // An Edit's or ComboBox's text is what was typed or chosen, so those are named by place.
    // Others are named by up to 40 bytes of their text.
    if (!control.text.empty() && control.kind != "Edit" && control.kind != "ComboBox")
        return prefix + " \"" + control.text.substr(0, 40) + "\"";
    // n counts the earlier controls of the same kind on the same page in the window's list order;
    // for example, the third Edit on a page is #2.
    int n = 0;
    for (const ControlView& c : window.controls) {
        if (&c == &control)
            break;
        if (c.kind == control.kind && PageOf(window, c) == page)
            ++n;
    }
    return prefix + " #" + std::to_string(n);
}

std::string PageName(HWND tabs)
{
    const int page = TabSelection(tabs);
    const std::vector<std::string>& headers = KnownTabHeaders(tabs);
    // A selection outside the headers read, or none (-1), gives "".
    return page >= 0 && page < static_cast<int>(headers.size()) ? headers[static_cast<size_t>(page)] : std::string();
}

// The windows and the pages of their tab controls that show.
std::set<std::string> Shown(const ProgramView& view)
{
    std::set<std::string> shown;
    for (const WindowView& window : view.windows) {
        // Kind and caption together, so windows of the same caption but another class differ.
        shown.insert(window.kind + " " + window.caption);
        for (const ControlView& control : window.controls)
            if (control.kind == "SysTabControl32")
                shown.insert(window.caption + " " + PageName(control.window));
    }
    return shown;
}

}  // namespace

void ReachLog::NoteView(const ProgramView& view, HWND main)
{
    for (const WindowView& window : view.windows) {
        // Menus (#32768), dropped combo lists and system dialogs are not the program's windows and
        // are not recorded.
        if (window.kind == "#32768" || window.kind == "ComboLBox" || IsSystemDialog(window))
            continue;
        reached_.insert("window \"" + window.caption + "\"");
        for (const ControlView& control : window.controls)
            if (control.kind == "SysTabControl32" && !PageName(control.window).empty())
                reached_.insert("page \"" + window.caption + "\" " + PageName(control.window));
        if (const ControlView* focus = window.Of(view.focus))
            reached_.insert(ControlName(window, *focus));
    }
}

void ReachLog::NoteAimed(const WindowView& window, HWND control, const ProgramView& before, const ProgramView& after)
{
    const ControlView* c = window.Of(control);
    if (!c)
        return;
    const bool focused = after.focus == control || (after.focus && IsChild(control, after.focus));
    // Shown compares the sets of windows and shown pages, so a click that opened or closed a
    // window or changed a page counts even without taking the focus.
    if (focused || Shown(before) != Shown(after))
        reached_.insert(ControlName(window, *c));
}

bool ReachLog::Write(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    for (const std::string& line : reached_)
        std::fprintf(file, "%s\n", GbkToUtf8(line).c_str());
    // A failed close also fails the write, so data lost on flushing is reported.
    return std::fclose(file) == 0;
}

}  // namespace journey
