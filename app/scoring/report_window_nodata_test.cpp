// The name report when the program folder has no database: the window opens with an empty box and
// still hides the main window. This test program runs from a folder without "data".
#include "app/testing/report_window_test_support.h"
#include "runtime/db/database.h"

namespace report_test {
namespace {

TEST_F(ReportWindowsTest, MissingDatabaseLeavesTheBoxEmpty)
{
    ASSERT_FALSE(main_->Get(kDatabaseConnection).Connection()->IsOpen());
    ExpectEmptyReport(Request("张三丰", "95"), Sources());
}

}  // namespace
}  // namespace report_test
