/*
 * Checks the program's result lists and name reports against the naming library. Readers pull a
 * name, score and five grid numbers out of a report's RichEdit text, and a name and score out of a
 * list row in either of its layouts. CheckReportOfRow runs on the step that opens the report
 * window: it reads the selected row of the shown page's list and compares it with the report and
 * with ComputeFiveGrids for the surnames that page was made with. CheckResultNames reads the
 * visible rows of the shown page's list after a step and checks each name against the surnames the
 * box held. Each call adds at most one finding.
 */
#include "tools/journey/explorer/explore_results.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <commctrl.h>

#include "naming/report_input.h"
#include "naming/surname_text.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_reach.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr char kScoreWord[] = "总分：";
constexpr char kGridsWord[] = "五格：";

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    // An all-blank text gives "".
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The digits that follow the word in the line, "" when there are none.
std::string NumberAfter(const std::string& line, const std::string& word)
{
    // Spaces after the word are skipped, then only ASCII digits are taken. For example, "总分： 95分"
    // gives "95". With an empty word the search matches at 0, so the line's leading digits are
    // read.
    size_t at = line.find(word);
    if (at == std::string::npos)
        return {};
    at += word.size();
    while (at < line.size() && line[at] == ' ')
        ++at;
    size_t end = at;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    return line.substr(at, end - at);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Each of '\r' and '\n' ends a line, so "a\r\nb" gives "a", "" and "b". The <= comparison
    // yields a final empty line after a trailing newline, and one empty line for an empty text.
    while (start <= text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::string GridsText(const FiveGrids& grids)
{
    return "天格" + grids.heaven + " 人格" + grids.person + " 地格" + grids.earth + " 总格" + grids.total + " 外格" +
           grids.outer;
}

bool SameGrids(const FiveGrids& a, const FiveGrids& b)
{
    return a.heaven == b.heaven && a.person == b.person && a.earth == b.earth && a.total == b.total && a.outer == b.outer;
}

std::string Unpadded(const std::string& number)
{
    // "095" and "95" both become "95", so zero padding is not taken as a different score.
    return number.empty() ? number : std::to_string(std::atoi(number.c_str()));
}

}  // namespace

bool ReadReport(const std::string& text, ReportSays& says)
{
    // Only the first line with the score word and the first line with the grids word are read. The
    // name is whatever precedes the score word, and the result is true only when both lines were
    // found.
    says = ReportSays{};
    bool title = false, grids = false;
    for (const std::string& line : Lines(text)) {
        if (!title && line.find(kScoreWord) != std::string::npos) {
            says.name = Trimmed(line.substr(0, line.find(kScoreWord)));
            says.score = NumberAfter(line, kScoreWord);
            title = true;
        } else if (!grids && line.find(kGridsWord) != std::string::npos) {
            says.grids.heaven = NumberAfter(line, "天格");
            says.grids.person = NumberAfter(line, "人格");
            says.grids.earth = NumberAfter(line, "地格");
            says.grids.total = NumberAfter(line, "总格");
            says.grids.outer = NumberAfter(line, "外格");
            grids = true;
        }
    }
    return title && grids;
}

bool ReadResultRow(const std::vector<std::string>& cells, std::string& name, std::string& score)
{
    // Two layouts are accepted. The first is one cell such as "王一二 【88】", giving name "王一二" and
    // score "88". The second is eight or more columns, with the name in column 1 and the score
    // leading column 7.
    if (cells.size() == 1) {
        const size_t tag = cells[0].find("【");
        if (tag == std::string::npos)
            return false;
        name = Trimmed(cells[0].substr(0, tag));
        score = NumberAfter(cells[0].substr(tag), "【");
    } else if (cells.size() >= 8) {
        name = Trimmed(cells[1]);
        score = NumberAfter(cells[7], "");
    } else {
        return false;
    }
    return !name.empty() && !score.empty();
}

std::optional<Finding> CheckRowReport(const std::string& name, const std::string& score, const ReportSays& says,
                                      const std::set<std::string>& surnames)
{
    const std::string seen = "the row says " + name + " " + score + "; the report says " + says.name + " " + says.score +
                             ", " + GridsText(says.grids);
    // Names must match byte for byte, while scores are compared after Unpadded.
    if (says.name != name)
        return Finding{kRuleReportOfRow, "a row's report names another name", seen};
    if (Unpadded(says.score) != Unpadded(score))
        return Finding{kRuleReportOfRow, "a row's report gives another score than the row", seen};
    // The row's surname: one it was made with that its name begins with; the scorer's own split when
    // none does.
    std::vector<std::string> candidates;
    for (const std::string& surname : surnames)
        if (name.compare(0, surname.size(), surname) == 0)
            candidates.push_back(surname);
    if (candidates.empty())
        candidates = std::vector<std::string>(surnames.begin(), surnames.end());
    std::string expected;
    for (const std::string& surname : candidates) {
        // The check passes as soon as any candidate surname's computed grids equal the report's.
        // Otherwise the finding lists the grids computed for every candidate.
        const FiveGrids grids = ComputeFiveGrids(name, SurnameCharsOfName(name, surname));
        if (SameGrids(grids, says.grids))
            return std::nullopt;
        expected += (expected.empty() ? "" : "; ") + surname + ": " + GridsText(grids);
    }
    return Finding{kRuleReportOfRow, "a row's report gives other grids than the scorer for the row's surname",
                   seen + "; the scorer says with the surname " + expected};
}

void CheckReportOfRow(const StepSeen& step, std::vector<Finding>& found)
{
    // This runs only on a step with an action and known surnames, where the report was not shown
    // before the step.
    if (!step.action || !step.surnames || step.before->Find(kReportCaption))
        return;
    const WindowView* report = step.after->Find(kReportCaption);
    const WindowView* main = step.before->Of(step.main);
    HWND tabs = MainTabs(*step.before, step.main);
    if (!report || !main || !tabs)
        return;
    // The page comes from the view before the step, which is where the row was chosen. Pages
    // without surnames, and 自选列表, are skipped.
    const std::string page = PageShown(tabs);
    const auto made = step.surnames->find(page);
    if (made == step.surnames->end() || made->second.empty() || page == "自选列表")
        return;
    const ControlView* list = nullptr;
    // The list is found by matching its ControlName to ResultListName. If several match, the last
    // one is used.
    for (const ControlView& control : main->controls)
        if (control.kind == WC_LISTVIEWA && ControlName(*main, control) == ResultListName(page))
            list = &control;
    // With no list, or no selected row, the row is -1 and the check ends.
    const int row = list ? SelectedListRow(list->window) : -1;
    std::string name, score;
    if (row < 0 || !ReadResultRow(ListViewRow(list->window, row), name, score))
        return;
    ReportSays says;
    for (const ControlView& control : report->controls)
        if (control.kind.rfind("RichEdit", 0) == 0 && ReadReport(RichEditText(control.window), says))
            if (std::optional<Finding> wrong = CheckRowReport(name, score, says, made->second)) {
                wrong->detail = "page " + page + ", row " + std::to_string(row) + ": " + wrong->detail;
                found.push_back(*wrong);
                return;
            }
}

const ControlView* SurnameBox(const WindowView& main)
{
    // The box is the first edit that comes after the "姓氏：" label in window.controls order.
    bool label = false;
    for (const ControlView& control : main.controls) {
        if (control.kind == WC_STATICA && control.text == "姓氏：")
            label = true;
        else if (label && control.kind == WC_EDITA)
            return &control;
    }
    return nullptr;
}

std::string SurnameInBox(const WindowView& main)
{
    const ControlView* box = SurnameBox(main);
    return box ? CleanSurname(WindowText(box->window)) : std::string();
}

namespace {

// The characters of a GBK text, two bytes each but for single bytes (a letter, a lone lead byte).
std::vector<std::string> GbkChars(const std::string& text)
{
    std::vector<std::string> chars;
    for (size_t at = 0; at < text.size();) {
        // A byte of 0x81 or above that has a byte after it starts a two-byte character, so "A王"
        // splits into "A" and "王". A lead byte at the very end stays alone.
        const size_t length = static_cast<unsigned char>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
        chars.push_back(text.substr(at, length));
        at += length;
    }
    return chars;
}

std::string BytesOf(const std::string& text)
{
    std::string bytes;
    for (unsigned char c : text) {
        char hex[4];
        // Each byte becomes two uppercase hex digits, and the four-byte buffer holds those two and
        // a null.
        std::snprintf(hex, sizeof hex, "%02X", c);
        bytes += hex;
    }
    return bytes;
}

}  // namespace

std::optional<Finding> CheckListedName(const std::string& page, const std::string& name,
                                       const std::set<std::string>& surnamesHeld)
{
    for (const std::string& ch : GbkChars(name))
        if (!IsGbkHanzi(ch))
            return Finding{kRuleNamesOfCharacters,
                           "a name listed on " + page + " holds a character the scorer does not read",
                           "the name " + name + " holds \"" + ch + "\" (bytes " + BytesOf(ch) + ")"};
    std::string held;
    // Surnames that fail IsOneOrTwoHanzi are neither tried nor listed. A name passes when it
    // starts with a held surname followed by 2 or 4 bytes: 欧阳明 (6 bytes) after 欧阳 (4 bytes) leaves
    // 2. The given count is set to 0 when the name is not longer than the surname, which avoids
    // unsigned wraparound.
    for (const std::string& surname : surnamesHeld) {
        if (!IsOneOrTwoHanzi(surname))
            continue;
        held += (held.empty() ? "" : ", ") + surname;
        const size_t given = name.size() > surname.size() ? name.size() - surname.size() : 0;
        if (name.compare(0, surname.size(), surname) == 0 && (given == 2 || given == 4))
            return std::nullopt;
    }
    return Finding{kRuleNamesOfCharacters,
                   "a name listed on " + page + " is not a surname the box held and one or two characters",
                   "the name " + name + "; the box held " + (held.empty() ? std::string("no surname") : held)};
}

void CheckResultNames(const StepSeen& step, std::vector<Finding>& found)
{
    // The page and its rows come from the view after the step.
    const WindowView* main = step.after->Of(step.main);
    HWND tabs = MainTabs(*step.after, step.main);
    if (!step.surnamesHeld || !main || !tabs)
        return;
    const std::string page = PageShown(tabs);
    const std::string listName = ResultListName(page);
    if (listName.empty())
        return;
    for (const ControlView& control : main->controls) {
        if (control.kind != WC_LISTVIEWA || ControlName(*main, control) != listName)
            continue;
        const int count = ListViewRowCount(control.window);
        // A top of -1 is clamped to 0. The extra row covers a partly shown last row: with top 10,
        // 12 rows a page and 15 rows in all, rows 10 to 14 are read. If the page size query fails,
        // perPage stays 0 and only the top row is read.
        const int top = std::max(0, TopVisibleRow(control.window));
        DWORD_PTR perPage = 0;
        SendMessageTimeoutA(control.window, LVM_GETCOUNTPERPAGE, 0, 0, SMTO_ABORTIFHUNG, 2000, &perPage);
        const int last = std::min(count, top + static_cast<int>(perPage) + 1);
        for (int row = top; row < last; ++row) {
            std::string name, score;
            // Rows that read as neither layout are skipped rather than reported.
            if (!ReadResultRow(ListViewRow(control.window, row), name, score))
                continue;
            if (std::optional<Finding> wrong = CheckListedName(page, name, *step.surnamesHeld)) {
                wrong->detail = "row " + std::to_string(row) + ": " + wrong->detail;
                found.push_back(*wrong);
                return;
            }
        }
    }
}

}  // namespace journey
