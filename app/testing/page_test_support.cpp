/*
 * Builds the setting for the favourites and poem page tests on top of ShellTest: a data folder
 * with surname 张 and a database that gains the tables mz and 诗词, then the real main window.
 * Helpers read list cells and table mz, pick skin menu items by caption, send clicks and presses,
 * find or close the report window by its form name, and append rows to result lists in the form a
 * page's run gives them.
 */
#include "app/testing/page_test_support.h"

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/favourites/favourites_list_menu.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/result_lists/result_list_menus.h"
#include "app/result_lists/scored_name_columns.h"
#include "app/result_lists/scored_rows.h"
#include "app/scoring/report_window.h"
#include "app/testing/list_view_cells.h"
#include "app/testing/skin_modal_test_support.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/text.h"
#include "skin/forms/skin_menus.h"

namespace app_test {

void PageTest::SetUp()
{
    ShellTest::SetUp();
    // Surname 张 goes into setsoft.ini and the fixture database is created before its db is used
    // for the extra tables below.
    LayOutDataFolder("张", true);
    DbConnection& db = database_.db;
    ASSERT_TRUE(db.Execute("create table mz (id integer primary key, 名字 text)"));
    ASSERT_TRUE(db.Execute("create table 诗词 (id integer primary key, 朝代 text, 诗人 text, 诗名 text, 诗句 text)"));
    // The poems repeat a poet (李商隐) and a title (无题), spread over several dynasties, and carry CR
    // LF line breaks, quotes in poet and title, and the character 丂 inside lines.
    const std::vector<std::string> poems[] = {
        {"先秦", "佚名", "关雎", "关关雎鸠，在河之洲。\r\n窈窕淑女，君子好逑。"},
        {"唐", "李商隐", "无题", "相见时难别亦难，东风无力百花残。\r\n春蚕到死丝方尽，蜡炬成灰泪始干。"},
        {"隋", "杨广", "春江花月夜", "暮江平不动，春花满正开。"},
        {"唐", "杜牧", "无题", "落魄江湖载酒行，楚腰纤细掌中轻。"},
        {"先秦", "屈原", "离骚", "帝高阳之苗裔兮，朕皇考曰伯庸。"},
        {"唐", "李商隐", "锦瑟", "锦瑟无端五十弦，一弦一柱思华年。"},
        {"唐", "O'Neil", "Tom's 歌", "明月几时有，把酒问青天。"},
        {"唐", "佚名", "缺字", "明丂月光，照丂丂我床。"},
    };
    // Bound parameters carry the texts, so the quotes in O'Neil and Tom's need no escaping.
    for (const std::vector<std::string>& poem : poems)
        ASSERT_TRUE(db.Execute("insert into 诗词 (朝代, 诗人, 诗名, 诗句) values (?, ?, ?, ?)", poem));
    ASSERT_TRUE(OpenMainWindow());
}

std::vector<std::string> PageTest::Column(forms::UnitName list, int column)
{
    return ColumnCells(Unit(list), column);
}

std::vector<std::string> PageTest::Row(forms::UnitName list, int row)
{
    return RowCells(Unit(list), row);
}

std::vector<std::string> PageTest::StoredFavourites()
{
    std::vector<std::string> names;
    DbRecordSet records;
    // An empty list comes back both when mz is empty and when it cannot be read.
    if (!records.Attach(&database_.db) || !records.OpenSql("select 名字 from mz order by rowid"))
        return names;
    for (bool more = records.MoveFirst(); more; more = records.MoveNext())
        names.push_back(records.Field(0));
    return names;
}

void PageTest::Choose(const std::string& menuItem)
{
    // 右键菜单1 is the favourites list's menu, 右键菜单 the result lists'.
    const std::string savedMenu = "右键菜单1", resultMenu = "右键菜单";
    // A menuItem of 右键菜单1 followed by a caption picks the favourites menu; any other text has the
    // length of 右键菜单 cut from its front to leave the caption.
    const bool saved = menuItem.compare(0, savedMenu.size(), savedMenu) == 0;
    const std::string caption = menuItem.substr(saved ? savedMenu.size() : resultMenu.size());
    const int menu = saved ? SavedListMenu() : ResultListMenu();
    int item = 0;
    // Items count from 1 to the menu's record count; with repeated captions the last match wins,
    // and 0 fails the test.
    for (int i = 1; i <= RecordCount(SkinMenuAt(menu)->items); ++i)
        if (SkinMenuItemAt(menu, i)->text == caption)
            item = i;
    ASSERT_NE(0, item) << menuItem;
    // The menu pops 200 pixels right of and below the window's top-left corner.
    RECT at = {};
    GetWindowRect(window_->Window(), &at);
    EXPECT_TRUE(ChooseSkinMenuItem(menu, item, [&] {
        PopupSkinMenuAtCursor(menu, window_->Window(), at.left + 200, at.top + 200);
    })) << menuItem;
}

void PageTest::Click(forms::UnitName unit)
{
    SendMessageA(Unit(unit).Window(), BM_CLICK, 0, 0);
}

void PageTest::PressOn(forms::UnitName unit)
{
    HWND window = Unit(unit).Window();
    // Point (2,2) of the unit; down then up gives it a whole click.
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

std::string PageTest::OpenedReportLine()
{
    const forms::Form* report = forms::FindForm("NameReportWindow");
    const NameReportRecord* record = report ? report->Subject<NameReportRecord>() : nullptr;
    // The line is the name as scored followed by ScoreTag of its score; an empty string when no
    // report or no subject is found.
    return record ? record->request.name.name + ScoreTag(record->request.name.score) : std::string();
}

bool PageTest::CloseOpenedReport()
{
    forms::Form* report = forms::FindForm("NameReportWindow");
    if (!report)
        return false;
    report->Close();
    return true;
}

void PageTest::AppendScoredRows(forms::UnitName list, const std::vector<std::string>& names, const char* scoreText)
{
    int serial = 0;
    for (const std::string& name : names) {
        // Serials restart at 1 on each call and are stored as text; the row is built with the
        // window's three-talents table.
        ScoredNameRow row = MakeScoredNameRow(MainWindowTalents(*window_), IntToText(++serial), name);
        if (scoreText)
            row.score = scoreText;
        // The surname is the leading characters SurnameCharsBeforeTwoGivenChars counts, those
        // before the two given characters.
        const std::string surname = LeadingChars(name, SurnameCharsBeforeTwoGivenChars(name));
        // The visible cells come from the row, while the kept record holds the name, the surname
        // and the score, which may be scoreText.
        AppendScoredRow(Unit(list), ScoredNameRowCells(row), {name, surname, row.score});
    }
}

void PageTest::AppendRandomNameRow(const std::string& name, const std::string& surname, const std::string& score)
{
    // A single visible cell, the name with its score's tag, kept with the same three values as a
    // scored row.
    AppendScoredRow(Unit(kRandomNamesList), {name + ScoreTag(score)}, {name, surname, score});
}

}  // namespace app_test
