// The name report window on the stand-in main window and the program database: the composed lines
// with their formats in the rich edit box, the box's size, the main window hidden while a report is
// open, the name split where its request says, and the main window's connection kept usable.
#include "app/scoring/report_window.h"

#include <richedit.h>

#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/settings_file.h"
#include "app/scoring/birth_chart_window.h"
#include "app/scoring/birth_chart_window_units.h"
#include "app/scoring/report_window_rich_text.h"
#include "app/scoring/report_window_units.h"
#include "app/scoring/scoring_window.h"
#include "app/scoring/scoring_window_units.h"
#include "app/testing/report_window_test_support.h"
#include "app/testing/tinted_window_skin_test_support.h"
#include "naming/name_report.h"
#include "naming/name_score.h"
#include "naming/pillars.h"
#include "naming/three_talents.h"
#include "runtime/db/database.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/ini.h"
#include "runtime/text.h"
#include "skin/forms/form_skinning.h"

namespace report_test {
namespace {

// The whole text of a rich edit box in the ANSI code page, paragraphs ending in CR. (Wine's
// RichEdit20A reports its text length in characters, which cuts GetWindowTextA short on GBK text.)
std::string RichBoxText(forms::Unit& box)
{
    std::string text(static_cast<size_t>(box.TextLength()) * 2 + 1, '\0');
    GETTEXTEX how = {};
    how.cb = static_cast<DWORD>(text.size());
    how.flags = GT_DEFAULT;
    how.codepage = CP_ACP;
    const LRESULT bytes = SendMessageA(box.Window(), EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how),
                                       reinterpret_cast<LPARAM>(&text[0]));
    text.resize(bytes > 0 ? static_cast<size_t>(bytes) : 0);
    return text;
}

struct BoxFormat {
    forms::RichCharFormat chars;
    forms::RichParaFormat para;
};
// The formats of the character at a position (counted in characters).
BoxFormat FormatAt(forms::Unit& box, int position)
{
    BoxFormat format;
    EXPECT_TRUE(box.SetSelection(position, 1));
    EXPECT_TRUE(box.GetCharFormat(format.chars));
    EXPECT_TRUE(box.GetParaFormat(format.para));
    return format;
}

class ReportWindowTest : public ReportWindowsTest {
protected:
    DbConnection* Connection() { return main_->Get(kDatabaseConnection).Connection(); }
};

TEST_F(ReportWindowTest, BoxHoldsTheComposedLinesWithTheirFormats)
{
    forms::Form* report = OpenNameReportWindow(Request("张三丰", "95"), Sources());
    ASSERT_NE(report, nullptr);
    forms::Unit& box = report->Get(kReportTextBox);

    DbRecordSet n81;
    ASSERT_TRUE(n81.Attach(Connection()));
    ThreeTalentsTable talents(Connection());
    const std::vector<ReportLine> lines = ComposeNameReport({"张三丰", "张", "95"}, {"2012", "05", "12", "12", "12"},
                                                            SplitStemBranchElementTable(), talents, n81);
    ASSERT_EQ(lines.size(), 51u);
    // The program's N81 and SC rows reached the report.
    EXPECT_GT(lines[30].text.size(), std::string("第21数理: ()").size()) << lines[30].text;
    EXPECT_NE(lines[47].text, "");

    std::string all;
    for (size_t i = 0; i < lines.size(); ++i)
        all += (i ? "\r\n" : "") + lines[i].text;
    EXPECT_EQ(RichBoxText(box), TextReplaceAll(all, "\r\n", "\r"));

    int position = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        position += i ? 1 : 0;
        if (!lines[i].text.empty()) {
            const auto [chars, para] = FormatAt(box, position);
            EXPECT_EQ(chars.colour, lines[i].colour) << i << " " << lines[i].text;
            EXPECT_EQ(chars.size, lines[i].size) << i;
            EXPECT_EQ(chars.effects, 0) << i;
            EXPECT_EQ(para.alignment, 1) << i;
            EXPECT_EQ(para.startIndent, 0) << i;
            EXPECT_FALSE(para.bullet) << i;
        }
        position += RichCharCount(lines[i].text);
    }
    EXPECT_EQ(box.TextLength(), position);

    // The picture shows the report from its start, as it opens, without the selections read above.
    EXPECT_TRUE(box.SetSelection(0, 0));
    EXPECT_TRUE(SaveScreenshot(report->Window(), "report-window.png"));
    // And its end: the three talents and the favourable elements.
    SendMessageA(box.Window(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_TRUE(SaveScreenshot(report->Window(), "report-window-end.png"));
}

// The title's red (RGB 255,0,0), also at its strokes' edges.
bool IsTitleRed(COLORREF c)
{
    return GetRValue(c) > 200 && GetGValue(c) < 90 && GetBValue(c) < 90;
}

TEST_F(ReportWindowTest, TheReportOpensAtItsFirstLineWithTheNameAndScore)
{
    forms::Form* report = OpenNameReportWindow(Request("张三丰", "95"), Sources());
    ASSERT_NE(report, nullptr);
    forms::Unit& box = report->Get(kReportTextBox);
    forms::ProcessPendingMessages();
    UpdateWindow(box.Window());
    const LRESULT lines = SendMessageA(box.Window(), EM_GETLINECOUNT, 0, 0);
    ASSERT_GT(lines, 40) << "a report longer than the box";
    EXPECT_EQ(0, SendMessageA(box.Window(), EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_EQ(0, GetScrollPos(box.Window(), SB_VERT));
    // Only the title line is red: the box shows it.
    EXPECT_GT(forms_test::CountPixels(box.Window(), IsTitleRed), 20) << "the title line shows";
    EXPECT_TRUE(report->Close());
}

TEST_F(ReportWindowTest, EmptyInputLeavesTheBoxEmptyAndStillHidesTheMainWindow)
{
    ExpectEmptyReport(Request("", ""), Sources());
}

// A report handed no database, or a connection that is not open, writes nothing and still stands in
// for the main window.
TEST_F(ReportWindowTest, AReportHandedNoDatabaseIsEmpty)
{
    NameReportSources sources = Sources();
    sources.connection = nullptr;
    ExpectEmptyReport(Request("张三丰", "95"), sources);
    Connection()->Close();
    ExpectEmptyReport(Request("张三丰", "95"), Sources());
}

TEST_F(ReportWindowTest, BoxFollowsTheWindowSize)
{
    forms::Form* report = OpenNameReportWindow(Request("张三", "80"), Sources());
    ASSERT_NE(report, nullptr);
    forms::Unit& box = report->Get(kReportTextBox);
    EXPECT_EQ(box.Width(), 628 - 5);
    EXPECT_EQ(box.Height(), 429 - 35);
    ASSERT_TRUE(report->Self().Move(60, 40, 800, 600));
    EXPECT_EQ(box.Width(), 795);
    EXPECT_EQ(box.Height(), 565);
    EXPECT_EQ(box.Left(), 1);
    EXPECT_EQ(box.Top(), 30);
}

TEST_F(ReportWindowTest, EveryReportHidesTheMainWindowAndItsCloseShowsItAgain)
{
    forms::Form* first = OpenNameReportWindow(Request("张三丰", "95"), Sources());
    forms::Form* second = OpenNameReportWindow(Request("张三丰", "95"), Sources());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(IsWindowVisible(main_->Window()));
    EXPECT_TRUE(second->Close());
    EXPECT_TRUE(IsWindowVisible(main_->Window()));
    main_->Self().SetVisible(false);
    EXPECT_TRUE(first->Close());
    EXPECT_TRUE(IsWindowVisible(main_->Window()));
}

TEST_F(ReportWindowTest, MainWindowConnectionStillScoresAfterAReport)
{
    DbRecordSet favourites;  // a record set of the main window, attached before the report
    ASSERT_TRUE(favourites.Attach(Connection()));
    ThreeTalentsTable talents(Connection());
    const std::string score = ScoreName(talents, "张三丰");
    ASSERT_FALSE(LookupThreeTalents(talents, "木", "火", "木").luck.empty());

    forms::Form* report = OpenNameReportWindow(Request("张三丰", score), Sources());
    ASSERT_NE(report, nullptr);
    EXPECT_GT(report->Get(kReportTextBox).TextLength(), 0);
    EXPECT_TRUE(report->Close());

    ASSERT_TRUE(Connection()->IsOpen());
    EXPECT_EQ(ScoreName(talents, "张三丰"), score);
    ThreeTalentsTable fresh(Connection());
    EXPECT_EQ(ScoreName(fresh, "张三丰"), score);
    EXPECT_FALSE(LookupThreeTalents(fresh, "木", "火", "木").luck.empty());
    ASSERT_TRUE(favourites.OpenSql("select count(*) from N81"));
    EXPECT_EQ(favourites.Field(0), "81");
}

// The report splits the name where its request says and reads the birth it was opened with, whatever
// the settings file, the surname box and the combos hold; it changes neither the settings nor the
// surname the generators took.
TEST_F(ReportWindowTest, TheReportIsOnTheSurnameAndBirthOfItsRequest)
{
    ASSERT_TRUE(IniWrite(SettingsFilePath(), "编辑框", "编辑框_姓1", "欧阳"));
    MainWindowRecordOf(*main_)->generatorSurname = "李";
    main_->Get(kSurnameBox).SetText("王");
    NameReportRequest request = Request("司马霞", "80");
    request.name.surname = "司马";
    request.birth = {"1984", "05", "12", "12", "59"};
    forms::Form* report = OpenNameReportWindow(request, Sources());
    ASSERT_NE(report, nullptr);
    const std::string text = RichBoxText(report->Get(kReportTextBox));
    EXPECT_NE(0, TextFind(text, "天格15(")) << "司 5 and 马 10 strokes: the surname's grid";
    EXPECT_NE(0, TextFind(text, "甲子")) << "the pillars of 1984";
    EXPECT_EQ(0, TextFind(text, "壬辰")) << "not those of the combos' 2012";
    EXPECT_TRUE(report->Close());
    EXPECT_EQ("李", MainWindowRecordOf(*main_)->generatorSurname);
    EXPECT_EQ("欧阳", IniRead(SettingsFilePath(), "编辑框", "编辑框_姓1", ""));
    DeleteFileA(SettingsFilePath().Gbk().c_str());
}

TEST_F(ReportWindowTest, EveryWindowHereIsATintedSkinnedForm)
{
    const struct {
        const forms::FormDef* def;
        int captionHeight;
        bool framedAndSizable;
        std::vector<forms::UnitName> groupBoxes;
    } windows[] = {
        {&NameScoringWindowDef(), 100, false, {kScoringNameGroup}},
        {&NameReportWindowDef(), 130, true, {}},
        {&BirthChartWindowDef(), 130, true, {kBirthChartElementGroup, kBirthChartAdviceGroup}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.def->name);
        SetSkinOptions(false);  // whatever the previous window left
        forms::Form* form = forms::OpenModeless(*w.def);
        ASSERT_NE(form, nullptr);
        ExpectTintedWindowSkin(form->Window(), w.captionHeight, w.framedAndSizable);
        for (forms::UnitName box : w.groupBoxes)
            ExpectBodyGroupBox(form->Window(), form->Get(box).Window());
        EXPECT_TRUE(form->Close());
    }
}

TEST_F(ReportWindowTest, OpeningAndClosingLeavesNothingBehind)
{
    ExpectOpenCloseCyclesLeaveNothing([&] { return OpenNameReportWindow(Request("张三丰", "95"), Sources()); });
}

TEST_F(ReportWindowTest, AppendRichTextSetsTheParagraphOnlyForANewLineOrAnEmptyBox)
{
    forms::Form* report = forms::OpenModeless([] {
        forms::FormDef def = NameReportWindowDef();
        def.name = "RichTextWindow";
        def.bindings.clear();
        return def;
    }());
    ASSERT_NE(report, nullptr);
    forms::Unit& box = report->Get(kReportTextBox);
    RichTextStyle centred;
    centred.alignment = 2;
    centred.colour = 0x00FF00;
    centred.effects = 1;
    centred.size = 14;
    ASSERT_TRUE(AppendRichText(box, "天格", centred));
    RichTextStyle sameLine;  // no new line: the paragraph stays centred; effects 16 keep bold
    sameLine.colour = 0x0000FF;
    sameLine.effects = 16;
    ASSERT_TRUE(AppendRichText(box, "人格", sameLine));
    RichTextStyle next;
    next.newLine = true;
    next.colour = 0xFF0000;
    ASSERT_TRUE(AppendRichText(box, "地格", next));

    const BoxFormat sameLineFormat = FormatAt(box, 2);
    EXPECT_EQ(sameLineFormat.chars.colour, 0x0000FFu);
    EXPECT_EQ(sameLineFormat.chars.effects, 1);
    EXPECT_EQ(sameLineFormat.chars.size, 14);
    EXPECT_EQ(sameLineFormat.para.alignment, 2);
    const BoxFormat nextFormat = FormatAt(box, 5);
    EXPECT_EQ(nextFormat.chars.colour, 0xFF0000u);
    EXPECT_EQ(nextFormat.chars.effects, 0);
    EXPECT_EQ(nextFormat.para.alignment, 1);
    EXPECT_FALSE(AppendRichText(report->Self(), "x"));
}

}  // namespace
}  // namespace report_test
