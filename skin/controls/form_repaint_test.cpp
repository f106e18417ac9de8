// Marking a form's kept pictures stale, and repainting see-through children.
#include <gtest/gtest.h>

#include "skin/controls/container_record.h"
#include "skin/controls/form_repaint.h"
#include "skin/controls/handed_control_record.h"
#include "skin/controls/list_control_record.h"
#include "skin/controls/testing/registered_controls.h"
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

// Adds a clean record to a program-wide list, so any later true flag can only come from the call
// under test.
template <class Record>
Record* AddCustom(RecordList<Record>& list, HWND window, int formNumber)
{
    auto record = std::make_unique<Record>();
    record->hwnd = window;
    record->dirty = false;
    Record* added = record.get();
    {
        // The program-wide lists are shared registry state, so the push happens under the write
        // guard.
        SkinRegistryWriteGuard guard;
        list.push_back(std::move(record));
    }
    // The form-number property is what MarkFormBackgroundsDirty matches program-wide records
    // against.
    SetWindowProp(window, kPropFormNumber, formNumber);
    return added;
}

// Empties a program-wide list under the guard so records of this test's windows do not stay behind
// for later tests.
template <class Record>
void Drop(RecordList<Record>& list)
{
    SkinRegistryWriteGuard guard;
    list.clear();
}

struct CleanForm {
    int number;
    SkinContainerRecord* container;
    SkinHandedControlRecord* handed;
    SkinnedLabelRecord* child;
    SkinListControlRecord* list;
};

// A form whose records are all clean, one of each kind.
CleanForm MakeCleanForm(HWND window)
{
    CleanForm f{};
    f.number = SkinTestForm(window);
    SkinFormRecord& form = FormRecord(f.number);
    HWND box = CreateTestChild(window, "Button", 0, 0, 50, 50, BS_GROUPBOX);
    RegisterTestContainer(f.number, box, 0, 255, kContainerKindGroupBox);
    f.container = FormControls(form, kContainers).back().get();
    // Registration may leave the container flagged; it is cleared here so the test sees only what
    // the mark sets.
    f.container->backgroundDirty = false;
    FormControls(form, kHandedControls).push_back(std::make_unique<SkinHandedControlRecord>());
    f.handed = FormControls(form, kHandedControls).back().get();
    FormControls(form, kSkinnedLabels).push_back(std::make_unique<SkinnedLabelRecord>());
    f.child = FormControls(form, kSkinnedLabels).back().get();
    f.child->dirty = false;
    FormControls(form, kListControls).push_back(std::make_unique<SkinListControlRecord>());
    f.list = FormControls(form, kListControls).back().get();
    f.list->dirty = false;
    return f;
}

// GetUpdateRect returns nonzero only while the window has a pending update region; FALSE asks for
// no erase.
bool HasUpdate(HWND window)
{
    RECT r;
    return GetUpdateRect(window, &r, FALSE) != 0;
}

}  // namespace

TEST(FormRepaintTest, MarksOnlyTheFormsOwnParts)
{
    ScopedWindow first(CreateTestForm(0, 0, 200, 150));
    ScopedWindow second(CreateTestForm(220, 0, 200, 150));
    // Two forms with one record of each kind let the test check that marking one form leaves the
    // other untouched.
    CleanForm a = MakeCleanForm(first);
    CleanForm b = MakeCleanForm(second);
    HWND mine = CreateTestChild(first, "Static", 0, 0, 10, 10);
    HWND theirs = CreateTestChild(second, "Static", 0, 0, 10, 10);
    // Each program-wide list gets an entry for each form where the second form matters, so the
    // form-number filter is checked, not just the marking.
    SkinCanvasRecord* canvas = AddCustom(g_skinCanvases, mine, a.number);
    SkinCanvasRecord* otherCanvas = AddCustom(g_skinCanvases, theirs, b.number);
    NavBarRecord* bar = AddCustom(g_navBars, mine, a.number);
    GroupListRecord* groups = AddCustom(g_groupLists, mine, a.number);
    TabStripRecord* tabs = AddCustom(g_tabStrips, mine, a.number);
    ScrollBarRecord* scroll = AddCustom(g_scrollBars, mine, a.number);
    ScrollBarRecord* otherScroll = AddCustom(g_scrollBars, theirs, b.number);

    // The traces stay in scope to the end, so a failure reports every stage reached.
    SCOPED_TRACE("containers only");
    // Containers only: the container gains both flags while handed, list and program-wide records
    // stay clean.
    MarkFormBackgroundsDirty(first, true);
    EXPECT_TRUE(a.container->backgroundDirty);
    EXPECT_TRUE(a.container->childrenMoved);
    EXPECT_FALSE(a.handed->repaint);
    EXPECT_FALSE(a.list->dirty);
    EXPECT_FALSE(canvas->dirty);
    EXPECT_FALSE(bar->dirty);

    SCOPED_TRACE("everything of the first form");
    // The full call reaches every kind, including the canvas's formDirty, which the
    // containers-only call did not touch.
    MarkFormBackgroundsDirty(first);
    EXPECT_TRUE(a.handed->repaint);
    EXPECT_TRUE(a.child->dirty);
    EXPECT_TRUE(a.list->dirty);
    EXPECT_TRUE(canvas->dirty);
    EXPECT_TRUE(canvas->formDirty);
    EXPECT_TRUE(bar->dirty);
    EXPECT_TRUE(groups->dirty);
    EXPECT_TRUE(tabs->dirty);
    EXPECT_TRUE(scroll->dirty);
    // Nothing of the second form.
    EXPECT_FALSE(b.container->backgroundDirty);
    EXPECT_FALSE(b.handed->repaint);
    EXPECT_FALSE(b.list->dirty);
    EXPECT_FALSE(otherCanvas->dirty);
    EXPECT_FALSE(otherScroll->dirty);

    SCOPED_TRACE("a window that is no skinned form");
    ScopedWindow plain(CreateTestForm(0, 200, 100, 100));
    // The property points at the second form's record, but that record belongs to another window,
    // so nothing may be marked.
    SetWindowProp(plain, kPropListIndex, b.number);  // a list index, not its own form's number
    MarkFormBackgroundsDirty(plain);
    EXPECT_FALSE(b.container->backgroundDirty);

    Drop(g_skinCanvases);
    Drop(g_navBars);
    Drop(g_groupLists);
    Drop(g_tabStrips);
    Drop(g_scrollBars);
}

TEST(FormRepaintTest, OnlyTransparentChildrenRepaint)
{
    ScopedWindow form(CreateTestForm(0, 0, 200, 150));
    HWND seeThrough = CreateTestChild(form, "Static", 0, 0, 50, 20, 0, WS_EX_TRANSPARENT);
    HWND solid = CreateTestChild(form, "Static", 0, 30, 50, 20);
    HWND box = CreateTestChild(form, "Static", 0, 60, 100, 60);
    HWND inner = CreateTestChild(box, "Static", 0, 0, 20, 20, 0, WS_EX_TRANSPARENT);
    // Painting the form and then each child clears all pending updates, and the assertion
    // guarantees a clean start.
    UpdateWindow(form);
    for (HWND w : {seeThrough, solid, inner}) {
        UpdateWindow(w);
        ASSERT_FALSE(HasUpdate(w));
    }
    InvalidateTransparentChildren(form);
    EXPECT_TRUE(HasUpdate(seeThrough));
    EXPECT_FALSE(HasUpdate(solid));
    // inner has WS_EX_TRANSPARENT but is a grandchild of form, so the walk over direct children
    // must skip it.
    EXPECT_FALSE(HasUpdate(inner)) << "direct children only";
}
