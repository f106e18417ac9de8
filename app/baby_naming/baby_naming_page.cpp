// 宝宝取名's random names: the run of the four timers, started, paused and let go on by 生成 and
// stopped by 停止, their ticks, and the option check boxes of the input group that limit the names.
#include "app/baby_naming/baby_naming_page.h"

#include <iterator>

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/random_names_run.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/result_lists/scored_rows.h"
#include "naming/name_lists.h"
#include "naming/random_names.h"
#include "naming/surname_text.h"
#include "runtime/forms/form_runtime.h"
#include "skin/forms/message_box.h"

// Callers in this file treat a null result as "no run" and do nothing, so a window without the
// page's record ignores ticks and presses.
RandomNamesRun* RandomNamesRunOf(forms::Form& window)
{
    return PageRecordOf<RandomNamesRun>(window);
}

namespace {

// Each loop below indexes the pool boxes and both radio groups by the same element index up to
// kPoolElementCount, so all three arrays must have exactly that many names.
static_assert(std::size(kElementPoolBoxes) == kPoolElementCount &&
              std::size(kSecondCharElementRadios) == kPoolElementCount &&
              std::size(kThirdCharElementRadios) == kPoolElementCount);

// Indexes kNameTimers by the enum's integer value, so the enum's order must match the array's.
forms::UnitName TimerUnit(NameTimer timer)
{
    return kNameTimers[static_cast<int>(timer)];
}

// Each pool box's text lands in pools.text at the same element index.
ElementPools ReadPools(forms::Form& form)
{
    ElementPools pools;
    for (int e = 0; e < kPoolElementCount; ++e)
        pools.text[e] = form.Get(kElementPoolBoxes[e]).Text();
    return pools;
}

// The radios of one group: kSecondCharElementRadios or kThirdCharElementRadios.
ElementChecks ReadElementRadios(forms::Form& form, const forms::UnitName (&radios)[kPoolElementCount])
{
    // Value-initialised, so any entry not set below reads as unchecked.
    ElementChecks checked{};
    for (int e = 0; e < kPoolElementCount; ++e)
        checked[e] = form.Get(radios[e]).Checked();
    return checked;
}

void EnableElementRadios(forms::Form& form, const forms::UnitName (&radios)[kPoolElementCount], bool enabled)
{
    for (forms::UnitName radio : radios)
        form.Get(radio).SetEnabled(enabled);
}

// A two-character name has no third character to limit: its check box and radios are greyed while
// "二字" is chosen; otherwise the radios follow the check box.
void EnableThirdCharLimit(forms::Form& form)
{
    // Only the exact text "二字" counts as two characters; "三字" or any other text leaves the third
    // character in play.
    const bool thirdExists = form.Get(kNameLengthCombo).Text() != "二字";
    forms::Unit& check = form.Get(kThirdCharCheck);
    check.SetEnabled(thirdExists);
    // The radios need both a third character and the ticked check box, so going back to "三字"
    // restores them to whatever the check box says.
    EnableElementRadios(form, kThirdCharElementRadios, thirdExists && check.Checked());
}

// Sorts a name list into the pool boxes, appending to what they hold.
void SortNameListIntoPools(forms::Form& form, const char* list)
{
    // The pools are read first so the sort adds to them: three presses with a limit ticked leave
    // each box holding its characters three times over.
    ElementPools pools = ReadPools(form);
    SortCharsByElement(list, pools);
    for (int e = 0; e < kPoolElementCount; ++e)
        form.Get(kElementPoolBoxes[e]).SetText(pools.text[e]);
}

void RunNameTimerTick(forms::Event& event, NameTimer timer)
{
    forms::Form& form = event.form;
    MainWindowRecord* window = MainWindowRecordOf(form);
    RandomNamesRun* kept = RandomNamesRunOf(form);
    if (!window || !kept)
        return;
    RandomNamesRun& run = *kept;
    // Only the two three-character timers honour the third-character limit; on Boy2 or Girl2 it is
    // off even while its check box is ticked.
    const bool threeChars = timer == NameTimer::Boy3 || timer == NameTimer::Girl3;
    NameTickInputs inputs;
    // The surname comes from the run, taken at its start, not from the surname box, so editing the
    // box mid-run leaves the names unchanged.
    inputs.surname = run.surname;
    inputs.limits.second = form.Get(kSecondCharCheck).Checked();
    inputs.limits.third = threeChars && form.Get(kThirdCharCheck).Checked();
    inputs.limits.thirdCheckNow = inputs.limits.third;
    inputs.limits.secondElements = ReadElementRadios(form, kSecondCharElementRadios);
    inputs.limits.thirdElements = ReadElementRadios(form, kThirdCharElementRadios);
    inputs.pools = ReadPools(form);
    inputs.fixedOn = form.Get(kFixedCharCheck).Checked();
    inputs.fixedChar = form.Get(kFixedCharBox).Text();
    inputs.fixedPosition = form.Get(kFixedCharPositionCombo).Text();
    inputs.minimumOn = form.Get(kMinimumScoreCheck).Checked();
    inputs.minimum = form.Get(kMinimumScoreBox).Text();

    const NameTickResult result = RunNameTick(timer, inputs, run.lastCheckedPool, MainWindowTalents(form), g_seenTexts);
    // The last name and tag are kept for every candidate, listed or not, while the row below is
    // added only when the result says it is listed.
    run.lastFullName = result.fullName;
    run.lastScoreTag = result.tag;
    // The run remembers the fixed character only on ticks that actually used it.
    if (result.fixedApplied)
        run.fixedNameChar = inputs.fixedChar;
    forms::Unit& list = form.Get(kRandomNamesList);
    // The row shows the name with its score's tag, and keeps the name as it was made and scored.
    if (result.listed)
        AppendScoredRow(list, {result.fullName + result.tag}, {result.fullName, run.surname, result.score});
    // The row the favourites list or a run of 诗词模式 left the window at.
    if (timer == NameTimer::Boy2)
        list.EnsureRowVisible(window->rowKeptInView);
    // Pending messages are handled after each tick, so presses on 暂停 or 停止 can arrive between the
    // timer's ticks.
    forms::ProcessPendingMessages();
}

}  // namespace

void StartRandomNames(forms::Form& form)
{
    const std::string surname = CleanSurname(form.Get(kSurnameBox).Text());
    form.Get(kRandomNamesList).SetVisible(true);
    // Pools are sorted only when the surname is non-empty and a limit is ticked, from the boy list
    // when the boy radio is checked and the girl list otherwise; the toggle below runs even with
    // an empty surname.
    if (!surname.empty() && (form.Get(kSecondCharCheck).Checked() || form.Get(kThirdCharCheck).Checked()))
        SortNameListIntoPools(form, form.Get(kBoyRadio).Checked() ? BoyNameChars : GirlNameChars);
    ToggleNameGeneration(form, surname);
}

bool RandomNamesRunGoesOn(forms::Form& form)
{
    const RandomNamesRun* run = RandomNamesRunOf(form);
    // A missing run counts as idle.
    return run && run->state != RandomRunState::Idle;
}

bool RefuseRandomNamesPress(forms::Form& form)
{
    // A start or a resume with a minimum no name can pass would list nothing without end.
    const RandomNamesRun* run = RandomNamesRunOf(form);
    // A press while listing only pauses the run, so the minimum check applies only to starts and
    // resumes.
    const bool listing = run && run->state == RandomRunState::Listing;
    if (!listing && form.Get(kMinimumScoreCheck).Checked() &&
        !SomeNameCanPassMinimum(form.Get(kMinimumScoreBox).Text())) {
        ShowMessageBox(form.Window(), kMinimumNoNamePassesWord, MB_OK);
        if (HWND box = form.Get(kMinimumScoreBox).Window())
            SetFocus(box);
        return true;
    }
    return false;
}

void ToggleNameGeneration(forms::Form& form, const std::string& surname)
{
    NameTimer timer;
    // When no timer fits the sex and length choices, nothing changes: no state, no interval, no
    // caption.
    if (!ChooseNameTimer(form.Get(kBoyRadio).Checked(), form.Get(kGirlRadio).Checked(),
                         form.Get(kNameLengthCombo).Text(), timer))
        return;
    RandomNamesRun* run = RandomNamesRunOf(form);
    if (!run)
        return;
    const GenerationToggle toggle = ToggleOfState(run->state);
    // Only a start clears the list and takes the new surname, also storing it in the main window's
    // record as generatorSurname.
    if (toggle.clearsList) {
        form.Get(kRandomNamesList).DeleteAllRows();
        run->surname = surname;
        if (MainWindowRecord* window = MainWindowRecordOf(form))
            window->generatorSurname = surname;
    }
    run->state = toggle.state;
    // Only the timer matching the current sex and length gets the new interval; the other three
    // keep theirs.
    form.Get(TimerUnit(timer)).SetInterval(toggle.interval);
    form.Get(kGenerateButton).SetText(toggle.caption);
}

void OnBoyName2Timer(forms::Event& event) { RunNameTimerTick(event, NameTimer::Boy2); }
void OnBoyName3Timer(forms::Event& event) { RunNameTimerTick(event, NameTimer::Boy3); }
void OnGirlName2Timer(forms::Event& event) { RunNameTimerTick(event, NameTimer::Girl2); }
void OnGirlName3Timer(forms::Event& event) { RunNameTimerTick(event, NameTimer::Girl3); }

void OnSecondCharOptionChanged(forms::Event& event)
{
    EnableElementRadios(event.form, kSecondCharElementRadios, event.form.Get(kSecondCharCheck).Checked());
}

void OnThirdCharCheckClicked(forms::Event& event)
{
    EnableThirdCharLimit(event.form);
}

void OnNameLengthChanged(forms::Event& event)
{
    EnableThirdCharLimit(event.form);
}

void OnCustomNameOptionChanged(forms::Event& event)
{
    // One check box enables or greys both the position combo and the character box.
    const bool checked = event.form.Get(kFixedCharCheck).Checked();
    event.form.Get(kFixedCharPositionCombo).SetEnabled(checked);
    event.form.Get(kFixedCharBox).SetEnabled(checked);
}

void OnFixedCharChanged(forms::Event& event)
{
    // The box's tag keeps the text it last took, which a refused text gives way to.
    forms::Unit& box = event.form.Get(kFixedCharBox);
    const std::string text = box.Text();
    const FixedCharReading reading = ReadFixedChar(text);
    if (reading.refusal.empty()) {
        // The tag keeps the accepted reading, so a later refusal restores it; the box is rewritten
        // only when cleaning changed the text, for example " 雨" becomes "雨".
        box.SetTag(reading.fixedChar);
        if (reading.fixedChar != text)
            box.SetText(reading.fixedChar);
        return;
    }
    const std::string kept = box.Tag();
    box.SetText(kept);
    ShowMessageBox(event.form.Window(),
                   reading.refusal + (kept.empty() ? "框里还是空的。" : "框里还是原来的“" + kept + "”。"), MB_OK);
    if (box.Window())
        SetFocus(box.Window());
}

void StopRandomNames(forms::Form& form)
{
    // All four timers are stopped, whichever one was running.
    for (forms::UnitName timer : kNameTimers)
        form.Get(timer).SetInterval(0);
    LeaveRandomNamesRun(form);
}

void LeaveRandomNamesRun(forms::Form& form)
{
    // Only the state changes; any timer keeps ticking until 停止, and the next press sees Idle and
    // starts a new run.
    if (RandomNamesRun* run = RandomNamesRunOf(form))
        run->state = RandomRunState::Idle;
}
