#pragma once
// A rule of results: the report a row of a result list opens (名字评分) names the row's name, gives the
// row's score, and its five grids are those the program's own scorer (naming/name_score.h) gives that
// name with the surname the row was made with. The rows of a page are made with the surname in the box
// when 生成 was pressed there; the walk keeps those surnames, and the surname of a row is the one its
// name begins with.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "naming/name_score.h"
#include "tools/journey/explorer/explore_step_seen.h"

namespace journey {


struct ReportSays {
    std::string name;
    std::string score;
    FiveGrids grids;
};
// Reads the report's title line ("<name>     总分：<score>") and grid line ("五格： 天格<n>(..)   人格<n>(..)
// 地格<n>(..)   总格<n>(..)   外格 <n>(..)"); false when either is not there.
bool ReadReport(const std::string& text, ReportSays& says);

// The name and score of a result list's row: one cell "<name>【<score>分】" (宝宝取名) or the eight cells
// of a scored name (名字 second, 评分 last); false for another row.
bool ReadResultRow(const std::vector<std::string>& cells, std::string& name, std::string& score);

// What the report should say of the row, made with one of the surnames; the finding when it says
// something else.
std::optional<Finding> CheckRowReport(const std::string& name, const std::string& score, const ReportSays& says,
                                      const std::set<std::string>& surnames);

// The rule, after a step that opened the report from a result list of the main window (its selected
// row), with the surnames of `step.surnames`.
void CheckReportOfRow(const StepSeen& step, std::vector<Finding>& found);

// A rule of names: every name a result list shows (宝宝取名, 组合模式, 诗词模式, 自选列表: the rows in
// view) is a surname the box held and one or two characters, each a character the scorer reads
// (naming/report_input.h, IsGbkHanzi, the program's own test). A mark, a digit or a letter of the list a
// parent typed (明、华、伟, １２３) is no name's character. The finding when the name is not such a name.
std::optional<Finding> CheckListedName(const std::string& page, const std::string& name,
                                       const std::set<std::string>& surnamesHeld);
// The rule on the rows in view of the result list of the page shown, after any step.
void CheckResultNames(const StepSeen& step, std::vector<Finding>& found);

// The surname box of the main window as the program reads it (trimmed, cut to six characters); "" when
// it does not show.
std::string SurnameInBox(const WindowView& main);
// The surname box itself, found by its label; null when it does not show.
const ControlView* SurnameBox(const WindowView& main);

}  // namespace journey
