// The end of the session as it reaches the real main window under Wine (a shutdown or a log-off of the
// system: WM_QUERYENDSESSION, then WM_ENDSESSION): names collected in the side box and not exported are
// asked about as the close asks, 取消 refuses the end, and once every window agreed the window closes as
// its close does, without asking again.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/combination/combination_page_units.h"
#include "app/generators/generator_workers.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/testing/shell_test_support.h"
#include "naming/name_lists.h"
#include "runtime/files.h"
#include "runtime/forms/form_runtime.h"

namespace app_test {
namespace {

using Texts = std::vector<std::string>;

constexpr char kQuestion[] =
    "宝宝取名页右边“自选列表”框里收集的名字还没有导出，关掉程序后就没有了。\n"
    "要先把它们导出成文本文件吗？\n\n"
    "是：导出　　否：不导出，直接关闭　　取消：不关闭";
constexpr char kNames[] = "王浩然【 95分】\r\n王子涵【 90分】\r\n";

class MainWindowSessionEndTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        LayOutDataFolder("王", true);
        ASSERT_TRUE(OpenMainWindow());
    }
    // The main window's answer to the system's question whether the session may end, the boxes answered
    // with `answer`.
    LRESULT QueryEndSession(WORD answer)
    {
        boxes_.Clear();
        boxes_.SetAnswer(answer);
        return SendMessageA(window_->Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    }

    MessageBoxAnswerer boxes_;
};

TEST_F(MainWindowSessionEndTest, NamesNotExportedAreAskedAboutAndCancelRefusesTheEnd)
{
    // Nothing collected (or only blanks): the session may end without a word.
    for (const char* nothing : {"", "\r\n \r\n"}) {
        Unit(kCollectedNamesBox).SetText(nothing);
        EXPECT_EQ(TRUE, QueryEndSession(IDCANCEL));
        EXPECT_TRUE(boxes_.Boxes().empty());
    }

    Unit(kCollectedNamesBox).SetText(kNames);
    EXPECT_EQ(FALSE, QueryEndSession(IDCANCEL)) << "取消 refuses the end";
    ASSERT_EQ(Texts{kQuestion}, boxes_.Texts());
    EXPECT_TRUE(boxes_.Boxes()[0].skinned);
    EXPECT_EQ(window_->Window(), boxes_.Boxes()[0].owner);
    EXPECT_EQ(IDYES, boxes_.Boxes()[0].returnButton) << "a stray Return exports rather than loses the names";
    EXPECT_EQ(kNames, Unit(kCollectedNamesBox).Text());

    // 否 lets the session end; another program refused it, so the window stays as it was.
    EXPECT_EQ(TRUE, QueryEndSession(IDNO));
    EXPECT_EQ(Texts{kQuestion}, boxes_.Texts());
    SendMessageA(window_->Window(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    forms::ProcessPendingMessages();
    ASSERT_TRUE(window_->IsAlive());
    EXPECT_EQ(kNames, Unit(kCollectedNamesBox).Text());
    // The names are still not exported: the next end asks again.
    EXPECT_EQ(FALSE, QueryEndSession(IDCANCEL));
    EXPECT_EQ(Texts{kQuestion}, boxes_.Texts());
}

TEST_F(MainWindowSessionEndTest, YesExportsBeforeTheSessionMayEnd)
{
    const std::string path = ::testing::TempDir() + "关机前导出" + std::to_string(GetCurrentProcessId()) + ".txt";
    std::remove(path.c_str());
    Unit(kCollectedNamesBox).SetText(kNames);

    // The save dialog cancelled: nothing written, and the session does not end.
    forms_test::Log().savePathToGive.clear();
    EXPECT_EQ(FALSE, QueryEndSession(IDYES));
    EXPECT_EQ(1, forms_test::Log().saveRequests);

    forms_test::Log().savePathToGive = path;
    EXPECT_EQ(TRUE, QueryEndSession(IDYES));
    std::string written;
    ASSERT_TRUE(ReadFileBytes(path, written));
    EXPECT_EQ(kNames, written);
    EXPECT_EQ((Texts{kQuestion, "已导出到：" + path}), boxes_.Texts());
    // Exported, the names go without a question.
    EXPECT_EQ(TRUE, QueryEndSession(IDCANCEL));
    EXPECT_TRUE(boxes_.Boxes().empty());
    std::remove(path.c_str());
}

// Once every window agreed, the window closes as its close does (the workers stop, the database closes,
// the window goes), without asking again.
TEST_F(MainWindowSessionEndTest, TheEndOfTheSessionClosesTheWindowWithoutAskingAgain)
{
    Unit(kCollectedNamesBox).SetText(kNames);
    Unit(kMainTabs).SetCurrentPage(kCombinationPage);
    Unit(kCombinationPoolBox).SetText(std::string(BoyNameChars).substr(0, 160));  // 6,400 rows
    SendMessageA(Unit(kGenerateButton).Window(), BM_CLICK, 0, 0);
    ASSERT_EQ(1, RunningGeneratorWorkers());
    EXPECT_EQ(TRUE, QueryEndSession(IDNO));

    boxes_.Clear();
    boxes_.SetAnswer(IDCANCEL);
    const int open = forms::OpenFormCount();
    HWND window = window_->Window();
    SendMessageA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(open - 1, forms::OpenFormCount());
    EXPECT_EQ(0, RunningGeneratorWorkers());
    EXPECT_TRUE(boxes_.Boxes().empty()) << "nothing asked again";
    window_ = nullptr;
}

}  // namespace
}  // namespace app_test
