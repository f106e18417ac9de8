#include "app/poems/poem_mode_page.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "app/favourites/favourites_page.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/poems/poem_mode.h"
#include "app/poems/poem_page.h"
#include "app/poems/poem_page_units.h"
#include "app/result_lists/scored_name_columns.h"
#include "app/result_lists/scored_rows.h"
#include "naming/char_data.h"
#include "naming/combinations.h"
#include "naming/name_chars.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/text.h"
#include "skin/forms/message_box.h"

namespace {

const char kPickPoemCharsWord[] = "请先选一首诗，在诗里勾选要用的字，再按“生成”。";
const char kNoNewPoemCharsWord[] = "选的字这次都已用过（或查不到五行），没有新的名字，列表照旧：请在诗里另选一些字。";

static_assert(std::size(kElementPoolBoxes) == std::tuple_size_v<ElementPools>);

// The page's run, kept in the window's record: listing, paused or none, and whether 停止 was pressed since
// the run started.
enum class PoemRunState { Idle, Listing, Paused };
struct PoemModeRun {
    PoemRunState state = PoemRunState::Idle;
    bool stopAsked = false;
};

PoemModeRun* PoemModeRunOf(forms::Form& window)
{
    return PageRecordOf<PoemModeRun>(window);
}

const char* CaptionOf(const PoemModeRun& run)
{
    switch (run.state) {
    case PoemRunState::Listing:
        return "暂停";
    case PoemRunState::Paused:
        return "继续";
    default:
        return nullptr;
    }
}

// A stop empties the work box and the picked characters, which the run has used; the poem lists and
// the poem shown with its ticks stay for the next run.
void StopPoemMode(forms::Form& window)
{
    window.Get(kPoemWorkBox).SetText("");
    window.Get(kPickedCharsBox).SetText("");
}

// Handles the window's messages while the run is paused, until it goes on, is stopped or the window
// is gone.
void WaitWhilePaused(const forms::Form& window, const PoemModeRun& run)
{
    while (run.state == PoemRunState::Paused && !run.stopAsked && window.IsAlive()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        forms::ProcessPendingMessages();
    }
}

}  // namespace

void StartPoemModeNaming(forms::Form& form)
{
    // Typed characters are read by the rule of names: what is neither a name character nor a separator
    // starts nothing.
    forms::Unit& picked = form.Get(kPickedCharsBox);
    const NameCharsReading typed = ReadNameChars(picked.Text());
    if (!typed.refused.empty()) {
        ShowMessageBox(form.Window(), RefusedNameCharWord(typed.refused), MB_OK);
        if (picked.Window() && IsWindowVisible(picked.Window()))
            SetFocus(picked.Window());
        return;
    }
    // Ticked characters count without 确认选中; with none ticked and none picked before there is
    // nothing to make names of, and the poem stays as it is shown.
    if (typed.chars.empty() && !AnyPickerCharChecked(form)) {
        ShowMessageBox(form.Window(), kPickPoemCharsWord, MB_OK);
        return;
    }
    OnCharPickerOk(form);
    GeneratePoemModeNames(form);
}

const char* PoemModeRunCaption(forms::Form& window)
{
    const PoemModeRun* run = PoemModeRunOf(window);
    return run ? CaptionOf(*run) : nullptr;
}

void StopPoemModeNaming(forms::Form& window)
{
    if (PoemModeRun* run = PoemModeRunOf(window))
        run->stopAsked = true;
}

void TogglePoemModePause(forms::Form& form)
{
    PoemModeRun* run = PoemModeRunOf(form);
    if (!run || run->state == PoemRunState::Idle)
        return;
    run->state = run->state == PoemRunState::Listing ? PoemRunState::Paused : PoemRunState::Listing;
    form.Get(kGenerateButton).SetText(CaptionOf(*run));
}

void GeneratePoemModeNames(forms::Form& window)
{
    // Handlers run while the rows come, and one of them may close the window: once it is gone the loop
    // ends without touching a unit.
    const std::shared_ptr<forms::Form> keep = window.shared_from_this();
    MainWindowRecord* record = MainWindowRecordOf(window);
    PoemModeRun* kept = PoemModeRunOf(window);
    if (!record || !kept)
        return;
    PoemModeRun& run = *kept;
    forms::Unit& button = window.Get(kGenerateButton);
    ElementPools pools;
    const bool allTaken = SortPoemCharsByElement(ReadNameChars(window.Get(kPickedCharsBox).Text()).chars,
                                                 ShippedCharData(), g_seenTexts, pools, kMostCombinationPoolChars);
    const std::string pool = JoinElementPools(pools);
    // Characters used before in the run make no new names: the names of the last run stay listed.
    if (pool.empty()) {
        ShowMessageBox(window.Window(), kNoNewPoemCharsWord, MB_OK);
        return;
    }
    if (!allTaken)
        ShowMessageBox(window.Window(), kPoolBoundWord, MB_OK);
    if (!keep->IsAlive())
        return;
    window.Get(kPoemNamesList).DeleteAllRows();
    window.Get(kPoemWorkBox).SetText("");
    for (size_t e = 0; e < pools.size(); ++e)
        window.Get(kElementPoolBoxes[e]).SetText(pools[e]);
    std::string cleanedPool;
    ExtractChineseChars(pool, cleanedPool);
    const std::vector<std::string> givenNames = PoemModeGivenNames(pool, cleanedPool, g_seenTexts);
    // The run makes its names of the surname as 生成 found it, whatever the box holds meanwhile.
    const std::string surname = CleanSurname(window.Get(kSurnameBox).Text());

    // A stop pressed before this run (on another page) is not meant for it.
    run.stopAsked = false;
    run.state = PoemRunState::Listing;
    button.SetText(CaptionOf(run));
    forms::Unit& list = window.Get(kPoemNamesList);
    ThreeTalentsTable& talents = MainWindowTalents(window);
    const size_t perFirst = static_cast<size_t>(std::sqrt(static_cast<double>(givenNames.size())) + 0.5);
    for (size_t k = 0; k < givenNames.size() && !run.stopAsked; ++k) {
        record->rowKeptInView = static_cast<int>(2 * (k / perFirst) + 1);  // the first character's byte position
        const std::string fullName = surname + givenNames[k];
        const ScoredNameRow row =
            MakeScoredNameRow(talents, IntToText(k + 1), fullName, SurnameCharsOfName(fullName, surname));
        AppendScoredRow(list, ScoredNameRowCells(row), {fullName, surname, row.score});
        forms::ProcessPendingMessages();
        if (keep->IsAlive())
            WaitWhilePaused(*keep, run);
        if (!keep->IsAlive()) {
            run.state = PoemRunState::Idle;
            run.stopAsked = false;
            return;
        }
    }
    if (run.stopAsked)
        StopPoemMode(window);
    run.state = PoemRunState::Idle;
    run.stopAsked = false;
    // The caption is the poem page's: on another page it is that page's already.
    if (window.Get(kMainTabs).CurrentPage() == kPoemPage)
        button.SetText("生成");
}

void OnPoemNamesDoubleClick(forms::Event& event)
{
    OpenSelectedRowReport(event.form, kPoemNamesList);
}
