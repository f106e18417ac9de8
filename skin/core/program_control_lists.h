#pragma once
// Lists of skinned controls kept for the whole program rather than in a form record: each control
// carries the number of the form it lies in (kPropFormNumber), found through the windows above it. The
// layer that keeps such a list registers it once, and the core, which names none of them, reaches them
// through this interface: after a form release, when a form's pictures go stale, and when the child
// windows of a control are clipped to its size.
#include <windows.h>

#include <vector>

class ProgramControlList {
public:
    virtual ~ProgramControlList() = default;
    // After a form release: every control looks up the number of the form it lies in again.
    virtual void RefindForms() const = 0;
    // Every control of form `formNumber` renders afresh at its next paint.
    virtual void MarkStale(int formNumber) const = 0;
    // True when the window is one of the list's controls that keeps its client size (for the threads
    // that clip its children), with that size; 0 x 0 while its record is gone.
    virtual bool KnownClientSize(HWND window, int& width, int& height) const = 0;
};

// Adds the list; one registered twice counts once. Before main, or on the UI thread.
void RegisterProgramControlList(const ProgramControlList& list);
// Every registered list, in the order they were registered.
const std::vector<const ProgramControlList*>& ProgramControlLists();
