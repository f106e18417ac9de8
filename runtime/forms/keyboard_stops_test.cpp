// What the keyboard reaches beyond the standard controls: a window's first focus, labels and picture
// boxes made tab stops, links, and key groups (one tab stop whose arrows move by the members' places).
// Key presses are posted to the focused window and go through the message loop, as typed keys do.
#include "runtime/forms/testing/forms_test_support.h"

#include <string>
#include <vector>

namespace forms_test {
namespace {

using forms::Define;
using forms::EventKind;
using forms::UnitKind;

struct Pressed {
    // "<kind> <unit>" in order, "down <unit> x,y" for MouseDown (" keys" after it when the keys pressed)
    std::vector<std::string> events;
};
Pressed& PressedLog()
{
    static Pressed seen;
    return seen;
}

void OnStopDown(forms::Event& e)
{
    PressedLog().events.push_back("down " + e.sender.Name() + " " + std::to_string(e.x) + "," + std::to_string(e.y) +
                                  (e.byKeys ? " keys" : ""));
}
void OnStopClick(forms::Event& e) { PressedLog().events.push_back("click " + e.sender.Name()); }

using Events = std::vector<std::string>;

class KeyboardStopsTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        PressedLog() = Pressed();
    }
    void TearDown() override
    {
        Shift(false);
        FormsTest::TearDown();
    }
    forms::Form* Open(const forms::FormDef& def)
    {
        def_ = def;
        forms::Form* form = forms::OpenModeless(def_);
        if (form) {
            SetForegroundWindow(form->Window());
            SetActiveWindow(form->Window());
            forms::ProcessPendingMessages();
        }
        return form;
    }
    static void Type(WPARAM key)
    {
        HWND focus = GetFocus();
        PostMessageA(focus, WM_KEYDOWN, key, 1);
        PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
        forms::ProcessPendingMessages();
    }
    static void Shift(bool down)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    static std::string FocusName(forms::Form& form)
    {
        HWND focus = GetFocus();
        for (const auto& unit : form.Units())
            if (unit->Window() && unit->Window() == focus)
                return unit->Name();
        return focus == form.Window() ? "(window)" : "(other)";
    }
    forms::FormDef def_;
};

forms::FormDef Window(int id, std::vector<forms::UnitDef> units, std::vector<forms::Binding> bindings = {})
{
    forms::FormDef d;
    d.id = id;
    d.name = "StopsWindow" + std::to_string(id);
    d.caption = "键盘";
    d.rect = {60, 60, 400, 300};
    d.units = std::move(units);
    d.bindings = std::move(bindings);
    return d;
}

TEST_F(KeyboardStopsTest, AWindowOpensWithTheFocusOnItsFirstControlThatTakesInputElseItsDefaultButton)
{
    const auto link = [](int id, const char* name) {
        return Define(UnitKind::HyperlinkLabel, id, name, {10, 10, 200, 20}, "http://www.example.org/").Link("http://www.example.org/");
    };
    const struct {
        const char* what;
        forms::FormDef def;
        const char* focused;
    } cases[] = {
        {"an edit box after a link and a button",
         Window(401, {link(1, "超级链接框1"), Define(UnitKind::Button, 2, "按钮1", {10, 40, 80, 26}, "好"),
                      Define(UnitKind::Edit, 3, "编辑框1", {10, 80, 100, 22})}),
         "编辑框1"},
        {"links and buttons only: the default button",
         Window(402, {link(1, "超级链接框1"), Define(UnitKind::Button, 2, "按钮1", {10, 40, 80, 26}, "好"),
                      Define(UnitKind::Button, 3, "按钮关闭", {100, 40, 80, 26}, "关闭").Flags(forms::kDefaultButton)}),
         "按钮关闭"},
        {"no default button: the first stop",
         Window(403, {Define(UnitKind::Label, 1, "标签1", {10, 10, 60, 20}, "说明"), link(2, "超级链接框1"),
                      Define(UnitKind::Button, 3, "按钮1", {10, 40, 80, 26}, "好")}),
         "超级链接框1"},
        {"no input: a label made a stop before the buttons",
         Window(404, {Define(UnitKind::Button, 1, "按钮1", {10, 40, 80, 26}, "好"),
                      Define(UnitKind::Label, 2, "标签帮助", {10, 10, 60, 20}, "帮助").Flags(forms::kTabStop)}),
         "标签帮助"},
        {"an edit box after a label made a stop",
         Window(408, {Define(UnitKind::Label, 1, "标签帮助", {10, 10, 60, 20}, "帮助").Flags(forms::kTabStop),
                      Define(UnitKind::Edit, 2, "编辑框1", {10, 80, 100, 22})}),
         "编辑框1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Form* form = Open(c.def);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(FocusName(*form), c.focused);
        form->Destroy();
        forms::ProcessPendingMessages();
    }
}

TEST_F(KeyboardStopsTest, EnterSpaceAndDownPressALabelStopAndEnterOrSpaceOpenALinkNotTheDefaultButton)
{
    forms::Form* form = Open(Window(
        405,
        {Define(UnitKind::Label, 1, "标签帮助", {10, 10, 60, 20}, "帮助").Flags(forms::kTabStop),
         Define(UnitKind::HyperlinkLabel, 2, "超级链接框1", {10, 40, 200, 20}, "主页").Link("http://www.example.org/home"),
         Define(UnitKind::Button, 3, "按钮确定", {10, 80, 80, 26}, "确定").Flags(forms::kDefaultButton),
         Define(UnitKind::Label, 4, "标签说明", {10, 120, 60, 20}, "说明")},
        {{1, EventKind::MouseDown, OnStopDown}, {1, EventKind::Click, OnStopClick}, {2, EventKind::Click, OnStopClick},
         {3, EventKind::Click, OnStopClick}, {4, EventKind::Click, OnStopClick}}));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(FocusName(*form), "标签帮助");
    // As the mouse would press at the label's lower left corner: its MouseDown, then its Click; the
    // MouseDown says the keys gave it (a menu the press opens starts on its first item).
    for (WPARAM key : {VK_RETURN, VK_SPACE, VK_DOWN}) {
        PressedLog().events.clear();
        Type(key);
        EXPECT_EQ(PressedLog().events, (Events{"down 标签帮助 0,20 keys", "click 标签帮助"})) << "key " << key;
    }
    PressedLog().events.clear();
    HWND label = form->Get(forms::UnitName("标签帮助")).Window();
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    SendMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    EXPECT_EQ(PressedLog().events, (Events{"down 标签帮助 5,6", "click 标签帮助"})) << "the mouse";
    PressedLog().events.clear();
    Type(VK_TAB);
    ASSERT_EQ(FocusName(*form), "超级链接框1");
    Type(VK_RETURN);
    Type(VK_SPACE);
    EXPECT_EQ(Log().openedUrls, (std::vector<std::string>{"http://www.example.org/home", "http://www.example.org/home"}));
    EXPECT_EQ(PressedLog().events, (Events{"click 超级链接框1", "click 超级链接框1"}));
    // A plain label is no stop: Tab goes from the button round to the label.
    Type(VK_TAB);
    EXPECT_EQ(FocusName(*form), "按钮确定");
    Type(VK_TAB);
    EXPECT_EQ(FocusName(*form), "标签帮助");
}

bool IsBlack(COLORREF c) { return c == RGB(0, 0, 0); }
bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }

TEST_F(KeyboardStopsTest, ALabelStopShowsAFocusMarkOnlyWhileItHasTheFocus)
{
    // A cell of colour: the two-toned mark (black, white inside it) shows on it.
    forms::Form* form = Open(Window(
        406, {Define(UnitKind::Label, 1, "标签色块", {10, 10, 30, 30}).Flags(forms::kTabStop).Colours(forms::kDefaultColour, 0x808080),
              Define(UnitKind::Edit, 2, "编辑框1", {60, 10, 100, 22})}));
    ASSERT_NE(form, nullptr);
    HWND cell = form->Get(forms::UnitName("标签色块")).Window();
    ASSERT_TRUE(PumpUntilPainted(form->Window()));
    EXPECT_EQ(CountPixels(cell, IsBlack), 0) << "the window opens on its edit box";
    Shift(true);
    Type(VK_TAB);
    Shift(false);
    ASSERT_EQ(GetFocus(), cell);
    ASSERT_TRUE(PumpUntilPainted(form->Window()));
    EXPECT_EQ(CountPixels(cell, IsBlack), 4 * 29);
    EXPECT_EQ(CountPixels(cell, IsWhite), 4 * 27);
    Type(VK_TAB);
    ASSERT_TRUE(PumpUntilPainted(form->Window()));
    EXPECT_EQ(CountPixels(cell, IsBlack), 0);
    EXPECT_EQ(CountPixels(cell, IsWhite), 0);
}

// A 3 x 3 grid of cells in one key group between an edit box and a button.
forms::FormDef GridWindow()
{
    std::vector<forms::UnitDef> units = {Define(UnitKind::Edit, 1, "编辑框1", {10, 10, 100, 22})};
    for (int i = 0; i < 9; ++i)
        units.push_back(Define(UnitKind::Label, 10 + i, "标签格" + std::to_string(i), {10 + 25 * (i % 3), 40 + 25 * (i / 3), 20, 20})
                            .Flags(forms::kTabStop)
                            .Colours(forms::kDefaultColour, 0x00C000)
                            .KeyGroup(1));
    units.push_back(Define(UnitKind::Button, 2, "按钮1", {200, 40, 80, 26}, "好"));
    std::vector<forms::Binding> bindings = {{2, EventKind::Click, OnStopClick}};
    for (int i = 0; i < 9; ++i) {
        bindings.push_back({10 + i, EventKind::MouseDown, OnStopDown});
        bindings.push_back({10 + i, EventKind::Click, OnStopClick});
    }
    return Window(407, units, bindings);
}

TEST_F(KeyboardStopsTest, AKeyGroupIsOneStopWhoseArrowsMoveToTheNeighbourOnTheScreenAndHomeAndEndToItsEnds)
{
    forms::Form* form = Open(GridWindow());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(FocusName(*form), "编辑框1");
    Type(VK_TAB);
    EXPECT_EQ(FocusName(*form), "标签格0");
    Type(VK_TAB);
    EXPECT_EQ(FocusName(*form), "按钮1") << "the group is one stop";

    Shift(true);
    Type(VK_TAB);
    Shift(false);
    ASSERT_EQ(FocusName(*form), "标签格0");
    const struct {
        WPARAM key;
        const char* to;
    } moves[] = {
        {VK_RIGHT, "标签格1"}, {VK_DOWN, "标签格4"}, {VK_LEFT, "标签格3"},
        {VK_LEFT, "标签格2"},  // nothing to the left: the member before, at the end of the row above
        {VK_RIGHT, "标签格3"}, // nothing to the right: the member after
        {VK_UP, "标签格0"},    {VK_UP, "标签格0"},  // nothing above: it stays
        {VK_DOWN, "标签格3"},  {VK_DOWN, "标签格6"}, {VK_DOWN, "标签格6"}, {VK_RIGHT, "标签格7"},
        {VK_HOME, "标签格0"},  {VK_END, "标签格8"},  {VK_END, "标签格8"},  {VK_LEFT, "标签格7"},  // the ends
    };
    for (const auto& m : moves) {
        Type(m.key);
        EXPECT_EQ(FocusName(*form), m.to) << "key " << m.key;
    }
    EXPECT_TRUE(PressedLog().events.empty()) << "the arrows move, they press nothing";

    // Tab comes back to the member the focus left.
    Type(VK_TAB);
    Shift(true);
    Type(VK_TAB);
    Shift(false);
    EXPECT_EQ(FocusName(*form), "标签格7");
    // A member passed over when hidden; Space presses the member with the focus.
    form->Get(forms::UnitName("标签格8")).SetVisible(false);
    Type(VK_RIGHT);
    EXPECT_EQ(FocusName(*form), "标签格7");
    Type(VK_SPACE);
    EXPECT_EQ(PressedLog().events, (Events{"down 标签格7 0,20 keys", "click 标签格7"}));
    // A remembered member that is gone from sight gives the stop back to the first.
    form->Get(forms::UnitName("标签格7")).SetVisible(false);
    SetFocus(form->Get(forms::UnitName("编辑框1")).Window());
    Type(VK_TAB);
    EXPECT_EQ(FocusName(*form), "标签格0");
}

}  // namespace
}  // namespace forms_test
