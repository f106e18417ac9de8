// 生成 and 停止 of the main window: 生成 starts what the page shown makes names with, from a table keyed
// by page, after the checks of the surname it needs; 停止 stops every page's run.
#include "app/main_window/generate_buttons.h"

#include <string>

#include "app/main_window/main_window_page_table.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/main_window_kit/settings_file.h"
#include "app/main_window_kit/start_database.h"
#include "app/poems/poem_mode_page.h"
#include "naming/report_input.h"
#include "naming/surname_text.h"
#include "runtime/forms/form.h"
#include "skin/forms/message_box.h"

namespace {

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

// What 生成 does on the page: its entry in the main window's page table, on a page that makes names;
// null on the others.
const MainPageEntry* PageStartOf(int page)
{
    const MainPageEntry* entry = MainPageEntryOf(page);
    return entry && entry->start ? entry : nullptr;
}

}  // namespace

void OnGenerateButtonClick(forms::Event& event)
{
    forms::Form& form = event.form;
    const std::string surname = CleanSurname(form.Get(kSurnameBox).Text());
    const bool present = !surname.empty();
    const int page = form.Get(kMainTabs).CurrentPage();
    // A run of poem mode goes on: 生成 on its page pauses it or lets it go on, and starts nothing elsewhere.
    if (PoemModeRunCaption(form)) {
        SaveSurnameSetting(surname);
        if (page == kPoemPage)
            TogglePoemModePause(form);
        else
            ShowMessageBox(form.Window(), kPoemRunGoesOnWord, MB_OK);
        return;
    }
    const MainPageEntry* pageStart = PageStartOf(page);
    if (!pageStart) {
        ShowMessageBox(form.Window(), NoNamesHereWord(page), MB_OK);
        SaveSurnameSetting(surname);
        return;
    }
    const bool goesOn = pageStart->runGoesOn && pageStart->runGoesOn(form);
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
    if (pageStart->refuses && pageStart->refuses(form))
        return;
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

void OnStopButton(forms::Event& event)
{
    for (const MainPageEntry& entry : kMainPages)
        if (entry.stop)
            entry.stop(event.form);
    event.form.Get(kGenerateButton).SetText("生成");
}
