// The registry of skinned forms and the lookups from a window to its form.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "skin/controls/container_record.h"
#include "skin/controls/drawing_core.h"
#include "skin/controls/testing/registered_controls.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

// Builds a skinned form holding a group box with a button inside, an unskinned popup owned by that
// form with a child of its own, and an unskinned form with a child two levels deep. The owning
// lookup must climb parents, and the popup's owner, up to the skinned form, and must give 0 when
// nothing above a window is skinned.
TEST(SkinRegistryTest, WindowsFindTheFormTheyBelongTo)
{
    ScopedWindow form(CreateTestForm(100, 100, 300, 200));
    // SkinTestForm appends a new record at the end, so its number equals the registry's count.
    const int n = SkinTestForm(form);
    ASSERT_EQ(n, SkinFormCount());
    HWND groupBox = CreateTestChild(form, "Button", 10, 20, 150, 100, BS_GROUPBOX);
    HWND inGroup = CreateTestChild(groupBox, "Button", 5, 15, 60, 20);
    // The form is passed as owner, not parent: the popup is a top-level window, so the lookup
    // reaches the form only through its owner.
    ScopedWindow popup(CreateTestForm(50, 50, 80, 60, form));
    HWND inPopup = CreateTestChild(popup, "Static", 2, 2, 10, 10);
    ScopedWindow plain(CreateTestForm(0, 0, 100, 100));
    HWND plainChild = CreateTestChild(plain, "Static", 0, 0, 10, 10);
    HWND plainGrandChild = CreateTestChild(plainChild, "Static", 0, 0, 5, 5);

    struct Case {
        const char* what;
        HWND window;
        int owning;
    } cases[] = {
        {"the form itself", form, n},
        {"a control inside a group box", inGroup, n},
        {"an owned unskinned popup", popup, n},
        {"a control on that popup", inPopup, n},
        {"an unskinned window", plain, 0},
        {"two levels below an unskinned window", plainGrandChild, 0},
        {"handle 0", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindOwningSkinnedWindow(c.window), c.owning);
    }
    // FindSkinnedWindow matches only a record's own window, while the owning lookup above also
    // climbs parents and owners.
    EXPECT_EQ(FindSkinnedWindow(form), n);
    EXPECT_EQ(FindSkinnedWindow(inGroup), 0) << "only the form's own window is its record";
    EXPECT_EQ(FindSkinnedWindow(nullptr), 0);
}

// Two containers are registered and then looked up with valid and invalid form numbers. Form
// numbers of 0, below 0, or past the count must name no record or container.
TEST(SkinRegistryTest, NumbersOutsideTheRegistryNameNothing)
{
    ScopedWindow form(CreateTestForm(100, 100, 200, 150));
    const int n = SkinTestForm(form);
    HWND tab = CreateTestChild(form, "SysTabControl32", 5, 5, 100, 80);
    HWND box = CreateTestChild(form, "Button", 110, 5, 80, 80, BS_GROUPBOX);
    // Containers are numbered from 1 in the order they are registered: the tab control gets 1 and
    // the group box gets 2.
    EXPECT_EQ(RegisterTestContainer(n, tab, 0xFF, 255, kContainerKindTabControl), 1);
    EXPECT_EQ(RegisterTestContainer(n, box, 0xFF, 255, kContainerKindGroupBox), 2);

    EXPECT_EQ(FindContainerIndex(n, box), 2);
    EXPECT_EQ(FindContainerIndex(n, form), 0);
    EXPECT_EQ(FindContainerIndex(0, box), 0);
    // One past the count is the first number that names no form.
    EXPECT_EQ(FindContainerIndex(SkinFormCount() + 1, box), 0);
    EXPECT_EQ(SkinFormAt(0), nullptr);
    EXPECT_EQ(SkinFormAt(-1), nullptr);
    EXPECT_EQ(SkinFormAt(SkinFormCount() + 1), nullptr);
    EXPECT_EQ(SkinFormAt(n)->hwnd, form.get());

    EXPECT_EQ(GetWindowClassName(tab), "SysTabControl32");
    EXPECT_EQ(GetWindowClassName(box), "Button");
    EXPECT_EQ(GetWindowClassName(nullptr), "");
}

TEST(SkinRegistryTest, AnimationThreadsReadWhileFormsComeAndGo)
{
    // A drawing board's animation thread clips the children of a form out of its drawing while the UI
    // thread skins and releases other forms (and their containers) in front of it.
    ScopedWindow board(CreateTestForm(400, 100, 200, 150));
    const int boardForm = SkinTestForm(board);
    CreateTestChild(board, "Static", 10, 10, 50, 50);
    HDC canvas = CreateCompatibleDC(nullptr);
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    // This thread reads the board's record through ExcludeChildrenFromClip while the loop below
    // appends and releases forms. The registry header requires such a reader to hold a
    // SkinRegistryReadGuard, and every change to be made under a write guard.
    std::thread animation([&] {
        while (!stop) {
            ExcludeChildrenFromClip(board, canvas);
            // Removing the clip region after each round stops the exclusions from piling up over
            // later rounds.
            SelectClipRgn(canvas, nullptr);
            ++rounds;
        }
    });
    // Each round skins a new form, registers one container on it and destroys it. DestroyWindow
    // sends WM_NCDESTROY, which TestSkinFormProc turns into a form release.
    for (int i = 0; i < 60; ++i) {
        HWND form = CreateTestForm(0, 0, 120, 90);
        int n = SkinTestForm(form);
        HWND box = CreateTestChild(form, "Button", 5, 5, 60, 40, BS_GROUPBOX);
        RegisterTestContainer(n, box, 0x808080, 100, kContainerKindGroupBox);
        DestroyWindow(form);
        MSG msg;
        // Drains whatever the destruction left in this thread's queue before the next round.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    stop = true;
    animation.join();
    DeleteDC(canvas);
    // Proves that at least one clipping round ran.
    EXPECT_GT(rounds.load(), 0);
    // Every released form came after the board in the registry, so the board's number must not
    // have moved. The registry and the window's list-index property must still agree on it.
    EXPECT_EQ(FindSkinnedWindow(board), boardForm);
    EXPECT_EQ(GetWindowPropNumber(board, kPropListIndex), boardForm);
}

// The skin's own properties are answered from what was written; the window itself still holds them,
// and a destroyed window holds nothing. Other properties are asked of the window.
TEST(SkinRegistryTest, WindowPropertiesReadWhatWasWritten)
{
    ScopedWindow form(CreateTestForm(100, 100, 300, 200));
    HWND box = CreateTestChild(form, "Button", 10, 20, 150, 100, BS_GROUPBOX);

    EXPECT_EQ(GetWindowProp(box, kPropCanvasHostsChildren), 0) << "never written";
    ASSERT_TRUE(SetWindowProp(box, kPropCanvasHostsChildren, 1));
    EXPECT_EQ(GetWindowProp(box, kPropCanvasHostsChildren), 1);
    // SetWindowProp also writes the value onto the window, so GetPropA sees it.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetPropA(box, kPropCanvasHostsChildren)), 1) << "the window holds it too";
    SetWindowProp(box, kPropCanvasHostsChildren, 7);
    EXPECT_EQ(GetWindowProp(box, kPropCanvasHostsChildren), 7) << "written again";
    RemoveWindowProp(box, kPropCanvasHostsChildren);
    EXPECT_EQ(GetWindowProp(box, kPropCanvasHostsChildren), 0);
    EXPECT_EQ(GetPropA(box, kPropCanvasHostsChildren), nullptr) << "taken from the window as well";

    // The text colour is the form runtime's, written with SetPropA: the window answers.
    SetPropA(box, kPropTextColour, reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(0x123456)));
    // kPropTextColour was never written through SetWindowProp, so this read falls through to the
    // window itself.
    EXPECT_EQ(GetWindowProp(box, kPropTextColour), 0x123456);

    SetWindowProp(box, kPropHostCanvas, reinterpret_cast<LONG_PTR>(form.get()));
    DestroyWindow(box);
    // Destroying the window drops the value that was written for it.
    EXPECT_EQ(GetWindowProp(box, kPropHostCanvas), 0) << "a destroyed window";
    EXPECT_FALSE(SetWindowProp(box, kPropHostCanvas, 1)) << "nothing is written to a destroyed window";
    EXPECT_EQ(GetWindowProp(box, kPropHostCanvas), 0);
}
