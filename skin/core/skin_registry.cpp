/*
 * Holds the process-wide list of skinned form records, in which a form's number is its 1-based
 * position. It finds a form from a window by scanning the records' handles, through the per-thread
 * kForm memo, or by walking up parents and owners. Appending and removing take the registry write
 * guard, while the lookups here take no lock of their own.
 */
#include "skin/core/skin_registry.h"

#include "skin/core/window_props.h"

namespace {

RecordList<SkinFormRecord>& Forms()
{
    // This is created on first use and lives for the rest of the process.
    static RecordList<SkinFormRecord> forms;
    return forms;
}

}  // namespace

std::shared_mutex& SkinRegistryMutex()
{
    static std::shared_mutex mutex;
    return mutex;
}

int SkinFormCount()
{
    return RecordCount(Forms());
}

SkinFormRecord* SkinFormAt(int n)
{
    return RecordAt(Forms(), n);
}

int AppendSkinForm(std::unique_ptr<SkinFormRecord> record)
{
    SkinRegistryWriteGuard guard;
    return AppendRecord(Forms(), std::move(record));
}

std::unique_ptr<SkinFormRecord> RemoveSkinForm(int n)
{
    SkinRegistryWriteGuard guard;
    auto& forms = Forms();
    if (n < 1 || n > RecordCount(forms))
        return nullptr;
    // Erasing shifts every later record down, so each later form's number drops by one. For
    // example, removing form 2 of 4 makes form 3 into form 2.
    std::unique_ptr<SkinFormRecord> record = std::move(forms[static_cast<size_t>(n) - 1]);
    forms.erase(forms.begin() + (n - 1));
    return record;
}

// A linear scan by handle; it returns 0 for a null window or an unknown one.
int FindSkinnedWindow(HWND window)
{
    if (!window)
        return 0;
    const auto& forms = Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        if (forms[i]->hwnd == window)
            return static_cast<int>(i + 1);
    }
    return 0;
}

SkinFormRecord* SkinFormOfWindow(HWND window, int* formNumber)
{
    if (!window)
        return nullptr;
    RecordNumbers numbers;
    SkinFormRecord* form = nullptr;
    // The remembered number is only a hint and is used only if that record still belongs to this
    // window.
    if (RecallRecordNumbers(window, RecordNumberFamily::kForm, numbers))
        form = SkinFormAt(numbers.formNumber);
    if (!form || form->hwnd != window) {
        // After a renumbering or a reused handle, the property is read again, and the result is
        // remembered only once it checks out.
        numbers.formNumber = GetWindowPropNumber(window, kPropListIndex);
        form = SkinFormAt(numbers.formNumber);
        if (!form || form->hwnd != window)
            return nullptr;
        RememberRecordNumbers(window, RecordNumberFamily::kForm, numbers);
    }
    if (formNumber)
        *formNumber = numbers.formNumber;
    return form;
}

int FindOwningSkinnedWindow(HWND window)
{
    if (!window)
        return 0;
    if (int n = FindSkinnedWindow(window))
        return n;
    // GetParent gives the owner of a popup, so an unskinned popup finds the form that owns it. The
    // walk ends at the root owner, or at 0 for a window with neither parent nor owner.
    HWND root = GetAncestor(window, GA_ROOTOWNER);
    HWND current = window;
    while ((current = GetParent(current)) != nullptr) {
        if (int n = FindSkinnedWindow(current))
            return n;
        // Reaching the root owner without a match ends the walk, so the search never climbs past
        // it.
        if (current == root)
            return 0;
    }
    return 0;
}

std::string GetWindowClassName(HWND window)
{
    char buffer[256] = {};
    // The 255-character limit leaves room for the terminator. A failed call gives 0 and so an
    // empty string.
    int length = window ? GetClassNameA(window, buffer, 255) : 0;
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}
