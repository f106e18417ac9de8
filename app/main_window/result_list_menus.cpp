#include "app/main_window/result_list_menus.h"

#include <optional>
#include <string>
#include <vector>

#include "app/main_window/main_window_pages.h"
#include "app/main_window/main_window_run.h"
#include "runtime/forms/clipboard_text.h"
#include "app/favourites/favourites_page.h"
#include "app/main_window/main_window_scoring.h"
#include "app/main_window/main_window_units.h"
#include "app/scoring/report_window.h"
#include "app/scoring/report_window_main_units.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/forms/form.h"
#include "runtime/text.h"
#include "skin/forms/message_box.h"
#include "skin/forms/skin_menus.h"

const char* const kResultListMenuCaptions[4] = {"名字评分", "复制此名", "加入列表", "查看自选"};
const char* const kSavedListMenuCaptions[3] = {"查看评分", "删除此名", "删除全部"};

namespace {

enum ResultListItem { kScoreName = 1, kCopyName, kAddToList, kShowFavourites };
enum SavedListItem { kShowDetails = 1, kDeleteName, kDeleteAll };

// The skin menus call back with the chosen item's number; the items act on the main window.
int OnResultListSkinMenu(const int* arguments, int count)
{
    if (forms::Form* main = FindMainWindow(); main && count > 0)
        OnResultListMenuItem(*main, arguments[0]);
    return 0;
}

int OnSavedListSkinMenu(const int* arguments, int count)
{
    if (forms::Form* main = FindMainWindow(); main && count > 0)
        OnSavedListMenuItem(*main, arguments[0]);
    return 0;
}

// Skin menus are never removed: each list menu is made once, at its first use, for the whole run.
template <size_t N>
int MakeSkinMenu(const char* const (&captions)[N], SkinCallback handler)
{
    const int menu = CreateSkinPopupMenu();
    for (const char* caption : captions)
        AddSkinMenuItem(menu, caption);
    SetSkinMenuCallback(menu, handler);
    return menu;
}

// The menu where the press was: at the mouse, or at the selected row for Shift+F10 and the menu key,
// whose menu starts on its first item.
void PopupAtPress(int menu, forms::Event& event)
{
    POINT at = {event.x, event.y};
    ClientToScreen(event.sender.Window(), &at);
    PopupSkinMenuAtCursor(menu, event.form.Window(), at.x, at.y, event.byKeys);
}

int CurrentPage(forms::Form& window)
{
    return window.Get(kMainTabs).CurrentPage();
}

// The scored-name list of 组合模式 and 诗词模式; null on the other pages.
const forms::UnitName* ScoredListOfPage(int page)
{
    return page == kCombinationPage ? &kCombinationList : page == kPoemPage ? &kPoemNamesList : nullptr;
}

// Opens the report on the line, the name's surname and the window's birth, unless the name is empty
// (no row was selected).
void OpenReport(forms::Form& window, const std::string& name, const std::string& reportLine,
                const std::string& surname)
{
    if (!name.empty())
        OpenNameReportWindow({reportLine, surname, ReadBirthCombos(window)});
}

void ShowMessage(forms::Form& window, const char* text, std::optional<std::string> caption = std::nullopt)
{
    ShowMessageBox(window.Window(), text, 0, caption);
}

// The report of the name, scored afresh with its surname.
void OpenFreshlyScoredReport(forms::Form& window, const std::string& name, const std::string& surname)
{
    const int surnameChars = SurnameCharsOfName(name, surname);
    OpenReport(window, name, name + ScoreTag(ScoreName(MainWindowTalents(), name, surnameChars)), surname);
}

// The name in column 1 of the list's selected row onto the clipboard.
void CopySelectedName(forms::Form& window, forms::UnitName list)
{
    const std::string name = window.Get(list).SelectedCell(1);
    if (!name.empty() && SetClipboardText(window.Window(), name))
        ShowMessage(window, "复制成功");
}

// The name of the selected row of a scored-name list into the favourites.
void AddSelectedNameToFavourites(forms::Form& window, forms::UnitName list)
{
    const std::string name = window.Get(list).SelectedCell(1);
    if (name.empty())
        return;
    switch (StoreFavouriteName(window, name)) {
    case FavouriteStoreResult::Stored:
        ShowMessage(window, "增加成功");
        break;
    case FavouriteStoreResult::AlreadyStored:
        ShowMessage(window, "自选列表中已有这个名字");
        break;
    case FavouriteStoreResult::Busy:
        ShowMessage(window, "名字数据库正被另一个程序使用，这个名字没有收进去。\n请过一会儿再加。");
        break;
    case FavouriteStoreResult::Failed:
        ShowMessage(window, "增加失败");
        break;
    }
}

}  // namespace

void KeepRowSurname(forms::Unit& list, int row, int surnameChars)
{
    if (row >= 0)
        list.SetRowData(row, surnameChars);
}

std::string RowSurname(forms::Form& window, const forms::Unit& list, int row, const std::string& name)
{
    const intptr_t kept = row >= 0 ? list.RowData(row) : 0;
    if (kept == 1 || kept == 2)
        return LeadingChars(name, static_cast<int>(kept));
    return LeadingChars(name, SurnameCharsOfName(name, CleanSurname(window.Get(kSurnameBox).Text())));
}

void OnResultListMenuItem(forms::Form& window, int item)
{
    switch (item) {
    case kScoreName:
        OpenSelectedNameReport(window);
        break;
    case kCopyName:
        OnMenuCopyName(window);
        break;
    case kAddToList:
        AddToFavourites(window);
        break;
    case kShowFavourites:
        ShowFavourites(window);
        break;
    default:
        break;
    }
}

void OnSavedListMenuItem(forms::Form& window, int item)
{
    switch (item) {
    case kShowDetails:
        ShowFavouriteDetails(window);
        break;
    case kDeleteName:
        OnMenuDeleteSavedName(window);
        break;
    case kDeleteAll:
        OnMenuDeleteAllSaved(window);
        break;
    default:
        break;
    }
}

int ResultListMenu()
{
    static const int menu = MakeSkinMenu(kResultListMenuCaptions, OnResultListSkinMenu);
    return menu;
}

int SavedListMenu()
{
    static const int menu = MakeSkinMenu(kSavedListMenuCaptions, OnSavedListSkinMenu);
    return menu;
}

void OnResultListRightPress(forms::Event& event)
{
    PopupAtPress(ResultListMenu(), event);
}

void OnSavedListRightPress(forms::Event& event)
{
    PopupAtPress(SavedListMenu(), event);
}

void OpenSelectedNameReport(forms::Form& window)
{
    const int page = CurrentPage(window);
    if (page == kBabyNamingPage) {
        forms::Unit& rows = window.Get(kRandomNamesList);
        const std::string line = rows.SelectedCell(0);
        const std::vector<std::string> parts = TextSplit(line, "【");  // as the report splits it
        const std::string name = parts.empty() ? std::string() : parts[0];
        OpenReport(window, line, line, RowSurname(window, rows, rows.SelectedRow(), name));
    } else if (const forms::UnitName* list = ScoredListOfPage(page)) {
        forms::Unit& rows = window.Get(*list);
        const std::string name = rows.SelectedCell(1);
        OpenReport(window, name, name + ScoreTag(rows.SelectedCell(7)),
                   RowSurname(window, rows, rows.SelectedRow(), name));
    }
}

void OpenComboModeRowReport(forms::Form& window)
{
    forms::Unit& rows = window.Get(kCombinationList);
    const std::string name = rows.SelectedCell(1);
    OpenFreshlyScoredReport(window, name, RowSurname(window, rows, rows.SelectedRow(), name));
}

void ShowFavouriteDetails(forms::Form& window)
{
    const std::string name = window.Get(kFavouritesList).SelectedCell(1);
    OpenFreshlyScoredReport(window, name, LeadingChars(name, SurnameCharsBeforeTwoGivenChars(name)));
}

void OnMenuCopyName(forms::Form& window)
{
    const int page = CurrentPage(window);
    if (page == kBabyNamingPage) {
        const std::string text = window.Get(kRandomNamesList).SelectedCell(0);
        if (!text.empty() && SetClipboardText(window.Window(), text))
            ShowMessage(window, "复制成功", "复制");
    } else if (page == kCombinationPage) {
        CopySelectedName(window, kCombinationList);
    } else if (page == kPoemPage) {
        CopyPoemModeRowName(window);
    }
}

void AddToFavourites(forms::Form& window)
{
    const int page = CurrentPage(window);
    if (page == kBabyNamingPage) {
        // The collected names take each row once for the whole run.
        const std::string text = window.Get(kRandomNamesList).SelectedCell(0);
        if (!text.empty() && g_seenTexts.Add(text))
            window.Get(kCollectedNamesBox).AppendText(text + "\r\n");
    } else if (page == kCombinationPage) {
        AddCombinationNameToFavourites(window);
    } else if (page == kPoemPage) {
        AddPoemModeNameToFavourites(window);
    }
}

void CopyPoemModeRowName(forms::Form& window)
{
    CopySelectedName(window, kPoemNamesList);
}

void AddCombinationNameToFavourites(forms::Form& window)
{
    AddSelectedNameToFavourites(window, kCombinationList);
}

void AddPoemModeNameToFavourites(forms::Form& window)
{
    AddSelectedNameToFavourites(window, kPoemNamesList);
}

void OnRandomNamesDoubleClick(forms::Event& event)
{
    OpenSelectedNameReport(event.form);
}

void OnCombinationListDoubleClick(forms::Event& event)
{
    OpenComboModeRowReport(event.form);
}

void OnSavedListDoubleClicked(forms::Event& event)
{
    ShowFavouriteDetails(event.form);
}
