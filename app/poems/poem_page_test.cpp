// MainWindow's poem page under Wine, on a fixture poem table: the Tang poets of the page's first showing
// and the page as it was left, the dynasty labels by clicks and keys, the titles of a poet, the picker's
// boxes and their click rule, OK, the chosen title's poem shown again, the names' report and columns, and
// poem-mode naming with its stop and the window closing meanwhile.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "app/combination/combination_page_units.h"
#include "app/main_window/main_window_navigation.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/poems/poem_mode_page.h"
#include "app/poems/poem_page.h"
#include "app/poems/poem_page_units.h"
#include "app/testing/page_test_support.h"
#include "naming/char_data.h"
#include "naming/combinations.h"
#include "naming/name_chars.h"
#include "naming/name_lists.h"
#include "naming/name_score.h"
#include "naming/report_input.h"
#include "runtime/text.h"
#include "skin/core/testing/screenshot.h"

namespace app_test {
namespace {

using Texts = std::vector<std::string>;

class PoemPageTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Unit(kMainTabs).SetCurrentPage(kPoemPage);
    }

public:
    // Chooses the poet by name in the poet list, then the title in the title list.
    void ChoosePoem(const std::string& poet, const std::string& title)
    {
        const Texts poets = Column(kPoetList, 1);
        const auto p = std::find(poets.begin(), poets.end(), poet);
        ASSERT_NE(p, poets.end()) << poet;
        Unit(kPoetList).SelectRow(static_cast<int>(p - poets.begin()));
        const Texts titles = Column(kPoemTitleList, 1);
        const auto t = std::find(titles.begin(), titles.end(), title);
        ASSERT_NE(t, titles.end()) << title;
        Unit(kPoemTitleList).SelectRow(static_cast<int>(t - titles.begin()));
    }
    std::vector<forms::Unit*> Boxes() { return PickerBoxes(*window_); }
    Texts Captions()
    {
        Texts captions;
        for (forms::Unit* box : Boxes())
            captions.push_back(box ? box->Text() : "?");
        return captions;
    }
    bool PickerShown() { return Unit(kCharPickerGroup).Visible(); }
};

// The page shows 唐's poets from its first showing (SetUp shows it as its header and the page keys do); a
// dynasty label lists its own poets in place of both lists, or says below them that the table holds none.
TEST_F(PoemPageTest, DynastyLabelsListTheirPoetsOrSayThereAreNone)
{
    const Texts tang = {"李商隐", "杜牧", "O'Neil", "佚名"};
    EXPECT_EQ(tang, Column(kPoetList, 1));
    forms::Unit& word = Unit(kNoPoemsWord);
    EXPECT_FALSE(word.Visible());
    const struct {
        forms::UnitName label;
        Texts poets;
    } cases[] = {
        {kPreQinDynastyLabel, {"佚名", "屈原"}},  // no dynasty is 秦 exactly: every one containing it
        {kSuiDynastyLabel, {"杨广"}},
        {kMingDynastyLabel, {}},
        {kUnknownDynastyLabel, {}},
        {kTangDynastyLabel, tang},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.Text());
        Unit(kPoetList).SelectRow(0);
        PressOn(c.label);
        EXPECT_EQ(c.poets, Column(kPoetList, 1));
        EXPECT_EQ(0, Unit(kPoemTitleList).RowCount());
        EXPECT_EQ(c.poets.empty(), word.Visible());
    }
    EXPECT_EQ((Texts{"1", "2", "3", "4"}), Column(kPoetList, 0));
    EXPECT_EQ("1.先秦", Unit(kPreQinDynastyLabel).Text());
    EXPECT_EQ("5.隋", Unit(kSuiDynastyLabel).Text());
    EXPECT_NE(std::string::npos, word.Text().find("没有这个朝代的诗")) << word.Text();

    Unit(kPoetList).SelectRow(0);
    EXPECT_EQ((Texts{"无题", "锦瑟"}), Column(kPoemTitleList, 1));
    EXPECT_EQ((Texts{"1", "2"}), Column(kPoemTitleList, 0));
}

// The navigation item, the header and the page keys show the page as the parent left it: the dynasty, the
// poet and the title chosen, each poet once.
TEST_F(PoemPageTest, ThePageShowsAsItWasLeftHoweverItIsReached)
{
    PressOn(kPreQinDynastyLabel);
    Unit(kPoetList).SelectRow(1);  // 屈原
    const Texts titles = Column(kPoemTitleList, 1);
    ASSERT_FALSE(titles.empty());
    Unit(kPoemTitleList).SelectRow(0);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "navigation item" : "page");
        if (way == 0) {
            OnNavBarClicked(1);
            OnNavBarClicked(5);
        } else {
            Unit(kMainTabs).SetCurrentPage(kNicknamesPage);
            Unit(kMainTabs).SetCurrentPage(kPoemPage);
        }
        EXPECT_EQ(kPoemPage, MainPage());
        EXPECT_EQ((Texts{"佚名", "屈原"}), Column(kPoetList, 1));
        EXPECT_EQ(1, Unit(kPoetList).SelectedRow());
        EXPECT_EQ(titles, Column(kPoemTitleList, 1));
        EXPECT_EQ(0, Unit(kPoemTitleList).SelectedRow());
    }
    // A dynasty without poems stays chosen too, with its word.
    PressOn(kJinDynastyLabel);
    OnNavBarClicked(1);
    OnNavBarClicked(5);
    EXPECT_EQ(0, Unit(kPoetList).RowCount());
    EXPECT_TRUE(Unit(kNoPoemsWord).Visible());
}

// The dynasty labels are one stop of Tab, next to the page tabs; the arrows move among them, Home and End
// to the ends, and Enter or Space chooses one as a click does.
TEST_F(PoemPageTest, TheDynastyLabelsAreOneTabStopChosenByKeys)
{
    auto press = [](WPARAM key, bool shift = false) {
        HWND focus = GetFocus();
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        PostMessageA(focus, WM_KEYDOWN, key, 1);
        PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
        forms::ProcessPendingMessages();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    };
    HWND first = Unit(kPreQinDynastyLabel).Window();
    SetFocus(Unit(kMainTabs).Window());
    press(VK_TAB);
    EXPECT_EQ(first, GetFocus()) << "the labels come next to the page tabs";
    press(VK_TAB);
    EXPECT_EQ(Unit(kPoetList).Window(), GetFocus()) << "one stop for all fourteen";
    press(VK_TAB, true);
    EXPECT_EQ(first, GetFocus());
    press(VK_RIGHT);
    EXPECT_EQ(Unit(kHanDynastyLabel).Window(), GetFocus());
    press(VK_END);
    EXPECT_EQ(Unit(kUnknownDynastyLabel).Window(), GetFocus());
    press(VK_RETURN);
    EXPECT_EQ(0, Unit(kPoetList).RowCount());
    EXPECT_TRUE(Unit(kNoPoemsWord).Visible());
    press(VK_LEFT);
    EXPECT_EQ(Unit(kModernDynastyLabel).Window(), GetFocus());
    press(VK_HOME);
    EXPECT_EQ(first, GetFocus());
    press(VK_SPACE);
    EXPECT_EQ((Texts{"佚名", "屈原"}), Column(kPoetList, 1));
    EXPECT_FALSE(Unit(kNoPoemsWord).Visible());
    // Tab comes back to the label that had the focus last.
    press(VK_RIGHT);
    SetFocus(Unit(kMainTabs).Window());
    press(VK_TAB);
    EXPECT_EQ(Unit(kHanDynastyLabel).Window(), GetFocus());
}

TEST_F(PoemPageTest, ATitleLaysItsPoemOutAsUncheckedBoxesAtTheirPlaces)
{
    PressOn(kTangDynastyLabel);
    ChoosePoem("李商隐", "无题");
    ASSERT_TRUE(PickerShown());
    forms::Unit& sample = Unit(kCharCheckTemplate);
    EXPECT_FALSE(sample.Visible());
    const std::vector<forms::Unit*> boxes = Boxes();
    ASSERT_EQ(28u, boxes.size()) << "four lines of seven: the last line is kept";
    const std::string poem = "相见时难别亦难东风无力百花残春蚕到死丝方尽蜡炬成灰泪始干";
    for (int k = 0; k < 28; ++k) {
        forms::Unit& box = *boxes[k];
        const int line = k / 7 + 1, column = k % 7 + 1;
        EXPECT_EQ(poem.substr(2 * k, 2), box.Text()) << k;
        EXPECT_EQ(sample.Left() + 32 * column - 30, box.Left()) << k;
        EXPECT_EQ(sample.Top() + 16 * line - 10, box.Top()) << k;
        EXPECT_EQ(sample.Width(), box.Width());
        EXPECT_TRUE(box.Visible());
        EXPECT_FALSE(box.Checked());
        EXPECT_EQ("假", box.Tag());
    }
    // The same title of another poet shows that poet's poem; the earlier boxes are destroyed, so only
    // their ids are asked about afterwards.
    const int firstBoxId = boxes[0]->Id();
    ChoosePoem("杜牧", "无题");
    EXPECT_EQ("落魄江湖载酒行楚腰纤细掌中轻", TextJoin(Captions(), ""));
    EXPECT_EQ(nullptr, window_->Find(firstBoxId)) << "the earlier boxes are gone";
    // A character without a reading gets no box and leaves no gap.
    ChoosePoem("佚名", "缺字");
    EXPECT_EQ((Texts{"明", "月", "光", "照", "我", "床"}), Captions());
    ASSERT_EQ(6u, Boxes().size());
    EXPECT_EQ(sample.Left() + 32 * 2 - 30, Boxes()[1]->Left());
    EXPECT_EQ(sample.Left() + 32 * 3 - 30, Boxes()[5]->Left());
    // An apostrophe in the poet and in the title is plain text.
    ChoosePoem("O'Neil", "Tom's 歌");
    EXPECT_EQ("明月几时有把酒问青天", TextJoin(Captions(), ""));

    // Either list taking the focus hides the picker.
    SetFocus(Unit(kPoetList).Window());
    EXPECT_FALSE(PickerShown());
    // A double-click on the titles tries the second connection, whose file is not there.
    SendMessageA(Unit(kPoemTitleList).Window(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 30));
    EXPECT_FALSE(PoemSecondConnectionOpen(*window_));
}

// A click on a row of a list view, as the mouse gives it.
void ClickRow(HWND list, int row)
{
    RECT r = {};
    r.left = LVIR_LABEL;
    ASSERT_TRUE(SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)));
    forms_test::ClickAt(list, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    forms::ProcessPendingMessages();
}

TEST_F(PoemPageTest, OneClickOnATitleShowsItsPoem)
{
    PressOn(kTangDynastyLabel);
    HWND poets = Unit(kPoetList).Window();
    HWND titles = Unit(kPoemTitleList).Window();
    ClickRow(poets, 0);  // 李商隐
    ASSERT_EQ((Texts{"无题", "锦瑟"}), Column(kPoemTitleList, 1));

    ClickRow(titles, 1);
    EXPECT_EQ(titles, GetFocus());
    ASSERT_TRUE(PickerShown()) << "the first click shows the poem";
    EXPECT_TRUE(IsWindowVisible(Unit(kCharPickerGroup).Window()));
    ASSERT_EQ("锦瑟无端五十弦一弦一柱思华年", TextJoin(Captions(), "").substr(0, 28));
    forms_test::PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(IsWindowVisible(Boxes()[0]->Window()));
    // What the picker lies over does not show through it, nor do its scroll bars.
    HWND names = Unit(kPoemNamesList).Window();
    EXPECT_FALSE(IsWindowVisible(names));
    EXPECT_FALSE(IsWindowVisible(Unit(kPickedCharsBox).Window()));
    for (HWND child = GetWindow(GetParent(names), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetPropA(child, "Mngd_zct") == names || GetPropA(child, "Mngd_zct") == Unit(kPickedCharsBox).Window()) {
            EXPECT_FALSE(IsWindowVisible(child)) << "a scroll bar of a covered unit shows";
        }
    }
    EXPECT_TRUE(SaveWindowScreenshot(window_->Window(), "poem-page-one-click.png").size() > 0);

    // Another title of the list, clicked while the list has the focus, shows its poem at once too.
    ClickRow(titles, 0);
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ("相见时难别亦难", TextJoin(Captions(), "").substr(0, 14));

    // Going back to the poets hides the picker; a click on a title brings it back.
    ClickRow(poets, 0);
    EXPECT_EQ(poets, GetFocus());
    EXPECT_FALSE(PickerShown());
    EXPECT_TRUE(IsWindowVisible(names)) << "the names list comes back";
    ClickRow(titles, 1);
    EXPECT_TRUE(PickerShown());
}

// A key on the focused window, as the message loop takes it.
void PressKey(WPARAM key)
{
    HWND focus = GetFocus();
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
    forms::ProcessPendingMessages();
}

// After 生成, 确认选中 or a list's focus hid the picker, the title still chosen shows its poem again: by a
// click, a double-click or Enter; a box that was taken for names ticks at the first click, and the ticks
// a list's focus left stay.
TEST_F(PoemPageTest, TheChosenTitleShowsItsPoemAgain)
{
    PressOn(kTangDynastyLabel);
    HWND poets = Unit(kPoetList).Window();
    HWND titles = Unit(kPoemTitleList).Window();
    ClickRow(poets, 0);  // 李商隐
    ClickRow(titles, 1);  // 锦瑟
    ASSERT_TRUE(PickerShown());
    const Texts poem = Captions();
    const std::vector<forms::Unit*> boxes = Boxes();
    ASSERT_GE(boxes.size(), 2u);
    SendMessageA(boxes[0]->Window(), BM_CLICK, 0, 0);
    SendMessageA(boxes[1]->Window(), BM_CLICK, 0, 0);
    Click(kGenerateButton);
    ASSERT_EQ(4, Unit(kPoemNamesList).RowCount());
    ASSERT_FALSE(PickerShown());
    ASSERT_EQ(1, Unit(kPoemTitleList).SelectedRow());

    ClickRow(titles, 1);
    EXPECT_TRUE(PickerShown()) << "a click on the chosen title";
    EXPECT_EQ(poem, Captions());
    SendMessageA(Boxes()[0]->Window(), BM_CLICK, 0, 0);
    EXPECT_TRUE(Boxes()[0]->Checked()) << "a character ticked for the names before ticks at the first click";

    Click(kConfirmCharsButton);
    ASSERT_FALSE(PickerShown());
    RECT r = {};
    r.left = LVIR_LABEL;
    ASSERT_TRUE(SendMessageA(titles, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
    SendMessageA(titles, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    SendMessageA(titles, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    forms::ProcessPendingMessages();
    EXPECT_TRUE(PickerShown()) << "a double-click on the chosen title";

    // The focus on the poets hides the picker and keeps the ticks; Enter on the title shows them again.
    SendMessageA(Boxes()[1]->Window(), BM_CLICK, 0, 0);
    SetFocus(poets);
    ASSERT_FALSE(PickerShown());
    SetFocus(titles);
    PressKey(VK_RETURN);
    EXPECT_TRUE(PickerShown()) << "Enter on the chosen title";
    EXPECT_EQ(poem, Captions());
    EXPECT_FALSE(Boxes()[0]->Checked()) << "确认选中 took it";
    EXPECT_TRUE(Boxes()[1]->Checked());
    EXPECT_EQ(4, Unit(kPoemNamesList).RowCount()) << "the names stay";
}

// A double-click or Enter on a row of the names opens its report, as the menu's 名字评分 does.
TEST_F(PoemPageTest, ADoubleClickOrEnterOnANameOpensItsReport)
{
    AppendScoredRows(kPoemNamesList, {"张江林", "张林江"}, "81");
    HWND names = Unit(kPoemNamesList).Window();
    ClickRow(names, 1);
    RECT r = {};
    r.left = LVIR_LABEL;
    ASSERT_TRUE(SendMessageA(names, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
    SendMessageA(names, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2));
    SendMessageA(names, WM_LBUTTONUP, 0, MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2));
    forms::ProcessPendingMessages();
    EXPECT_EQ("张林江【 81分】", OpenedReportLine());
    ASSERT_TRUE(CloseOpenedReport());
    forms::ProcessPendingMessages();

    Unit(kPoemNamesList).SelectRow(0);
    SetFocus(names);
    PressKey(VK_RETURN);
    EXPECT_EQ("张江林【 81分】", OpenedReportLine());
    EXPECT_TRUE(CloseOpenedReport());
}

// The names list shows its eight columns whole beside the poem lists, 评分 too, with room for its scroll
// bar: each column as wide as its title and the widest cell of names of a surname and of a compound one,
// and of a five-digit serial.
TEST_F(PoemPageTest, TheNamesColumnsFitTheList)
{
    AppendScoredRows(kPoemNamesList, {"欧阳江林", "张霜霖", "王明"});
    Unit(kPoemNamesList).SetCell(2, 0, "65536");
    HWND names = Unit(kPoemNamesList).Window();
    RECT client = {};
    GetClientRect(names, &client);
    const int columns = Header_GetItemCount(ListView_GetHeader(names));
    ASSERT_EQ(8, columns);
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        const int width = ListView_GetColumnWidth(names, c);
        total += width;
        char title[64] = {};
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        ASSERT_TRUE(SendMessageA(names, LVM_GETCOLUMNA, c, reinterpret_cast<LPARAM>(&column)));
        std::vector<std::string> texts = {title};
        for (int row = 0; row < Unit(kPoemNamesList).RowCount(); ++row)
            texts.push_back(Unit(kPoemNamesList).Cell(row, c));
        for (const std::string& text : texts) {
            const int needed = static_cast<int>(SendMessageA(names, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.c_str())));
            EXPECT_LE(needed + 12, width) << "column " << c << ": \"" << text << "\"";
        }
    }
    EXPECT_LE(total + GetSystemMetrics(SM_CXVSCROLL), client.right) << "the columns take " << total << " of "
                                                                     << client.right;
}

TEST_F(PoemPageTest, BoxesFollowTheirTagsAndOkTakesTheCheckedCharactersInPoemOrder)
{
    PressOn(kTangDynastyLabel);
    ChoosePoem("O'Neil", "Tom's 歌");
    std::vector<forms::Unit*> boxes = Boxes();
    ASSERT_EQ(10u, boxes.size());
    auto click = [&](int k) { SendMessageA(boxes[k]->Window(), BM_CLICK, 0, 0); };
    click(1);
    EXPECT_TRUE(boxes[1]->Checked());
    EXPECT_EQ("真", boxes[1]->Tag());
    EXPECT_EQ(0xFF, boxes[1]->TextColour());
    click(1);
    EXPECT_FALSE(boxes[1]->Checked());
    EXPECT_EQ("假", boxes[1]->Tag());
    EXPECT_EQ(0, boxes[1]->TextColour());

    // 全选 leaves the tags: the first click on a box keeps it checked, the second unchecks it.
    Click(kCheckAllCharsButton);
    for (forms::Unit* box : boxes) {
        EXPECT_TRUE(box->Checked());
        EXPECT_EQ(0xFF, box->TextColour());
        EXPECT_EQ("假", box->Tag());
    }
    click(0);
    EXPECT_TRUE(boxes[0]->Checked());
    click(0);
    EXPECT_FALSE(boxes[0]->Checked());
    Click(kClearCharsButton);
    for (forms::Unit* box : boxes) {
        EXPECT_FALSE(box->Checked());
        EXPECT_EQ(0, box->TextColour());
    }

    Unit(kPickedCharsBox).SetText("山");
    click(8);
    click(2);
    click(5);
    click(2);  // unchecked again
    forms::ProcessPendingMessages();
    EXPECT_FALSE(SaveWindowScreenshot(window_->Window(), "poem-page.png").empty());
    Click(kConfirmCharsButton);
    EXPECT_EQ("山把青", Unit(kPickedCharsBox).Text());
    EXPECT_FALSE(PickerShown());
    for (forms::Unit* box : boxes) {
        EXPECT_FALSE(box->Checked());
        EXPECT_EQ("假", box->Tag()) << "the boxes as the title laid them out, for the poem to show again";
    }

    // OK with nothing checked only hides the picker.
    ChoosePoem("李商隐", "锦瑟");
    ASSERT_TRUE(PickerShown());
    Click(kConfirmCharsButton);
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ("山把青", Unit(kPickedCharsBox).Text());

    // The window's destruction takes the boxes with it, and its record of them.
    ASSERT_FALSE(Boxes().empty());
    window_->Close();
    window_ = nullptr;
}

// Two characters of different elements, in the order of the element boxes (金 木 水 火 土).
Texts TwoCharactersInElementOrder(const std::string& first, const std::string& second)
{
    const char* order = "金木水火土";
    const int a = TextFind(order, GetCharElement(first));
    const int b = TextFind(order, GetCharElement(second));
    return a < b ? Texts{first, second} : Texts{second, first};
}

TEST_F(PoemPageTest, PoemModeNamesEveryPairOnceForTheRun)
{
    ASSERT_FALSE(GetCharElement("江").empty());
    ASSERT_FALSE(GetCharElement("林").empty());
    ASSERT_NE(GetCharElement("江"), GetCharElement("林"));
    const Texts ab = TwoCharactersInElementOrder("江", "林");
    Unit(kPickedCharsBox).SetText("林江");
    const Texts poets = Column(kPoetList, 1);
    Click(kGenerateButton);
    EXPECT_EQ(poets, Column(kPoetList, 1));
    const std::string a = ab[0], b = ab[1];
    const Texts names = {"张" + a + a, "张" + a + b, "张" + b + a, "张" + b + b};
    ASSERT_EQ(names, Column(kPoemNamesList, 1));
    for (int row = 0; row < 4; ++row) {
        const ScoredNameRow expected = MakeScoredNameRow(MainWindowTalents(*window_), IntToText(row + 1), names[row]);
        EXPECT_EQ(ScoredNameRowCells(expected), Row(kPoemNamesList, row));
    }
    EXPECT_TRUE(Unit(kGenerateButton).Enabled());
    EXPECT_EQ("林江", Unit(kPickedCharsBox).Text()) << "a finished run keeps the picked characters";

    // The same characters again: all used in this run, so no new name: the list stays and a word says why.
    MessageBoxAnswerer boxes;
    Click(kGenerateButton);
    EXPECT_EQ(names, Column(kPoemNamesList, 1));
    EXPECT_TRUE(Unit(kGenerateButton).Enabled());
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_NE(std::string::npos, boxes.Texts()[0].find("没有新的名字")) << boxes.Texts()[0];

    // Without picked characters, 生成 says to pick some; without a surname it says that one is missing.
    boxes.Clear();
    Unit(kPickedCharsBox).SetText("");
    Click(kGenerateButton);
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_NE(std::string::npos, boxes.Texts()[0].find("勾选要用的字")) << boxes.Texts()[0];
    EXPECT_EQ(names, Column(kPoemNamesList, 1));
    boxes.Clear();
    Unit(kPickedCharsBox).SetText("山水");
    Unit(kSurnameBox).SetText("");
    Click(kGenerateButton);
    EXPECT_EQ(names, Column(kPoemNamesList, 1));
    EXPECT_EQ(GetFocus(), Unit(kSurnameBox).Window());
    EXPECT_EQ(Texts{kMissingSurnameWord}, boxes.Texts());
}

// Characters ticked in the poem and 生成 pressed without 确认选中: the ticked characters make the names.
TEST_F(PoemPageTest, GenerateTakesTheTickedCharactersWithoutConfirming)
{
    PressOn(kTangDynastyLabel);
    ChoosePoem("李商隐", "锦瑟");
    const std::vector<forms::Unit*> boxes = Boxes();
    ASSERT_GE(boxes.size(), 2u);
    std::string ticked;
    for (int k = 0; k < 2; ++k) {
        SendMessageA(boxes[k]->Window(), BM_CLICK, 0, 0);
        ticked += boxes[k]->Text();
    }
    ASSERT_TRUE(Unit(kPickedCharsBox).Text().empty());
    MessageBoxAnswerer boxesShown;
    Click(kGenerateButton);
    EXPECT_TRUE(boxesShown.Texts().empty());
    EXPECT_EQ(ticked, Unit(kPickedCharsBox).Text());
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(4, Unit(kPoemNamesList).RowCount());
    EXPECT_TRUE(Unit(kGenerateButton).Enabled());
}

// A pool of more than 256 new characters: the run pairs the first 256 (65,536 names) and says so; the
// next run takes the characters left. The run is stopped after its first rows.
TEST_F(PoemPageTest, APoolOfMoreThan256CharactersIsBoundAndTheRestComesNext)
{
    std::string picked;
    for (int i = 0; i < 260; ++i)
        picked += std::string(GirlNameChars).substr(static_cast<size_t>(i) * 2, 2);
    Unit(kPickedCharsBox).SetText(picked);
    MessageBoxAnswerer boxes;
    // Stops the run once the list has its first rows, from the run's own handling of messages.
    static forms::Form* running = nullptr;
    running = window_;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) { StopPoemModeNaming(*running); });
    Click(kGenerateButton);
    KillTimer(nullptr, timer);
    EXPECT_EQ(Texts{kPoolBoundWord}, boxes.Texts());
    std::string pool;
    for (forms::UnitName box : kElementPoolBoxes)
        pool += Unit(box).Text();
    EXPECT_EQ(2u * kMostCombinationPoolChars, pool.size());
    EXPECT_GT(Unit(kPoemNamesList).RowCount(), 0);
    EXPECT_LT(Unit(kPoemNamesList).RowCount(), 65536);

    // The stop emptied the picked characters: the same text again makes names of the 4 left.
    boxes.Clear();
    Unit(kPickedCharsBox).SetText(picked);
    Click(kGenerateButton);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(4 * 4, Unit(kPoemNamesList).RowCount());
}

// Test steps run from the run's own handling of pending messages once the list view has been told
// enough rows: a hook sees the count reach the list and posts the step, which the run's next turn of
// pending messages takes. (A timer could come only after the last row: the rows come faster than it.)
struct RunningStep {
    int rows = 0;
    void (*act)() = nullptr;
    HWND list = nullptr;
    bool done = false;
    void (*then)() = nullptr;  // taken by the run's next turn of pending messages after the act, if any
};
RunningStep g_step;
constexpr UINT kRunStepMessage = WM_APP + 7;
constexpr UINT kThenStepMessage = WM_APP + 8;

LRESULT CALLBACK StepWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRunStepMessage) {
        g_step.act();
        if (g_step.then)
            PostMessageA(window, kThenStepMessage, 0, 0);
        return 0;
    }
    if (message == kThenStepMessage) {
        g_step.then();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND g_stepWindow = nullptr;

LRESULT CALLBACK WatchRowCount(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && !g_step.done && sent->hwnd == g_step.list && sent->message == LVM_SETITEMCOUNT &&
        static_cast<int>(sent->wParam) >= g_step.rows) {
        g_step.done = true;
        PostMessageA(g_stepWindow, kRunStepMessage, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Watches the list for the step while it lives.
class StepWatch {
public:
    StepWatch()
    {
        g_stepWindow = CreateWindowExA(0, "Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(g_stepWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StepWindowProc));
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, WatchRowCount, nullptr, GetCurrentThreadId());
    }
    ~StepWatch()
    {
        UnhookWindowsHookEx(hook_);
        DestroyWindow(g_stepWindow);
        g_stepWindow = nullptr;
    }
    bool Watching() const { return g_stepWindow && hook_; }

private:
    HHOOK hook_ = nullptr;
};

forms::Form* g_window = nullptr;

PoemPageTest* g_test = nullptr;

// 停止 ends the run and keeps what a parent goes on with: the rows, the poem lists and a poem chosen
// meanwhile with its ticks, which the next 生成 takes. The picked characters, used by the run, go.
TEST_F(PoemPageTest, StopMidwayKeepsTheRowsThePoemListsAndTheTicks)
{
    StopPoemModeNaming(*window_);  // a stop pressed earlier, on another page, is not meant for this run
    PressOn(kTangDynastyLabel);
    ChoosePoem("李商隐", "锦瑟");
    const int poets = Unit(kPoetList).RowCount();
    ASSERT_GT(Unit(kPoemTitleList).RowCount(), 0);
    Unit(kPickedCharsBox).SetText("锦瑟无端五十弦");
    g_window = window_;
    g_test = this;
    // While the names come, 杜牧's 无题 is chosen and its first two characters (落, 魄) ticked; then 停止.
    g_step = RunningStep{5,
                         [] {
                             g_test->ChoosePoem("杜牧", "无题");
                             const std::vector<forms::Unit*> boxes = g_test->Boxes();
                             if (boxes.size() == 14)
                                 for (int k : {0, 1})
                                     SendMessageA(boxes[k]->Window(), BM_CLICK, 0, 0);
                             SendMessageA(g_window->Get(kStopButton).Window(), BM_CLICK, 0, 0);
                         },
                         Unit(kPoemNamesList).Window()};
    StepWatch watch;
    ASSERT_TRUE(watch.Watching());
    Click(kGenerateButton);
    ASSERT_TRUE(g_step.done);
    const int rows = Unit(kPoemNamesList).RowCount();
    EXPECT_GE(rows, 5);
    EXPECT_LT(rows, 49);
    EXPECT_EQ(IntToText(rows), Unit(kPoemNamesList).Cell(rows - 1, 0));
    EXPECT_EQ(poets, Unit(kPoetList).RowCount());
    EXPECT_EQ(Texts{"无题"}, Column(kPoemTitleList, 1));
    EXPECT_EQ("", Unit(kPickedCharsBox).Text());
    EXPECT_TRUE(Unit(kGenerateButton).Enabled());
    EXPECT_EQ("生成", Unit(kGenerateButton).Text());
    ASSERT_TRUE(PickerShown());
    const std::vector<forms::Unit*> boxes = Boxes();
    ASSERT_EQ(14u, boxes.size());
    for (size_t k = 0; k < boxes.size(); ++k)
        EXPECT_EQ(k < 2, boxes[k]->Checked()) << k;

    // The ticks make the next run's names, with no word.
    MessageBoxAnswerer boxesShown;
    Click(kGenerateButton);
    EXPECT_TRUE(boxesShown.Texts().empty());
    const Texts ab = TwoCharactersInElementOrder("落", "魄");
    EXPECT_EQ((Texts{"张" + ab[0] + ab[0], "张" + ab[0] + ab[1], "张" + ab[1] + ab[0], "张" + ab[1] + ab[1]}),
              Column(kPoemNamesList, 1));
}

// While names come, 生成 reads 暂停 and holds the run: no row comes until 继续 lets it go on. On another
// page it starts nothing there and says why; back on the poem page it reads what it does to the run.
TEST_F(PoemPageTest, GenerateDuringARunPausesItAndGoesOn)
{
    Unit(kPickedCharsBox).SetText("水共长天一色与");
    g_window = window_;
    static int pausedRows;
    static std::vector<std::string> seen;
    pausedRows = -1;
    seen.clear();
    g_step = RunningStep{4,
                         [] {
                             forms::Unit& button = g_window->Get(kGenerateButton);
                             seen.push_back(button.Text());
                             SendMessageA(button.Window(), BM_CLICK, 0, 0);
                             seen.push_back(button.Text());
                             pausedRows = g_window->Get(kPoemNamesList).RowCount();
                         },
                         Unit(kPoemNamesList).Window(), false,
                         [] {
                             // A turn of pending messages while paused: no row came meanwhile.
                             forms::Form& window = *g_window;
                             forms::Unit& button = window.Get(kGenerateButton);
                             seen.push_back(IntToText(window.Get(kPoemNamesList).RowCount() - pausedRows));
                             window.Get(kMainTabs).SetCurrentPage(kCombinationPage);
                             seen.push_back(button.Text());
                             SendMessageA(button.Window(), BM_CLICK, 0, 0);
                             window.Get(kMainTabs).SetCurrentPage(kPoemPage);
                             seen.push_back(button.Text());
                             SendMessageA(button.Window(), BM_CLICK, 0, 0);
                             seen.push_back(button.Text());
                         }};
    StepWatch watch;
    ASSERT_TRUE(watch.Watching());
    MessageBoxAnswerer boxes;
    Click(kGenerateButton);
    ASSERT_TRUE(g_step.done);
    EXPECT_EQ((std::vector<std::string>{"暂停", "继续", "0", "生成", "继续", "暂停"}), seen);
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_NE(std::string::npos, boxes.Texts()[0].find("诗词模式还在生成名字")) << boxes.Texts()[0];
    EXPECT_EQ(0, Unit(kCombinationList).RowCount());
    EXPECT_EQ(49, Unit(kPoemNamesList).RowCount()) << "the run went on to its end";
    EXPECT_EQ("生成", Unit(kGenerateButton).Text());
}

// The picked characters are read by the rule of names: punctuation separates them, a digit or a letter
// starts nothing and is named.
TEST_F(PoemPageTest, TypedPickedCharactersAreReadByTheRuleOfNames)
{
    MessageBoxAnswerer boxes;
    for (const char* refused : {"１", "a"}) {
        boxes.Clear();
        const std::string typed = std::string("鹤") + refused + "鸣";
        Unit(kPickedCharsBox).SetText(typed);
        Click(kGenerateButton);
        EXPECT_EQ(Texts{RefusedNameCharWord(refused)}, boxes.Texts());
        EXPECT_EQ(typed, Unit(kPickedCharsBox).Text());
        EXPECT_EQ(0, Unit(kPoemNamesList).RowCount());
    }
    boxes.Clear();
    Unit(kPickedCharsBox).SetText("鹤、鸣。");
    Click(kGenerateButton);
    EXPECT_TRUE(boxes.Texts().empty());
    const Texts ab = TwoCharactersInElementOrder("鹤", "鸣");
    EXPECT_EQ((Texts{"张" + ab[0] + ab[0], "张" + ab[0] + ab[1], "张" + ab[1] + ab[0], "张" + ab[1] + ab[1]}),
              Column(kPoemNamesList, 1));
}

TEST_F(PoemPageTest, ClosingTheWindowMidwayEndsTheRunCleanly)
{
    Unit(kPickedCharsBox).SetText("锦瑟无端五十弦");
    g_window = window_;
    const std::shared_ptr<forms::Form> closed = window_->shared_from_this();
    g_step = RunningStep{3, [] { g_window->Close(); }, Unit(kPoemNamesList).Window()};
    StepWatch watch;
    ASSERT_TRUE(watch.Watching());
    Click(kGenerateButton);
    ASSERT_TRUE(g_step.done);
    EXPECT_EQ(0, forms::OpenFormCount());
    EXPECT_EQ(nullptr, PoemModeRunCaption(*closed)) << "the run ended with its window";
    window_ = nullptr;
}

TEST_F(PoemPageTest, ClosingTheWindowWhileARunIsPausedEndsTheRunCleanly)
{
    Unit(kPickedCharsBox).SetText("鸥鹭杳渺");
    g_window = window_;
    g_step = RunningStep{3, [] { SendMessageA(g_window->Get(kGenerateButton).Window(), BM_CLICK, 0, 0); },
                         Unit(kPoemNamesList).Window(), false, [] { g_window->Close(); }};
    const std::shared_ptr<forms::Form> closed = window_->shared_from_this();
    StepWatch watch;
    ASSERT_TRUE(watch.Watching());
    Click(kGenerateButton);
    ASSERT_TRUE(g_step.done);
    EXPECT_EQ(0, forms::OpenFormCount());
    EXPECT_EQ(nullptr, PoemModeRunCaption(*closed)) << "the run ended with its window";
    window_ = nullptr;
}

}  // namespace
}  // namespace app_test
