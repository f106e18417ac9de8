#pragma once
// The favourites of MainWindow: the names kept in the database table mz (through 记录集3) and their
// list 超级列表框3 on 自选列表.
//
// The favourites are a set of names; the list shows what the table holds, each name once, in table
// order, and a refresh lays it out afresh. Deleting a row deletes its name (every record of it). A table
// of millions of names is read a part at a time while the window answers, and the list keeps only the
// names: the cells of a row are worked out when the list shows it.
#include <string>

#include "app/favourites/favourites_store.h"
#include "runtime/forms/unit_name.h"

namespace forms {
class Form;
struct Event;
}  // namespace forms

// Stores the name unless it is stored already. When it fails, `failure` (if given) gets the word that
// says why.
FavouriteStoreResult StoreFavouriteName(forms::Form& window, const std::string& name, std::string* failure = nullptr);
// 加入列表 on a list of scored rows (组合模式, 诗词模式): the name of its selected row into the favourites,
// with "增加成功", "自选列表中已有这个名字" (a name already stored is not stored again) or "增加失败" and
// why (a read-only file, a full disk, the database's own words); with no row selected nothing is stored
// or shown.
void AddSelectedNameToFavourites(forms::Form& window, forms::UnitName list);

// Lists the stored names again: per row column 0 its serial (the row's index + 1), then the cells of
// its ScoredNameRow. The first part of the table is listed at once (a table of a few thousand names
// whole), the rest as 时钟读取自选列表 ticks (OnFavouritesReadTick). The window's row kept in view
// (main_window_record.h) is left at the last row's index. When the table cannot be read the list stays as it was; Busy when another program holds
// the database (a later refresh tries again; a later part is tried again a while later).
enum class FavouritesListed { Listed, Busy, Failed };
FavouritesListed RefreshFavouritesList(forms::Form& window);
// The page shown: it reads its names afresh whenever it shows (only there are they seen); one that cannot
// read them says why, rather than look empty.
void OnFavouritesPageShown(forms::Form& window);
void OnFavouritesReadTick(forms::Event& event);
// The 自选列表 page, and the refresh.
void ShowFavourites(forms::Form& window);
// 删除此名: every record of the selected row's name, and the row, the others staying in place;
// 删除全部: every record, once the skinned box 是/否 was answered 是, and the list refreshed. A deletion
// that fails says "删除失败", or that another program holds the database, and refreshes the list.
void OnMenuDeleteSavedName(forms::Form& window);
void OnMenuDeleteAllSaved(forms::Form& window);
// 查看评分 and a double-click on a row: the report of its name scored afresh, its surname what comes before
// its two-character given name.
void ShowFavouriteDetails(forms::Form& window);
void OnSavedListDoubleClicked(forms::Event& event);
