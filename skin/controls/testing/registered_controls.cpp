/*
 * Builds skin records for test windows and appends them to a form's per-family control lists,
 * skipping each family's own installer. After each append, the form number and the returned list
 * index are stored as window properties, so code that starts from a window handle can find its
 * record. Buttons and edits share one template that fills in only the window. Containers also get
 * fill colour, alpha, kind, paint flag and client size, and are appended under the registry write
 * guard. Each function returns the list index.
 */
#include "skin/controls/testing/registered_controls.h"

#include <memory>

#include "skin/controls/button_record.h"
#include "skin/controls/container_record.h"
#include "skin/controls/edit_record.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

namespace {

// The window properties are set only after the append, because AppendRecord is what gives the
// index to store.
template <class Record>
int RegisterIn(RecordList<Record>& list, int formNumber, HWND window)
{
    auto record = std::make_unique<Record>();
    record->hwnd = window;
    int index = AppendRecord(list, std::move(record));
    SetWindowProp(window, kPropFormNumber, formNumber);
    SetWindowProp(window, kPropListIndex, index);
    return index;
}

}  // namespace

int RegisterTestButton(int formNumber, HWND button)
{
    return RegisterIn(FormControls(FormRecord(formNumber), kButtons), formNumber, button);
}

int RegisterTestEdit(int formNumber, HWND edit)
{
    return RegisterIn(FormControls(FormRecord(formNumber), kEdits), formNumber, edit);
}

int RegisterTestContainer(int formNumber, HWND window, COLORREF fill, BYTE alpha, int kind, int paintAsContainer)
{
    auto record = std::make_unique<SkinContainerRecord>();
    record->hwnd = window;
    record->fillColour = fill;
    record->fillAlpha = alpha;
    record->kind = kind;
    record->paintAsContainer = paintAsContainer;
    // GetClientRect's left and top are always 0, so right and bottom are the width and height: a
    // 200×60 client stores 200 and 60.
    RECT client = {};
    GetClientRect(window, &client);
    record->clientWidth = client.right;
    record->clientHeight = client.bottom;
    int index = 0;
    {
        // The guard's scope ends right after the append, so the write lock covers only the list
        // change and not the property writes.
        SkinRegistryWriteGuard guard;
        index = AppendRecord(FormControls(FormRecord(formNumber), kContainers), std::move(record));
    }
    SetWindowProp(window, kPropFormNumber, formNumber);
    SetWindowProp(window, kPropListIndex, index);
    return index;
}
