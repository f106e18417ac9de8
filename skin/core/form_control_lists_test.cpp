// A kind of control the core has never heard of: every form record has its list, and a form release
// numbers and releases its records through the kind's hooks.
#include <gtest/gtest.h>

#include <memory>

#include "skin/core/form_release.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

namespace {

// numberedAs is mutable because the numbering hook is handed a const record and still has to
// record what it was given.
struct ProbeRecord {
    HWND hwnd = nullptr;
    mutable int numberedAs = 0;  // what the kind's numbering hook wrote
};

// Counts release-hook calls across every form; the test compares the count before and after one
// release rather than expecting an absolute value.
int g_releasedProbes = 0;

// Gives the numbering and release hooks and leaves markStale at its default; as a namespace-scope
// constant it registers before main, so every form record already has its list.
const FormControlKind<ProbeRecord> kProbes{
    {[](const ProbeRecord& probe, int formNumber) { probe.numberedAs = formNumber; },
     [](ProbeRecord&) { ++g_releasedProbes; }}};

struct PlainRecord {
    HWND hwnd = nullptr;
};

// No hooks, so renumbering falls back to writing the form-number property of each record's window.
const FormControlKind<PlainRecord> kPlainControls;

// The reference is taken before the pointer is moved into the list, because the moved-from
// unique_ptr is empty afterwards.
template <class Record>
Record& AddRecord(SkinFormRecord& form, const FormControlKind<Record>& kind, HWND window)
{
    auto record = std::make_unique<Record>();
    record->hwnd = window;
    Record& added = *record;
    AppendRecord(FormControls(form, kind), std::move(record));
    return added;
}

}  // namespace

TEST(FormControlListsTest, AKindOfItsOwnIsNumberedAndReleasedWithItsForm)
{
    ScopedWindow first(CreateTestForm(0, 0, 100, 100));
    ScopedWindow second(CreateTestForm(110, 0, 100, 100));
    const int n1 = SkinTestForm(first);
    const int n2 = SkinTestForm(second);
    SkinFormRecord& form = FormRecord(n2);
    EXPECT_TRUE(FormControls(form, kProbes).empty()) << "every form starts with an empty list of the kind";
    // A null window is enough for this record, since its own numbering hook never touches a
    // window.
    const ProbeRecord& probe = AddRecord(form, kProbes, nullptr);
    HWND plain = CreateTestChild(second, "Static", 5, 5, 20, 20);
    SetWindowProp(plain, kPropFormNumber, n2);
    AddRecord(form, kPlainControls, plain);
    // Records are found by their 1-based list index; index 0, an index past the end and a null
    // form all give null.
    EXPECT_EQ(FormControlAt(&form, kProbes, 1), &probe);
    EXPECT_EQ(FormControlAt(&form, kProbes, 2), nullptr);
    EXPECT_EQ(FormControlAt(&form, kProbes, 0), nullptr);
    EXPECT_EQ(FormControlAt<ProbeRecord>(nullptr, kProbes, 1), nullptr);

    // Releasing the first form moves the second down to the first's number, so both the hook and
    // the default property must now read n1.
    ReleaseSkinnedForm(first);
    EXPECT_EQ(probe.numberedAs, n1) << "the kind's own numbering";
    EXPECT_EQ(GetWindowPropNumber(plain, kPropFormNumber), n1) << "by default the window's form-number property";

    const int released = g_releasedProbes;
    // Destroying a skinned window releases its form, which calls the release hook exactly once for
    // its one probe.
    DestroyWindow(second);
    EXPECT_EQ(g_releasedProbes, released + 1);
}
