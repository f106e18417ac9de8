// The favourites page under Wine with a database of 2,000,000 favourites, as the main window shows it:
// from the change to 自选列表 until every name is listed, then the change to the next page, the longest
// the window kept another program waiting, and the peak working set above the idle window's meanwhile.
// Medians of five runs, each against a target near what the page reaches (a window may take half a second
// to answer; the page, reading a part at a time, takes far less).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/favourites/favourites_page_units.h"
#include "app/favourites/testing/many_favourites.h"
#include "app/main_window/main_window_definition.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_units.h"
#include "naming/testing/sc_fixture.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/forms/testing/answer_watch.h"
#include "runtime/forms/testing/forms_test_support.h"

namespace {

constexpr int kRuns = 5;
constexpr int kFavourites = 2000000;
// The longest wait is on the clock: 105 to 251 ms seen on machines of the kind; with its margin the target
// stays within the half second a window may take.
constexpr double kAnswerTargetMs = 250;
constexpr double kMemoryTargetMb = 80;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main()
{
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    ScFixture database;
    if (!forms::InitFormRuntime() || !database.Create(UniqueDatabasePath(temp, "favourites_page"), AllScTitles()) ||
        !database.db.Execute("create table mz (id integer primary key, 名字 text)") ||
        !StoreManyFavourites(database.db, kFavourites)) {
        std::printf("favourites_page_benchmark: the runtime or the database did not start\n");
        return 1;
    }
    forms::Form* window = OpenMainWindow();
    if (!window || !window->Get(kDatabaseConnection).Connection()->Open(database.db.Path())) {
        std::printf("favourites_page_benchmark: the main window could not be made\n");
        return 1;
    }
    forms::Unit& tabs = window->Get(kMainTabs);
    forms::Unit& list = window->Get(kFavouritesList);
    forms_test::PumpUntilPainted(window->Window());
    const double idleMb = forms_test::WorkingSetMb();

    std::vector<double> answerMs, aboveIdleMb;
    for (int run = 0; run < kRuns; ++run) {
        forms_test::AnswerWatch watch(window->Window());
        tabs.SetCurrentPage(kFavouritesPage);
        // A hang guard below ctest's: a quiet machine lists them in seconds, a crowded one took minutes.
        const bool listed = forms_test::PumpUntil(
            [&] { return list.RowCount() == kFavourites && window->Get(kFavouritesReadTimer).Interval() == 0; }, 480000);
        tabs.SetCurrentPage(kFunToolsPage);
        forms_test::PumpUntilPainted(window->Window());
        watch.Stop();
        if (!listed) {
            std::printf("favourites_page_benchmark: the page listed %d of %d favourites\n", list.RowCount(), kFavourites);
            return 1;
        }
        answerMs.push_back(watch.LongestMs());
        aboveIdleMb.push_back(watch.PeakMb() - idleMb);
    }
    const double answer = Median(answerMs), above = Median(aboveIdleMb);
    std::printf("bench favourites page of %d favourites answers while it lists them and on the next page: %.0f ms "
                "(target <=%.0f ms)\n",
                kFavourites, answer, kAnswerTargetMs);
    std::printf("the idle main window's working set: %.0f MB\n", idleMb);
    std::printf("bench favourites page of %d favourites peak memory above idle: %.0f MB (target <=%.0f MB)\n", kFavourites,
                above, kMemoryTargetMb);
    window->Destroy();
    forms::ShutdownFormRuntime();
    return 0;
}
