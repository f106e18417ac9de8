// The window-property memo forgets a window once it is gone: every kind of window the skin takes over
// (a form, a dialog, the standard control families, a container, a label, the custom-drawn controls)
// is read back through the memo after its destruction, as a later window given the same handle would
// be, and holds nothing.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "skin/controls/testing/control_test_support.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/on_request_skinning.h"
#include "skin/core/skin_options.h"
#include "skin/forms/skinned_dialog.h"
#include "skin/forms/skinned_labels.h"
#include "skin/forms/testing/dialog_test_support.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/custom/group_list.h"
#include "skin/custom/nav_bar.h"
#include "skin/custom/skin_canvas.h"
#include "skin/custom/tab_strip.h"
#include "skin/forms/testing/form_test_support.h"

namespace {

// Every property the memo keeps (property_memo.cpp).
const char* const kRememberedKeys[] = {
    kPropReplacedProc,      kPropListIndex,     kPropFormNumber, kPropHandedProc,     kPropHandedListIndex,
    kPropHandedFormNumber, kPropCtlColourBrush,     kPropCtlColourBitmap,  kPropFormMenu,   kPropFramePrevBitmap,
    kPropFrameBitmap, kPropCanvasIndex,     kPropCanvasHostsChildren, kPropCanvasBackgroundDc, kPropCanvasProc,
    kPropHostCanvas,  kPropScrollBarIndex,  kPropScrollBarProc,
};

// The remembered properties the memo answers for the window with a value.
std::vector<std::string> RememberedValues(HWND window)
{
    std::vector<std::string> held;
    for (const char* key : kRememberedKeys) {
        LONG_PTR value = 0;
        EXPECT_TRUE(RecallPropertyValue(window, key, value)) << key;
        if (value != 0)
            held.push_back(key);
    }
    return held;
}

std::string Joined(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ", ") + key;
    return text;
}

class PropertyMemoTest : public testing::Test {
protected:
    void SetUp() override { SetSkinOptions(true, 0); }
};

}  // namespace

BOOL CALLBACK NoteDescendant(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

TEST_F(PropertyMemoTest, AWindowGoneHoldsNothing)
{
    SkinNavBar navBar;
    SkinGroupList groupList;
    SkinTabStrip tabStrip;
    SkinCanvas canvas;
    // The standard controls are skinned with their form; the others are made skin windows on the
    // skinned form.
    const struct {
        const char* name;
        bool withTheForm;
        std::function<HWND(HWND form)> make;
    } kinds[] = {
        {"push button", true, [](HWND form) { return CreateControl(form, "Button", "生成", 10, 40, 80, 24); }},
        {"edit box with scroll bars", true,
         [](HWND form) {
             return CreateControl(form, "Edit", "", 100, 40, 120, 60, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL);
         }},
        {"drop-down list", true,
         [](HWND form) { return CreateControl(form, "ComboBox", "", 230, 40, 80, 120, CBS_DROPDOWNLIST); }},
        {"list view", true,
         [](HWND form) { return CreateControl(form, "SysListView32", "", 10, 110, 120, 60, LVS_REPORT); }},
        {"group box", false,
         [](HWND form) {
             HWND box = CreateControl(form, "Button", "分组", 140, 110, 120, 60, BS_GROUPBOX);
             SkinGroupBox(box);
             return box;
         }},
        {"label", false,
         [](HWND form) {
             HWND label = CreateControl(form, "Static", "标签", 270, 110, 60, 20);
             CreateSkinnedChildControl(label);
             return label;
         }},
        {"navigation bar", false,
         [&](HWND form) {
             HWND bar = CreateControl(form, "Static", "", 10, 180, 200, 80, SS_NOTIFY);
             navBar.Attach(bar, 85, 75);
             return bar;
         }},
        {"group list", false,
         [&](HWND form) {
             HWND list = CreateControl(form, "Static", "", 220, 180, 120, 100, SS_NOTIFY);
             groupList.Create(list);
             return list;
         }},
        {"tab strip", false,
         [&](HWND form) {
             HWND strip = CreateControl(form, "Static", "", 10, 290, 200, 30, SS_NOTIFY);
             tabStrip.Create(strip);
             return strip;
         }},
        {"drawing board hosting a button", false,
         [&](HWND form) {
             HWND board = CreateControl(form, "Static", "", 220, 290, 120, 60, SS_NOTIFY);
             CreateControl(board, "Button", "确定", 10, 10, 60, 24);
             canvas.Attach(board);
             return board;
         }},
    };
    ScopedWindow form(CreateFrameForm(30, 30, 360, 380, 0, false));
    std::vector<std::pair<std::string, HWND>> windows = {{"form", form.get()}};
    for (const auto& kind : kinds)
        if (kind.withTheForm)
            windows.push_back({kind.name, kind.make(form)});
    ShowSkinnedForm(form);
    for (const auto& kind : kinds)
        if (!kind.withTheForm)
            windows.push_back({kind.name, kind.make(form)});
    windows.push_back({"dialog", ShowSkinnedTestDialog()});
    PumpMessages();
    // Each window is the skin's: the memo answers for it, or the test would prove nothing.
    for (const auto& [name, window] : windows)
        EXPECT_FALSE(RememberedValues(window).empty()) << name;
    // With the windows the skin made itself (overlay scroll bars, a list's bar) and those inside others.
    std::vector<HWND> inside;
    for (const auto& [name, window] : windows)
        EnumChildWindows(window, NoteDescendant, reinterpret_cast<LPARAM>(&inside));

    DestroyWindow(windows.back().second);
    DestroyWindow(form);
    PumpMessages();
    for (const auto& [name, window] : windows) {
        ASSERT_FALSE(IsWindow(window)) << name;
        EXPECT_TRUE(RememberedValues(window).empty()) << name << " still holds " << Joined(RememberedValues(window));
    }
    for (HWND window : inside)
        EXPECT_TRUE(RememberedValues(window).empty()) << Joined(RememberedValues(window));
}
