// The birth chart window on the stand-in main window: the analysis its worker writes, the missing
// elements selected in the list, the radical advice, and windows closed before their worker ends.
#include "app/main_window_kit/main_window_pages.h"
#include "app/scoring/birth_chart_window.h"

#include "app/main_window_kit/birth_combos.h"
#include "app/scoring/birth_chart_window_units.h"
#include "app/testing/report_window_test_support.h"
#include "naming/birth_texts.h"
#include "runtime/forms/form_runtime.h"

namespace report_test {
namespace {

// The fixture adds helpers that open the chart window modeless and read which element lines its
// list has selected.
class BirthChartWindowTest : public ReportWindowsTest {
protected:
    // Opens the window and waits for its worker's lines.
    forms::Form* OpenChart()
    {
        forms::Form* chart = forms::OpenModeless(BirthChartWindowDef(), nullptr, ReadBirthCombos(*main_));
        // Seven items mark that the worker's write has arrived; the helper gives null when it
        // never does.
        if (chart && !forms_test::PumpUntil([&] { return chart->Get(kBirthChartElementList).ItemCount() == 7; }))
            return nullptr;
        return chart;
    }
    static std::vector<int> SelectedLines(forms::Form& chart)
    {
        std::vector<int> selected;
        HWND list = chart.Get(kBirthChartElementList).Window();
        // LB_GETSEL asks the multi-select list one line at a time, and a positive result means
        // selected.
        for (int i = 0; i < 7; ++i)
            if (SendMessageA(list, LB_GETSEL, i, 0) > 0)
                selected.push_back(i);
        return selected;
    }
};

TEST_F(BirthChartWindowTest, AnalysisOfADateWithEveryElement)
{
    forms::Form* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Get(kBirthChartAnalysisBox).Text(),
              "\r\n公历日期:2012年05月12日 12时\r\n农历日期:2012年4月22日 12时\r\n\r\n"
              "八字四柱:壬辰 乙巳 癸酉 戊午\r\n八字五行:水,土,木,火,水,金,土,火,");
    forms::Unit& list = chart->Get(kBirthChartElementList);
    const char* lines[] = {"--------", "【金】1", "【木】1", "【水】2", "【火】2", "【土】2", "--------"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(list.ItemText(i), lines[i]) << i;
    // Every element appears, so no line is selected, and the missing label stays hidden although
    // it keeps its caption.
    EXPECT_TRUE(SelectedLines(*chart).empty());
    forms::Unit& label = chart->Get(kBirthChartMissingLabel);
    EXPECT_FALSE(label.Visible());
    EXPECT_EQ(label.Text(), "五行缺：");
    EXPECT_EQ(chart->Get(kBirthChartAdviceBox).Text().substr(0, 10), "\r\n壬辰年，");
    EXPECT_TRUE(SaveScreenshot(chart->Window(), "birth-chart.png"));
}

TEST_F(BirthChartWindowTest, YearOfTheRatGivesTheRatAdvice)
{
    SetBirth({"1984", "05", "12", "12", "00"});
    forms::Form* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Get(kBirthChartAdviceBox).Text(),
              "\r\n甲子年，属相(生肖)：鼠\r\n鼠年出生的人取名偏旁部首：\r\n宜：宀、米、豆、鱼、艹、金、玉、人、木、月、田、钅"
              "等部首为吉\r\n忌：山、刀、力、弓、土、穴、心、石、皮、氵、马、酉、才、火、车等部首");
}

TEST_F(BirthChartWindowTest, MissingElementsAreShownAndSelected)
{
    SetBirth({"2003", "02", "08", "04", "00"});  // 癸未 甲寅 壬子 壬寅
    forms::Form* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    forms::Unit& label = chart->Get(kBirthChartMissingLabel);
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(label.Text(), "五行缺： 金 火");
    EXPECT_EQ(SelectedLines(*chart), (std::vector<int>{1, 4}));
}

TEST_F(BirthChartWindowTest, YearOf1900GivesEmptyPillarsAndNoAdvice)
{
    // 1900 gives blank pillars: the analysis ends at the element heading, all five lines are
    // selected and the advice box stays empty.
    SetBirth({"1900", "05", "12", "12", "00"});
    forms::Form* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    const std::string analysis = chart->Get(kBirthChartAnalysisBox).Text();
    EXPECT_NE(analysis.find("八字四柱:   \r\n八字五行:"), std::string::npos) << analysis;
    // The last 9 bytes are exactly that heading, so nothing follows it.
    EXPECT_EQ(analysis.substr(analysis.size() - 9), "八字五行:");
    EXPECT_EQ(chart->Get(kBirthChartMissingLabel).Text(), "五行缺： 金 木 水 火 土");
    EXPECT_EQ(SelectedLines(*chart), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(chart->Get(kBirthChartAdviceBox).Text(), "");
}

TEST_F(BirthChartWindowTest, WindowsClosedAtOnceLeaveNoWorkerAndNothingBehind)
{
    ExpectOpenCloseCyclesLeaveNothing(
        [&] { return forms::OpenModeless(BirthChartWindowDef(), nullptr, ReadBirthCombos(*main_)); });
}

TEST_F(BirthChartWindowTest, NavigationOpensItModalAndLeavesThePage)
{
    main_->Get(kMainTabs).SetCurrentPage(kFavouritesPage);
    bool modal = false, mainDisabled = false, written = false;
    // Runs inside the modal loop that OpenBirthChartWindow enters, since that call does not return
    // until the window closes.
    RunInsideNextModalLoop([&] {
        forms::Form* chart = forms::FindForm("BirthChartWindow");
        if (!chart)
            return;
        modal = chart->IsModal() && IsWindowVisible(chart->Window());
        mainDisabled = !IsWindowEnabled(main_->Window());
        written = forms_test::PumpUntil([&] { return chart->Get(kBirthChartElementList).ItemCount() == 7; });
        // Closing ends the modal loop and lets OpenBirthChartWindow return.
        chart->Close();
    });
    EXPECT_TRUE(OpenBirthChartWindow(*main_));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(written);
    // The tab chosen before opening is still current; the window does not switch pages.
    EXPECT_EQ(main_->Get(kMainTabs).CurrentPage(), 3);
    // The main window is enabled again once the modal window has closed.
    EXPECT_TRUE(IsWindowEnabled(main_->Window()));
}

}  // namespace
}  // namespace report_test
