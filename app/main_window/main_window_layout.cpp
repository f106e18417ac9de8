/*
 * Sizes and places MainWindow's units from the window's current width and height, except while it
 * is minimised. The Layout helper reads units by name and writes their sizes, turning negative
 * widths and heights into 0. LayoutMainWindow sets the tab control first. Each page's lists and
 * groups then follow from the tabs' size or from a sibling set just before, so the order of the
 * steps matters.
 */
#include "app/main_window/main_window_layout.h"

#include <windows.h>

#include <algorithm>

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/combination/combination_page_units.h"
#include "app/english_names/english_names_page_units.h"
#include "app/favourites/favourites_page_units.h"
#include "app/fun_tools/fun_tools_page_definition.h"
#include "app/fun_tools/fun_tools_page_units.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/nicknames/nickname_page_units.h"
#include "app/poems/poem_page_units.h"
#include "runtime/forms/form.h"

namespace {

// Short accessors over the window's units. Only widths and heights are clamped at 0, so a window
// too small for the margins leaves units empty rather than negative. Left positions are written as
// given.
class Layout {
public:
    explicit Layout(forms::Form& window) : window_(window) {}

    int W(forms::UnitName unit) const { return window_.Get(unit).Width(); }
    int H(forms::UnitName unit) const { return window_.Get(unit).Height(); }
    void SetW(forms::UnitName unit, int width) { window_.Get(unit).SetWidth(std::max(width, 0)); }
    void SetH(forms::UnitName unit, int height) { window_.Get(unit).SetHeight(std::max(height, 0)); }
    void SetL(forms::UnitName unit, int left) { window_.Get(unit).SetLeft(left); }
    void SetSize(forms::UnitName unit, int width, int height)
    {
        forms::Unit& u = window_.Get(unit);
        // Keeps the unit's left and top and changes only its width and height, each clamped at 0.
        u.Move(u.Left(), u.Top(), std::max(width, 0), std::max(height, 0));
    }

private:
    forms::Form& window_;
};

}  // namespace

void LayoutMainWindow(forms::Form& window)
{
    Layout l(window);
    const int width = window.Self().Width();
    const int height = window.Self().Height();
    // 使用帮助 keeps its place at the caption's right end.
    l.SetL(kHelpLabel, width - 80);
    l.SetW(kInputGroup, width);
    l.SetW(kMainTabs, width);
    // Read back after the set, so every width below derives from the tabs' clamped width.
    const int tabs = l.W(kMainTabs);
    // An 800-wide window with a 200-wide collected group gives the random list 572. The group's
    // left then goes to 588, just right of the list.
    l.SetW(kRandomNamesList, tabs - l.W(kCollectedGroup) - 28);
    l.SetL(kCollectedGroup, l.W(kRandomNamesList) + 16);
    // The tabs take the height left under the navigation picture and the input group. A window 600
    // high with 60 and 100 gives 415, then 371 for the collected group and 370 for the random
    // list.
    l.SetH(kMainTabs, height - l.H(kNavBarPicture) - l.H(kInputGroup) - 25);
    const int tabsHeight = l.H(kMainTabs);
    l.SetH(kCollectedGroup, tabsHeight - 44);
    l.SetH(kRandomNamesList, tabsHeight - 45);
    l.SetH(kCollectedNamesBox, l.H(kCollectedGroup) - 24);
    l.SetSize(kNicknameList, tabs - 15, tabsHeight - 120);
    l.SetSize(kEnglishGroup, tabs - 10, tabsHeight - 50);
    l.SetSize(kEnglishNamesList, l.W(kEnglishGroup) - 10, l.H(kEnglishGroup) - 20);
    l.SetSize(kFavouritesList, tabs - 10, tabsHeight - 50);
    l.SetW(kCombinationList, tabs - l.W(kCombinationPoolBox) - 30);
    l.SetH(kCombinationList, tabsHeight - 50);
    l.SetH(kPoetList, tabsHeight - 78);
    l.SetH(kPoemTitleList, tabsHeight - 78);
    window.Get(kNoPoemsWord).SetTop(tabsHeight - 24);
    l.SetH(kPoemNamesList, tabsHeight - l.H(kPickedCharsBox) - 80);
    l.SetW(kPoemNamesList, tabs - 2 * l.W(kPoemTitleList));
    l.SetH(kSideListPanel, tabsHeight - 36);
    // The feature tabs' width and their units' height come from helpers that come with the fun
    // tools page. The text boxes and viewers then follow the feature tabs' own size.
    l.SetW(kFeatureTabs, FeatureTabsWidth(tabs, l.W(kSideListPanel)));
    l.SetH(kFeatureTabs, tabsHeight - 50);
    const int pages = l.W(kFeatureTabs);
    const int pagesHeight = l.H(kFeatureTabs);
    for (forms::UnitName text : {kFestivalsBox, kZodiacTableBox, kBloodTypesBox})
        l.SetSize(text, pages - 53, FeatureUnitHeight(pagesHeight));
    for (forms::UnitName viewer :
         {kLuckyDaysViewer, kDictionaryPinyinViewer, kDictionaryStrokesViewer, kHundredSurnamesViewer})
        l.SetSize(viewer, pages - 50, FeatureUnitHeight(pagesHeight));
}

void OnMainWindowResized(forms::Event& event)
{
    // A minimised window keeps its units as they are: laid out at the size of a caption strip, the
    // feature pages' header strip would scroll its last header to its left end and the boxes would
    // gain scroll bars, and the restore would leave both so.
    if (IsIconic(event.form.Window()))
        return;
    LayoutMainWindow(event.form);
}
