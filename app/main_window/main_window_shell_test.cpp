// MainWindow's shell under Wine: the navigation items and their guard, also clicked on the bar, the
// side list's rows, the help menu's items, also chosen on the popped-up skin menu, the page change and
// the resize table.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <map>

#include "app/about/about_window_units.h"
#include "app/baby_naming/baby_naming_page_units.h"
#include "app/combination/combination_page_units.h"
#include "app/english_names/english_names_page_units.h"
#include "app/favourites/favourites_page_units.h"
#include "app/fun_tools/fun_tools_page.h"
#include "app/fun_tools/fun_tools_page_definition.h"
#include "app/fun_tools/fun_tools_page_units.h"
#include "app/main_window/main_window_layout.h"
#include "app/main_window/main_window_navigation.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/nicknames/nickname_page_units.h"
#include "app/poems/poem_page_units.h"
#include "app/remote/update_check.h"
#include "app/testing/modal_test_support.h"
#include "app/testing/shell_test_support.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/testing/modal_window_watch.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/list_control_record.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"
#include "skin/custom/group_list.h"
#include "skin/custom/nav_bar.h"
#include "skin/forms/skin_appearance.h"
#include "skin/forms/skin_menus.h"

namespace app_test {
namespace {

class MainWindowShellTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        LayOutDataFolder("张", true);
        ASSERT_TRUE(OpenMainWindow());
    }
    bool MainVisible() { return IsWindowVisible(window_->Window()) != FALSE; }
    // Runs the action; notes the modal window that opened meanwhile (closed at once), "" for none.
    std::string ModalOpenedBy(void (*action)(int), int item)
    {
        std::string opened;
        RunInsideNextModalLoop([&] {
            for (forms::Form* form : forms::OpenForms())
                if (form->IsModal())
                    opened = form->Name();
            pageWhileOpen_ = MainPage();
        });
        action(item);
        forms_test::PumpUntil([] { return false; }, 40);  // steps armed for a loop that never came run now
        return opened;
    }
    int pageWhileOpen_ = -1;  // the main window's page while the last modal window was open
};

TEST_F(MainWindowShellTest, TheWindowCarriesTheProgramsOwnIcon)
{
    // What the task bar and Alt+Tab ask: WM_GETICON first, then the class's icons.
    HWND window = window_->Window();
    EXPECT_NE(SendMessageA(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageA(window, WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_NE(GetClassLongPtrA(window, GCLP_HICON), 0);
    EXPECT_NE(GetClassLongPtrA(window, GCLP_HICONSM), 0);
}

TEST_F(MainWindowShellTest, NavigationItemsShowTheirPagesAndResetTheGenerateCaption)
{
    const struct {
        int item;
        int page;
    } cases[] = {{4, kCombinationPage}, {6, kEnglishNamesPage}, {7, kNicknamesPage},
                 {3, kFavouritesPage},  {5, kPoemPage},         {1, kBabyNamingPage}};
    for (const auto& c : cases) {
        Unit(kGenerateButton).SetText("暂停");
        OnNavBarClicked(c.item);
        EXPECT_EQ(c.page, MainPage()) << c.item;
        EXPECT_EQ("生成", Unit(kGenerateButton).Text()) << c.item;
    }
    for (int outside : {0, 9, -1}) {
        OnNavBarClicked(outside);
        EXPECT_EQ(kBabyNamingPage, MainPage());
    }
}

// A click in the middle of a navigation item, as the mouse gives it to the bar on 图片框1.
void ClickNavItem(int item)
{
    const RECT r = g_navBar.GetItemRect(item);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(g_navBar.window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(g_navBar.window, WM_LBUTTONUP, 0, at);
}

// The items the bar checks, as a set of bits (item 1 the lowest).
int CheckedNavItems()
{
    int checked = 0;
    for (int item = 1; item <= 8; ++item)
        checked |= g_navBar.IsItemChecked(item) ? 1 << (item - 1) : 0;
    return checked;
}

TEST_F(MainWindowShellTest, TheBarsItemsReachTheNavigationHandlerAndTheHighlightNamesThePageShown)
{
    HWND bar = Unit(kNavBarPicture).Window();
    ASSERT_EQ(bar, g_navBar.window);
    const NavBarRecord* record = FindNavBar(bar);
    ASSERT_NE(nullptr, record);
    EXPECT_TRUE(record->pageMode);
    const char* const captions[] = {"宝宝取名", "姓名评测", "自选列表", "组合模式",
                                    "诗词模式", "取英文名", "取小名",   "生辰八字"};
    ASSERT_EQ(8, RecordCount(record->items));
    for (int item = 1; item <= 8; ++item) {
        EXPECT_EQ(captions[item - 1], g_navBar.GetItemText(item)) << item;
        const RECT r = g_navBar.GetItemRect(item);
        EXPECT_EQ(85, r.right - r.left) << item;
        EXPECT_EQ(75, r.bottom - r.top) << item;
        RECT client = {};
        GetClientRect(bar, &client);
        EXPECT_LE(r.right, client.right) << "item " << item << " fits on the bar";
    }
    EXPECT_EQ(CheckedNavItems(), 1 << 0) << "宝宝取名 shows at the start";

    const struct {
        int item;
        int page;
    } cases[] = {
        {4, kCombinationPage}, {6, kEnglishNamesPage}, {7, kNicknamesPage}, {3, kFavouritesPage}, {1, kBabyNamingPage}};
    for (const auto& c : cases) {
        Unit(kGenerateButton).SetText("暂停");
        ClickNavItem(c.item);
        EXPECT_EQ(c.page, MainPage()) << c.item;
        EXPECT_EQ("生成", Unit(kGenerateButton).Text()) << c.item;
        EXPECT_EQ(CheckedNavItems(), 1 << (c.item - 1)) << c.item;
    }

    // However the page changes, the bar names it: 名字评分 by 姓名评测, 趣味工具 by none.
    const struct {
        int page;
        int item;  // 0: none
    } pages[] = {{kCombinationPage, 4},  {kNameScoringPage, 2}, {kFavouritesPage, 3}, {kFunToolsPage, 0},
                 {kEnglishNamesPage, 6}, {kPoemPage, 5},        {kNicknamesPage, 7},  {kBabyNamingPage, 1}};
    for (const auto& p : pages) {
        Unit(kMainTabs).SetCurrentPage(p.page);
        EXPECT_EQ(CheckedNavItems(), p.item ? 1 << (p.item - 1) : 0) << "page " << p.page;
        EXPECT_EQ(record->currentItem, p.item) << "page " << p.page;
    }

    // After a page changed otherwise, a click on the item that was highlighted before shows its page.
    ClickNavItem(4);
    Unit(kMainTabs).SetCurrentPage(kFavouritesPage);
    ClickNavItem(4);
    EXPECT_EQ(kCombinationPage, MainPage());
    EXPECT_EQ(CheckedNavItems(), 1 << 3);
    // The highlighted item clicked again leaves its page as it is.
    ClickNavItem(4);
    EXPECT_EQ(kCombinationPage, MainPage());

    // A held-back item leaves the page and the highlight as they were; clicked again once the
    // generator is done, it shows its page.
    Unit(kMainTabs).SetCurrentPage(kFunToolsPage);
    Unit(kGenerateButton).SetEnabled(false);
    ClickNavItem(6);
    EXPECT_EQ(kFunToolsPage, MainPage());
    EXPECT_EQ(CheckedNavItems(), 0);
    Unit(kGenerateButton).SetEnabled(true);
    ClickNavItem(6);
    EXPECT_EQ(kEnglishNamesPage, MainPage());
    EXPECT_EQ(CheckedNavItems(), 1 << 5);

    // The items that open a window open it on every click; the bar names the page shown meanwhile.
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ("NameScoringWindow", ModalOpenedBy(ClickNavItem, 2)) << again;
        EXPECT_EQ(kNameScoringPage, pageWhileOpen_) << "the scoring page shows with its window";
        EXPECT_EQ(kEnglishNamesPage, MainPage()) << "the page of before shows again once it is closed";
        EXPECT_EQ("BirthChartWindow", ModalOpenedBy(ClickNavItem, 8)) << again;
        EXPECT_EQ(kEnglishNamesPage, MainPage());
    }
    EXPECT_EQ(CheckedNavItems(), 1 << 5);
    ClickNavItem(7);
    EXPECT_EQ(kNicknamesPage, MainPage());
    EXPECT_TRUE(MainVisible());
}

TEST_F(MainWindowShellTest, WhileAGeneratorFillsAListFiveItemsAreInertAndThreeAreNot)
{
    Unit(kMainTabs).SetCurrentPage(kFunToolsPage);
    Unit(kGenerateButton).SetEnabled(false);  // as while a worker fills a list
    for (int item : {1, 4, 5, 6, 7}) {
        OnNavBarClicked(item);
        EXPECT_EQ(kFunToolsPage, MainPage()) << item;
    }
    EXPECT_EQ("NameScoringWindow", ModalOpenedBy(OnNavBarClicked, 2));
    EXPECT_EQ(kNameScoringPage, pageWhileOpen_) << "the scoring page shows with its window";
    EXPECT_EQ(kFunToolsPage, MainPage()) << "and goes when the window closes";
    EXPECT_EQ("BirthChartWindow", ModalOpenedBy(OnNavBarClicked, 8));
    EXPECT_EQ(kFunToolsPage, MainPage()) << "the birth chart leaves the page";
    OnNavBarClicked(3);
    EXPECT_EQ(kFavouritesPage, MainPage());

    Unit(kGenerateButton).SetEnabled(true);
    OnNavBarClicked(6);
    EXPECT_EQ(kEnglishNamesPage, MainPage());
    EXPECT_TRUE(MainVisible());
}

TEST_F(MainWindowShellTest, SideListRowsShowTheirFeaturePagesAndTheLastOpensTheCalendar)
{
    forms::Unit& pages = Unit(kFeatureTabs);
    ASSERT_EQ(kFeaturePageCount, pages.PageCount());
    for (int row = kFeaturePageCount - 1; row >= 1; --row) {
        OnSideListClicked(row, 0);
        EXPECT_EQ(row - 1, pages.CurrentPage()) << row;
    }
    EXPECT_EQ(nullptr, forms::FindForm("PerpetualCalendarWindow"));
    for (int outside : {0, kFeaturePageCount + 1}) {
        OnSideListClicked(outside, 0);
        EXPECT_EQ(kLuckyDaysPage, pages.CurrentPage());
    }

    OnSideListClicked(kFeaturePageCount, 3);
    EXPECT_EQ(kPerpetualCalendarPage, pages.CurrentPage());
    forms::Form* calendar = forms::FindForm("PerpetualCalendarWindow");
    ASSERT_NE(nullptr, calendar);
    EXPECT_FALSE(calendar->IsModal());
    EXPECT_FALSE(MainVisible());
    EXPECT_TRUE(calendar->Close());
    EXPECT_TRUE(MainVisible());
}

TEST_F(MainWindowShellTest, TheSideListsRowsReachTheSideListHandler)
{
    HWND panel = Unit(kSideListPanel).Window();
    ASSERT_EQ(panel, g_groupList.window);
    const GroupListRecord* list = FindGroupList(panel);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(25, list->childHeight);
    EXPECT_EQ(200, list->backAlpha);
    EXPECT_EQ(0xFFFFFFu, list->childTextColour);
    ASSERT_EQ(kFeaturePageCount, g_groupList.GetRowCount());
    for (int row = 1; row <= kFeaturePageCount; ++row) {
        EXPECT_EQ(kFeaturePageTitles[row - 1], g_groupList.GetText(row)) << row;
        EXPECT_TRUE(RecordAt(list->rows, row)->expanded) << row;
        EXPECT_EQ(0, g_groupList.GetChildCount(row)) << row;
    }

    Unit(kMainTabs).SetCurrentPage(kFunToolsPage);
    forms::Unit& pages = Unit(kFeatureTabs);
    for (int row : {3, 9, 1, 14}) {
        const RECT r = RecordAt(list->rows, row)->rect;
        const int x = r.left + 20, y = (r.top + r.bottom) / 2;
        int hitRow = 0, entry = -1;
        ASSERT_EQ(1, g_groupList.HitTest(x, y, hitRow, entry)) << row;
        ASSERT_EQ(row, hitRow);
        SendMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(panel, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        EXPECT_EQ(row - 1, pages.CurrentPage()) << row;
    }
    EXPECT_EQ(kFunToolsPage, MainPage());
}

TEST_F(MainWindowShellTest, HelpItemsActOnEveryChoice)
{
    bool mainHiddenMeanwhile = false;
    RunInsideNextModalLoop([&] {
        mainHiddenMeanwhile = !MainVisible();
        forms::Form* about = forms::FindForm("AboutWindow");
        ASSERT_NE(nullptr, about);
        SendMessageA(about->Get(kAboutCloseButton).Window(), BM_CLICK, 0, 0);
    });
    OnHelpMenuItem(1);
    EXPECT_TRUE(mainHiddenMeanwhile);
    EXPECT_TRUE(MainVisible());
    EXPECT_EQ(nullptr, forms::FindForm("AboutWindow"));
    // The check mark turns over on each choice; the item acts each time all the same.
    for (bool checked : {true, false, true}) {
        EXPECT_EQ(checked, IsHelpMenuItemChecked(1));
        EXPECT_EQ("AboutWindow", ModalOpenedBy(OnHelpMenuItem, 1));
        EXPECT_TRUE(MainVisible());
    }

    // 软件升级 asks the service, which does not answer: the window says so, each time.
    MessageBoxAnswerer boxes;
    for (int time = 1; time <= 2; ++time) {
        OnHelpMenuItem(2);
        EXPECT_EQ(std::vector<std::string>(static_cast<size_t>(time), kUpdateServerUnreachableText), boxes.Texts());
    }
    // 软件主页 has no page to open.
    OnHelpMenuItem(3);
    EXPECT_EQ(2u, boxes.Texts().size());
    EXPECT_TRUE(forms_test::Log().openedUrls.empty());
    for (int outside : {0, 4}) {
        OnHelpMenuItem(outside);
        EXPECT_FALSE(IsHelpMenuItemChecked(outside));
    }
}

// Chooses the first item of the open menu with the keys, once the menu shows.
bool g_menuShown = false;

void CALLBACK ChooseFirstMenuItem(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND menu = FindWindowA("#32768", nullptr);
    if (!menu || !IsWindowVisible(menu))
        return;
    KillTimer(nullptr, timer);
    g_menuShown = true;
    PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
}

// Where the menu closed by CloseShownMenu showed, in screen coordinates.
RECT g_menuPlace = {};

void CALLBACK CloseShownMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    HWND menu = FindWindowA("#32768", nullptr);
    g_menuShown = menu && IsWindowVisible(menu);
    if (g_menuShown)
        GetWindowRect(menu, &g_menuPlace);
    EndMenu();
}

TEST_F(MainWindowShellTest, PressingTheHelpLabelPopsUpTheSkinnedHelpMenu)
{
    const modal_watch::Expected helpMenu;
    const SkinMenuRecord* menu = SkinMenuAt(g_helpMenu);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(100, menu->itemWidth);
    ASSERT_EQ(3, RecordCount(menu->items));
    const char* const captions[] = {"联系我们", "软件升级", "软件主页"};
    for (int item = 1; item <= 3; ++item)
        EXPECT_EQ(captions[item - 1], SkinMenuItemAt(g_helpMenu, item)->text);

    HWND label = Unit(kHelpLabel).Window();
    // The window maximised puts the label at the screen's right edge: the menu opens below the
    // label, right edges in line, on the screen and not over the label.
    ShowWindow(window_->Window(), SW_MAXIMIZE);
    forms_test::PumpUntil([] { return false; }, 100);
    g_menuShown = false;
    SetTimer(nullptr, 0, 50, CloseShownMenu);
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_TRUE(g_menuShown);
    RECT labelPlace = {}, overlap = {};
    GetWindowRect(label, &labelPlace);
    EXPECT_FALSE(IntersectRect(&overlap, &labelPlace, &g_menuPlace)) << "the menu lies over its label";
    EXPECT_EQ(g_menuPlace.right, labelPlace.right);
    EXPECT_GE(g_menuPlace.top, labelPlace.bottom);
    EXPECT_LE(g_menuPlace.right, GetSystemMetrics(SM_CXSCREEN));
    ShowWindow(window_->Window(), SW_RESTORE);
    forms_test::PumpUntil([] { return false; }, 40);
    EXPECT_FALSE(IsHelpMenuItemChecked(1)) << "closing the menu chooses nothing";

    // 联系我们 chosen on the menu reaches OnHelpMenuItem through the skin: the about window opens.
    g_menuShown = false;
    SetTimer(nullptr, 0, 20, ChooseFirstMenuItem);
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    ASSERT_TRUE(g_menuShown);
    std::string opened;
    RunInsideNextModalLoop([&] {
        if (forms::Form* about = forms::FindForm("AboutWindow"))
            opened = about->Name();
    });
    EXPECT_TRUE(forms_test::PumpUntil([&] { return !opened.empty(); }));
    EXPECT_TRUE(IsHelpMenuItemChecked(1));
    EXPECT_TRUE(MainVisible());
}

// Expected sizes (-1: not set by the table) of one unit of each row of the resize table.
// A rectangle of a window in screen coordinates.
RECT ScreenRectOf(HWND window, RECT r)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST_F(MainWindowShellTest, EveryFeaturePageHeaderCanBeReachedAndClicked)
{
    Unit(kMainTabs).SetCurrentPage(kFunToolsPage);
    forms::ProcessPendingMessages();
    HWND tabs = Unit(kFeatureTabs).Window();
    // What a parent sees of the header strip: the part inside the page of 高级选择夹1.
    RECT page = {};
    GetClientRect(Unit(kMainTabs).Window(), &page);
    const RECT shown = ScreenRectOf(Unit(kMainTabs).Window(), page);
    RECT strip = {};
    GetClientRect(tabs, &strip);
    EXPECT_TRUE(Contains(shown, ScreenRectOf(tabs, strip))) << "the feature pages end inside the window";

    forms::Unit& pages = Unit(kFeatureTabs);
    for (int target : {14, 10, 0, 12}) {
        RECT header = {};
        for (int scroll = 0; scroll < kFeaturePageCount; ++scroll) {
            SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(target), reinterpret_cast<LPARAM>(&header));
            // A header scrolled out to the left has an empty rectangle.
            const bool leftOfView = header.right <= header.left || header.left < 0;
            if (!leftOfView && Contains(shown, ScreenRectOf(tabs, header)))
                break;
            // The strip's own scroll arrows, where the headers do not all fit.
            HWND arrows = FindWindowExA(tabs, nullptr, "msctls_updown32", nullptr);
            ASSERT_NE(nullptr, arrows) << "header " << target << " is out of sight and there are no arrows";
            RECT box = {};
            GetClientRect(arrows, &box);
            ASSERT_TRUE(IsWindowVisible(arrows));
            ASSERT_TRUE(Contains(shown, ScreenRectOf(arrows, box))) << "the arrows are in sight";
            const int x = leftOfView ? box.right / 4 : box.right * 3 / 4;
            forms_test::ClickAt(arrows, x, box.bottom / 2);
            forms::ProcessPendingMessages();
        }
        ASSERT_TRUE(header.right > header.left && Contains(shown, ScreenRectOf(tabs, header))) << "header " << target;
        forms_test::ClickAt(tabs, (header.left + header.right) / 2, (header.top + header.bottom) / 2);
        forms::ProcessPendingMessages();
        EXPECT_EQ(target, pages.CurrentPage()) << "a click on header " << target << " shows its page";
    }
    UpdateWindow(window_->Window());
    EXPECT_TRUE(forms_test::SaveScreenshot(window_->Window(), "fun-tools-page.png"));
}

TEST_F(MainWindowShellTest, ScreenshotsOfEveryPage)
{
    const char* const names[] = {"宝宝取名", "组合模式", "名字评分", "自选列表", "趣味工具", "取英文名", "诗词模式", "取小名"};
    for (int page = 0; page < 8; ++page) {
        Unit(kMainTabs).SetCurrentPage(page);
        forms_test::PumpUntil([] { return false; }, 150);
        UpdateWindow(window_->Window());
        EXPECT_TRUE(forms_test::SaveScreenshot(window_->Window(), "main-page-" + std::to_string(page) + ".png"))
            << names[page];
    }
}

struct Expected {
    forms::UnitName unit;
    int left, width, height;
};

void ExpectLayout(forms::Form& window, const std::vector<Expected>& table, int windowWidth)
{
    for (const Expected& e : table) {
        forms::Unit& unit = window.Get(e.unit);
        ASSERT_TRUE(unit.IsAlive()) << e.unit.Text();
        if (e.left >= 0) {
            EXPECT_EQ(e.left, unit.Left()) << e.unit.Text() << " at " << windowWidth;
        }
        if (e.width >= 0) {
            EXPECT_EQ(e.width, unit.Width()) << e.unit.Text() << " at " << windowWidth;
        }
        if (e.height >= 0) {
            EXPECT_EQ(e.height, unit.Height()) << e.unit.Text() << " at " << windowWidth;
        }
    }
}

TEST_F(MainWindowShellTest, ResizeTableHoldsAndNothingGoesNegativeOnASmallWindow)
{
    // 800 x 600: 高级选择夹1 is 800 x (600 - 96 - 146 - 25) = 800 x 333.
    const std::vector<Expected> at800 = {
        {kInputGroup, -1, 800, -1},
        {kMainTabs, -1, 800, 333},
        {kRandomNamesList, -1, 800 - 200 - 28, 333 - 45},
        {kCollectedGroup, 572 + 16, -1, 333 - 44},
        {kCollectedNamesBox, -1, -1, 289 - 24},
        {kHelpLabel, 800 - 80, -1, -1},
        {kNicknameList, -1, 785, 333 - 120},
        {kEnglishGroup, -1, 790, 283},
        {kEnglishNamesList, -1, 780, 263},
        {kFavouritesList, -1, 790, 283},
        {kCombinationList, -1, 800 - 200 - 30, 283},
        {kPoetList, -1, -1, 333 - 78},
        {kPoemTitleList, -1, -1, 255},
        {kPoemNamesList, -1, 800 - 2 * 180, 333 - 60 - 80},
        {kSideListPanel, -1, -1, 333 - 36},
        {kFeatureTabs, -1, 800 - 180 - 14, 283},  // ends 6 pixels inside 高级选择夹1
        {kBloodTypesBox, -1, 606 - 53, 283 - 26 - 4},
        {kHundredSurnamesViewer, -1, 606 - 50, 253},
    };
    forms::Unit& self = window_->Self();
    ASSERT_TRUE(self.Move(self.Left(), self.Top(), 800, 600));
    ExpectLayout(*window_, at800, 800);

    ASSERT_TRUE(self.Move(self.Left(), self.Top(), 200, 150));
    for (const auto& unit : window_->Units()) {
        if (!unit->Window())
            continue;
        EXPECT_GE(unit->Width(), 0) << unit->Name();
        EXPECT_GE(unit->Height(), 0) << unit->Name();
    }
    EXPECT_EQ(0, Unit(kMainTabs).Height());
    EXPECT_EQ(16, Unit(kCollectedGroup).Left());

    ASSERT_TRUE(self.Move(self.Left(), self.Top(), 800, 600));
    ExpectLayout(*window_, at800, 800);
}

// Every unit of a feature page shows whole inside 高级选择夹2, at the designed size (the window's
// least) and larger (the page-filling boxes and links reached 16 pixels below its bottom).
TEST_F(MainWindowShellTest, FeaturePagesUnitsLieInsideTheirTabControl)
{
    // Every page shown once, so that its units are made.
    Unit(kMainTabs).SetCurrentPage(kFunToolsPage);
    for (int page = 0; page < kFeaturePageCount; ++page)
        Unit(kFeatureTabs).SetCurrentPage(page);
    HWND tabs = Unit(kFeatureTabs).Window();
    ASSERT_NE(tabs, nullptr);
    forms::Unit& self = window_->Self();
    const int designedWidth = self.Width(), designedHeight = self.Height();
    for (const auto& [width, height] : {std::pair{designedWidth, designedHeight}, std::pair{1280, 1000}}) {
        ASSERT_TRUE(self.Move(self.Left(), self.Top(), width, height));
        RECT client;
        GetClientRect(tabs, &client);
        int checked = 0;
        for (HWND unit = GetWindow(tabs, GW_CHILD); unit; unit = GetWindow(unit, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(unit, &r);
            MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT*>(&r), 2);
            if (r.right - r.left <= 1 || r.bottom - r.top <= 1)
                continue;  // the tab control's own up-down arrows, not shown
            ++checked;
            EXPECT_LE(r.bottom, client.bottom) << "a unit of the feature pages at " << width << " x " << height;
            EXPECT_LE(r.right, client.right) << "a unit of the feature pages at " << width << " x " << height;
        }
        EXPECT_GE(checked, kFeaturePageCount) << width << " x " << height;
    }
}

TEST_F(MainWindowShellTest, DesignedSizeIsLaidOutAsTheResizeTableLaysItOut)
{
    using Rect = std::array<int, 4>;
    auto rectOf = [](const forms::Unit& unit) { return Rect{unit.Left(), unit.Top(), unit.Width(), unit.Height()}; };
    std::map<std::string, Rect> designed;
    for (const auto& unit : window_->Units())
        if (unit->Window())
            designed[unit->Name()] = rectOf(*unit);
    LayoutMainWindow(*window_);
    for (const auto& unit : window_->Units()) {
        if (unit->Window()) {
            EXPECT_EQ(designed[unit->Name()], rectOf(*unit)) << unit->Name();
        }
    }
}

// Whether a shown window of the tree still has a part to paint.
bool PaintsPending(HWND top)
{
    if (IsWindowVisible(top) && GetUpdateRect(top, nullptr, FALSE))
        return true;
    bool pending = false;
    EnumChildWindows(top, [](HWND child, LPARAM found) {
        if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE))
            *reinterpret_cast<bool*>(found) = true;
        return TRUE;
    }, reinterpret_cast<LPARAM>(&pending));
    return pending;
}

// A pixel as the screen shows it (the test's own display).
COLORREF ScreenColour(POINT at)
{
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

TEST_F(MainWindowShellTest, APageMadeAfterAColourChangeTakesTheSkinAndTheColoursInForce)
{
    ASSERT_FALSE(Unit(kPoetList).WindowMade()) << "the poem page waits for its first showing";
    SkinPicture black;
    black.baseColour = 0x000000;
    ApplySkin(black);
    forms_test::PumpUntil([&] { return !PaintsPending(window_->Window()); });
    // The page shows and its list gets rows before its first paint, as with the Tang poets.
    Unit(kMainTabs).SetCurrentPage(kPoemPage);
    for (int i = 1; i <= 30; ++i)
        Unit(kPoetList).AppendRow({std::to_string(i), "李白"});
    ASSERT_TRUE(forms_test::PumpUntil([&] { return !PaintsPending(window_->Window()); }));
    forms_test::PumpUntil([] { return false; }, 100);

    HWND poets = Unit(kPoetList).Window();
    const SkinListControlRecord* list = FindOwnRecord(poets, kListControls);
    ASSERT_NE(nullptr, list) << "the late list is skinned";
    ASSERT_TRUE(list->verticalScrollBar && IsWindowVisible(list->verticalScrollBar));
    RECT bar = {};
    GetWindowRect(list->verticalScrollBar, &bar);
    // The bar's track below the thumb, as the screen shows it: the skin's bar over the black skin, not
    // the system's light bar drawn over it at the list's first paint.
    const COLORREF track = ScreenColour(POINT{(bar.left + bar.right) / 2, bar.bottom - 40});
    EXPECT_NE(track, GetSysColor(COLOR_SCROLLBAR));
    EXPECT_NE(track, GetSysColor(COLOR_BTNFACE));
    EXPECT_LT(RelativeLuminance(track), 0.25) << std::hex << track;
    // The rows lie on the black skin, not on white.
    RECT row = {};
    row.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessageA(poets, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)));
    POINT blank = {row.left + 30, row.top + 3};  // right of the number, left of the next column
    ClientToScreen(poets, &blank);
    EXPECT_LT(RelativeLuminance(ScreenColour(blank)), 0.1) << std::hex << ScreenColour(blank);
}

}  // namespace
}  // namespace app_test
