#pragma once
// What the Wine tests of MainWindow's favourites and poem pages share: the real window opened as the
// program opens it, on a program folder whose database holds the tables SC, mz (empty) and 诗词 (a
// few poems), and helpers that act as the user does: menu items, row choices, clicks.
#include <string>
#include <vector>

#include "app/testing/shell_test_support.h"

namespace app_test {

class PageTest : public ShellTest {
protected:
    void SetUp() override;

    // The cells of the list's rows in one column, and of one row.
    std::vector<std::string> Column(forms::UnitName list, int column);
    std::vector<std::string> Row(forms::UnitName list, int row);
    // The names in table mz, in table order.
    std::vector<std::string> StoredFavourites();
    // A menu item unit of the window chosen, as the menu delivers it.
    void Choose(const std::string& menuItem);
    void Click(forms::UnitName unit);
    // A press of the left button on a label (or any unit window), as a mouse click gives it.
    void PressOn(forms::UnitName unit);
    // The name and score tag of the report window opened meanwhile, as it was opened with them; empty when
    // none is open.
    std::string OpenedReportLine();
    // The report window opened meanwhile (closed here); false when none is open.
    bool CloseOpenedReport();
    // Scored rows of names appended to a list, serials from 1, with the score column replaced when
    // scoreText is given; each keeps its name as scored, its surname what comes before its two given
    // characters, as a run of the page lists them.
    void AppendScoredRows(forms::UnitName list, const std::vector<std::string>& names, const char* scoreText = nullptr);
    // A row of 宝宝取名's random names: the name followed by its score's tag, keeping its name as scored
    // with the surname, as its run lists it.
    void AppendRandomNameRow(const std::string& name, const std::string& surname, const std::string& score);
};

}  // namespace app_test
