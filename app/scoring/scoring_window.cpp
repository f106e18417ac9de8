#include "app/scoring/scoring_window.h"

#include <algorithm>

#include "app/common/gbk_input_guard.h"
#include "app/common/text_cut_word.h"
#include "app/common/tinted_window_skin.h"
#include "app/main_window_kit/birth_combos.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/scoring/report_window_main_units.h"
#include "app/scoring/scoring_page_units.h"
#include "app/scoring/scoring_window_units.h"
#include "naming/report_input.h"
#include "naming/surname_text.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/text.h"
#include "skin/forms/message_box.h"

namespace {

enum ScoringUnit { kNameGroup = 1, kGivenNameBox = 2, kScoreButton = 3 };

}  // namespace

const forms::FormDef& NameScoringWindowDef()
{
    static const forms::FormDef def = {
        120,
        "NameScoringWindow",
        "姓名评测",
        {50, 50, 338, 102},
        forms::kFormFrameless,
        {
            forms::Define(forms::UnitKind::GroupBox, kNameGroup, kScoringNameGroup, {16, 40, 183, 52}, "宝宝名字："),
            // A given name of a few characters (two bytes each on Windows, characters under Wine).
            forms::Define(forms::UnitKind::Edit, kGivenNameBox, kScoringGivenNameBox, {4, 18, 175, 28})
                .Limit(2 * kMostGivenNameChars)
                .In(kNameGroup)
                .Font("宋体", 9),
            // Enter in the name box scores the name.
            forms::Define(forms::UnitKind::Button, kScoreButton, kScoringStartButton, {230, 44, 88, 39}, "开始评分")
                .Flags(forms::kDefaultButton),
        },
        {
            {0, forms::EventKind::Created, OnScoringWindowCreated},
            {kScoreButton, forms::EventKind::Click, OnScoreNameButtonClicked},
            {kGivenNameBox, forms::EventKind::Changed, OnGivenNameBoxChanged},
            {0, forms::EventKind::TextCut, OnBoxTextCut},
        },
    };
    return def;
}

ScoringWindowRecord ScoringWindowRecordFor(forms::Form& main)
{
    return {main.shared_from_this(), CleanSurname(main.Get(kSurnameBox).Text()), ReadBirthCombos(main)};
}

bool OpenNameScoringWindow(forms::Form& main)
{
    main.Get(kMainTabs).SetCurrentPage(kNameScoringPage);
    return forms::OpenModal(NameScoringWindowDef(), &main, ScoringWindowRecordFor(main));
}

namespace {

forms::Form* MainOf(forms::Form& scoring)
{
    const ScoringWindowRecord* record = scoring.Subject<ScoringWindowRecord>();
    return record ? record->main.lock().get() : nullptr;
}

// The window opens over the page it belongs to (名字评分, which the main window shows meanwhile), below
// that page's note and across from the navigation bar: over the bar, on a skin of the bar's own
// colours, it would read as a part of it and hide its first items.
void PlaceOverScoringPage(HWND window, forms::Form* main)
{
    const forms::Unit* tabs = main ? main->Find(kMainTabs) : nullptr;
    const forms::Unit* group = main ? main->Find(kScoringPageGroup) : nullptr;
    HWND page = tabs ? tabs->Window() : nullptr;
    HWND note = group ? group->Window() : nullptr;
    RECT pages = {}, below = {}, self = {};
    if (!page || !IsWindowVisible(page) || !GetWindowRect(page, &pages) || !GetWindowRect(window, &self))
        return;
    const int width = self.right - self.left, height = self.bottom - self.top;
    int top = pages.top + 30;
    if (note && IsWindowVisible(note) && GetWindowRect(note, &below))
        top = below.bottom + 16;
    int left = pages.left + (pages.right - pages.left - width) / 2;
    // On the screen whatever the main window's place.
    MONITORINFO screen = {};
    screen.cbSize = sizeof screen;
    if (GetMonitorInfoA(MonitorFromWindow(page, MONITOR_DEFAULTTONEAREST), &screen)) {
        const RECT& work = screen.rcWork;
        left = std::max<int>(work.left, std::min<int>(left, work.right - width));
        top = std::max<int>(work.top, std::min<int>(top, work.bottom - height));
    }
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void OnScoringWindowCreated(forms::Event& event)
{
    PlaceOverScoringPage(event.form.Window(), MainOf(event.form));
    SkinForm(event.form.Window(), TintedWindowSkin(100));
    SetFormCloseEffect(event.form.Window(), kCloseEffectShrinkFade);
    SetSkinOptions(true, 0);
    SkinBodyGroupBox(event.form.Get(kNameGroup).Window());
    // The window stays visible whatever page the main window shows: it is opened modal, and a hidden
    // modal window would leave the program without a usable window.
}

void OnGivenNameBoxChanged(forms::Event& event)
{
    RefuseCharactersOutsideGbk(event.form, event.form.Get(kGivenNameBox));
}

void OnScoreNameButtonClicked(forms::Event& event)
{
    const ScoringWindowRecord* record = event.form.Subject<ScoringWindowRecord>();
    forms::Form* main = MainOf(event.form);
    if (!record || !main)
        return;
    // Blanks before or after the name are no part of it (a pasted " 玥 " is 玥).
    const std::string givenName = TextTrim(event.form.Get(kGivenNameBox).Text());
    const TypedNameScore typed = ScoreTypedName(MainWindowTalents(*main), record->surname, givenName);
    if (typed.opensReport)
        OpenMainWindowNameReport(*main, typed.name, record->birth);
    else
        ShowMessageBox(event.form.Window(), typed.refusal, MB_OK);
}
