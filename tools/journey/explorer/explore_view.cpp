#include "tools/journey/explorer/explore_view.h"

#include <algorithm>
#include <cstdio>

#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// A window's text as the system keeps it, read without a message to the program (whose thread may be
// busy for a while): the captions of windows, buttons and labels. Boxes keep their text themselves.
std::string KeptText(HWND window)
{
    wchar_t wide[512];
    const int length = InternalGetWindowText(window, wide, 512);
    if (length <= 0)
        return {};
    char gbk[1024];
    const int bytes = WideCharToMultiByte(936, 0, wide, length, gbk, sizeof gbk, nullptr, nullptr);
    return std::string(gbk, static_cast<size_t>(bytes > 0 ? bytes : 0));
}

RECT ScreenRect(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

// The shown descendants of a shown window in the order parents come before their children. Each child's
// style says whether it shows, its parents being shown: one question where IsWindowVisible asks of every
// parent in turn, for each of the hidden pages' controls too.
void CollectControls(HWND parent, std::vector<ControlView>& controls)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
        if (!(style & WS_VISIBLE))
            continue;
        ControlView control;
        control.window = child;
        control.parent = parent;
        control.kind = WindowClass(child);
        control.text = KeptText(child);
        control.place = ScreenRect(child);
        control.enabled = !(style & WS_DISABLED);
        control.style = style;
        controls.push_back(control);
        CollectControls(child, controls);
    }
}

}  // namespace

std::string RectText(const RECT& r)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

POINT CentreOf(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

const ControlView* WindowView::OfKind(const std::string& wanted, int n) const
{
    for (const ControlView& control : controls)
        if (control.kind == wanted && n-- == 0)
            return &control;
    return nullptr;
}

const ControlView* WindowView::WithText(const std::string& wanted) const
{
    for (const ControlView& control : controls)
        if (control.text == wanted)
            return &control;
    return nullptr;
}

const ControlView* WindowView::Of(HWND control) const
{
    for (const ControlView& c : controls)
        if (c.window == control)
            return &c;
    return nullptr;
}

const WindowView* ProgramView::Find(const std::string& caption) const
{
    for (const WindowView& window : windows)
        if (window.caption == caption)
            return &window;
    return nullptr;
}

const WindowView* ProgramView::OfKindShown(const std::string& kind) const
{
    for (const WindowView& window : windows)
        if (window.kind == kind)
            return &window;
    return nullptr;
}

const WindowView* ProgramView::Of(HWND window) const
{
    for (const WindowView& w : windows)
        if (w.window == window)
            return &w;
    return nullptr;
}

const WindowView* ProgramView::Front() const
{
    for (const WindowView& window : windows)
        if (window.kind == kMenuClass || window.kind == kDropListClass)
            return &window;
    if (const WindowView* window = Of(active))
        return window;
    return windows.empty() ? nullptr : &windows.front();
}

bool ClickReaches(const ProgramView& view, HWND control, POINT at)
{
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (!PtInRect(&screen, at))
        return false;
    HWND root = GetAncestor(control, GA_ROOT);
    for (const WindowView& window : view.windows) {
        if (PtInRect(&window.place, at) && window.window != root)
            return false;  // a window in front of the control's own
        if (window.window == root)
            break;
    }
    // The control the click lands on, found as the system finds it (ChildWindowFromPointEx level by level,
    // skipping hidden and transparent children) but from the shown controls of the look: asking the system
    // walks every child of each level, the hidden pages' too, which costs a walk most of its time.
    const WindowView* window = view.Of(root);
    HWND hit = root;
    for (;;) {
        RECT client = {};
        GetClientRect(hit, &client);
        MapWindowPoints(hit, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (!PtInRect(&client, at))
            break;
        HWND child = nullptr;
        if (window) {
            for (const ControlView& shown : window->controls)
                if (shown.parent == hit && PtInRect(&shown.place, at) &&
                    !(GetWindowLongPtrA(shown.window, GWL_EXSTYLE) & WS_EX_TRANSPARENT)) {
                    child = shown.window;
                    break;
                }
        } else {
            POINT inside = at;
            ScreenToClient(hit, &inside);
            child = ChildWindowFromPointEx(hit, inside, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        }
        if (!child || child == hit)
            break;
        hit = child;
    }
    return hit == control || IsChild(control, hit);
}

bool IsHelperWindow(HWND window)
{
    const std::string kind = WindowClass(window);
    if (kind == "tooltips_class32" || kind.find("Shadow") != std::string::npos || kind == "IME" ||
        kind == "MSCTFIME UI")
        return true;
    const RECT r = ScreenRect(window);
    return r.right - r.left < 8 || r.bottom - r.top < 8;
}

ProgramView LookAt(const ProgramProcess& program)
{
    return program.Running() ? LookAt(program.Id()) : ProgramView{};
}

ProgramView LookAt(DWORD processId)
{
    ProgramView view;
    const std::vector<HWND> mine = ProcessTopLevelWindows(processId, true);
    // EnumWindows goes from the front back; the process's list keeps that order.
    DWORD thread = 0;
    for (HWND window : mine) {
        if (IsHelperWindow(window))
            continue;
        WindowView w;
        w.window = window;
        w.caption = KeptText(window);
        w.kind = WindowClass(window);
        w.place = ScreenRect(window);
        w.enabled = IsWindowEnabled(window) != FALSE;
        w.owner = GetWindow(window, GW_OWNER);
        CollectControls(window, w.controls);
        view.windows.push_back(std::move(w));
        if (!thread)
            thread = GetWindowThreadProcessId(window, nullptr);
    }
    view.foreground = GetForegroundWindow();
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (thread && GetGUIThreadInfo(thread, &info)) {
        view.active = info.hwndActive;
        view.focus = info.hwndFocus;
        view.caret = info.hwndCaret;
        view.inMenu = (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
    }
    return view;
}

std::string Describe(const ProgramView& view)
{
    std::string text;
    for (const WindowView& w : view.windows) {
        char owner[32];
        std::snprintf(owner, sizeof owner, "%p", static_cast<void*>(w.owner));
        text += "    \"" + w.caption + "\" " + w.kind + " " + RectText(w.place) + (w.enabled ? "" : " disabled") +
                (w.window == view.active ? " active" : "") + (w.owner ? std::string(" owner ") + owner : "") + "\n";
    }
    if (view.focus)
        text += "    focus: " + WindowClass(view.focus) + " \"" + WindowText(view.focus).substr(0, 40) + "\"\n";
    return text;
}

}  // namespace journey
