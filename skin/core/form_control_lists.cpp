/*
 * Constructing a kind appends it to one function-local list, taking the list's size beforehand as
 * its slot, so slots run 0, 1, 2 in construction order.
 */
#include "skin/core/form_control_lists.h"

namespace {

std::vector<const FormControlKindBase*>& RegisteredKinds()
{
    static std::vector<const FormControlKindBase*> kinds;
    return kinds;
}

}  // namespace

FormControlKindBase::FormControlKindBase() : slot_(RegisteredKinds().size())
{
    RegisteredKinds().push_back(this);
}

const std::vector<const FormControlKindBase*>& FormControlKinds()
{
    return RegisteredKinds();
}
