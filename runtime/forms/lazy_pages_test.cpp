// A window with kFormLazyPages: the units of pages not shown first have no window until their page is
// shown or they are used, are found by name all along, come in their definition's order and are
// handed to the window-made handler; a hidden edit box keeps its text itself until it is shown.
#include "runtime/forms/testing/forms_test_support.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace forms_test {
namespace {

using forms::Define;
using forms::UnitKind;

constexpr forms::UnitName kPages{"高级选择夹1"};
constexpr forms::UnitName kFirstPageLabel{"标签首页"};
constexpr forms::UnitName kFestivalGroup{"分组框7"};
constexpr forms::UnitName kFestivalBox{"编辑框节日"};
constexpr forms::UnitName kFestivalButton{"按钮节日"};
constexpr forms::UnitName kFestivalLabel{"标签节日"};
constexpr forms::UnitName kNicknameBox{"编辑框小名"};
constexpr forms::UnitName kHiddenBox{"编辑框临时"};

int& Changes()
{
    static int changes = 0;
    return changes;
}

forms::FormDef PagedWindow()
{
    forms::FormDef d;
    d.id = 510;
    d.name = "PagedWindow";
    d.caption = "趣味工具";
    d.rect = {60, 60, 500, 360};
    d.flags = forms::kFormLazyPages;
    d.units = {
        Define(UnitKind::TabControl, 1, kPages, {4, 4, 480, 320}).Items({"宝宝取名", "趣味工具", "取小名"}),
        Define(UnitKind::Label, 2, kFirstPageLabel, {10, 40, 200, 20}, "首页").In(1, 0),
        Define(UnitKind::GroupBox, 3, kFestivalGroup, {10, 40, 300, 200}, "节日大全").In(1, 1),
        Define(UnitKind::Edit, 4, kFestivalBox, {10, 20, 200, 60}, "春节、元宵节").In(3),
        Define(UnitKind::Button, 5, kFestivalButton, {10, 90, 80, 24}, "查看").In(3),
        Define(UnitKind::Label, 6, kFestivalLabel, {10, 120, 200, 20}, "农历正月初一").In(3),
        Define(UnitKind::Edit, 7, kNicknameBox, {10, 40, 200, 24}, "小宝").In(1, 2),
        Define(UnitKind::Edit, 8, kHiddenBox, {10, 70, 20, 20}, "宝宝\r\n").In(1, 2).Flags(forms::kHidden),
    };
    d.bindings = {{8, forms::EventKind::Changed, [](forms::Event&) { ++Changes(); }}};
    return d;
}

std::vector<std::string>& MadeLate()
{
    static std::vector<std::string> names;
    return names;
}

class LazyPagesTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        MadeLate().clear();
        Changes() = 0;
        forms::SetUnitWindowMadeHandler([](forms::Unit& unit) { MadeLate().push_back(unit.Name()); });
        form_ = forms::OpenModeless(PagedWindow());
        ASSERT_NE(form_, nullptr);
        tab_ = form_->Get(kPages).Window();
    }
    void TearDown() override
    {
        forms::SetUnitWindowMadeHandler(nullptr);
        FormsTest::TearDown();
    }
    // The tab control's child windows, in their order.
    std::vector<HWND> TabChildren() const
    {
        std::vector<HWND> children;
        for (HWND child = GetWindow(tab_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            children.push_back(child);
        return children;
    }
    forms::Form* form_ = nullptr;
    HWND tab_ = nullptr;
};

TEST_F(LazyPagesTest, OnlyTheFirstPageIsMadeUntilAnotherIsShown)
{
    EXPECT_EQ(TabChildren().size(), 1u) << "the first page's label alone";
    EXPECT_TRUE(MadeLate().empty());
    ASSERT_TRUE(form_->Get(kPages).SetCurrentPage(1));
    EXPECT_EQ(MadeLate(), (std::vector<std::string>{"分组框7", "编辑框节日", "按钮节日", "标签节日"}));
    HWND box = form_->Get(kFestivalGroup).Window();
    EXPECT_TRUE(IsWindowVisible(box));
    std::vector<HWND> inBox;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        inBox.push_back(child);
    EXPECT_EQ(inBox, (std::vector<HWND>{form_->Get(kFestivalBox).Window(), form_->Get(kFestivalButton).Window(),
                                        form_->Get(kFestivalLabel).Window()}))
        << "in the definition's order, which is the keyboard's";
    EXPECT_TRUE(IsWindowVisible(form_->Get(kFestivalBox).Window()));
    EXPECT_FALSE(IsWindowVisible(form_->Get(kFirstPageLabel).Window()));
    EXPECT_EQ(TabChildren().size(), 2u) << "the third page still waits";
    ASSERT_TRUE(form_->Get(kPages).SetCurrentPage(0));
    EXPECT_FALSE(IsWindowVisible(box));
    EXPECT_EQ(MadeLate().size(), 4u) << "a page is made once";
}

// A unit used before its page is shown is made then, hidden, in its place among the units made before.
TEST_F(LazyPagesTest, AUnitUsedBeforeItsPageShowsIsMadeHiddenWithItsContainers)
{
    forms::Unit& box = form_->Get(kFestivalBox);
    EXPECT_TRUE(box.IsAlive());
    EXPECT_EQ(box.Text(), "春节、元宵节");
    ASSERT_TRUE(box.SetText("中秋节"));
    EXPECT_EQ(MadeLate(), (std::vector<std::string>{"分组框7", "编辑框节日"}));
    EXPECT_FALSE(IsWindowVisible(box.Window()));
    EXPECT_EQ(TabChildren(), (std::vector<HWND>{form_->Get(kFirstPageLabel).Window(), form_->Get(kFestivalGroup).Window()}));
    // The third page's box, used now, goes after the second page's units, as defined.
    ASSERT_TRUE(form_->Get(kNicknameBox).SetText("乐乐"));
    ASSERT_TRUE(form_->Get(kPages).SetCurrentPage(1));
    EXPECT_EQ(box.Text(), "中秋节") << "the page shows what was set before";
    HWND box7 = form_->Get(kFestivalGroup).Window();
    HWND button = form_->Get(kFestivalButton).Window();
    EXPECT_EQ(GetWindow(box.Window(), GW_HWNDNEXT), button);
    EXPECT_EQ(GetParent(button), box7);
    EXPECT_EQ(TabChildren().back(), form_->Get(kNicknameBox).Window());
    EXPECT_FALSE(IsWindowVisible(form_->Get(kNicknameBox).Window()));
}

// A hidden edit box takes text, line breaks included, without a window, also once its page is shown;
// shown, it gets its window with that text.
TEST_F(LazyPagesTest, AHiddenEditBoxKeepsItsTextWithoutAWindowUntilShown)
{
    forms::Unit& box = form_->Get(kHiddenBox);
    ASSERT_TRUE(form_->Get(kPages).SetCurrentPage(2));
    EXPECT_EQ(MadeLate(), (std::vector<std::string>{"编辑框小名"}));
    EXPECT_EQ(box.Text(), "宝宝\r\n");
    ASSERT_TRUE(box.SetText("张子轩\r\n"));
    ASSERT_TRUE(box.AppendText("张子涵\r\n"));
    EXPECT_EQ(box.Text(), "张子轩\r\n张子涵\r\n");
    EXPECT_EQ(Changes(), 2) << "as its window would report the program's text";
    EXPECT_FALSE(box.WindowMade());
    EXPECT_EQ(TabChildren().size(), 2u);

    ASSERT_TRUE(box.SetVisible(true));
    ASSERT_TRUE(box.WindowMade());
    EXPECT_TRUE(IsWindowVisible(box.Window()));
    char shown[64] = {};
    GetWindowTextA(box.Window(), shown, sizeof shown);
    EXPECT_STREQ(shown, "张子轩\r\n张子涵\r\n");
    EXPECT_EQ(MadeLate().back(), "编辑框临时");
}

// Only the window's own thread makes a waiting unit's window: used directly from another thread (not
// through a FormRef), the unit gives no window and reports failure, and nothing is made; the window's
// thread makes it when it uses the unit.
TEST_F(LazyPagesTest, OnlyTheWindowsThreadMakesAWaitingUnitsWindow)
{
    forms::Unit& box = form_->Get(forms::UnitName("编辑框小名"));
    std::atomic<bool> done{false};
    HWND fromWorker = reinterpret_cast<HWND>(1);
    bool wrote = true;
    std::thread worker([&] {
        fromWorker = box.Window();
        wrote = box.SetText("乐乐");
        done = true;
    });
    // The window's thread keeps handling messages meanwhile, as the program's does.
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(fromWorker, nullptr);
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(MadeLate().empty());
    EXPECT_EQ(TabChildren().size(), 1u) << "the third page still waits";

    HWND made = box.Window();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(IsWindow(made));
    EXPECT_EQ(GetWindowThreadProcessId(made, nullptr), GetCurrentThreadId());
    EXPECT_EQ(box.Text(), "小宝") << "the worker's text never landed";
    EXPECT_EQ(MadeLate(), (std::vector<std::string>{"编辑框小名"}));
}

}  // namespace
}  // namespace forms_test
