// The combination mode under Wine, the result list's cost against the worker's own:
// - 10,000 rows (a pool of 100 characters): from the click of 生成 until the button is enabled again
//   and the list has painted, against the worker alone making and scoring the same rows plus one
//   paint of a plain unskinned list view filled with them in the same run;
// - 100,000 rows: the memory the process's heaps hold above the idle window's once they are listed (the
//   resident memory is said too: how much of what was freed the heaps keep, and so the working set,
//   differs from run to run by as much as the list holds). A run lists 65,536 names at most (a pool of
//   256 characters); the rest are appended after the run as the generators of 宝宝取名, which list for
//   as long as they run, append theirs (copies of the run's first rows).
// Medians of five runs. The times are the process's CPU time, all its threads together
// (services/measuring/cpu_time.h), which holds on a busy machine: the list's cost is the work it adds to the
// worker's.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/combination/combination_page_units.h"
#include "app/main_window/main_window_definition.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "measuring/cpu_time.h"
#include "naming/combinations.h"
#include "naming/name_lists.h"
#include "naming/testing/sc_fixture.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/forms/testing/forms_test_support.h"

namespace {

constexpr int kRuns = 5;
constexpr double kMemoryBudgetMb = 60;
constexpr int kListedRows = 100000;
// Near what the list reaches on this machine kind: its time against the worker's and a plain paint,
// and its memory against the budget.
constexpr double kListedTarget = 1.7;
constexpr double kMemoryTarget = 0.30;

double MillisecondsSince(double start)
{
    return bench::ProcessCpuMs() - start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The bytes in use in all the process's heaps (the C runtime's among them), in megabytes.
double HeldMb()
{
    std::vector<HANDLE> heaps(256);
    const DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    double bytes = 0;
    for (DWORD i = 0; i < count && i < heaps.size(); ++i) {
        if (!HeapLock(heaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += static_cast<double>(entry.cbData);
        HeapUnlock(heaps[i]);
    }
    return bytes / (1024.0 * 1024.0);
}

double ResidentMb()
{
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
}

std::string PoolOf(int characters)
{
    return std::string(BoyNameChars).substr(0, static_cast<size_t>(characters) * 2);
}

// The worker's own part: the same names made and scored on a thread, the rows dropped.
double WorkerAloneMs(ThreeTalentsTable& talents, const std::string& surname, const std::string& pool,
                     std::vector<TextRow>& kept)
{
    double elapsed = 0;
    std::thread worker([&] {
        const double start = bench::ProcessCpuMs();
        const std::atomic<bool> stop{false};
        ProduceCombinationRows(SplitCandidateLines(BuildCombinationLines(surname, CleanCombinationPool(pool))),
                               talents, stop, [&](std::vector<TextRow>& rows) {
                                   kept.insert(kept.end(), rows.begin(), rows.end());
                                   return true;
                               });
        elapsed = MillisecondsSince(start);
    });
    worker.join();
    return elapsed;
}

// One paint of a plain list view (no skin, no owner data) holding the rows, in a window of its own.
double PlainListPaintMs(const std::vector<TextRow>& rows)
{
    HWND frame = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 20, 20, 900, 560, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 900,
                                560, frame, nullptr, GetModuleHandleA(nullptr), nullptr);
    const size_t columns = rows.empty() ? 0 : rows[0].size();
    for (size_t c = 0; c < columns; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_WIDTH;
        column.cx = 100;
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(r);
        item.pszText = const_cast<char*>(rows[r][0].c_str());
        const int index = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        for (size_t c = 1; c < rows[r].size(); ++c) {
            LVITEMA cell = {};
            cell.iSubItem = static_cast<int>(c);
            cell.pszText = const_cast<char*>(rows[r][c].c_str());
            SendMessageA(list, LVM_SETITEMTEXTA, index, reinterpret_cast<LPARAM>(&cell));
        }
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    forms_test::PumpUntilPainted(frame);
    const double start = bench::ProcessCpuMs();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    const double elapsed = MillisecondsSince(start);
    DestroyWindow(frame);
    return elapsed;
}

}  // namespace

int main()
{
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    ScFixture database;
    const std::vector<ScRow> rows = {{"木火土", "吉", ""}, {"金金金", "凶", ""}};
    if (!forms::InitFormRuntime() || !database.Create(UniqueDatabasePath(temp, "combination_fill"), rows)) {
        std::printf("combination_fill_benchmark: the runtime or the database did not start\n");
        return 1;
    }
    forms::Form* window = OpenMainWindow();
    if (!window || !window->Get(kDatabaseConnection).Connection()->Open(database.db.Path())) {
        std::printf("combination_fill_benchmark: the main window could not be made\n");
        return 1;
    }
    const std::string surname = "张";
    window->Get(kSurnameBox).SetText(surname);
    window->Get(kMainTabs).SetCurrentPage(kCombinationPage);
    forms::Unit& button = window->Get(kGenerateButton);
    forms::Unit& list = window->Get(kCombinationList);
    forms::ProcessPendingMessages();

    // One timed run into an empty list: the click, the worker's rows, until the button is enabled again,
    // no message waits and no window has anything left to paint. The queue's paint flag says the last at
    // once; asking each of the window's hundreds of children would cost the thread milliseconds a time
    // while the worker's rows wait for it.
    auto run = [&](const std::string& pool) {
        list.DeleteAllRows();
        window->Get(kCombinationPoolBox).SetText(pool);
        forms_test::PumpUntilPainted(window->Window());
        const double start = bench::ProcessCpuMs();
        SendMessageA(button.Window(), BM_CLICK, 0, 0);
        for (;;) {
            forms::ProcessPendingMessages();
            if (button.Enabled() && !(HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT))
                break;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        }
        GdiFlush();
        return MillisecondsSince(start);
    };

    const std::string pool10k = PoolOf(100);
    run(pool10k);  // warms the three-talents table and the caches
    const int listed10k = list.RowCount();
    std::vector<double> listedMs, workerMs, paintMs;
    for (int i = 0; i < kRuns; ++i) {
        listedMs.push_back(run(pool10k));
        std::vector<TextRow> made;
        workerMs.push_back(WorkerAloneMs(MainWindowTalents(*window), surname, pool10k, made));
        paintMs.push_back(PlainListPaintMs(made));
    }
    const double listed = Median(listedMs), alone = Median(workerMs) + Median(paintMs);
    bench::SayWhenCpuTimeIsTheClock();
    std::printf("bench combination list %d rows listed: %.0f ms; worker alone %.0f ms plus one plain list paint "
                "%.0f ms: %.0f ms; ratio %.2f (target %.3g)\n",
                listed10k, listed, Median(workerMs), Median(paintMs), alone, listed / alone, kListedTarget);

    list.DeleteAllRows();
    forms_test::PumpUntilPainted(window->Window());
    const double idleMb = ResidentMb(), idleHeldMb = HeldMb();
    // The largest pool a run combines whole (a longer one stops for its word first).
    const std::string pool100k = PoolOf(static_cast<int>(kMostCombinationPoolChars));
    std::vector<double> aboveIdleMb, heldAboveIdleMb;
    int listed100k = 0;
    for (int i = 0; i < kRuns; ++i) {
        run(pool100k);
        const int made = list.RowCount();
        const int columns = list.ColumnCount();
        std::vector<std::string> cells(static_cast<size_t>(columns));
        // As the generators list a batch: the list view hears the count once, when the batch is in.
        list.HoldRowCount(true);
        for (int row = made; made > 0 && row < kListedRows; ++row) {
            for (int c = 0; c < columns; ++c)
                cells[static_cast<size_t>(c)] = list.Cell(row - made, c);
            list.AppendRow(cells);
        }
        list.HoldRowCount(false);
        forms_test::PumpUntilPainted(window->Window());
        listed100k = list.RowCount();
        aboveIdleMb.push_back(ResidentMb() - idleMb);
        heldAboveIdleMb.push_back(HeldMb() - idleHeldMb);
    }
    const double held = Median(heldAboveIdleMb);
    std::printf("bench combination list %d rows memory: %.1f MB held above idle (idle %.1f MB); budget: %.0f MB; "
                "ratio %.3f (target %.3g)\n",
                listed100k, held, idleHeldMb, kMemoryBudgetMb, held / kMemoryBudgetMb, kMemoryTarget);
    std::printf("(resident memory above idle: %.1f MB; idle %.1f MB)\n", Median(aboveIdleMb), idleMb);
    window->Destroy();
    forms::ShutdownFormRuntime();
    return 0;
}
