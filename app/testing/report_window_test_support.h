#pragma once
// Shared by the tests of the scoring, report and birth chart windows: a stand-in main window that
// carries only the units these windows read (named as on the real one, main_window_units.h) and a
// record of its own (its three-talents table), a fixture that opens it on the program database,
// screenshots, and a way to act inside a modal window's loop.
#include <windows.h>

#include <functional>
#include <string>

#include "app/main_window_kit/main_window_units.h"
#include "app/scoring/report_window.h"
#include "app/testing/modal_test_support.h"
#include "naming/birth_texts.h"
#include "runtime/forms/form.h"
#include "runtime/forms/testing/forms_test_support.h"

namespace report_test {

// "MainWindow" with kSurnameBox, the five birth combos, kMainTabs (eight pages) and kDatabaseConnection.
const forms::FormDef& StandInMainWindow();

class ReportWindowsTest : public forms_test::FormsTest {
protected:
    // Opens the stand-in with surname 张 and the birth 2012-05-12 12:12, its connection opened on the
    // program database as the main window does at start-up (a missing file is left closed).
    void SetUp() override;
    void TearDown() override;
    void SetBirth(const BirthTexts& birth);
    // A report on the name and score, with the surname 张 and the stand-in's birth.
    NameReportRequest Request(const std::string& name, const std::string& score);
    // What the main window hands a report: its connection and table, and itself.
    NameReportSources Sources();
    // A report on the request with the sources opens with an empty box, hides the main window while it is
    // open and shows it again when it closes.
    void ExpectEmptyReport(const NameReportRequest& request, const NameReportSources& sources);
    // Six windows opened and closed at once leave no window, worker, skinned form or memory context
    // behind. The counts are compared exactly, so one left behind by any window shows.
    void ExpectOpenCloseCyclesLeaveNothing(const std::function<forms::Form*()>& open);

    forms::Form* main_ = nullptr;
};

using forms_test::SaveScreenshot;

using app_test::RunInsideNextModalLoop;

// Number of characters of a GBK text as a rich edit box counts them: a two-byte character and a
// line break (CR LF) count once.
int RichCharCount(const std::string& text);

}  // namespace report_test
