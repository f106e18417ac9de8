/*
 * Keeps registered lists as pointers in a function-local static, created on first use, so
 * registering before main does not depend on initialisation order.
 */
#include "skin/core/program_control_lists.h"

#include <algorithm>

namespace {

std::vector<const ProgramControlList*>& RegisteredLists()
{
    static std::vector<const ProgramControlList*> lists;
    return lists;
}

}  // namespace

void RegisterProgramControlList(const ProgramControlList& list)
{
    std::vector<const ProgramControlList*>& lists = RegisteredLists();
    // Lists are held by address and never owned. A list passed twice is skipped, and each list
    // must outlive its use.
    if (std::find(lists.begin(), lists.end(), &list) == lists.end())
        lists.push_back(&list);
}

const std::vector<const ProgramControlList*>& ProgramControlLists()
{
    return RegisteredLists();
}
