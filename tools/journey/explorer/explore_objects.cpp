/*
 * Records window and GDI counts after each closing of a captioned window and judges growth once
 * per caption, at exactly the fourth closing.
 */
#include "tools/journey/explorer/explore_objects.h"

namespace journey {

ObjectCounts CountObjects(DWORD processId, HANDLE process, HWND form)
{
    return {CountWindows(processId), CountGdiObjects(process, form)};
}

std::optional<Finding> ObjectGrowth::NoteClosed(const std::string& caption, const ObjectCounts& counts)
{
    // A zero GDI count gives a finding at once, before anything is recorded.
    if (counts.gdiObjects == 0)
        return Finding{kRuleObjectsBounded, "the program does not tell how many GDI objects it holds",
                       "after \"" + caption + "\" closed neither the system nor the program's form answered"};
    std::vector<ObjectCounts>& seen = closings_[caption];
    seen.push_back(counts);
    // Only the fourth closing is judged; later closings return nothing.
    if (seen.size() != static_cast<size_t>(kClosingsCounted))
        return std::nullopt;
    const ObjectCounts& second = seen[1];
    const ObjectCounts& last = seen.back();
    const auto grown = [](size_t from, size_t to) { return to > from ? to - from : 0; };
    std::string counted;
    for (const ObjectCounts& c : seen)
        counted += (counted.empty() ? "" : ", ") + std::to_string(c.windows) + " windows and " +
                   std::to_string(c.gdiObjects) + " GDI objects";
    const std::string detail = "after each of " + std::to_string(seen.size()) + " closings: " + counted;
    // For example, a GDI count of 120 at the second closing and 123 at the last grows by 3, past
    // the slack of 1. GDI growth is checked before window growth, and only one finding is
    // returned. A shrinking count counts as no growth.
    if (grown(second.gdiObjects, last.gdiObjects) > kGdiSlack)
        return Finding{kRuleObjectsBounded, "\"" + caption + "\" leaves GDI objects behind each time it closes", detail};
    if (grown(second.windows, last.windows) > kWindowSlack)
        return Finding{kRuleObjectsBounded, "\"" + caption + "\" leaves windows behind each time it closes", detail};
    return std::nullopt;
}

}  // namespace journey
