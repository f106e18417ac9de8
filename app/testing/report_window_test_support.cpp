#include "app/testing/report_window_test_support.h"

#include <memory>

#include "app/main_window_kit/birth_combos.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/start_database.h"
#include "app/scoring/birth_chart_window.h"
#include "app/scoring/report_window.h"
#include "app/scoring/report_window_units.h"
#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_types.h"
#include "runtime/db/database.h"
#include "runtime/forms/form_runtime.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"

namespace report_test {
namespace {

using forms::Define;
using forms::UnitKind;

}  // namespace

const forms::FormDef& StandInMainWindow()
{
    // Built on first call and then reused; unit identifiers run 1 to 8, and the tab control
    // carries eight page captions.
    static const forms::FormDef def = {
        1,
        "MainWindow",
        "宝宝取名",
        {0, 0, 640, 300},
        forms::kFormResizable,
        {
            Define(UnitKind::Edit, 1, kSurnameBox, {10, 10, 80, 22}),
            Define(UnitKind::ComboBox, 2, kYearCombo, {100, 10, 70, 200}),
            Define(UnitKind::ComboBox, 3, kMonthCombo, {180, 10, 50, 200}),
            Define(UnitKind::ComboBox, 4, kDayCombo, {240, 10, 50, 200}),
            Define(UnitKind::ComboBox, 5, kHourCombo, {300, 10, 50, 200}),
            Define(UnitKind::ComboBox, 6, kMinuteCombo, {360, 10, 50, 200}),
            Define(UnitKind::TabControl, 7, kMainTabs, {10, 40, 600, 200})
                .Items({"宝宝取名", "组合模式", "名字评分", "自选列表", "趣味工具", "取英文名", "诗词模式", "取小名"}),
            Define(UnitKind::DbConnection, 8, kDatabaseConnection),
        },
        {},
    };
    return def;
}

void ReportWindowsTest::SetUp()
{
    FormsTest::SetUp();
    main_ = forms::OpenModeless(StandInMainWindow(), nullptr, std::make_shared<MainWindowRecord>());
    ASSERT_NE(main_, nullptr);
    main_->Get(kSurnameBox).SetText("张");
    SetBirth({"2012", "05", "12", "12", "12"});
    // The result of Open is ignored, so a missing program database leaves the connection closed
    // and the test goes on.
    main_->Get(kDatabaseConnection).Connection()->Open(ProgramDatabasePath());
    // The scorers of these windows read the main window's three-talents table.
    AttachMainWindowTalents(*main_);
}

void ReportWindowsTest::TearDown()
{
    // Birth chart workers get up to 5 s to finish before the forms are destroyed.
    EXPECT_TRUE(WaitForBirthChartWorkers(5000));
    FormsTest::TearDown();
}

void ReportWindowsTest::SetBirth(const BirthTexts& birth)
{
    main_->Get(kYearCombo).SetText(birth.year);
    main_->Get(kMonthCombo).SetText(birth.month);
    main_->Get(kDayCombo).SetText(birth.day);
    main_->Get(kHourCombo).SetText(birth.hour);
    main_->Get(kMinuteCombo).SetText(birth.minute);
}

NameReportRequest ReportWindowsTest::Request(const std::string& name, const std::string& score)
{
    // The surname is always 张 here, whatever kSurnameBox holds; the birth is read back from the
    // five combos.
    return {{name, "张", score}, ReadBirthCombos(*main_)};
}

NameReportSources ReportWindowsTest::Sources()
{
    return {&main_->Get(kDatabaseConnection), &MainWindowTalents(*main_), main_};
}

void ReportWindowsTest::ExpectEmptyReport(const NameReportRequest& request, const NameReportSources& sources)
{
    forms::Form* report = OpenNameReportWindow(request, sources);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Get(kReportTextBox).TextLength(), 0);
    EXPECT_FALSE(IsWindowVisible(main_->Window()));
    EXPECT_TRUE(report->Close());
    EXPECT_TRUE(IsWindowVisible(main_->Window()));
}

void ReportWindowsTest::ExpectOpenCloseCyclesLeaveNothing(const std::function<forms::Form*()>& open)
{
    const int skinForms = SkinFormCount();
    const int memoryDcs = MemoryDcCount();
    // Six cycles: anything left behind once per window makes a count differ by six.
    for (int i = 0; i < 6; ++i) {
        forms::Form* form = open();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(SkinFormCount(), skinForms + 1) << "the window is a skinned form";
        ASSERT_TRUE(form->Close());
    }
    EXPECT_TRUE(WaitForBirthChartWorkers(5000));
    EXPECT_EQ(RunningBirthChartWorkers(), 0);
    EXPECT_EQ(SkinFormCount(), skinForms);
    EXPECT_EQ(MemoryDcCount(), memoryDcs);
    EXPECT_EQ(forms::OpenFormCount(), 1);
    EXPECT_TRUE(IsWindowVisible(main_->Window()));
}

int RichCharCount(const std::string& text)
{
    int count = 0;
    // Count grows once per character: a CR LF pair or any byte at 0x80 or above takes two bytes,
    // any other byte one. Example: "a\r\n中" is 5 bytes and counts 3.
    for (size_t i = 0; i < text.size(); ++count) {
        if (text.compare(i, 2, "\r\n") == 0 || static_cast<unsigned char>(text[i]) >= 0x80)
            i += 2;
        else
            ++i;
    }
    return count;
}

}  // namespace report_test
