#pragma once
// Whether the program gives back what a window took: a walk opens and closes the same window several
// times (tools/journey/explorer/explore_probes.h), and after each closing the program's windows and GDI objects
// are counted. The first closing may leave what the program keeps for good (a font, a picture made
// once); from the second on the counts come back, within a small slack, whatever the walk did before.
// Growth is the fault, not a total: a program with many objects is not wrong, one that keeps a brush
// at every opening of a window runs out of them in the end.
#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/journey/explorer/explore_rules.h"

namespace journey {

struct ObjectCounts {
    size_t windows = 0;     // the program's windows, counted by the system
    size_t gdiObjects = 0;  // its GDI objects, 0 when neither the system nor the program tells
};

// How often a walk closes a window it opens and closes again, and the growth it lets pass between the
// second closing and the last: a brush kept at every opening grows by 2 in that time.
inline constexpr int kClosingsCounted = 4;
inline constexpr size_t kWindowSlack = 1;
inline constexpr size_t kGdiSlack = 1;

// The counts of the program now: the windows from the system, the GDI objects from the system where
// it tells them (Windows) and else from the program's own answer (skin/core/gdi_count_question.h).
ObjectCounts CountObjects(DWORD processId, HANDLE process, HWND form);

class ObjectGrowth {
public:
    // The counts after the window with this caption closed once more; a finding when, at its last
    // counted closing, they have grown past the slack since its second, or when the program did not
    // tell its GDI objects.
    std::optional<Finding> NoteClosed(const std::string& caption, const ObjectCounts& counts);

private:
    std::map<std::string, std::vector<ObjectCounts>> closings_;
};

}  // namespace journey
