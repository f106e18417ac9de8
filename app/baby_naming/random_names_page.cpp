// The 生成 button's dispatch by page and the random-name generator of 宝宝取名: start, pause and resume
// of the four timers, their ticks, the option check boxes and 停止.
#include "app/generators/generator_handlers.h"

#include <iterator>

#include "app/main_window/main_window_pages.h"
#include "app/main_window/main_window_scoring.h"
#include "app/main_window/main_window_units.h"
#include "app/main_window/result_list_menus.h"
#include "app/main_window/settings_file.h"
#include "app/main_window/start_database.h"
#include "app/generators/random_names_run.h"
#include "app/main_window/main_window_run.h"
#include "app/poems/poem_mode_page.h"
#include "naming/name_lists.h"
#include "naming/random_names.h"
#include "naming/report_input.h"
#include "naming/surname_text.h"
#include "runtime/forms/form_runtime.h"
#include "skin/forms/message_box.h"

RandomNamesRun& TheRandomNamesRun()
{
    static RandomNamesRun run;
    return run;
}

namespace {

static_assert(std::size(kElementPoolBoxes) == kPoolElementCount &&
              std::size(kSecondCharElementRadios) == kPoolElementCount &&
              std::size(kThirdCharElementRadios) == kPoolElementCount);

forms::UnitName TimerUnit(NameTimer timer)
{
    return kNameTimers[static_cast<int>(timer)];
}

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
    const bool thirdExists = form.Get(kNameLengthCombo).Text() != "二字";
    forms::Unit& check = form.Get(kThirdCharCheck);
    check.SetEnabled(thirdExists);
    EnableElementRadios(form, kThirdCharElementRadios, thirdExists && check.Checked());
}

// Sorts a name list into the pool boxes, appending to what they hold.
void SortNameListIntoPools(forms::Form& form, const char* list)
{
    ElementPools pools = ReadPools(form);
    SortCharsByElement(list, pools);
    for (int e = 0; e < kPoolElementCount; ++e)
        form.Get(kElementPoolBoxes[e]).SetText(pools.text[e]);
}

void RunNameTimerTick(forms::Event& event, NameTimer timer)
{
    forms::Form& form = event.form;
    const bool threeChars = timer == NameTimer::Boy3 || timer == NameTimer::Girl3;
    RandomNamesRun& run = TheRandomNamesRun();
    NameTickInputs inputs;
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

    const NameTickResult result = RunNameTick(timer, inputs, run.lastCheckedPool, MainWindowTalents(), g_seenTexts);
    run.lastFullName = result.fullName;
    run.lastScoreTag = result.tag;
    if (result.fixedApplied)
        run.fixedNameChar = inputs.fixedChar;
    forms::Unit& list = form.Get(kRandomNamesList);
    if (result.listed)
        KeepRowSurname(list, list.AppendRow({result.fullName + result.tag}), result.surnameChars);
    // The row the favourites list or a run of 诗词模式 left the shared counter at.
    if (timer == NameTimer::Boy2)
        list.EnsureRowVisible(g_loopIndex);
    forms::ProcessPendingMessages();
}

void FocusSurname(forms::Form& form)
{
    if (HWND edit = form.Get(kSurnameBox).Window())
        SetFocus(edit);
}

const char kPoemRunGoesOnWord[] = "诗词模式还在生成名字：回到诗词模式页，可以暂停、继续或停止。";

// What 生成 says on a page it makes no names on.
std::string NoNamesHereWord(int page)
{
    const std::string pages = "“生成”在宝宝取名、组合模式、诗词模式、取英文名和取小名页上起名，这一页用不到它。";
    if (page == kNameScoringPage)
        return pages + "\n给自己想的名字评分，请点导航栏的“姓名评测”。";
    return pages;
}

// 宝宝取名's 生成: the element pools filled from the sex's name list when a limit is ticked, and the run
// started with the box's surname, paused or let go on.
void StartRandomNames(forms::Form& form)
{
    const std::string surname = CleanSurname(form.Get(kSurnameBox).Text());
    form.Get(kRandomNamesList).SetVisible(true);
    if (!surname.empty() && (form.Get(kSecondCharCheck).Checked() || form.Get(kThirdCharCheck).Checked()))
        SortNameListIntoPools(form, form.Get(kBoyRadio).Checked() ? BoyNameChars : GirlNameChars);
    ToggleNameGeneration(form, surname);
}

// How a page's 生成 takes the surname box: not at all, only as a surname there must be, or as the
// surname of names it scores, which the scorer must read.
enum class SurnameUse { None, Needed, Scored };

// What 生成 does on each page that makes names; the other pages make none.
struct PageStart {
    int page;
    SurnameUse surname;
    void (*start)(forms::Form& form);
};
const PageStart kPageStarts[] = {
    {kBabyNamingPage, SurnameUse::Scored, StartRandomNames},
    {kCombinationPage, SurnameUse::Scored, StartCombinationNaming},
    {kEnglishNamesPage, SurnameUse::Needed, ShowEnglishNames},
    {kPoemPage, SurnameUse::Scored, StartPoemModeNaming},
    {kNicknamesPage, SurnameUse::None, StartNicknameGeneration},
};

const PageStart* PageStartOf(int page)
{
    for (const PageStart& start : kPageStarts)
        if (start.page == page)
            return &start;
    return nullptr;
}

}  // namespace

void OnGenerateButtonClick(forms::Event& event)
{
    forms::Form& form = event.form;
    const std::string surname = CleanSurname(form.Get(kSurnameBox).Text());
    const bool present = !surname.empty();
    const int page = form.Get(kMainTabs).CurrentPage();
    // A run of poem mode goes on: 生成 on its page pauses it or lets it go on, and starts nothing elsewhere.
    if (PoemModeRunCaption()) {
        SaveSurnameSetting(surname);
        if (page == kPoemPage)
            TogglePoemModePause(form);
        else
            ShowMessageBox(form.Window(), kPoemRunGoesOnWord, MB_OK);
        return;
    }
    const PageStart* pageStart = PageStartOf(page);
    if (!pageStart) {
        ShowMessageBox(form.Window(), NoNamesHereWord(page), MB_OK);
        SaveSurnameSetting(surname);
        return;
    }
    // A run of 宝宝取名 going on pauses and goes on whatever the box holds: that starts nothing.
    const bool goesOn = page == kBabyNamingPage && form.Get(kGenerateButton).Text() != "生成";
    const bool scored = pageStart->surname == SurnameUse::Scored && !goesOn;
    // A page that makes names of the surname goes nowhere without one: it says so.
    if (!present && (scored || pageStart->surname == SurnameUse::Needed)) {
        ShowMessageBox(form.Window(), kMissingSurnameWord, MB_OK);
        FocusSurname(form);
        return;
    }
    // The scored pages start nothing for a surname the scorer cannot read (Latin letters, three
    // characters and more): they say what it needs.
    if (present && scored && !IsOneOrTwoHanzi(surname)) {
        SaveSurnameSetting(surname);
        ShowMessageBox(form.Window(), kScorableSurnameWord, MB_OK);
        FocusSurname(form);
        return;
    }
    // A start or a resume with a minimum no name can pass would list nothing without end.
    const std::string caption = form.Get(kGenerateButton).Text();
    if (page == kBabyNamingPage && (caption == "生成" || caption == "继续") && form.Get(kMinimumScoreCheck).Checked() &&
        !SomeNameCanPassMinimum(form.Get(kMinimumScoreBox).Text())) {
        ShowMessageBox(form.Window(), kMinimumNoNamePassesWord, MB_OK);
        if (HWND box = form.Get(kMinimumScoreBox).Window())
            SetFocus(box);
        return;
    }
    // The score reads the three talents from the database: opened now when another program held it
    // at the start.
    if (scored)
        EnsureMainDatabase(form);
    pageStart->start(form);
    // Saved once the page's work has started, which need not wait for the file. A settings file that
    // cannot be written costs only the remembered surname.
    SaveSurnameSetting(surname);
    if (!present && pageStart->surname != SurnameUse::None)
        FocusSurname(form);
}

void ToggleNameGeneration(forms::Form& form, const std::string& surname)
{
    NameTimer timer;
    if (!ChooseNameTimer(form.Get(kBoyRadio).Checked(), form.Get(kGirlRadio).Checked(),
                         form.Get(kNameLengthCombo).Text(), timer))
        return;
    forms::Unit& button = form.Get(kGenerateButton);
    const GenerationToggle toggle = ToggleForCaption(button.Text());
    if (!toggle.acts)
        return;
    if (toggle.clearsList) {
        form.Get(kRandomNamesList).DeleteAllRows();
        TheRandomNamesRun().surname = surname;
        g_generatorSurname = surname;
    }
    form.Get(TimerUnit(timer)).SetInterval(toggle.interval);
    button.SetText(toggle.caption);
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
        box.SetTag(reading.fixedChar);
        if (reading.fixedChar != text)
            box.SetText(reading.fixedChar);
        return;
    }
    box.SetText(box.Tag());
    ShowMessageBox(event.form.Window(), reading.refusal, MB_OK);
    if (box.Window())
        SetFocus(box.Window());
}

void OnStopButton(forms::Event& event)
{
    for (forms::UnitName timer : kNameTimers)
        event.form.Get(timer).SetInterval(0);
    event.form.Get(kGenerateButton).SetText("生成");
    StopPoemModeNaming();
}
