// The name-scoring window: a typed name scored, its report read and closed, the window closed, the
// program closed; with the close button, Alt+F4 and Escape.
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"

namespace journey {

std::vector<Journey> ScoringJourneys()
{
    std::vector<Journey> journeys;
    // Each entry pairs a journey name with the close way that journey uses; the three entries
    // yield three journeys whose step lists differ only in how the windows are closed.
    const struct {
        const char* name;
        CloseWay way;
    } ways[] = {{"scoring-close-button", CloseWay::CloseButton},
                {"scoring-alt-f4", CloseWay::AltF4},
                {"scoring-escape", CloseWay::Escape}};
    for (const auto& way : ways) {
        // The steps run in order: the surname 王 is laid out, the name 思远 is typed, and scoring
        // must show the report with 王思远 while hiding the main window. The report, then the scoring
        // window, is closed the chosen way. In the Escape journey the main window is closed with
        // its close button instead, and the run expects exit code 0 within 10000.
        journeys.push_back({way.name,
                            {
                                LayOut({SurnameSettings("王")}),
                                Launch(),
                                ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
                                WaitFor(kScoring),
                                TypeInto(kScoring, NthOfClass("Edit", 0), "思远", "type-name"),
                                ClickOn(kScoring, UnitWithText("开始评分"), "score").Shows(kReport).Hides(kMain),
                                ReportShowsName("王思远", "report-shows-name"),
                                CloseWindow(kReport, way.way, "close-report").Shows(kMain),
                                CloseWindow(kScoring, way.way, "close-scoring"),
                                CloseWindow(kMain, way.way == CloseWay::Escape ? CloseWay::CloseButton : way.way,
                                            "close-main"),
                                ExpectExit(0, 10000, "process-ends"),
                            }});
    }
    return journeys;
}

// This is a namespace-scope constant, so the name 05-scoring and its builder are paired during
// static initialisation.
const JourneyFile kScoringFile("05-scoring", ScoringJourneys);

}  // namespace journey
