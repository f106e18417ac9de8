/*
 * Defines the frameless birth chart window and fills it from a detached worker thread. On creation
 * it skins the window, then takes the birth subject and two split tables and starts
 * WriteBirthAnalysis. That function computes the analysis off the creating thread and applies
 * ShowAnalysis to the window through a FormRef call. g_runningWorkers counts each worker from
 * before it starts until after its write, so WaitForBirthChartWorkers can pump messages until all
 * have finished or the time runs out.
 */
#include "app/scoring/birth_chart_window.h"

#include <windows.h>

#include <atomic>
#include <system_error>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/common/tinted_window_skin.h"
#include "app/main_window_kit/birth_combos.h"
#include "app/scoring/birth_chart_window_units.h"
#include "naming/birth_chart_analysis.h"
#include "naming/pillars.h"
#include "naming/zodiac_advice.h"
#include "runtime/forms/form_runtime.h"

namespace {

enum BirthChartUnit {
    kElementGroup = 1,
    kAnalysisBox = 2,
    kElementList = 3,
    kAdviceGroup = 4,
    kMissingLabel = 5,
    kAdviceBox = 6,
};

// Incremented before a worker starts and decremented by the worker after its window call returns.
std::atomic<int> g_runningWorkers{0};

void ShowAnalysis(forms::Form& window, const BirthChartAnalysis& chart)
{
    window.Get(kAnalysisBox).SetText(chart.analysisText);
    // An empty advice text leaves the advice box as it was.
    if (!chart.adviceText.empty())
        window.Get(kAdviceBox).SetText(chart.adviceText);
    forms::Unit& list = window.Get(kElementList);
    list.ClearItems();
    for (const std::string& line : chart.elementLines)
        list.AddItem(line);
    // The list allows several selected lines: every missing element shows selected.
    for (int line : chart.selectedLines)
        list.SetCurrentIndex(line);
    forms::Unit& label = window.Get(kMissingLabel);
    label.SetText(chart.missingCaption);
    label.SetVisible(chart.missingShown);
}

// The worker's body: everything it reads was copied before it started.
void WriteBirthAnalysis(forms::FormRef window, BirthTexts birth, std::vector<std::string> elements,
                        std::vector<std::string> advice)
{
    const BirthChartAnalysis chart = AnalyseBirthChart(birth, elements, advice);
    // The write goes through the FormRef, and the count drops only after Call returns, so a waiter
    // that sees zero has no write still pending.
    window.Call([&](forms::Form& form) { ShowAnalysis(form, chart); });
    --g_runningWorkers;
}

}  // namespace

const forms::FormDef& BirthChartWindowDef()
{
    using forms::Define;
    using forms::UnitKind;
    static const forms::FormDef def = {
        130,
        "BirthChartWindow",
        "生辰八字",
        {50, 50, 430, 361},
        forms::kFormFrameless,
        {
            // Tall enough for every line of the analysis, the seven element rows and the advice.
            Define(UnitKind::GroupBox, kElementGroup, kBirthChartElementGroup, {4, 43, 408, 150}, "五行分析"),
            Define(UnitKind::Edit, kAnalysisBox, kBirthChartAnalysisBox, {6, 18, 296, 126})
                .In(kElementGroup)
                .Flags(forms::kMultiLine | forms::kVScroll),
            Define(UnitKind::ListBox, kElementList, kBirthChartElementList, {306, 18, 96, 126})
                .In(kElementGroup)
                .Flags(forms::kMultiSelect),
            Define(UnitKind::GroupBox, kAdviceGroup, kBirthChartAdviceGroup, {5, 196, 408, 158}, "姓名分析"),
            Define(UnitKind::TransparentLabel, kMissingLabel, kBirthChartMissingLabel, {8, 18, 392, 24})
                .In(kAdviceGroup),
            Define(UnitKind::Edit, kAdviceBox, kBirthChartAdviceBox, {8, 44, 392, 108})
                .In(kAdviceGroup)
                .Flags(forms::kMultiLine | forms::kVScroll),
        },
        {{0, forms::EventKind::Created, OnBirthChartWindowCreated}},
    };
    return def;
}

bool OpenBirthChartWindow(forms::Form& main)
{
    return forms::OpenModal(BirthChartWindowDef(), &main, ReadBirthCombos(main));
}

void OnBirthChartWindowCreated(forms::Event& event)
{
    SkinForm(event.form.Window(), TintedWindowSkin(130, true));
    SetFormCloseEffect(event.form.Window(), kCloseEffectShrinkFade);
    SetSkinOptions(true, 0);
    SkinBodyGroupBox(event.form.Get(kElementGroup).Window());
    SkinBodyGroupBox(event.form.Get(kAdviceGroup).Window());
    const BirthTexts* birth = event.form.Subject<BirthTexts>();
    if (!birth)
        return;
    std::vector<std::string> elements = SplitStemBranchElementTable();
    std::vector<std::string> advice = SplitZodiacRadicalAdviceTable();

    forms::FormRef window(event.form);
    // Counted before the thread exists, so the count cannot read zero while this worker is still
    // to run.
    ++g_runningWorkers;
    try {
        // std::thread takes its own copies of the birth and both tables, so the worker reads
        // nothing of the form's subject.
        std::thread(WriteBirthAnalysis, window, *birth, elements, advice).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the analysis is quick enough to run here.
        WriteBirthAnalysis(window, *birth, std::move(elements), std::move(advice));
    }
}

int RunningBirthChartWorkers()
{
    return g_runningWorkers.load();
}

bool WaitForBirthChartWorkers(int milliseconds)
{
    // Tick arithmetic is unsigned, so end may wrap past the DWORD maximum and the int cast of the
    // difference still gives the time left. For example, end 5 after a wrap and now 0xFFFFFFF0
    // gives 21.
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (g_runningWorkers.load() > 0) {
        if (static_cast<int>(end - GetTickCount()) <= 0)
            return false;
        forms::ProcessPendingMessages();
        // Sleeps up to 10 ms or until input arrives, then loops to recheck the count and the
        // deadline.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
