// The name scoring window on the stand-in main window: opened modal by the navigation, it stays
// visible; a typed name opens a usable report on the name, its surname and the main window's birth.
#include "app/main_window_kit/main_window_pages.h"
#include "app/scoring/scoring_window.h"

#include "app/scoring/report_window.h"
#include "app/scoring/scoring_window_units.h"
#include "app/testing/report_window_test_support.h"
#include "app/testing/skin_modal_test_support.h"
#include "naming/name_score.h"
#include "naming/report_input.h"
#include "naming/three_talents.h"
#include "runtime/db/database.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/text.h"

namespace report_test {
namespace {

void TypeAndScore(forms::Form& scoring, const std::string& givenName)
{
    scoring.Get(kScoringGivenNameBox).SetText(givenName);
    SendMessageA(scoring.Get(kScoringStartButton).Window(), BM_CLICK, 0, 0);
}

// What the open report was opened with; an empty request when no report is open.
NameReportRequest OpenedReport()
{
    const forms::Form* report = forms::FindForm("NameReportWindow");
    const NameReportRecord* record = report ? report->Subject<NameReportRecord>() : nullptr;
    return record ? record->request : NameReportRequest();
}

// The name and score tag the open report was opened with; empty when no report is open.
std::string OpenedLine()
{
    const NameReportRequest request = OpenedReport();
    return request.name.name.empty() ? std::string() : request.name.name + ScoreTag(request.name.score);
}

class ScoringWindowTest : public ReportWindowsTest {
protected:
    std::string ExpectedInput(const std::string& fullName, int surnameChars = 0)
    {
        ThreeTalentsTable talents(main_->Get(kDatabaseConnection).Connection());
        return fullName + ScoreTag(ScoreName(talents, fullName, surnameChars));
    }
    // The window opened modeless, with what the navigation opens it with: the main window's surname and
    // birth as they stand now.
    forms::Form* OpenScoring()
    {
        return forms::OpenModeless(NameScoringWindowDef(), nullptr, ScoringWindowRecordFor(*main_));
    }
};

TEST_F(ScoringWindowTest, NavigationOpensItModalAndVisibleAndItsReportStaysUsable)
{
    struct Seen {
        bool scoringVisible = false, mainDisabled = false;
        int page = -1;
        NameReportRequest request;
        bool reportVisible = false, reportEnabled = false, mainHiddenByReport = false;
        bool reportClosed = false, mainShownAgain = false, scoringStillOpen = false;
        bool screenshot = false;
    } seen;
    RunInsideNextModalLoop([&] {
        forms::Form* scoring = forms::FindForm("NameScoringWindow");
        if (!scoring)
            return;
        seen.scoringVisible = IsWindowVisible(scoring->Window()) != FALSE;
        seen.mainDisabled = !IsWindowEnabled(main_->Window());
        seen.page = main_->Get(kMainTabs).CurrentPage();
        scoring->Get(kScoringGivenNameBox).SetText("三丰");
        seen.screenshot = SaveScreenshot(scoring->Window(), "scoring-window.png");
        TypeAndScore(*scoring, "三丰");
        seen.request = OpenedReport();
        forms::Form* report = forms::FindForm("NameReportWindow");
        if (!report)
            return;
        seen.reportVisible = IsWindowVisible(report->Window()) != FALSE;
        seen.reportEnabled = IsWindowEnabled(report->Window()) != FALSE;
        seen.mainHiddenByReport = !IsWindowVisible(main_->Window());
        // The caption's close button sends the same message.
        SendMessageA(report->Window(), WM_CLOSE, 0, 0);
        seen.reportClosed = forms::FindForm("NameReportWindow") == nullptr;
        seen.mainShownAgain = IsWindowVisible(main_->Window()) != FALSE;
        seen.scoringStillOpen = forms::FindForm("NameScoringWindow") != nullptr && IsWindowVisible(scoring->Window());
        scoring->Close();
    });
    main_->Get(kMainTabs).SetCurrentPage(kBabyNamingPage);
    SetBirth({"1984", "05", "12", "12", "59"});
    EXPECT_TRUE(OpenNameScoringWindow(*main_));

    EXPECT_TRUE(seen.scoringVisible);
    EXPECT_TRUE(seen.mainDisabled);
    EXPECT_EQ(seen.page, 2);
    EXPECT_TRUE(seen.screenshot);
    EXPECT_EQ(seen.request.name.name + ScoreTag(seen.request.name.score), ExpectedInput("张三丰"));
    EXPECT_EQ(seen.request.name.name, "张三丰");
    EXPECT_EQ(seen.request.name.surname, "张");
    EXPECT_EQ(seen.request.birth.year, "1984");
    EXPECT_EQ(seen.request.birth.minute, "59");
    EXPECT_TRUE(seen.reportVisible);
    EXPECT_TRUE(seen.reportEnabled);
    EXPECT_TRUE(seen.mainHiddenByReport);
    EXPECT_TRUE(seen.reportClosed);
    EXPECT_TRUE(seen.mainShownAgain);
    EXPECT_TRUE(seen.scoringStillOpen);
    EXPECT_EQ(forms::FindForm("NameScoringWindow"), nullptr);
    EXPECT_TRUE(IsWindowEnabled(main_->Window()));
}

// A name the scorer cannot read opens no report: the skin's box says what it needs.
TEST_F(ScoringWindowTest, TypedNamesOpenAReportOnlyForANameTheScorerReads)
{
    app_test::MessageBoxAnswerer boxes;
    // The three-talents row of 张三丰 (木火木) is in the program database: the score counts it.
    ThreeTalentsTable talents(main_->Get(kDatabaseConnection).Connection());
    ASSERT_FALSE(LookupThreeTalents(talents, "木", "火", "木").luck.empty());

    forms::Form* scoring = OpenScoring();
    ASSERT_NE(scoring, nullptr);
    struct Case {
        const char* given;
        const char* input;  // empty: the expected line is worked out
        bool opens;
    } cases[] = {
        {"家豪", "张家豪【100分】", true},
        {"三丰", "", true},
        {"", "", false},
        {"a三", "", false},
        // Blanks around the name are no part of it; inside it they are.
        {" 玥", "", true},
        {"玥 ", "", true},
        {"\xA1\xA1三丰\xA1\xA1", "", true},
        {"三 丰", "", false},
        {"  ", "", false},
        {"Wang", "", false},
        {"三丰明", "", false},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        const int formsBefore = forms::OpenFormCount();
        TypeAndScore(*scoring, c.given);
        const std::string expected = *c.input ? std::string(c.input) : ExpectedInput("张" + TextTrim(c.given));
        EXPECT_EQ(OpenedLine(), c.opens ? expected : std::string()) << c.given;
        EXPECT_EQ(forms::OpenFormCount(), formsBefore + (c.opens ? 1 : 0)) << c.given;
        EXPECT_EQ(boxes.Texts(), c.opens ? std::vector<std::string>{} : std::vector<std::string>{kScorableNameWord})
            << c.given;
        if (forms::Form* report = forms::FindForm("NameReportWindow"))
            report->Close();
    }
    EXPECT_TRUE(forms_test::Log().messages.empty());
    EXPECT_TRUE(IsWindowVisible(main_->Window()));
}

TEST_F(ScoringWindowTest, BlanksAroundTheSurnameAreNotPartOfTheName)
{
    for (const char* surname : {"司马 ", " 司马", "\xA1\xA1司马\xA1\xA1"}) {
        main_->Get(kSurnameBox).SetText(surname);
        forms::Form* scoring = OpenScoring();
        ASSERT_NE(scoring, nullptr);
        TypeAndScore(*scoring, "懿");
        // The given name starts after the whole surname: 天格 is 司 and 马 together.
        EXPECT_EQ(OpenedLine(), ExpectedInput("司马懿", 2)) << surname;
        EXPECT_EQ(OpenedReport().name.surname, "司马") << surname;
        if (forms::Form* report = forms::FindForm("NameReportWindow"))
            report->Close();
        scoring->Close();
    }
}

// The window scores with the surname and birth it was opened with: the main window, disabled behind it,
// keeps them, and a box changed behind its back changes nothing.
TEST_F(ScoringWindowTest, ItScoresWithTheSurnameAndBirthItWasOpenedWith)
{
    main_->Get(kSurnameBox).SetText("司马");
    SetBirth({"1984", "05", "12", "12", "59"});
    forms::Form* scoring = OpenScoring();
    ASSERT_NE(scoring, nullptr);
    main_->Get(kSurnameBox).SetText("王");
    SetBirth({"2012", "05", "12", "12", "12"});
    TypeAndScore(*scoring, "懿");
    EXPECT_EQ(OpenedLine(), ExpectedInput("司马懿", 2));
    EXPECT_EQ(OpenedReport().name.surname, "司马");
    EXPECT_EQ(OpenedReport().birth.year, "1984");
    if (forms::Form* report = forms::FindForm("NameReportWindow"))
        report->Close();
    scoring->Close();
}

TEST_F(ScoringWindowTest, OpeningAndClosingLeavesNothingBehind)
{
    ExpectOpenCloseCyclesLeaveNothing([] { return forms::OpenModeless(NameScoringWindowDef()); });
}

}  // namespace
}  // namespace report_test
