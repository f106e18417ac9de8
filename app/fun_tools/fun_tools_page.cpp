#include "app/fun_tools/fun_tools_page.h"

#include "app/calendar/calendar_window.h"
#include "app/fun_tools/fun_tools_page_definition.h"
#include "app/fun_tools/fun_tools_page_units.h"
#include "app/scoring/report_window_main_units.h"
#include "runtime/forms/form.h"
#include "skin/custom/group_list.h"

namespace {

// The side list reports (row, entry).
int SideListClicked(const int* arguments, int count)
{
    if (count >= 2)
        OnSideListClicked(arguments[0], arguments[1]);
    return 0;
}

}  // namespace

// The side list on 画板5: one open row per feature page, entries 25 high (it has none), white entry
// captions over a background of opacity 200. Its rows are low enough that all fifteen fit the panel
// at the window's designed size: the last one, 万年历, is the way to the calendar window, and the
// list's scroll bar would move it into view a pixel per click.
void BuildSideList(forms::Unit& panel)
{
    GroupListOptions options;
    options.rowHeight = kSideListRowHeight;
    options.childHeight = 25;
    options.backAlpha = 200;
    options.childTextColour = 0xFFFFFF;
    g_groupList.Create(panel.Window(), options);
    for (const char* title : kFeaturePageTitles)
        g_groupList.AddRow(title, true);
    g_groupList.SetClickCallback(SideListClicked);
}

void OnSideListClicked(int row, int)
{
    forms::Form* main = FindMainWindow();
    if (!main || row < 1 || row > kFeaturePageCount)
        return;
    const int page = FeaturePageOfSideRow(row);
    main->Get(kFeatureTabs).SetCurrentPage(page);
    if (page == kPerpetualCalendarPage)
        OpenPerpetualCalendar(main);
}
