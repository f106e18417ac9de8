// Releasing a skinned form: its objects go, its window gets its own procedure back, and everything
// registered after it is renumbered.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "skin/controls/combo_record.h"
#include "skin/controls/container_record.h"
#include "skin/controls/drawing_core.h"
#include "skin/controls/edit_record.h"
#include "skin/controls/handed_control_record.h"
#include "skin/controls/header_record.h"
#include "skin/controls/list_control_record.h"
#include "skin/controls/progress_record.h"
#include "skin/controls/static_record.h"
#include "skin/controls/testing/registered_controls.h"
#include "skin/controls/trackbar_record.h"
#include "skin/controls/updown_record.h"
#include "skin/core/form_release.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/custom/group_list_record.h"
#include "skin/custom/nav_bar_record.h"
#include "skin/custom/scroll_bar_record.h"
#include "skin/custom/skin_canvas_record.h"
#include "skin/custom/tab_strip_record.h"
#include "skin/forms/skinned_labels.h"

namespace {

// The form number a control window carries in its property; the renumbering tests read it after a
// release.
int FormNumberOf(HWND window)
{
    return GetWindowPropNumber(window, kPropFormNumber);
}

// Program-wide lists are changed only under the registry write guard. The returned pointer lets a
// test adjust the record afterwards, and the form number is written only after the record is in
// the list.
template <class Record>
Record* AppendCustom(RecordList<Record>& list, HWND window, int formNumber)
{
    auto record = std::make_unique<Record>();
    record->hwnd = window;
    Record* added = record.get();
    {
        SkinRegistryWriteGuard guard;
        AppendRecord(list, std::move(record));
    }
    SetWindowProp(window, kPropFormNumber, formNumber);
    return added;
}

// A handed control record carries only its window here; its form number lives in a property of its
// own, kPropHandedFormNumber.
std::unique_ptr<SkinHandedControlRecord> HandedRecordOf(HWND window)
{
    auto record = std::make_unique<SkinHandedControlRecord>();
    record->hwnd = window;
    return record;
}

// The program-wide lists outlive each test and hold records whose windows die with the test's
// forms, so each test empties them under the guard.
template <class Record>
void DropCustom(RecordList<Record>& list)
{
    SkinRegistryWriteGuard guard;
    list.clear();
}

// What the edit family does when an edit box goes: delete its WM_CTLCOLOR* brush and bitmap.
LRESULT CALLBACK TestEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Forwards every message to the procedure that was in place before the edit was subclassed.
    WNDPROC previous = GetWindowPropHandle<WNDPROC>(window, kPropReplacedProc);
    if (message == WM_DESTROY) {
        // Since this deletes whatever handles the properties still hold, a release must take the
        // properties off, and the first test checks that the brush property is gone.
        DeleteObject(GetPropA(window, kPropCtlColourBrush));
        DeleteObject(GetPropA(window, kPropCtlColourBitmap));
    }
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

// The pattern brush is made from the bitmap, so both objects are kept in properties and both must
// be deleted.
void GiveVeiledBrush(HWND edit)
{
    HBITMAP veiled = MakeVeiledBackgroundBitmap(edit);
    SetWindowProp(edit, kPropCtlColourBitmap, reinterpret_cast<LONG_PTR>(veiled));
    SetWindowProp(edit, kPropCtlColourBrush, reinterpret_cast<LONG_PTR>(CreatePatternBrush(veiled)));
}

// One form's worth of what the skin makes: a painted frame with its caches and back buffer, a painted
// and published button, an edit box with its veiled WM_CTLCOLOR brush, and a menu.
HWND SkinAndPaintAForm()
{
    // Each step below makes objects that destroying the form has to free: the frame caches, the
    // back buffer, the controls' kept pictures, the edit's brush and bitmap, and the menu.
    HWND form = CreateTestForm(100, 100, 200, 150);
    int n = SkinTestForm(form);
    HWND button = CreateTestChild(form, "Button", 10, 40, 80, 24);
    RegisterTestButton(n, button);
    HWND edit = CreateTestChild(form, "Edit", 10, 80, 100, 24, 0, WS_EX_CLIENTEDGE);
    RegisterTestEdit(n, edit);
    HWND box = CreateTestChild(form, "Button", 120, 10, 70, 100, BS_GROUPBOX);
    RegisterTestContainer(n, box, RGB(200, 200, 200), 120, kContainerKindGroupBox);
    PaintTestFrame(n);

    // The background DCs are released here, so the leak test expects only the back buffer to
    // remain as a memory DC.
    HDC image = CreateBackgroundDC(button, RECT{0, 0, 80, 24});
    BlitToControl(button, image);
    ReleaseMemoryDC(image);
    HDC boxImage = CreateBackgroundDC(box, RECT{0, 0, 70, 100});
    BlitToControl(box, boxImage);
    ReleaseMemoryDC(boxImage);

    // SetWindowLongPtrA returns the previous procedure, which is kept so TestEditProc can forward
    // to it.
    SetWindowProp(edit, kPropReplacedProc,
                  SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TestEditProc)));
    GiveVeiledBrush(edit);
    SetWindowProp(form, kPropFormMenu, reinterpret_cast<LONG_PTR>(CreateMenu()));
    return form;
}

}  // namespace

// Forms are numbered in registration order, so releasing the first moves each later form, and each
// control that carries a form number, down by one. Example: with base 0, a, b and c are 1, 2 and
// 3, and afterwards b reads 1 and c reads 2.
TEST(SkinReleaseTest, ReleasingTheFirstFormRenumbersTheRest)
{
    ScopedWindow a(CreateTestForm(0, 0, 200, 150));
    ScopedWindow b(CreateTestForm(210, 0, 200, 150));
    ScopedWindow c(CreateTestForm(420, 0, 200, 150));
    const int base = SkinFormCount();
    const int na = SkinTestForm(a);
    const int nb = SkinTestForm(b);
    const int nc = SkinTestForm(c);
    // The check relies on the three forms taking consecutive numbers right after those already
    // registered.
    ASSERT_EQ(nc, base + 3);

    HWND buttonB = CreateTestChild(b, "Button", 5, 5, 50, 20);
    RegisterTestButton(nb, buttonB);
    HWND buttonsC[] = {CreateTestChild(c, "Button", 5, 5, 50, 20), CreateTestChild(c, "Button", 5, 30, 50, 20)};
    for (HWND button : buttonsC)
        RegisterTestButton(nc, button);
    HWND editC = CreateTestChild(c, "Edit", 5, 55, 80, 40, ES_MULTILINE);
    RegisterTestEdit(nc, editC);
    // The edit's scroll-bar overlay is a window of its own with a form number, and it must be
    // renumbered along with its edit.
    HWND overlay = CreateTestChild(c, "Static", 70, 55, 15, 40);
    FormControls(FormRecord(nc), kEdits)[0]->verticalScrollBar = overlay;
    SetWindowProp(overlay, kPropFormNumber, nc);
    HWND toolbar = CreateTestChild(c, "Static", 100, 5, 50, 20);
    // Handed controls keep their number in a separate property, which renumbering has to update as
    // well.
    FormControls(FormRecord(nc), kHandedControls).push_back(HandedRecordOf(toolbar));
    SetWindowProp(toolbar, kPropHandedFormNumber, nc);
    HWND navBar = CreateTestChild(c, "Static", 100, 30, 50, 50);
    AppendCustom(g_navBars, navBar, nc);
    HWND standAlone = CreateTestChild(c, "Static", 160, 30, 15, 50);
    AppendCustom(g_scrollBars, standAlone, nc);
    HWND embedded = CreateTestChild(c, "Static", 180, 30, 15, 50);
    // An embedded bar carries its host's number (77 here), not a form's, so renumbering must leave
    // it alone.
    AppendCustom(g_scrollBars, embedded, 77)->mode = kScrollBarEmbedded;

    HWND editA = CreateTestChild(a, "Edit", 5, 5, 80, 20);
    RegisterTestEdit(na, editA);
    PaintTestFrame(na);
    GiveVeiledBrush(editA);
    HGDIOBJ brushA = GetPropA(editA, kPropCtlColourBrush);
    HGDIOBJ bitmapA = GetPropA(editA, kPropCtlColourBitmap);
    // Confirms the bitmap exists, so the zero object types after the release show deletion and not
    // a handle that was never made.
    ASSERT_NE(GetObjectType(bitmapA), 0u);

    // a's edit window still exists at this point, yet its brush and bitmap must already be gone
    // with the form.
    WNDPROC restored = ReleaseSkinnedForm(a);
    EXPECT_EQ(GetObjectType(brushA), 0u) << "an edit box that still exists gives up its brush";
    EXPECT_EQ(GetObjectType(bitmapA), 0u);
    EXPECT_EQ(GetPropA(editA, kPropCtlColourBrush), nullptr) << "so it cannot delete the handle again";
    EXPECT_EQ(restored, TestFormOwnProc());
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(a, GWLP_WNDPROC)), TestFormOwnProc())
        << "messages reach the window's own procedure directly";
    EXPECT_EQ(FindSkinnedWindow(a), 0);
    EXPECT_EQ(SkinFormCount(), base + 2);

    EXPECT_EQ(GetWindowPropNumber(b, kPropListIndex), na);
    EXPECT_EQ(GetWindowPropNumber(c, kPropListIndex), na + 1);
    EXPECT_EQ(FormNumberOf(buttonB), na);
    for (HWND button : buttonsC)
        EXPECT_EQ(FormNumberOf(button), na + 1);
    // Only form numbers change; a control's index within its kind's list does not.
    EXPECT_EQ(GetWindowPropNumber(buttonsC[1], kPropListIndex), 2) << "list indexes stay";
    EXPECT_EQ(FormNumberOf(editC), na + 1);
    EXPECT_EQ(FormNumberOf(overlay), na + 1);
    EXPECT_EQ(GetWindowPropNumber(toolbar, kPropHandedFormNumber), na + 1);
    EXPECT_EQ(FormNumberOf(navBar), na + 1);
    EXPECT_EQ(FormNumberOf(standAlone), na + 1);
    EXPECT_EQ(FormNumberOf(embedded), 77) << "an embedded bar keeps its host's number";

    // No form comes after the last one, so releasing it leaves the remaining numbers as they were.
    SCOPED_TRACE("releasing the last form changes no other number");
    DestroyWindow(c);
    EXPECT_EQ(SkinFormCount(), base + 1);
    EXPECT_EQ(GetWindowPropNumber(b, kPropListIndex), na);
    EXPECT_EQ(FormNumberOf(buttonB), na);
    DropCustom(g_navBars);
    DropCustom(g_scrollBars);
}

// Every per-form kind, the list control's two scroll bars, a container, a handed control and three
// program-wide lists each hold a window numbered nb; after a's release every one must read na.
TEST(SkinReleaseTest, EveryListOfAFormIsRenumbered)
{
    ScopedWindow a(CreateTestForm(0, 0, 200, 150));
    ScopedWindow b(CreateTestForm(210, 0, 300, 250));
    const int na = SkinTestForm(a);
    const int nb = SkinTestForm(b);
    SkinFormRecord& form = FormRecord(nb);
    std::vector<HWND> hw;  // windows that carry a form number
    // Windows go in rows of ten, 25 pixels apart, and start with nb, so reading na afterwards
    // shows they were renumbered.
    auto control = [&](int i) {
        HWND w = CreateTestChild(b, "Static", 5 + (i % 10) * 25, 5 + (i / 10) * 25, 20, 20);
        SetWindowProp(w, kPropFormNumber, nb);
        return w;
    };
    int i = 0;
    auto add = [&](auto& list) {
        using Record = typename std::decay_t<decltype(list)>::value_type::element_type;
        auto record = std::make_unique<Record>();
        record->hwnd = control(i++);
        hw.push_back(record->hwnd);
        list.push_back(std::move(record));
    };
    add(FormControls(form, kListControls));
    FormControls(form, kListControls)[0]->verticalScrollBar = control(i++);
    FormControls(form, kListControls)[0]->horizontalScrollBar = control(i++);
    hw.push_back(FormControls(form, kListControls)[0]->verticalScrollBar);
    hw.push_back(FormControls(form, kListControls)[0]->horizontalScrollBar);
    add(FormControls(form, kComboBoxes));
    add(FormControls(form, kHeaders));
    add(FormControls(form, kUpDowns));
    add(FormControls(form, kTrackbars));
    add(FormControls(form, kProgressBars));
    add(FormControls(form, kStatics));
    add(FormControls(form, kSkinnedLabels));
    HWND container = control(i++);
    RegisterTestContainer(nb, container, 0, 255, kContainerKindOther);
    hw.push_back(container);
    HWND handed = control(i++);
    FormControls(form, kHandedControls).push_back(HandedRecordOf(handed));
    SetWindowProp(handed, kPropHandedFormNumber, nb);
    // The three windows are made in order, so the last three entries of hw go to the tab strip,
    // the group list and the canvas.
    for (HWND w : {control(i++), control(i++), control(i++)})
        hw.push_back(w);
    AppendCustom(g_tabStrips, hw[hw.size() - 3], nb);
    AppendCustom(g_groupLists, hw[hw.size() - 2], nb);
    AppendCustom(g_skinCanvases, hw[hw.size() - 1], nb);

    ReleaseSkinnedForm(a);
    EXPECT_EQ(GetWindowPropNumber(b, kPropListIndex), na);
    for (size_t k = 0; k < hw.size(); ++k)
        EXPECT_EQ(FormNumberOf(hw[k]), na) << "window " << k;
    EXPECT_EQ(GetWindowPropNumber(handed, kPropHandedFormNumber), na);
    DropCustom(g_tabStrips);
    DropCustom(g_groupLists);
    DropCustom(g_skinCanvases);
}

// Releasing a window that was never skinned removes nothing, yet the forms are still renumbered.
TEST(SkinReleaseTest, AWindowThatWasNeverSkinnedOnlyRenumbers)
{
    ScopedWindow form(CreateTestForm(0, 0, 100, 100));
    ScopedWindow plain(CreateTestForm(0, 0, 100, 100));
    const int n = SkinTestForm(form);
    // A wrong list index is planted so the test can show renumbering runs even when nothing is
    // released.
    SetWindowProp(form, kPropListIndex, 99);
    const int count = SkinFormCount();
    EXPECT_EQ(ReleaseSkinnedForm(plain), nullptr);
    EXPECT_EQ(SkinFormCount(), count);
    EXPECT_EQ(GetWindowPropNumber(form, kPropListIndex), n) << "numbers are made consistent again";
}

TEST(SkinReleaseTest, SkinPaintAndDestroyLeaveNoObjectsBehind)
{
    HANDLE process = GetCurrentProcess();
    // A first round is made and destroyed before the baseline is taken, so one-time costs such as
    // class registration and the system's own caches are not counted as leaks.
    DestroyWindow(SkinAndPaintAForm());  // first use: class registration and the system's own caches
    const DWORD gdiBefore = GetGuiResources(process, GR_GDIOBJECTS);
    const DWORD userBefore = GetGuiResources(process, GR_USEROBJECTS);
    const int dcsBefore = MemoryDcCount();
    const int formsBefore = SkinFormCount();

    // A hundred rounds let a leak of even one object per form show up in the process-wide counts.
    for (int i = 0; i < 100; ++i) {
        HWND form = SkinAndPaintAForm();
        const SkinFormRecord& record = FormRecord(FindSkinnedWindow(form));
        // The handles are collected before the form is destroyed, because its record goes away
        // with it.
        HGDIOBJ made[] = {record.frameDc,
                          GetPropA(form, kPropFrameBitmap),
                          record.captionCacheDc,
                          record.captionCacheBitmap,
                          record.statusCacheDc,
                          record.statusCacheBitmap,
                          record.backBufferDc,
                          GetPropA(FormControls(record, kEdits)[0]->hwnd, kPropCtlColourBitmap),
                          GetPropA(FormControls(record, kEdits)[0]->hwnd, kPropCtlColourBrush)};
        HMENU menu = GetWindowPropHandle<HMENU>(form, kPropFormMenu);
        ASSERT_EQ(MemoryDcCount(), dcsBefore + 1) << "the back buffer";
        DestroyWindow(form);
        // GetObjectType returns 0 once a handle no longer names a live object.
        for (HGDIOBJ object : made)
            ASSERT_EQ(GetObjectType(object), 0u) << "form " << i;
        ASSERT_FALSE(IsMenu(menu));
    }
    EXPECT_EQ(MemoryDcCount(), dcsBefore);
    EXPECT_EQ(SkinFormCount(), formsBefore);
    // Wine's GetGuiResources reads 0 (not implemented); there the per-object checks above do the work.
    EXPECT_EQ(GetGuiResources(process, GR_GDIOBJECTS), gdiBefore);
    EXPECT_EQ(GetGuiResources(process, GR_USEROBJECTS), userBefore);
}
