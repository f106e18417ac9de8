/*
 * Gives each form record one control list per registered kind, indexed by slot. The constructor
 * fills the lists, and FormControlListOfKind tops them up when a later kind is asked for.
 */
#include "skin/core/skin_form_record.h"

namespace {

void AddMissingControlLists(SkinFormRecord& form)
{
    const std::vector<const FormControlKindBase*>& kinds = FormControlKinds();
    // Starting at the current size keeps the existing lists. For example, 3 lists and 5 kinds adds
    // only slots 3 and 4.
    for (size_t slot = form.controlLists.size(); slot < kinds.size(); ++slot)
        form.controlLists.push_back(kinds[slot]->MakeList());
}

}  // namespace

SkinFormRecord::SkinFormRecord()
{
    AddMissingControlLists(*this);
}

FormControlList& FormControlListOfKind(SkinFormRecord& form, const FormControlKindBase& kind)
{
    if (kind.slot() >= form.controlLists.size())
        AddMissingControlLists(form);
    return *form.controlLists[kind.slot()];
}
