// MainWindow's favourites under Wine: 加入列表 on the scored lists stores the name and says so (not for
// an empty selection, and a failing save says 增加失败); the favourites list, its row keys and its
// deletes; the result lists' menus by page, their double-clicks and right presses; the export of the
// collected names; and the surname and birth combos in the settings file.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/combination/combination_page_units.h"
#include "app/common/gbk_input_guard.h"
#include "app/common/text_cut_word.h"
#include "app/favourites/favourites_list_menu.h"
#include "app/favourites/favourites_page.h"
#include "app/favourites/favourites_page_units.h"
#include "app/favourites/testing/many_favourites.h"
#include "app/main_window/main_window_navigation.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/settings_file.h"
#include "app/poems/poem_page_units.h"
#include "app/result_lists/result_list_menus.h"
#include "app/scoring/report_window.h"
#include "app/testing/page_test_support.h"
#include "app/testing/skin_modal_test_support.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/files.h"
#include "runtime/forms/clipboard_text.h"
#include "runtime/forms/edit_counting.h"
#include "runtime/forms/testing/forms_test_support.h"
#include "runtime/ini.h"
#include "runtime/text.h"
#include "skin/core/testing/screenshot.h"
#include "skin/forms/skin_menus.h"
#include "skin/forms/testing/dialog_test_support.h"

namespace app_test {
namespace {

using Texts = std::vector<std::string>;

class FavouritesPageTest : public PageTest {
protected:
    std::string FreshTag(const std::string& name) { return ScoreTag(ScoreName(MainWindowTalents(*window_), name)); }
    // The texts of the skin's message boxes shown meanwhile (each answered at once).
    Texts Messages() { return boxes_.Texts(); }
    // Every box so far went through the skin with the main window as owner; the last one's title.
    std::string LastBoxTitle()
    {
        for (const MessageBoxAnswerer::Box& box : boxes_.Boxes()) {
            EXPECT_TRUE(box.skinned) << box.text;
            EXPECT_EQ(window_->Window(), box.owner) << box.text;
        }
        return boxes_.Boxes().empty() ? "" : boxes_.Boxes().back().title;
    }

    MessageBoxAnswerer boxes_;
};

TEST_F(FavouritesPageTest, AddToListStoresTheSelectedNameOnceAndSaysWhetherItWasStored)
{
    for (int page : {kCombinationPage, kPoemPage}) {
        SCOPED_TRACE(page);
        const forms::UnitName list = page == kCombinationPage ? kCombinationList : kPoemNamesList;
        Unit(kMainTabs).SetCurrentPage(page);
        AppendScoredRows(list, {page == kCombinationPage ? "张子轩" : "张明月", "张浩然"});
        boxes_.Clear();
        Unit(list).SelectRow(1);
        Choose("右键菜单加入列表");
        // 张浩然 goes in from 组合模式; from 诗词模式 it is there already and is not stored twice.
        EXPECT_EQ(Texts{page == kCombinationPage ? "增加成功" : "自选列表中已有这个名字"}, Messages());
        // Given no caption, the box says 提示, not the system's default title (错误 in Chinese).
        EXPECT_EQ("提示", LastBoxTitle());

        // No row selected: nothing stored, nothing shown.
        Unit(list).SelectRow(-1);
        Choose("右键菜单加入列表");
        EXPECT_EQ(1u, Messages().size());

        // A save the database refuses is not reported as stored.
        ASSERT_TRUE(database_.db.Execute("create trigger refuse before insert on mz begin select raise(abort, 'full'); end"));
        Unit(list).SelectRow(0);
        Choose("右键菜单加入列表");
        // ... and says why: the database's own words.
        EXPECT_EQ("增加失败：名字数据库写不进去（full），名字没有收进去。", Messages().back());
        ASSERT_TRUE(database_.db.Execute("drop trigger refuse"));
        // A database that may not be written (a read-only file) says so.
        DbConnection* windowDatabase = Unit(kDatabaseConnection).Connection();
        ASSERT_NE(nullptr, windowDatabase);
        ASSERT_TRUE(windowDatabase->Execute("pragma query_only = 1"));
        Choose("右键菜单加入列表");
        EXPECT_EQ("增加失败：名字数据库文件（data\\data.dll）是只读的，或者它所在的文件夹不让写"
                  "（attempt to write a readonly database），名字没有收进去。",
                  Messages().back());
        ASSERT_TRUE(windowDatabase->Execute("pragma query_only = 0"));
        Unit(list).DeleteAllRows();
    }
    EXPECT_EQ((Texts{"张浩然"}), StoredFavourites());
}

TEST_F(FavouritesPageTest, ListShowsTheStoredNamesOnceAndDeletesANameWithAllItsRecords)
{
    // An older table may hold a name twice; 王五 was also produced by a generator earlier in the run.
    for (const char* name : {"", "张三丰", "王五", "李四", "赵六", "李四"})
        ASSERT_TRUE(database_.db.Execute("insert into mz (名字) values (?)", {name}));
    ASSERT_TRUE(g_seenTexts.Add("王五"));

    OnNavBarClicked(3);
    ASSERT_EQ(kFavouritesPage, MainPage());
    forms::Unit& list = Unit(kFavouritesList);
    const Texts names = {"张三丰", "王五", "李四", "赵六"};
    ASSERT_EQ(4, list.RowCount());
    for (int row = 0; row < 4; ++row) {
        const ScoredNameRow expected = MakeScoredNameRow(MainWindowTalents(*window_), IntToText(row + 1), names[row]);
        EXPECT_EQ(ScoredNameRowCells(expected), Row(kFavouritesList, row));
    }
    EXPECT_EQ(3, MainWindowRecordOf(*window_)->rowKeptInView);
    RefreshFavouritesList(*window_);  // lists nothing twice
    EXPECT_EQ(4, list.RowCount());
    list.SelectRow(0);
    forms::ProcessPendingMessages();
    EXPECT_FALSE(SaveWindowScreenshot(window_->Window(), "favourites-page.png").empty());

    // 删除此名 on 李四: both of its records go, so it stays deleted after a restart.
    list.SelectRow(2);
    Choose("右键菜单1删除此名");
    EXPECT_EQ((Texts{"", "张三丰", "王五", "赵六"}), StoredFavourites());
    EXPECT_EQ((Texts{"张三丰", "王五", "赵六"}), Column(kFavouritesList, 1));
    EXPECT_EQ((Texts{"1", "2", "3"}), Column(kFavouritesList, 0)) << "numbered again, without a gap";
    EXPECT_EQ(2, list.SelectedRow()) << "the row that took the deleted one's place stays selected";
    list.SelectRow(-1);
    Choose("右键菜单1删除此名");
    EXPECT_EQ(4u, StoredFavourites().size());

    // 查看评分 and the double-click: the report of the name scored afresh.
    list.SelectRow(2);
    Choose("右键菜单1查看评分");
    EXPECT_EQ("赵六" + FreshTag("赵六"), OpenedReportLine());
    EXPECT_TRUE(CloseOpenedReport());
    // After the last row goes, the new last row is selected.
    Choose("右键菜单1删除此名");
    EXPECT_EQ((Texts{"张三丰", "王五"}), Column(kFavouritesList, 1));
    EXPECT_EQ(1, list.SelectedRow());

    // 删除全部 asks first, in the skin's box with 是 and 否; 否 keeps everything, and a stray Return
    // presses 否.
    boxes_.Clear();
    boxes_.SetAnswer(IDNO);
    Choose("右键菜单1删除全部");
    EXPECT_EQ(Texts{"确定删除全部自选名字吗？"}, Messages());
    LastBoxTitle();
    EXPECT_EQ(IDNO, boxes_.Boxes().back().returnButton);
    EXPECT_EQ(3u, StoredFavourites().size());
    EXPECT_EQ(2, list.RowCount());
    boxes_.SetAnswer(IDYES);
    Choose("右键菜单1删除全部");
    EXPECT_TRUE(StoredFavourites().empty());
    EXPECT_EQ(0, list.RowCount());

    // A name stored again after its delete is listed again, though the run has seen it.
    Unit(kMainTabs).SetCurrentPage(kCombinationPage);
    AppendScoredRows(kCombinationList, {"王五"});
    Unit(kCombinationList).SelectRow(0);
    boxes_.SetAnswer(IDOK);
    Choose("右键菜单加入列表");
    Choose("右键菜单查看自选");
    EXPECT_EQ(kFavouritesPage, MainPage());
    EXPECT_EQ(Texts{"王五"}, StoredFavourites());
    EXPECT_EQ(Texts{"王五"}, Column(kFavouritesList, 1));
}

// A table of hundreds of thousands of names: the page shows its first part at once and the rest part
// by part, each name once in table order; a row far down is scored when it shows, deleted where it
// stands, and 删除全部 empties table and list.
TEST_F(FavouritesPageTest, AHugeTableIsListedAPartAtATime)
{
    constexpr int kStored = 300000;
    ASSERT_TRUE(StoreManyFavourites(database_.db, kStored));
    ASSERT_TRUE(database_.db.Execute("insert into mz (名字) values (?)", {ManyFavouritesName(7)}));
    OnNavBarClicked(3);
    forms::Unit& list = Unit(kFavouritesList);
    EXPECT_GT(list.RowCount(), 0);
    EXPECT_LT(list.RowCount(), kStored) << "the rest comes a part at a time";
    // A hang guard: the parts come as fast as the machine gives the test's thread time.
    ASSERT_TRUE(forms_test::PumpUntil([&] { return list.RowCount() == kStored && !Unit(kFavouritesReadTimer).Interval(); },
                                      180000));
    EXPECT_EQ(kStored - 1, MainWindowRecordOf(*window_)->rowKeptInView);

    const int farDown = kStored - 100;
    ASSERT_TRUE(list.EnsureRowVisible(kStored - 1));
    ASSERT_TRUE(list.SelectRow(farDown));
    const std::string name = ManyFavouritesName(farDown);
    EXPECT_EQ(ScoredNameRowCells(MakeScoredNameRow(MainWindowTalents(*window_), IntToText(farDown + 1), name)), Row(kFavouritesList, farDown));
    Choose("右键菜单1删除此名");
    EXPECT_EQ(kStored - 1, list.RowCount());
    EXPECT_EQ(farDown, list.SelectedRow());
    EXPECT_EQ(ManyFavouritesName(farDown + 1), list.SelectedCell(1));
    EXPECT_EQ(IntToText(farDown + 1), list.SelectedCell(0)) << "numbered without a gap";
    DbRecordSet records;
    ASSERT_TRUE(records.Attach(&database_.db));
    ASSERT_TRUE(records.OpenSql("select count(*) from mz where 名字 = ?", {name}));
    EXPECT_EQ("0", records.Field(0));

    boxes_.SetAnswer(IDYES);
    Choose("右键菜单1删除全部");
    EXPECT_TRUE(StoredFavourites().empty());
    EXPECT_EQ(0, list.RowCount());
}

TEST_F(FavouritesPageTest, PageZeroMenuCopiesTheNameAndCollectsTheRowWithItsTag)
{
    forms::Unit& list = Unit(kRandomNamesList);
    AppendRandomNameRow("张三丰", "张", "95");
    AppendRandomNameRow("张晨曦", "张", "100");
    ASSERT_TRUE(SetClipboardText(window_->Window(), "旧"));
    list.SelectRow(-1);
    for (const char* item : {"右键菜单名字评分", "右键菜单复制此名", "右键菜单加入列表"})
        Choose(item);
    EXPECT_EQ(nullptr, forms::FindForm("NameReportWindow"));
    EXPECT_EQ("旧", GetClipboardText(window_->Window()));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ("", Unit(kCollectedNamesBox).Text());

    list.SelectRow(0);
    Choose("右键菜单复制此名");
    EXPECT_EQ("张三丰", GetClipboardText(window_->Window())) << "the name alone, as the other pages copy";
    EXPECT_EQ(Texts{"复制成功"}, Messages());
    EXPECT_EQ("复制", LastBoxTitle());
    boxes_.Clear();
    Choose("右键菜单加入列表");
    EXPECT_TRUE(Messages().empty());
    Choose("右键菜单加入列表");
    EXPECT_EQ(Texts{"“张三丰”这次已经加入过右边的“自选列表”框，一个名字只加一次。"}, Messages())
        << "a row collected before says so";
    boxes_.Clear();
    list.SelectRow(1);
    Choose("右键菜单加入列表");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ("张三丰【 95分】\r\n张晨曦【100分】\r\n", Unit(kCollectedNamesBox).Text());
    // After a line the parent typed and did not end, a name still takes a line of its own.
    Unit(kCollectedNamesBox).SetText("张三丰【 95分】\r\n备注");
    AppendRandomNameRow("张晓光", "张", "88");
    list.SelectRow(2);
    Choose("右键菜单加入列表");
    EXPECT_EQ("张三丰【 95分】\r\n备注\r\n张晓光【 88分】\r\n", Unit(kCollectedNamesBox).Text());
    list.SelectRow(1);

    Choose("右键菜单名字评分");
    EXPECT_EQ("张晨曦【100分】", OpenedReportLine());
    // The report is opened with the row's surname and the birth the window's combos show.
    const forms::Form* report = forms::FindForm("NameReportWindow");
    ASSERT_NE(nullptr, report);
    const NameReportRecord* record = report->Subject<NameReportRecord>();
    ASSERT_NE(nullptr, record);
    const NameReportRequest* request = &record->request;
    EXPECT_EQ("张", request->name.surname);
    EXPECT_EQ(Unit(kYearCombo).Text(), request->birth.year);
    EXPECT_EQ(Unit(kHourCombo).Text(), request->birth.hour);
    EXPECT_EQ(Unit(kMinuteCombo).Text(), request->birth.minute);
    EXPECT_FALSE(IsWindowVisible(window_->Window())) << "the report hides the main window";
    EXPECT_TRUE(CloseOpenedReport());
    EXPECT_TRUE(IsWindowVisible(window_->Window()));
    Choose("右键菜单查看自选");
    EXPECT_EQ(kFavouritesPage, MainPage());
    EXPECT_TRUE(StoredFavourites().empty()) << "宝宝取名 collects, it does not store";
}

TEST_F(FavouritesPageTest, PagesOneAndSixReportByTheirScoreColumnAndCopyTheName)
{
    ASSERT_TRUE(SetClipboardText(window_->Window(), "旧"));
    Unit(kMainTabs).SetCurrentPage(kCombinationPage);
    AppendScoredRows(kCombinationList, {"张子轩"}, "77");
    Unit(kCombinationList).SelectRow(0);
    Choose("右键菜单名字评分");
    EXPECT_EQ("张子轩【 77分】", OpenedReportLine());
    EXPECT_TRUE(CloseOpenedReport());
    boxes_.Clear();
    Choose("右键菜单复制此名");  // on 组合模式 as on the others: the name, and no report
    EXPECT_FALSE(CloseOpenedReport());
    EXPECT_EQ("张子轩", GetClipboardText(window_->Window()));
    EXPECT_EQ(Texts{"复制成功"}, Messages());
    boxes_.Clear();

    Unit(kMainTabs).SetCurrentPage(kPoemPage);
    AppendScoredRows(kPoemNamesList, {"张明月"}, "100");
    forms::Unit& poemNames = Unit(kPoemNamesList);
    poemNames.SelectRow(0);
    Choose("右键菜单名字评分");
    EXPECT_EQ("张明月【100分】", OpenedReportLine());
    EXPECT_TRUE(CloseOpenedReport());
    Choose("右键菜单复制此名");
    EXPECT_EQ("张明月", GetClipboardText(window_->Window()));
    EXPECT_EQ(Texts{"复制成功"}, Messages());
    EXPECT_EQ("提示", LastBoxTitle()) << "given no caption, the box says 提示";

    poemNames.SelectRow(-1);
    Choose("右键菜单名字评分");
    EXPECT_FALSE(CloseOpenedReport());
    Choose("右键菜单复制此名");
    EXPECT_EQ(1u, Messages().size());
}

// A point inside the row, as the mouse messages carry it.
POINT RowPoint(HWND list, int row)
{
    RECT item = {};
    item.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    return POINT{item.left + 20, (item.top + item.bottom) / 2};
}

// A double-click on a row as the mouse gives it.
void DoubleClickRow(HWND list, int row)
{
    const POINT point = RowPoint(list, row);
    const LPARAM at = MAKELPARAM(point.x, point.y);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
}

TEST_F(FavouritesPageTest, DoubleClicksOpenTheReportOfTheRowAndNoneWithoutARow)
{
    forms::Unit& random = Unit(kRandomNamesList);
    AppendRandomNameRow("张三丰", "张", "95");
    DoubleClickRow(random.Window(), 0);
    EXPECT_EQ("张三丰【 95分】", OpenedReportLine());
    EXPECT_TRUE(CloseOpenedReport());

    Unit(kMainTabs).SetCurrentPage(kCombinationPage);
    AppendScoredRows(kCombinationList, {"张子轩", "张浩然"}, "12");
    DoubleClickRow(Unit(kCombinationList).Window(), 1);
    EXPECT_EQ("张浩然" + FreshTag("张浩然"), OpenedReportLine());
    EXPECT_TRUE(CloseOpenedReport());

    ASSERT_TRUE(database_.db.Execute("insert into mz (名字) values ('李四')"));
    OnNavBarClicked(3);
    DoubleClickRow(Unit(kFavouritesList).Window(), 0);
    EXPECT_EQ("李四" + FreshTag("李四"), OpenedReportLine());
    EXPECT_TRUE(CloseOpenedReport());

    // Off the rows, with no row selected: no report.
    Unit(kFavouritesList).SelectRow(-1);
    SendMessageA(Unit(kFavouritesList).Window(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 200));
    EXPECT_FALSE(CloseOpenedReport());
}

struct ShownMenu {
    std::string screenshot;  // the picture to save of the open menu; empty: none
    bool saved = false;
    bool shown = false;
    int number = 0;  // the skin menu that popped up; 0 for none of them
    Texts items;
};
ShownMenu g_shownMenu;

void CALLBACK NoteAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    HWND popup = FindWindowA("#32768", nullptr);
    g_shownMenu.shown = popup && IsWindowVisible(popup);
    HMENU menu = popup ? reinterpret_cast<HMENU>(SendMessageA(popup, 0x01E1 /* MN_GETHMENU */, 0, 0)) : nullptr;
    g_shownMenu.number = menu ? FindSkinnedMenu(menu) : 0;
    // The items are drawn by the skin: their texts are in its records.
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        const SkinMenuItemRecord* item = SkinMenuItemAt(g_shownMenu.number, i + 1);
        g_shownMenu.items.push_back(item ? item->text : "?");
    }
    if (popup && !g_shownMenu.screenshot.empty()) {
        RedrawWindow(popup, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
        g_shownMenu.saved = !SaveWholeWindowScreenshot(popup, g_shownMenu.screenshot).empty();
    }
    EndMenu();
}

// A right press on the row, as the mouse gives it; notes the menu that pops up (closed at once).
ShownMenu RightPressRow(HWND list, int row, const std::string& screenshot = "")
{
    g_shownMenu = ShownMenu();
    g_shownMenu.screenshot = screenshot;
    SetTimer(nullptr, 0, 50, NoteAndCloseMenu);
    forms_test::PressAndReleaseAt(list, WM_RBUTTONDOWN, RowPoint(list, row));
    forms_test::PumpUntil([] { return !g_shownMenu.items.empty(); }, 1000);
    return g_shownMenu;
}

TEST_F(FavouritesPageTest, RightPressesPopUpTheListsSkinMenus)
{
    const Texts resultItems = {"名字评分", "复制此名", "加入列表", "查看自选"};
    AppendRandomNameRow("张三丰", "张", "95");
    AppendRandomNameRow("张晨曦", "张", "90");
    ShownMenu menu = RightPressRow(Unit(kRandomNamesList).Window(), 1, "result-list-menu.png");
    EXPECT_TRUE(menu.shown);
    EXPECT_TRUE(menu.saved);
    EXPECT_EQ(ResultListMenu(), menu.number);
    EXPECT_EQ(resultItems, menu.items);
    EXPECT_EQ(1, Unit(kRandomNamesList).SelectedRow()) << "the press chose the row";

    ASSERT_TRUE(database_.db.Execute("insert into mz (名字) values ('李四')"));
    OnNavBarClicked(3);
    menu = RightPressRow(Unit(kFavouritesList).Window(), 0);
    EXPECT_EQ(SavedListMenu(), menu.number);
    EXPECT_EQ((Texts{"查看评分", "删除此名", "删除全部"}), menu.items);
    EXPECT_EQ(Texts{"李四"}, StoredFavourites()) << "closing the menu chooses nothing";
    const int menus = SkinMenuCount();
    RightPressRow(Unit(kFavouritesList).Window(), 0);
    EXPECT_EQ(menus, SkinMenuCount()) << "each menu is made once";
}

TEST_F(FavouritesPageTest, ExportWritesTheCollectedNamesOverTheChosenFileAndSaysWhere)
{
    const std::string path = ::testing::TempDir() + "导出" + std::to_string(GetCurrentProcessId()) + ".txt";
    std::remove(path.c_str());
    forms_test::Log().savePathToGive = path;

    // Nothing collected (blanks and line breaks are nothing): no file is asked for or written.
    for (const char* nothing : {"", "\r\n  \r\n"}) {
        Unit(kCollectedNamesBox).SetText(nothing);
        Click(kExportButton);
    }
    EXPECT_EQ((Texts{"没有可导出的名字", "没有可导出的名字"}), Messages());
    EXPECT_EQ("提示", LastBoxTitle());
    EXPECT_EQ(0, forms_test::Log().saveRequests);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));

    boxes_.Clear();
    ASSERT_TRUE(WriteFileBytes(path, std::string(200, 'x')));
    const std::string names = "张三丰【 95分】\r\n张晨曦【100分】\r\n";
    Unit(kCollectedNamesBox).SetText(names);
    Click(kExportButton);
    std::string written;
    ASSERT_TRUE(ReadFileBytes(path, written));
    EXPECT_EQ(names, written) << "exactly the box's bytes, no terminating zero, nothing of the old file";
    EXPECT_EQ(Texts{"已导出到：" + path}, Messages());
    EXPECT_EQ("提示", LastBoxTitle());

    boxes_.Clear();
    forms_test::Log().savePathToGive.clear();  // cancelled
    Unit(kCollectedNamesBox).SetText("李四\r\n");
    Click(kExportButton);
    ASSERT_TRUE(ReadFileBytes(path, written));
    EXPECT_EQ(names, written);
    EXPECT_EQ(2, forms_test::Log().saveRequests);
    EXPECT_TRUE(Messages().empty());

    // A failed export says so, names the file and says why: the system's reason and its code.
    forms_test::Log().savePathToGive = ::testing::TempDir() + "无此目录\\名字.txt";
    Click(kExportButton);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ(0u, Messages()[0].rfind("导出失败，名字没有写进这个文件：\n", 0)) << Messages()[0];
    EXPECT_NE(std::string::npos, Messages()[0].find("名字.txt\n原因：找不到这个文件夹。\n（系统的说法：")) << Messages()[0];
    EXPECT_NE(std::string::npos, Messages()[0].find("错误代码 3）")) << Messages()[0];
    EXPECT_EQ("提示", LastBoxTitle());
    // A folder path of 272 characters: the export fails, and the collected names stay in the box.
    boxes_.Clear();
    forms_test::Log().savePathToGive = ::testing::TempDir() + std::string(272, 'd') + "\\名字.txt";
    Click(kExportButton);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ(0u, Messages()[0].rfind("导出失败", 0)) << Messages()[0];
    EXPECT_NE(std::string::npos, Messages()[0].find("原因：")) << Messages()[0];
    EXPECT_EQ("李四\r\n", Unit(kCollectedNamesBox).Text());
    std::remove(path.c_str());
}

// The combos' texts, year to minute.
Texts ComboTexts(forms::Form& window)
{
    Texts texts;
    for (forms::UnitName combo : kBirthCombos)
        texts.push_back(window.Get(combo).Text());
    return texts;
}

// Types the text into the edit box as a person does: a WM_CHAR for each ASCII character, and each GBK
// character committed by the input method into the selection.
void TypeInto(HWND edit, const std::string& text)
{
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 || i + 1 == text.size()) {
            SendMessageA(edit, WM_CHAR, byte, 1);
            continue;
        }
        const std::string character = text.substr(i, 2);
        SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(character.c_str()));
        ++i;
    }
}

TEST_F(FavouritesPageTest, TypingTheSurnameRewritesItsKeyAndKeepsTheBirthTime)
{
    // The items are plain numbers, so a plain month or minute picks its own item ("1", not "10").
    const Texts birth = {"2001", "1", "4", "5", "5"};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Unit(kBirthCombos[i]).SetText(birth[i]));
    ASSERT_EQ(birth, ComboTexts(*window_));

    // The birth time set first survives the surname typed after it.
    TypeInto(Unit(kSurnameBox).Window(), "欧阳");
    EXPECT_EQ("欧阳", Unit(kSurnameBox).Text());
    EXPECT_EQ(birth, ComboTexts(*window_));
    EXPECT_EQ("欧阳", ReadSurnameSetting());
    Unit(kSurnameBox).SetText("");
    EXPECT_EQ("", ReadSurnameSetting());
    EXPECT_EQ(birth, ComboTexts(*window_));

    // A combo's selection change writes its key of section 年月日.
    const Texts other = {"2010", "11", "12", "13", "14"};
    const char* keys[] = {"年", "月", "日", "时", "分"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Unit(kBirthCombos[i]).SetText(other[i]));
        HWND combo = Unit(kBirthCombos[i]).Window();
        SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
        EXPECT_EQ(other[i], IniRead(SettingsFilePath(), "年月日", keys[i])) << keys[i];
    }
}

void ChooseComboText(forms::Unit& combo, const std::string& text)
{
    ASSERT_TRUE(combo.SetText(text));
    HWND box = combo.Window();
    SendMessageA(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

Texts ComboItems(forms::Unit& combo)
{
    Texts items;
    for (int i = 0; i < combo.ItemCount(); ++i)
        items.push_back(combo.ItemText(i));
    return items;
}

Texts DaysUpTo(int last)
{
    Texts days;
    for (int day = 1; day <= last; ++day)
        days.push_back(IntToText(day));
    return days;
}

// The day list offers the days of the chosen month only; the chosen day stays where the month has it.
TEST_F(FavouritesPageTest, DayListOffersTheDaysOfTheChosenMonth)
{
    forms::Unit& year = Unit(kYearCombo);
    forms::Unit& month = Unit(kMonthCombo);
    forms::Unit& day = Unit(kDayCombo);
    ChooseComboText(month, "1");
    ChooseComboText(day, "30");
    EXPECT_EQ(DaysUpTo(31), ComboItems(day));
    ChooseComboText(year, "2023");
    ChooseComboText(month, "2");
    EXPECT_EQ(DaysUpTo(28), ComboItems(day));
    EXPECT_EQ("28", day.Text());
    EXPECT_EQ("28", IniRead(SettingsFilePath(), "年月日", "日"));
    ChooseComboText(year, "2024");  // a leap year
    EXPECT_EQ(DaysUpTo(29), ComboItems(day));
    EXPECT_EQ("28", day.Text());
    ChooseComboText(day, "29");
    ChooseComboText(month, "4");
    EXPECT_EQ(DaysUpTo(30), ComboItems(day));
    EXPECT_EQ("29", day.Text());
}

// A character outside GBK reaches the ANSI box as '?': it is taken out at once, with a word.
TEST_F(FavouritesPageTest, SurnameBoxRefusesCharactersOutsideGbk)
{
    forms::Unit& surname = Unit(kSurnameBox);
    const wchar_t* pasted[] = {L"\u738b\U00020BB7", L"\U0001F600", L"\u738b?"};  // 王𠮷, an emoji, 王?
    const Texts kept = {"王", "", "王"};
    for (int i = 0; i < 3; ++i) {
        boxes_.Clear();
        SetWindowTextW(surname.Window(), pasted[i]);
        forms::ProcessPendingMessages();
        EXPECT_EQ(kept[static_cast<size_t>(i)], surname.Text()) << i;
        EXPECT_EQ(kept[static_cast<size_t>(i)], ReadSurnameSetting()) << i;
        EXPECT_EQ(Texts{kOutsideGbkWord}, Messages()) << i;
    }
    boxes_.Clear();
    surname.SetText("欧阳");
    EXPECT_TRUE(Messages().empty());
}

// The box takes kMaxSurnameChars Chinese characters, whichever way the platform counts its limit (in
// bytes on Windows, in characters under Wine), and says so when it cut an input method's commit or a
// paste.
TEST_F(FavouritesPageTest, SurnameBoxKeepsSixChineseCharactersAndSaysWhenItCut)
{
    HWND box = Unit(kSurnameBox).Window();
    const LRESULT limit = SendMessageA(box, EM_GETLIMITTEXT, 0, 0);
    EXPECT_EQ(forms::AnsiEditLimitCountsBytes() ? 2 * kMaxSurnameChars : kMaxSurnameChars, limit);
    // Letters take a byte each: twelve fit where the limit counts bytes, six where it counts characters.
    const std::string letters = "Zhangwanglii";
    const struct {
        const char* what;
        std::string given;
        bool pasted;
        std::string kept;
    } cases[] = {
        {"committed past the limit", "张王李赵欧阳司马", false, "张王李赵欧阳"},
        {"pasted past the limit", "张王李赵欧阳司马", true, "张王李赵欧阳"},
        {"letters pasted", letters, true, forms::AnsiEditLimitCountsBytes() ? letters : letters.substr(0, 6)},
        {"six pasted", "张王李赵欧阳", true, "张王李赵欧阳"},
        {"a compound surname pasted", "欧阳", true, "欧阳"},
    };
    for (const auto& c : cases) {
        SetWindowTextA(box, "");
        SetFocus(box);
        boxes_.Clear();
        if (c.pasted) {
            ASSERT_TRUE(SetClipboardText(window_->Window(), c.given));
            SendMessageA(box, WM_PASTE, 0, 0);
        } else {
            SendMessageA(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.given.c_str()));
        }
        const bool cut = c.kept != c.given;
        forms_test::PumpUntil([&] { return !boxes_.Boxes().empty(); }, cut ? 3000 : 200);
        forms::ProcessPendingMessages();
        EXPECT_EQ(c.kept, Unit(kSurnameBox).Text()) << c.what;
        EXPECT_EQ(cut ? Texts{kTextCutWord} : Texts{}, Messages()) << c.what;
    }
}

}  // namespace
}  // namespace app_test
