// Clipping child windows out of a context, and the child-window walks of the drawing core.
#include <algorithm>
#include <vector>

#include "skin/controls/container_record.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/program_control_lists.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"

namespace {

// The innermost scope of this thread that keeps a child list. A plain pointer: a thread-local with a
// destructor is destroyed through the C++ runtime's list of each thread's destructors as the thread
// ends, and this runtime may then run a freed entry of that list, which ends a worker thread that
// clipped children with a crash.
thread_local const ChildListScope* t_keptScope = nullptr;

template <class Visit>
void ForEachChild(HWND window, Visit visit)
{
    if (window && t_keptScope && t_keptScope->window() == window) {
        for (HWND child : t_keptScope->children())
            visit(child);
        return;
    }
    HWND child = nullptr;
    while ((child = FindWindowExA(window, child, nullptr, nullptr)) != nullptr)
        visit(child);
}

template <class Visit>
void ForEachVisibleChild(HWND window, Visit visit)
{
    ForEachChild(window, [&](HWND child) {
        if (IsWindowVisible(child))
            visit(child);
    });
}

struct SizeLimit {
    bool clamp = false;
    int width = 0;
    int height = 0;
};

// The size that the children of the window are clamped to. A window known to the skin without a
// recorded size (a skinned control that is not a container) clamps everything to nothing.
SizeLimit KnownClientSize(HWND window)
{
    if (const SkinFormRecord* form = SkinFormAt(FindSkinnedWindow(window)))
        return {true, form->clientWidth, form->clientHeight};
    for (const ProgramControlList* controls : ProgramControlLists()) {
        SizeLimit limit{true, 0, 0};
        if (controls->KnownClientSize(window, limit.width, limit.height))
            return limit;
    }
    int formNumber = GetWindowPropNumber(window, kPropFormNumber);
    if (const SkinFormRecord* form = SkinFormAt(formNumber)) {
        for (const auto& container : FormControls(*form, kContainers)) {
            if (container->hwnd == window)
                return {true, container->clientWidth, container->clientHeight};
        }
    }
    return {formNumber > 0, 0, 0};
}

}  // namespace

ChildListScope::ChildListScope(HWND window) : window_(window), outer_(t_keptScope)
{
    HWND child = nullptr;
    while ((child = FindWindowExA(window, child, nullptr, nullptr)) != nullptr)
        children_.push_back(child);
    t_keptScope = this;
}

ChildListScope::~ChildListScope()
{
    t_keptScope = outer_;
}

void ForEachChildWindow(HWND window, const std::function<void(HWND)>& visit)
{
    ForEachChild(window, visit);
}

bool IsTransparentWindow(HWND window)
{
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

void InvalidateVisibleChildren(HWND window)
{
    ForEachVisibleChild(window, [](HWND child) { InvalidateRect(child, nullptr, TRUE); });
}

HDC ExcludeChildWindowsFromClip(HWND window, HDC hdc)
{
    ForEachVisibleChild(window, [hdc](HWND child) {
        if (IsTransparentWindow(child))
            return;
        RECT r = GetRectInSkinnedWindow(child);
        ExcludeClipRect(hdc, r.left, r.top, r.right, r.bottom);
    });
    return hdc;
}

HDC ExcludeChildrenFromClip(HWND window, HDC hdc)
{
    HDC dc = hdc ? hdc : GetDC(window);
    // The animation threads of the drawing boards come through here: keep releases off the records.
    SkinRegistryReadGuard guard;
    const SizeLimit limit = KnownClientSize(window);
    ForEachVisibleChild(window, [&](HWND child) {
        if (IsTransparentWindow(child))
            return;
        RECT r = GetRectInAncestorClient(child);
        r.left = std::max<LONG>(r.left, 0);
        r.top = std::max<LONG>(r.top, 0);
        if (limit.clamp) {
            r.right = std::min<LONG>(r.right, limit.width);
            r.bottom = std::min<LONG>(r.bottom, limit.height);
        }
        r.right = std::max(r.right, r.left);
        r.bottom = std::max(r.bottom, r.top);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    });
    return dc;
}

HDC ExcludeUnskinnedChildrenFromClip(HWND window, HDC hdc)
{
    HDC dc = hdc ? hdc : GetDC(window);
    ForEachVisibleChild(window, [dc](HWND child) {
        if (GetWindowPropNumber(child, kPropFormNumber) != 0)
            return;
        RECT r = GetRectInAncestorClient(child);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    });
    return dc;
}
