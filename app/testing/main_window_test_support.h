#pragma once
// What the Wine tests of MainWindow share: a fixture that opens the window on a fixture database
// (table SC only), helpers that press its units as a person would, and screenshots.
#include <windows.h>

#include <string>

#include "app/main_window_kit/main_window_units.h"
#include "naming/testing/sc_fixture.h"
#include "runtime/forms/testing/forms_test_support.h"

namespace app_test {

class MainWindowTest : public forms_test::FormsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens MainWindow with the fixture database on 数据库连接1; null on failure.
    forms::Form* OpenMainWindow();
    forms::Unit& Unit(forms::UnitName name) { return window_->Get(name); }
    // BM_CLICK on a button, check box or radio box, as a mouse click does.
    void Click(forms::UnitName name);
    void SelectPage(int page) { Unit(kMainTabs).SetCurrentPage(page); }
    // The texts of one column of a list view, in row order.
    std::vector<std::string> Column(forms::UnitName list, int column);

    forms::Form* window_ = nullptr;
    ScFixture database_;
    std::string databasePath_;
};

using forms_test::SaveScreenshot;

}  // namespace app_test
