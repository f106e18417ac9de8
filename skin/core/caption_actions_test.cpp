// Caption-button actions and the calling of application handlers.
#include <gtest/gtest.h>

#include <vector>

#include "skin/core/caption_actions.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"

namespace {

// Every call of RecordingHandler, one vector of its arguments per call, in order; cleared before
// each test.
std::vector<std::vector<int>> g_calls;

// Returns a value that shows what it got: with two arguments the first times 100 plus the second
// (7 and 9 give 709), otherwise minus the count (three arguments give −3, none give 0).
int RecordingHandler(const int* arguments, int count)
{
    g_calls.emplace_back(arguments, arguments + count);
    return count == 2 ? arguments[0] * 100 + arguments[1] : -count;
}

// Adds a caption button of the given kind, tip and handler to the form and returns the number
// AppendRecord gives it, which is the number OnCaptionButtonClick takes.
int AddCaptionButton(SkinFormRecord& form, int kind, const char* tip, SkinCallback callback = nullptr)
{
    auto button = std::make_unique<CaptionButtonRecord>();
    button->kind = kind;
    button->tipText = tip;
    button->callback = callback;
    return AppendRecord(form.captionButtons, std::move(button));
}

// Each test gets a fresh skinned form and empty logs of the form's system commands and of handler
// calls.
class SkinCaptionTest : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = CreateTestForm(100, 100, 300, 200);
        n_ = SkinTestForm(form_);
        TestFormCommands().clear();
        g_calls.clear();
    }
    void TearDown() override
    {
        // The close test destroys the form itself, so it is destroyed here only while it still
        // exists.
        if (IsWindow(form_))
            DestroyWindow(form_);
    }
    SkinFormRecord& Form() { return FormRecord(n_); }

    HWND form_ = nullptr;
    int n_ = 0;
};

}  // namespace

TEST_F(SkinCaptionTest, MaximiseTogglesWithRestore)
{
    const int b = AddCaptionButton(Form(), kCaptionMaximize, "最大化");
    Form().needsFullRepaint = false;
    OnCaptionButtonClick(n_, b);
    EXPECT_EQ(TestFormCommands(), std::vector<WPARAM>{SC_MAXIMIZE});
    EXPECT_TRUE(Form().maximized);
    EXPECT_TRUE(Form().needsFullRepaint);
    // The first click maximises and switches the tip to the restore text; the second click
    // restores, clears minimized and switches the tip back.
    EXPECT_EQ(Form().captionButtons[0]->tipText, "还原");

    OnCaptionButtonClick(n_, b);
    EXPECT_EQ(TestFormCommands(), (std::vector<WPARAM>{SC_MAXIMIZE, SC_RESTORE}));
    EXPECT_FALSE(Form().maximized);
    EXPECT_FALSE(Form().minimized);
    EXPECT_EQ(Form().captionButtons[0]->tipText, "最大化");
}

TEST_F(SkinCaptionTest, MinimiseKeepsTheMaximisedFlag)
{
    const int b = AddCaptionButton(Form(), kCaptionMinimize, "最小化");
    Form().maximized = true;
    OnCaptionButtonClick(n_, b);
    EXPECT_EQ(TestFormCommands(), std::vector<WPARAM>{SC_MINIMIZE});
    EXPECT_TRUE(Form().minimized);
    EXPECT_TRUE(Form().maximized);
}

TEST_F(SkinCaptionTest, HandlerButtonsCallTheirHandlers)
{
    const int help = AddCaptionButton(Form(), kCaptionHelp, "帮助");
    const int menu = AddCaptionButton(Form(), kCaptionMenu, "主菜单");
    const int custom = AddCaptionButton(Form(), kCaptionCustom, "自定", RecordingHandler);
    // A custom button with no handler: InvokeCallback returns 0 for it and calls nothing.
    const int unset = AddCaptionButton(Form(), kCaptionCustom, "空");
    Form().helpCallback = RecordingHandler;

    OnCaptionButtonClick(n_, help);
    OnCaptionButtonClick(n_, menu);  // no handler set
    OnCaptionButtonClick(n_, unset);
    // Only the help click reached a handler: the menu button relies on the form's menu handler,
    // which is not set, and the unset button has none of its own.
    EXPECT_EQ(g_calls.size(), 1u);
    OnCaptionButtonClick(n_, custom);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_TRUE(g_calls[0].empty() && g_calls[1].empty()) << "caption handlers take no arguments";

    // Button numbers 0, −1 and one past the last, and form numbers 0 and one past the count, name
    // nothing: no handler runs and no command is sent.
    for (int outside : {0, -1, unset + 1}) {
        OnCaptionButtonClick(n_, outside);
        OnCaptionButtonClick(0, help);
        OnCaptionButtonClick(SkinFormCount() + 1, help);
    }
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_TRUE(TestFormCommands().empty());
}

TEST_F(SkinCaptionTest, CloseMayEndTheForm)
{
    const int b = AddCaptionButton(Form(), kCaptionClose, "关闭");
    const int count = SkinFormCount();
    OnCaptionButtonClick(n_, b);
    EXPECT_EQ(TestFormCommands(), std::vector<WPARAM>{SC_CLOSE});
    // SC_CLOSE destroys the form and takes its record out of the registry, so OnCaptionButtonClick
    // must read the window before it sends the command.
    EXPECT_FALSE(IsWindow(form_));
    EXPECT_EQ(SkinFormCount(), count - 1);
}

TEST(SkinCallbackTest, HandlersGetTheArgumentsInOrder)
{
    g_calls.clear();
    EXPECT_EQ(InvokeCallback(RecordingHandler, {7, 9}), 709);
    // With no arguments the count is 0, so minus the count is 0 as well; a null handler also
    // returns 0, and nothing is recorded.
    EXPECT_EQ(InvokeCallback(RecordingHandler), 0);
    EXPECT_EQ(InvokeCallback(RecordingHandler, {1, 2, 3}), -3);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0], (std::vector<int>{7, 9}));
    EXPECT_TRUE(g_calls[1].empty());
    EXPECT_EQ(g_calls[2], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(InvokeCallback(nullptr, {7, 9}), 0);
    EXPECT_EQ(g_calls.size(), 3u);
}
