// The form runtime meets the skin: a window made from a frameless definition skins itself in its
// created handler; the skin's procedure stands in front of the runtime's, unit events still reach
// their handlers, and destroying the window releases the skin's record before the runtime's own
// clean-up. What the window answers its children before they paint is the same whichever of the two
// procedures sees the question first.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "runtime/forms/form_runtime.h"
#include "runtime/testing/test_canvas.h"
#include "skin/controls/button_record.h"
#include "skin/controls/container_family.h"
#include "skin/controls/control_framework.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/form_window_proc.h"
#include "skin/forms/on_request_skinning.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

namespace {

constexpr forms::UnitName kScoreButton{"按钮名字评分"};

int g_clicks = 0;
int g_created = 0;

void OnCreated(forms::Event& event)
{
    ++g_created;
    SetSkinOptions(true, 0);
    SkinFormOptions options;
    options.captionHeight = 100;
    options.captionGradient = 1;
    options.tintColour = 0xECECEC;
    options.tintAlpha = 150;
    SkinForm(event.form.Window(), options);
}

void OnClicked(forms::Event&)
{
    ++g_clicks;
}

forms::FormDef SkinnedDefinition()
{
    forms::FormDef def;
    def.id = 77;
    def.name = "SkinnedTestWindow";
    def.caption = "姓名评测";
    def.rect = {60, 60, 338, 202};
    def.flags = forms::kFormFrameless;
    def.units = {
        forms::Define(forms::UnitKind::Button, 1, kScoreButton, {230, 140, 88, 39}, "开始评分"),
        forms::Define(forms::UnitKind::Edit, 2, "编辑框姓名评分", {20, 140, 163, 24}),
    };
    def.bindings = {{0, forms::EventKind::Created, OnCreated}, {1, forms::EventKind::Click, OnClicked}};
    return def;
}

}  // namespace

TEST(FormsIntegrationTest, SkinnedRuntimeWindowsLiveAndGoCleanly)
{
    ASSERT_TRUE(forms::InitFormRuntime());
    const int forms = forms::OpenFormCount();
    const int skinned = SkinFormCount();
    const int memoryDcs = MemoryDcCount();
    const forms::FormDef def = SkinnedDefinition();
    g_clicks = g_created = 0;

    for (int cycle = 0; cycle < 50; ++cycle) {
        forms::Form* form = forms::OpenModeless(def);
        ASSERT_NE(form, nullptr);
        HWND window = form->Window();
        forms::ProcessPendingMessages();
        ASSERT_EQ(FindSkinnedWindow(window), skinned + 1);
        // The skin's procedure first, the runtime's behind it.
        EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(SkinFormWindowProc));
        EXPECT_EQ(GetWindowProp(window, kPropReplacedProc),
                  static_cast<LONG_PTR>(GetClassLongPtrA(window, GCLP_WNDPROC)));
        EXPECT_NE(FormRecord(FindSkinnedWindow(window)).frameDc, nullptr) << "shown and painted";
        RECT outer = {}, client = {};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        EXPECT_EQ(outer.right - outer.left, client.right) << "frameless";

        SendMessageA(form->Get(kScoreButton).Window(), BM_CLICK, 0, 0);
        EXPECT_EQ(g_clicks, cycle + 1) << "unit events reach their handlers";
        ASSERT_TRUE(form->Destroy());
        forms::ProcessPendingMessages();
        ASSERT_EQ(SkinFormCount(), skinned);
        ASSERT_EQ(forms::OpenFormCount(), forms) << "the runtime's own clean-up ran";
        ASSERT_EQ(MemoryDcCount(), memoryDcs);
    }
    EXPECT_EQ(g_created, 50);
}

namespace {

constexpr forms::UnitName kGroup{"分组框颜色"};
constexpr forms::UnitName kGroupLabel{"标签组内"};
constexpr forms::UnitName kWindowLabel{"标签窗口"};
constexpr forms::UnitName kTerms{"列表节气"};

forms::FormDef ChildPaintDefinition()
{
    forms::FormDef def = SkinnedDefinition();
    def.units.push_back(forms::Define(forms::UnitKind::GroupBox, 3, kGroup, {10, 10, 200, 110}, "分组"));
    def.units.push_back(forms::Define(forms::UnitKind::Label, 4, kGroupLabel, {10, 24, 120, 16}, "组内标签").In(3));
    def.units.push_back(forms::Define(forms::UnitKind::Label, 5, kWindowLabel, {220, 14, 100, 16}, "窗口标签"));
    def.units.push_back(forms::Define(forms::UnitKind::CheckListBox, 6, kTerms, {220, 40, 100, 80}).Items({"立春", "雨水"}));
    return def;
}

// What a parent's answer to a WM_CTLCOLOR* leaves: the brush's kind, the text colour and the background
// mode set on the child's context.
struct ColourAnswer {
    UINT brushStyle = 0xFFFF;
    COLORREF text = 0;
    int mode = 0;
};

ColourAnswer AnswerColours(WNDPROC procedure, HWND parent, UINT message, HWND child)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkMode(dc, OPAQUE);
    const auto brush = reinterpret_cast<HBRUSH>(
        CallWindowProcA(procedure, parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child)));
    ColourAnswer answer;
    LOGBRUSH described = {};
    if (brush && GetObjectA(brush, sizeof described, &described))
        answer.brushStyle = described.lbStyle;
    answer.text = GetTextColor(dc);
    answer.mode = GetBkMode(dc);
    DeleteDC(dc);
    return answer;
}

// Draws the item through the procedure onto a canvas of its own; the answer and the canvas's pixels.
std::pair<LRESULT, std::vector<uint32_t>> AnswerDrawing(WNDPROC procedure, HWND parent, UINT type, HWND item,
                                                        UINT itemId)
{
    RECT area = {};
    GetClientRect(item, &area);
    if (type == ODT_LISTBOX)
        SendMessageA(item, LB_GETITEMRECT, itemId, reinterpret_cast<LPARAM>(&area));
    TestCanvas canvas(area.right - area.left, area.bottom - area.top);
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = type;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(item));
    draw.itemID = itemId;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hwndItem = item;
    draw.hDC = canvas.Dc();
    draw.rcItem = {0, 0, canvas.Width(), canvas.Height()};
    const LRESULT result = CallWindowProcA(procedure, parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(canvas.Rgb(x, y));
    return {result, pixels};
}

}  // namespace

// A skinned window has two procedures that answer its children's paint questions, the skin's in front
// of the runtime's; were the runtime's in front (installed later), it would see the questions first.
// Each gives the same answer: the skin's where it has one (its brush of what lies behind a label, its
// push buttons drawn), the runtime's for what only the runtime draws (a check list box's items).
TEST(FormsIntegrationTest, ChildrenGetTheSameAnswerWhicheverProcedureSeesTheirQuestionFirst)
{
    ASSERT_TRUE(forms::InitFormRuntime());
    const forms::FormDef def = ChildPaintDefinition();
    forms::Form* form = forms::OpenModeless(def);
    ASSERT_NE(form, nullptr);
    forms::ProcessPendingMessages();
    HWND window = form->Window();
    HWND group = form->Get(kGroup).Window();
    // A group box is a container of the skin when asked, as the main window asks it for its group boxes.
    ASSERT_GT(SkinGroupBox(group, 1, GetSysColor(COLOR_BTNFACE), 0, 1), 0);
    ASSERT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(SkinFormWindowProc));
    ASSERT_EQ(GetWindowLongPtrA(group, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(ContainerWndProc));
    ASSERT_TRUE(form->Get(kGroupLabel).SetTextColour(RGB(200, 0, 0)));
    ASSERT_TRUE(form->Get(kWindowLabel).SetTextColour(RGB(0, 0, 200)));

    const struct {
        const char* question;
        HWND parent;
        HWND child;
        UINT message;
    } questions[] = {
        {"the window's label", window, form->Get(kWindowLabel).Window(), WM_CTLCOLORSTATIC},
        {"the group box's label", group, form->Get(kGroupLabel).Window(), WM_CTLCOLORSTATIC},
        {"the button", window, form->Get(kScoreButton).Window(), WM_CTLCOLORBTN},
        {"the check list", window, form->Get(kTerms).Window(), WM_CTLCOLORLISTBOX},
    };
    for (const auto& q : questions) {
        const auto skinFirst = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(q.parent, GWLP_WNDPROC));
        const auto runtimeFirst = reinterpret_cast<WNDPROC>(GetWindowProp(q.parent, kPropReplacedProc));
        const ColourAnswer front = AnswerColours(skinFirst, q.parent, q.message, q.child);
        const ColourAnswer behind = AnswerColours(runtimeFirst, q.parent, q.message, q.child);
        EXPECT_EQ(front.brushStyle, behind.brushStyle) << q.question;
        EXPECT_EQ(front.text, behind.text) << q.question;
        EXPECT_EQ(front.mode, behind.mode) << q.question;
    }
    // The skin answers a label with what lies behind it.
    EXPECT_EQ(AnswerColours(SkinFormWindowProc, window, WM_CTLCOLORSTATIC, form->Get(kWindowLabel).Window()).brushStyle,
              static_cast<UINT>(BS_PATTERN));

    HWND button = form->Get(kScoreButton).Window();
    SkinButtonRecord* record = FindOwnRecord(button, kButtons);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << "the skin draws the button";
    const auto runtimeProc = reinterpret_cast<WNDPROC>(GetWindowProp(window, kPropReplacedProc));
    for (const auto& [name, type, item, itemId] :
         {std::tuple{"push button", ODT_BUTTON, button, 0u}, std::tuple{"check list item", ODT_LISTBOX, form->Get(kTerms).Window(), 1u}}) {
        const int drawn = record->drawn;
        const auto front = AnswerDrawing(SkinFormWindowProc, window, type, item, itemId);
        const auto behind = AnswerDrawing(runtimeProc, window, type, item, itemId);
        EXPECT_EQ(front.first, TRUE) << name;
        EXPECT_EQ(behind.first, TRUE) << name;
        EXPECT_EQ(front.second, behind.second) << name;
        if (type == ODT_BUTTON) {
            EXPECT_EQ(record->drawn, drawn + 2) << "drawn by the skin both times";
        }
    }
    ASSERT_TRUE(form->Destroy());
    forms::ProcessPendingMessages();
}
