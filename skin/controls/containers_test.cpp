// Containers: registration and removal, what their procedure keeps from their own code, the brushes
// they hand their children, page layout, and the pictures of group boxes and tab controls.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/controls/canvas_backgrounds.h"
#include "skin/controls/container_family.h"
#include "skin/controls/container_record.h"
#include "skin/controls/control_installers.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/container_painting.h"
#include "skin/controls/button_record.h"
#include "skin/controls/edit_record.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/controls/text_measure.h"
#include "skin/controls/drawing_core.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"
#include "skin/forms/testing/form_test_support.h"

namespace {

// Owns a frame form that is skinned as it is built; number is the form's number in the skin
// registry, and the record and container look-ups below go through it.
struct SkinnedForm {
    ScopedWindow window;
    int number = 0;
    explicit SkinnedForm(int width = 420, int height = 300) : window(CreateFrameForm(40, 40, width, height, 0, false))
    {
        // Registers the common-control classes, which the tab controls and up-down arrows that the
        // tests create need.
        InitCommonControls();
        number = ShowSkinnedForm(window.get());
    }
    SkinFormRecord& Record() const { return *SkinFormAt(number); }
    // Valid only once w is registered through SkinContainerWindow; the window's 1-based place from
    // FindContainerIndex picks its record.
    SkinContainerRecord& Container(HWND w) const
    {
        return *RecordAt(FormControls(Record(), kContainers), FindContainerIndex(number, w));
    }
};

// align is ORed into the style: BS_LEFT, BS_RIGHT, BS_CENTER, or 0 for the control's default
// placing.
HWND GroupBox(HWND parent, const char* text, int x, int y, int w, int h, DWORD align = 0)
{
    return CreateControl(parent, "Button", text, x, y, w, h, BS_GROUPBOX | align);
}

HWND TabControl(HWND parent, int x, int y, int w, int h, DWORD style, int tabs)
{
    HWND tab = CreateControl(parent, WC_TABCONTROLA, "", x, y, w, h, style | WS_CLIPSIBLINGS);
    // Inserts the items in order, item i at position i, each labelled with its 1-based number;
    // text must outlive the SendMessageA call, and it does because it lives to the end of the
    // iteration.
    for (int i = 0; i < tabs; ++i) {
        std::string text = "页面" + std::to_string(i + 1);
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendMessageA(tab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    return tab;
}

// A vector lets one EXPECT_EQ compare and print all four edges at once.
std::vector<LONG> Corners(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

TEST(ContainersTest, RegistrationByKindAndOnlyOnce)
{
    SkinnedForm form;
    HWND tab = TabControl(form.window.get(), 10, 10, 200, 120, 0, 2);
    HWND box = GroupBox(form.window.get(), "分组", 220, 10, 180, 120);
    HWND push = CreateControl(box, "Button", "按钮", 10, 30, 80, 24);
    HWND plain = CreateControl(form.window.get(), "Static", "", 10, 140, 200, 100);
    CreateControl(plain, "Static", "里面", 5, 5, 50, 20);

    // Each successful registration returns the container's 1-based place in the form's list, so
    // the three get 1, 2 and 3 in turn; the tab control is registered with paint flag 0 yet still
    // paints itself.
    ASSERT_EQ(SkinContainerWindow(tab, 0), 1);
    ASSERT_EQ(SkinContainerWindow(box), 2);
    ASSERT_EQ(SkinContainerWindow(plain, 0), 3);
    const SkinContainerRecord& t = form.Container(tab);
    EXPECT_EQ(t.paintAsContainer, 1) << "a tab control always paints itself";
    EXPECT_EQ(t.kind, kContainerKindTabControl);
    EXPECT_FALSE(t.fontFace.empty());
    EXPECT_GT(t.fontSize, 0);
    EXPECT_EQ(form.Container(box).kind, kContainerKindGroupBox);
    const SkinContainerRecord& p = form.Container(plain);
    EXPECT_EQ(p.kind, kContainerKindOther);
    EXPECT_EQ(p.paintAsContainer, 0);
    EXPECT_TRUE(p.fontFace.empty());
    // Registration stores the form number and list index on the window, and the container's
    // procedure finds its record through them.
    EXPECT_EQ(GetWindowPropNumber(box, kPropFormNumber), form.number);
    EXPECT_EQ(GetWindowPropNumber(box, kPropListIndex), 2);

    // The push button inside the group box was skinned, and paints hot.
    const int buttons = RecordCount(FormControls(form.Record(), kButtons));
    EXPECT_EQ(FindListIndex(FormControls(form.Record(), kButtons), push), buttons);
    // The button's patch is blanked, then hovered; a patch that is no longer blank shows the
    // button repainted through the skin.
    BlankBackBufferPatch(push);
    SendMessageA(push, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(PatchIsBlank(push));

    // A second registration changes nothing and skins no child twice.
    WNDPROC installed = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(box, GWLP_WNDPROC));
    // 0 means nothing was registered.
    EXPECT_EQ(SkinContainerWindow(box), 0);
    EXPECT_EQ(RecordCount(FormControls(form.Record(), kContainers)), 3);
    EXPECT_EQ(RecordCount(FormControls(form.Record(), kButtons)), buttons);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(box, GWLP_WNDPROC)), installed);

    // A window outside every skinned form is not registered.
    ScopedWindow loose(CreateTestForm(0, 0, 50, 50));
    EXPECT_EQ(SkinContainerWindow(loose.get()), 0);

    // Destroying container 1 of three moves the others up, with their list-index property; the procedure
    // finds each one's record before and after (the numbers it remembers are checked against the
    // records).
    const auto sizeMarksDirty = [&](HWND w) {
        form.Container(w).backgroundDirty = false;
        SendMessageA(w, WM_SIZE, 0, 0);
        return form.Container(w).backgroundDirty;
    };
    EXPECT_TRUE(sizeMarksDirty(box));
    EXPECT_TRUE(sizeMarksDirty(plain));
    // Taken before the list shifts, to compare with what removal returns.
    WNDPROC boxOwnProc = form.Container(box).previousProc;
    // Destroying container 1 removes its record from the list.
    DestroyWindow(tab);
    ASSERT_EQ(RecordCount(FormControls(form.Record(), kContainers)), 2);
    // Both survivors move up one place: box from 2 to 1, plain from 3 to 2.
    EXPECT_EQ(GetWindowPropNumber(box, kPropListIndex), 1);
    EXPECT_EQ(GetWindowPropNumber(plain, kPropListIndex), 2);
    EXPECT_EQ(FindContainerIndex(form.number, box), 1);
    EXPECT_TRUE(sizeMarksDirty(box));
    EXPECT_TRUE(sizeMarksDirty(plain));
    // Removal gives the window its own procedure back.
    EXPECT_EQ(UnskinContainer(form.number, 1), boxOwnProc);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(box, GWLP_WNDPROC)), boxOwnProc);
    // Only places 1 and 2 are in use now, so place 5 removes nothing and returns nullptr.
    EXPECT_EQ(UnskinContainer(form.number, 5), nullptr);
}

TEST(ContainersTest, EraseRuleAndPaintFlagZero)
{
    SkinnedForm form;
    HWND box = GroupBox(form.window.get(), "分组", 10, 10, 180, 120);
    HWND plain = CreateControl(form.window.get(), "Static", "", 200, 10, 100, 100);
    CreateControl(plain, "Static", "里面", 5, 5, 50, 20);
    SkinContainerWindow(box);
    SkinContainerWindow(plain, 0);
    SkinContainerRecord& record = form.Container(box);
    HDC dc = GetDC(box);
    struct Case {
        bool active, moving, sizing, dirtyAfter;
    };
    // Each case sets the form's active, moving and sizing flags, clears the dirty flag, erases,
    // and states whether erasing marked the background dirty; only an active form that is neither
    // moving nor sizing does.
    for (const Case& c : {Case{true, false, false, true}, Case{false, false, false, false},
                          Case{true, true, false, false}, Case{true, true, true, false}}) {
        form.Record().active = c.active;
        form.Record().moving = c.moving;
        form.Record().sizing = c.sizing;
        record.backgroundDirty = false;
        // The background is reported as erased in every case.
        EXPECT_EQ(SendMessageA(box, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
        EXPECT_EQ(record.backgroundDirty, c.dirtyAfter) << c.active << c.moving << c.sizing;
    }
    // Cleared so the rest of the test runs with the form at rest; active stays true from the last
    // case.
    form.Record().moving = form.Record().sizing = false;
    // A container with paint flag 0 also answers the erase with 1.
    EXPECT_EQ(SendMessageA(plain, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(box, dc);

    // A dirty container paints in full and is clean after; a clean one copies the back buffer.
    record.backgroundDirty = true;
    // RDW_UPDATENOW paints before RedrawWindow returns, so the flags can be checked straight
    // after.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(record.backgroundDirty);
    EXPECT_FALSE(record.childrenMoved);
    BlankBackBufferPatch(box);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(PatchIsBlank(box)) << "a clean paint only copies from the back buffer";
}

TEST(ContainersTest, ChildBrushesAreFreedWhenChildrenGo)
{
    SkinnedForm form;
    // The test relies on the veil being on and stops at once if it is not.
    ASSERT_TRUE(g_veilEnabled);
    HWND box = GroupBox(form.window.get(), "选项", 10, 10, 300, 200);
    SkinContainerWindow(box);
    HDC dc = GetDC(box);
    // Taken before any pair is made, so the end can check that no memory context is left behind.
    const int memoryDcs = MemoryDcCount();

    // One pair alive per child: the replaced pair is deleted.
    HWND label = CreateControl(box, "Static", "说明", 10, 30, 80, 20);
    // Asking the container for the label's static colours leaves a brush and a bitmap as
    // properties on the label.
    SendMessageA(box, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
    HGDIOBJ firstBrush = GetWindowPropHandle<HGDIOBJ>(label, kPropCtlColourBrush);
    HGDIOBJ firstBitmap = GetWindowPropHandle<HGDIOBJ>(label, kPropCtlColourBitmap);
    ASSERT_TRUE(IsDeletable(firstBrush));
    ASSERT_NE(firstBitmap, nullptr);
    // A second request replaces the pair and returns the new brush; GetObjectType returning 0
    // shows that both old handles are gone.
    const LRESULT second =
        SendMessageA(box, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(second), GetWindowPropHandle<HGDIOBJ>(label, kPropCtlColourBrush));
    EXPECT_EQ(GetObjectType(firstBrush), 0u);
    EXPECT_EQ(GetObjectType(firstBitmap), 0u);

    // A hundred check boxes made later, each handed a pair, then destroyed: half of them on their own
    // (WM_PARENTNOTIFY), the rest with the container.
    std::vector<HGDIOBJ> handedOut;
    std::vector<HWND> boxes;
    for (int i = 0; i < 100; ++i) {
        // Five columns 50 px apart and six rows 20 px apart, so the hundred boxes overlap; for
        // example, i = 37 sits at x 110, y 80.
        HWND check = CreateControl(box, "Button", "选择", 10 + (i % 5) * 50, 60 + (i / 5) % 6 * 20, 48, 18,
                                   BS_AUTOCHECKBOX);
        SendMessageA(box, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(check));
        // Only deletable handles are kept; a total of 200 means every box got both a brush and a
        // bitmap.
        for (const char* key : {kPropCtlColourBrush, kPropCtlColourBitmap})
            if (HGDIOBJ object = GetWindowPropHandle<HGDIOBJ>(check, key); IsDeletable(object))
                handedOut.push_back(object);
        boxes.push_back(check);
    }
    ASSERT_EQ(handedOut.size(), 200u);
    // Box i's pair sits at handedOut[2i] and [2i+1], so destroying the even boxes frees entries 0,
    // 1, 4, 5, 8, 9 and so on, which are the pairs the step of 4 below checks.
    for (size_t i = 0; i < boxes.size(); i += 2)
        DestroyWindow(boxes[i]);
    for (size_t i = 0; i < handedOut.size(); i += 4) {
        EXPECT_EQ(GetObjectType(handedOut[i]), 0u);
        EXPECT_EQ(GetObjectType(handedOut[i + 1]), 0u);
    }
    ReleaseDC(box, dc);
    // Read before the container goes, since the label is destroyed with it.
    HGDIOBJ labelBrush = GetWindowPropHandle<HGDIOBJ>(label, kPropCtlColourBrush);
    DestroyWindow(box);
    for (HGDIOBJ object : handedOut)
        EXPECT_EQ(GetObjectType(object), 0u);
    EXPECT_EQ(GetObjectType(labelBrush), 0u);
    // The count matches the start, so no memory context outlives the pairs.
    EXPECT_EQ(MemoryDcCount(), memoryDcs);
    // Destroying the container also drops its record from the list.
    EXPECT_EQ(RecordCount(FormControls(form.Record(), kContainers)), 0);
}

// A pair a skinned parent handed a child goes when the child goes, however it goes: a child that tells
// its parent nothing (WS_EX_NOPARENTNOTIFY) destroyed alone, on the form or in a container; the edit
// field of a combo box (it tells the combo box, never the form) when the veil came on after the form
// was skinned, destroyed with its combo box alone or with the whole form.
TEST(ContainersTest, ChildBrushesGoWithChildrenThatTellNobody)
{
    InitCommonControls();
    enum class Child { kQuietStaticOnForm, kQuietStaticInContainer, kComboField };
    const struct {
        const char* what;
        Child child;
        bool destroyForm;
    } cases[] = {
        {"quiet static on the form", Child::kQuietStaticOnForm, false},
        {"quiet static in a container", Child::kQuietStaticInContainer, false},
        {"combo field, combo box destroyed", Child::kComboField, false},
        {"combo field, form destroyed", Child::kComboField, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWindow form(CreateFrameForm(40, 40, 400, 260, 0, false));
        HWND parent = form.get();
        // Only this case puts the quiet static in a group box, which is not yet registered as a
        // container.
        if (c.child == Child::kQuietStaticInContainer)
            parent = GroupBox(form.get(), "选项", 10, 40, 300, 180);
        // In the combo cases the child is the combo box's own edit field, found by its class name.
        HWND combo = c.child == Child::kComboField
                         ? CreateControl(form.get(), "ComboBox", "", 10, 40, 150, 200, CBS_DROPDOWN)
                         : nullptr;
        HWND child = combo ? FindWindowExA(combo, nullptr, "Edit", nullptr)
                           : CreateTestChild(parent, "Static", 10, 30, 80, 20, WS_VISIBLE, WS_EX_NOPARENTNOTIFY);
        ASSERT_NE(child, nullptr);
        // The combo cases leave the second option unset while the form is skinned and set it to 0
        // only afterwards, which is the order their description asks for.
        SetSkinOptions(true, combo ? std::nullopt : std::optional<int>(0));
        SkinForm(form.get());
        ShowWindow(form.get(), SW_SHOWNOACTIVATE);
        UpdateWindow(form.get());
        PumpMessages();
        if (parent != form.get()) {
            // A positive place shows that skinning the form did not already register the group
            // box, and it makes the group box a registered container before it answers the colour
            // request below.
            ASSERT_GT(SkinContainerWindow(parent), 0);
        }
        SetSkinOptions(true, 0);
        const int n = FindSkinnedWindow(form.get());
        // 0 means the field is in no edit record, so any pair it gets comes from the combo box's
        // answer.
        ASSERT_EQ(FindListIndex(FormControls(*SkinFormAt(n), kEdits), child), 0)
            << "the field is none of the edit family's";

        HDC dc = GetDC(child);
        // The field's colours come through WM_CTLCOLOREDIT to the combo box; a static's come
        // through WM_CTLCOLORSTATIC to its parent.
        const UINT message = combo ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
        ASSERT_NE(SendMessageA(combo ? combo : parent, message, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(child)),
                  0);
        ReleaseDC(child, dc);
        // These are the pair the answer left on the child, checked again after the child goes.
        const HGDIOBJ brush = GetWindowPropHandle<HGDIOBJ>(child, kPropCtlColourBrush);
        const HGDIOBJ bitmap = GetWindowPropHandle<HGDIOBJ>(child, kPropCtlColourBitmap);
        ASSERT_TRUE(IsDeletable(brush));
        ASSERT_NE(bitmap, nullptr);

        // Destroys the whole form, or else the combo box, or else the static alone.
        DestroyWindow(c.destroyForm ? form.get() : combo ? combo : child);
        // Lets posted messages run before the handles are checked.
        PumpMessages();
        EXPECT_EQ(GetObjectType(brush), 0u);
        EXPECT_EQ(GetObjectType(bitmap), 0u);
    }
}

TEST(ContainersTest, NotificationsAndCommandsRepaint)
{
    SkinnedForm form;
    HWND outer = CreateControl(form.window.get(), "Static", "", 10, 10, 380, 260);
    HWND tab = TabControl(outer, 10, 10, 200, 100, 0, 2);
    HWND arrows = CreateControl(tab, UPDOWN_CLASSA, "", 150, 2, 30, 16, UDS_HORZ);
    HWND memo = CreateControl(outer, "Edit", "", 220, 10, 140, 100, ES_MULTILINE | WS_VSCROLL | WS_BORDER);
    RecordNativeMessages(outer);
    // outer is registered with paint flag 0; the tab control inside it is registered on its own
    // afterwards.
    ASSERT_GT(SkinContainerWindow(outer, 0), 0);
    ASSERT_GT(SkinContainerWindow(tab), 0);
    SkinContainerRecord& tabRecord = form.Container(tab);

    // TCN_SELCHANGING comes from the tab control itself and UDN_DELTAPOS from the arrows inside
    // it; both, sent to the outer container, mark the tab control's background dirty.
    for (UINT code : {static_cast<UINT>(TCN_SELCHANGING), static_cast<UINT>(UDN_DELTAPOS)}) {
        tabRecord.backgroundDirty = false;
        NMHDR header = {code == TCN_SELCHANGING ? tab : arrows, 0, code};
        SendMessageA(outer, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
        EXPECT_TRUE(tabRecord.backgroundDirty) << code;
    }
    // A notification without its header goes on unchanged.
    NativeMessages().clear();
    // The recorder was cleared just before, so a count of 1 means this one message went through
    // once.
    SendMessageA(outer, WM_NOTIFY, 7, 0);
    ASSERT_EQ(CountNative(outer, WM_NOTIFY), 1);

    // EN_CHANGE repaints the Edit's overlay.
    const SkinEditRecord* edit =
        RecordAt(FormControls(form.Record(), kEdits), FindListIndex(FormControls(form.Record(), kEdits), memo));
    // The memo's WS_VSCROLL gives its record a skinned vertical scroll bar, and that bar's patch
    // is the one checked.
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->verticalScrollBar, nullptr);
    // Twelve lines, to overflow the 100-px field.
    SetWindowTextA(memo, "一\r\n二\r\n三\r\n四\r\n五\r\n六\r\n七\r\n八\r\n九\r\n十\r\n十一\r\n十二");
    PumpMessages();
    BlankBackBufferPatch(edit->verticalScrollBar);
    // EN_CHANGE arrives as WM_COMMAND with the edit's handle in lParam, and the outer container
    // repaints that edit's scroll bar.
    SendMessageA(outer, WM_COMMAND, MAKEWPARAM(0, EN_CHANGE), reinterpret_cast<LPARAM>(memo));
    EXPECT_FALSE(PatchIsBlank(edit->verticalScrollBar));
}

TEST(ContainersTest, AttachedPagesFollowTheSize)
{
    SkinnedForm form;
    HWND plain = CreateControl(form.window.get(), "Static", "", 10, 10, 100, 100);
    HWND wide = CreateControl(plain, "Static", "", 0, 0, 10, 10);
    HWND narrow = CreateControl(plain, "Static", "", 0, 0, 10, 10);
    SkinContainerWindow(plain, 0);
    auto& pages = form.Container(plain).attachedPages;
    // Pages are pushed straight into the record; the resize of plain is what lays them out.
    pages.push_back(AttachedPage{wide, 30, 0, true});
    pages.push_back(AttachedPage{narrow, 10, 80, false});
    // Grows plain to 300 by 200; the expected rectangles are in plain's own coordinates, with
    // right edges at 298.
    MoveWindow(plain, 10, 10, 300, 200, TRUE);
    EXPECT_EQ(Corners(GetWindowRectInParent(wide)), (std::vector<LONG>{2, 30, 298, 200}));
    EXPECT_EQ(Corners(GetWindowRectInParent(narrow)), (std::vector<LONG>{80, 10, 298, 198}));
}

TEST(ContainersTest, GroupBoxCaptionPlaces)
{
    SkinnedForm form;
    // A caption of spaces puts no glyphs in its patch, so the gap in the frame line is one
    // unbroken run of frame pixels.
    const std::string caption = "          ";
    for (DWORD align : {static_cast<DWORD>(BS_LEFT), static_cast<DWORD>(BS_RIGHT), static_cast<DWORD>(BS_CENTER),
                        static_cast<DWORD>(0)}) {
        HWND box = GroupBox(form.window.get(), caption.c_str(), 10, 80, 200, 100, align);
        SkinContainerWindow(box);
        const SkinContainerRecord& record = form.Container(box);
        const int tw = MeasureTextWidth(caption, record.fontFace, record.fontSize, record.fontStyle);
        // Expected start of the gap: 10 for BS_LEFT, centred for BS_CENTER, and 10 in from the
        // right otherwise, so BS_RIGHT and 0 both land there; tw = 40 gives 10, 80 and 150.
        const float x = align == BS_LEFT ? 10.0f : align == BS_CENTER ? (200 - tw) / 2.0f : 200.0f - tw - 10;
        // Painted directly before the back buffer is read.
        PaintContainer(form.number, FindContainerIndex(form.number, box));
        // The frame's top line, and the gap the caption's patch leaves in it.
        const RECT place = BackBufferPlace(box);
        auto framePixel = [&](int px, int py) { return PixelRgb(form.Record().frameDc, place.left + px, place.top + py); };
        // The line is the row with the most pixels off the frame picture; the gap its longest run of
        // frame pixels.
        int lineY = -1, most = 0;
        // Scans rows 3 to 8 over columns 5 to 194; the row where the most pixels differ from the
        // frame picture is taken as the frame's top line.
        for (int y = 3; y <= 8; ++y) {
            int touched = 0;
            for (int px = 5; px < 195; ++px)
                touched += BackBufferPixel(box, px, y) != framePixel(px, y);
            if (touched > most) {
                most = touched;
                lineY = y;
            }
        }
        ASSERT_GE(lineY, 0) << align;
        int gapStart = -1, gapEnd = -1;
        // Scans the line for runs of pixels equal to the frame picture; px 195 counts as not bare,
        // so a run reaching the end is closed, and gapEnd is one past the run.
        for (int px = 5, runStart = -1; px <= 195; ++px) {
            const bool bare = px < 195 && BackBufferPixel(box, px, lineY) == framePixel(px, lineY);
            if (bare && runStart < 0)
                runStart = px;
            if (!bare && runStart >= 0) {
                if (px - runStart > gapEnd - gapStart) {
                    gapStart = runStart;
                    gapEnd = px;
                }
                runStart = -1;
            }
        }
        // Compared with the expected place truncated to an int: with tw = 40 and BS_CENTER, the
        // gap runs from 80 to 120.
        EXPECT_EQ(gapStart, static_cast<int>(x)) << align;
        EXPECT_EQ(gapEnd, static_cast<int>(x + static_cast<float>(tw))) << align;
        // Each alignment gets a fresh group box at the same place.
        DestroyWindow(box);
    }
}

TEST(ContainersTest, TabPageFrameBelowTheRows)
{
    SkinnedForm form;
    for (int rowsWanted : {1, 2}) {
        // Two tabs of 60 px fit in one row; five in 200 px with TCS_MULTILINE need two rows.
        const DWORD style = TCS_FIXEDWIDTH | (rowsWanted == 2 ? TCS_MULTILINE | TCS_RAGGEDRIGHT : 0);
        HWND tab = TabControl(form.window.get(), 10, 10, 200, 150, style, rowsWanted == 2 ? 5 : 2);
        SendMessageA(tab, TCM_SETITEMSIZE, 0, MAKELPARAM(60, 20));
        SkinContainerWindow(tab);
        const int rows = static_cast<int>(SendMessageA(tab, TCM_GETROWCOUNT, 0, 0));
        RECT s = {};
        SendMessageA(tab, TCM_GETITEMRECT, static_cast<WPARAM>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)),
                     reinterpret_cast<LPARAM>(&s));
        ASSERT_EQ(rows, rowsWanted);
        // The frame's top lies one pixel below the rows: 20-px items give 21 for one row and 41
        // for two.
        const int top = (s.bottom - s.top) * rows + 1;
        // Checked only when the control kept the 20-px item height it was asked for.
        if (s.bottom - s.top == 20) {
            EXPECT_EQ(top, rows == 1 ? 21 : 41);
        }
        PaintContainer(form.number, FindContainerIndex(form.number, tab));
        const RECT place = BackBufferPlace(tab);
        auto framePixel = [&](int px, int py) { return PixelRgb(form.Record().frameDc, place.left + px, place.top + py); };
        // The frame's right edge runs from just below its top down; above it, right of the tabs, nothing.
        auto touched = [&](int y) {
            // Looks at the two right-most columns, 198 and 199, of the 200-px control.
            return BackBufferPixel(tab, 198, y) != framePixel(198, y) || BackBufferPixel(tab, 199, y) != framePixel(199, y);
        };
        // 10 px under the top the edge is drawn; 2 px above it nothing differs from the frame
        // picture.
        EXPECT_TRUE(touched(top + 10)) << rows;
        EXPECT_FALSE(touched(top - 2)) << rows;
        DestroyWindow(tab);
    }
}

TEST(ContainersTest, BackgroundsBehindPartsOfWindows)
{
    SkinnedForm form;
    HWND tab = TabControl(form.window.get(), 10, 10, 300, 200, 0, 1);
    HWND inner = GroupBox(tab, "标题", 20, 40, 200, 100);
    HWND bare = GroupBox(form.window.get(), "标题", 320, 10, 90, 100);
    SkinContainerWindow(tab, 1, RGB(255, 255, 255), 100);
    SkinContainerWindow(inner, 1, RGB(255, 0, 0), 128);
    SkinContainerWindow(bare, 1, RGB(255, 0, 0), 128);
    // A 200 by 100 context that the backgrounds are painted into, at the patch's own coordinates.
    HDC dc = CreateMemoryDC(200, 100);
    const RECT patch = {1, 1, 61, 16};
    auto frame = [&](HWND w, int x, int y) {
        // Gives the frame picture's pixel at (x, y) of w, placed by w's rectangle in the skinned
        // window.
        const RECT place = GetRectInSkinnedWindow(w);
        return PixelRgb(form.Record().frameDc, place.left + x, place.top + y);
    };
    // On a filled tab control: its fill above the frame line, the group box's own fill below.
    PaintBackgroundInSkinCanvas(inner, dc, patch);
    for (int y : {1, 4})
        EXPECT_TRUE(RgbNear(PixelRgb(dc, 30, y), Blend(frame(inner, 30, y), 0xFFFFFF, 100), 3)) << y;
    for (int y : {5, 15})
        EXPECT_TRUE(RgbNear(PixelRgb(dc, 30, y), Blend(frame(inner, 30, y), 0xFF0000, 128), 3)) << y;
    // Straight on the form: the bare frame picture above the line.
    PaintBackgroundInSkinCanvas(bare, dc, patch);
    // Exactly the frame picture, because nothing is blended above the line.
    EXPECT_EQ(PixelRgb(dc, 30, 2), frame(bare, 30, 2));
    EXPECT_TRUE(RgbNear(PixelRgb(dc, 30, 8), Blend(frame(bare, 30, 8), 0xFF0000, 128), 3));

    // A window outside every form and host leaves the context untouched.
    ScopedWindow loose(CreateTestForm(0, 0, 60, 60));
    const uint32_t before = PixelRgb(dc, 10, 10);
    PaintBackgroundInSkinCanvas(loose.get(), dc, RECT{0, 0, 50, 50});
    EXPECT_EQ(PixelRgb(dc, 10, 10), before);

    // A stand-in drawing board hosting a control: the control shows the board's picture.
    HWND board = CreateControl(form.window.get(), "Static", "", 10, 220, 200, 70);
    HWND onBoard = CreateControl(board, "Static", "", 20, 10, 50, 30);
    HDC boardPicture = CreateMemoryDC(200, 70);
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    RECT all = {0, 0, 200, 70};
    FillRect(boardPicture, &all, green);
    DeleteObject(green);
    // These two properties make board a host whose picture is the given context, so onBoard's
    // background is copied from it.
    SetWindowProp(board, kPropCanvasHostsChildren, 1);
    SetWindowProp(board, kPropCanvasBackgroundDc, reinterpret_cast<LONG_PTR>(boardPicture));
    PaintBackgroundInSkinCanvas(onBoard, dc, RECT{0, 0, 50, 30});
    // 0x00A000 is the RGB(0, 160, 0) fill as PixelRgb reports it.
    EXPECT_EQ(PixelRgb(dc, 10, 10), 0x00A000u);
    // The property is removed before the context is released, so board never points at a freed
    // context.
    RemoveWindowProp(board, kPropCanvasBackgroundDc);
    ReleaseMemoryDC(boardPicture);
    ReleaseMemoryDC(dc);
}

TEST(ContainersTest, SeeThroughChildrenShowTheFillOfAPaintingContainer)
{
    SkinnedForm form;
    HWND tab = TabControl(form.window.get(), 10, 10, 400, 280, 0, 2);
    // A native group box and a picture static draw no background of their own; a text static, a radio
    // button (style bit 0x4 like a group box) and a registered group box do.
    HWND box = GroupBox(tab, "分组", 10, 40, 180, 120);
    HWND picture = CreateControl(tab, "Static", "", 200, 40, 150, 100, SS_BITMAP | SS_NOTIFY);
    HWND text = CreateControl(tab, "Static", "文字", 200, 150, 60, 16);
    HWND radio = CreateControl(tab, "Button", "单选", 200, 170, 60, 16, BS_RADIOBUTTON);
    HWND ownBox = GroupBox(tab, "自绘", 10, 170, 180, 100);
    CreateControl(box, "Static", "标签", 10, 20, 60, 16);
    // ownBox is registered before the tab control, so it already counts as a registered group box
    // when the tab control's children are examined.
    ASSERT_GT(SkinContainerWindow(ownBox), 0);
    // White fill at full alpha; the last argument sets option to 1.
    ASSERT_GT(SkinContainerWindow(tab, 1, RGB(255, 255, 255), 255, 1), 0);
    const auto transparent = [](HWND w) { return (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0; };
    EXPECT_TRUE(transparent(box));
    EXPECT_TRUE(transparent(picture));
    EXPECT_FALSE(transparent(text));
    EXPECT_FALSE(transparent(radio));
    EXPECT_FALSE(transparent(ownBox));

    // The container's picture covers the group box's inside and the picture's rectangle with its fill,
    // where a stale patch of the back buffer would otherwise stay.
    BlankBackBufferPatch(tab);
    // After the blank, white at these points can only have come from the container's fill.
    RedrawWindow(tab, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
    EXPECT_EQ(BackBufferPixel(tab, 100, 120), 0xFFFFFFu) << "inside the group box";
    EXPECT_EQ(BackBufferPixel(tab, 300, 120), 0xFFFFFFu) << "inside the picture";
    // And so does the screen (a window Wine never painted shows 0xF5F5F5).
    EXPECT_EQ(WindowPixel(box, 90, 80), 0xFFFFFFu);
    EXPECT_EQ(WindowPixel(picture, 100, 80), 0xFFFFFFu);
}

TEST(ContainersTest, TabLooksByWhereTheyLieAndThePlainContainer)
{
    SkinnedForm form;
    // PixelRgb reports this colour as 0xC8DCFF.
    constexpr COLORREF kFill = RGB(200, 220, 255);
    // A filled tab control on the form, and one in a filled group box with a translucent fill of its own.
    HWND onForm = TabControl(form.window.get(), 10, 10, 200, 120, 0, 2);
    HWND outer = GroupBox(form.window.get(), "外框", 10, 140, 220, 150);
    HWND nested = TabControl(outer, 10, 20, 200, 120, 0, 2);
    ASSERT_GT(SkinContainerWindow(onForm, 1, kFill, 255), 0);
    ASSERT_GT(SkinContainerWindow(outer, 1, RGB(255, 250, 230), 160), 0);
    ASSERT_GT(SkinContainerWindow(nested, 1, kFill, 128), 0);
    // Paints the strip onto a fresh background context of the client's size and returns it; the
    // caller releases it.
    const auto strip = [](HWND tab, RECT& client) {
        GetClientRect(tab, &client);
        HDC dc = CreateBackgroundDC(tab, client);
        PaintTabControlStrip(tab, dc);
        return dc;
    };
    const auto itemRect = [](HWND tab, int item) {
        RECT r = {};
        SendMessageA(tab, TCM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
        return r;
    };

    // On the form: the selected top tab keeps the background (no highlight), the other tab and the
    // junction under the selected one take the fill.
    RECT client = {};
    HDC painted = strip(onForm, client);
    // The background alone, to tell what the strip painted from what was already there.
    HDC behind = CreateBackgroundDC(onForm, client);
    const RECT selected = itemRect(onForm, 0);
    const RECT other = itemRect(onForm, 1);
    const POINT inSelected = {selected.left + 3, selected.top + 4};
    EXPECT_EQ(PixelRgb(painted, inSelected.x, inSelected.y), PixelRgb(behind, inSelected.x, inSelected.y));
    EXPECT_EQ(PixelRgb(painted, other.left + 3, other.top + 6), 0xC8DCFFu);
    // The bottom row of the selected tab is where it joins the page.
    EXPECT_EQ(PixelRgb(painted, selected.left + 3, selected.bottom - 1), 0xC8DCFFu) << "the junction";
    ReleaseMemoryDC(painted);
    ReleaseMemoryDC(behind);

    // Inside a container: the other tab shows the gradient, and nothing more lies on the junction.
    painted = strip(nested, client);
    behind = CreateBackgroundDC(nested, client);
    const RECT nestedSelected = itemRect(nested, 0);
    const RECT nestedOther = itemRect(nested, 1);
    // The top and bottom of the other tab differ, which is the gradient.
    EXPECT_NE(PixelRgb(painted, nestedOther.left + 3, nestedOther.top + 3),
              PixelRgb(painted, nestedOther.left + 3, nestedOther.bottom - 4));
    EXPECT_EQ(PixelRgb(painted, nestedSelected.left + 3, nestedSelected.bottom - 1),
              PixelRgb(behind, nestedSelected.left + 3, nestedSelected.bottom - 1));
    ReleaseMemoryDC(painted);
    ReleaseMemoryDC(behind);

    // A plain container paints exactly its background with option 0, a rounded frame with option 1.
    HWND plain = CreateControl(form.window.get(), "Static", "", 250, 10, 150, 100);
    HWND framed = CreateControl(form.window.get(), "Static", "", 250, 130, 150, 100);
    for (HWND w : {plain, framed})
        CreateControl(w, "Static", "子", 100, 60, 30, 16);
    // Fill colour 0 means no fill; plain gets option 0 and framed gets option 1.
    ASSERT_GT(SkinContainerWindow(plain, 1, 0, 255, 0), 0);
    ASSERT_GT(SkinContainerWindow(framed, 1, 0, 255, 1), 0);
    for (HWND w : {plain, framed}) {
        BlankBackBufferPatch(w);
        RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    PumpMessages();
    GetClientRect(plain, &client);
    behind = CreateBackgroundDC(plain, client);
    int differing = 0;
    // Only rows 0 to 59 are compared, because the child sits at y 60 and everything above it is
    // plain background.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < client.right; ++x)
            differing += BackBufferPixel(plain, x, y) != PixelRgb(behind, x, y);
    EXPECT_EQ(differing, 0);
    ReleaseMemoryDC(behind);
    behind = CreateBackgroundDC(framed, client);
    // Column 1 at y 50 is on the frame's inner line, so it differs from the background.
    EXPECT_NE(BackBufferPixel(framed, 1, 50), PixelRgb(behind, 1, 50)) << "the inner line of the frame";
    ReleaseMemoryDC(behind);
}

TEST(ContainersTest, TheFocusedTabShowsTheFocusMarkAndLosesItWithTheFocus)
{
    SkinnedForm form;
    HWND tab = TabControl(form.window.get(), 10, 10, 200, 150, TCS_FIXEDWIDTH | WS_TABSTOP, 2);
    SendMessageA(tab, TCM_SETITEMSIZE, 0, MAKELPARAM(60, 20));
    SkinContainerWindow(tab);
    const int index = FindContainerIndex(form.number, tab);
    // Repaints and lists the selected tab's pixels as text, so whole pictures compare in one
    // EXPECT.
    auto selectedTabPixels = [&] {
        PaintContainer(form.number, index);
        RECT s = {};
        SendMessageA(tab, TCM_GETITEMRECT, static_cast<WPARAM>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)),
                     reinterpret_cast<LPARAM>(&s));
        std::string pixels;
        for (int y = s.top; y < s.bottom; ++y)
            for (int x = s.left; x < s.right; ++x)
                pixels += std::to_string(BackBufferPixel(tab, x, y)) + ",";
        return pixels;
    };
    // The form holds the focus first, so plain is the picture without the focus mark.
    SetFocus(form.window.get());
    const std::string plain = selectedTabPixels();
    form.Container(tab).backgroundDirty = false;
    SetFocus(tab);
    ASSERT_EQ(GetFocus(), tab);
    EXPECT_TRUE(form.Container(tab).backgroundDirty) << "the focus asks for a new picture";
    EXPECT_NE(selectedTabPixels(), plain);
    form.Container(tab).backgroundDirty = false;
    SetFocus(form.window.get());
    EXPECT_TRUE(form.Container(tab).backgroundDirty);
    // Once the focus leaves, the picture goes back to the one without the mark.
    EXPECT_EQ(selectedTabPixels(), plain);
    DestroyWindow(tab);
}
