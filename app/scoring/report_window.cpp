#include "app/scoring/report_window.h"

#include <memory>

#include "app/main_window/main_window_scoring.h"
#include "app/main_window/main_window_units.h"
#include "app/scoring/report_window_main_units.h"
#include "app/scoring/report_window_rich_text.h"
#include "app/common/main_window_stand_in.h"
#include "app/main_window/start_database.h"
#include "app/common/tinted_window_skin.h"
#include "app/scoring/report_window_units.h"
#include "runtime/db/database.h"
#include "naming/name_report.h"
#include "naming/pillars.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/text.h"

namespace {

enum ReportUnit { kReportBox = 1, kReportRecords = 2 };

void FitReportBox(forms::Form& report)
{
    forms::Unit& box = report.Get(kReportBox);
    box.Move(box.Left(), box.Top(), report.Self().Width() - 5, report.Self().Height() - 35);
}

// Builds the report into the box; the box stays empty when there is no input or no database.
void WriteReport(forms::Form& report, const NameReportRequest& request)
{
    const std::vector<std::string> parts = TextSplit(request.line, "【");
    if (parts.empty())
        return;
    forms::Form* main = FindMainWindow();
    if (!main)
        return;
    // The main window's connection, opened again now when it could not be at the start.
    forms::Unit& connectionUnit = main->Get(kDatabaseConnection);
    if (EnsureMainDatabase(*main) != MainDatabaseState::Open)
        return;
    forms::Unit& records = report.Get(kReportRecords);
    if (!records.AttachTo(connectionUnit))
        return;

    const std::vector<ReportLine> lines =
        ComposeNameReport(parts, request.birth, SplitStemBranchElementTable(), MainWindowTalents(),
                          *records.RecordSet(), request.surname);

    forms::Unit& box = report.Get(kReportBox);
    bool first = true;
    for (const ReportLine& line : lines) {
        RichTextStyle style;
        style.newLine = !first;
        style.colour = line.colour;
        style.size = line.size;
        AppendRichText(box, line.text, style);
        first = false;
    }
}

// Appending leaves the caret, and the view, at the report's end: the name and its score stand on the
// first line.
void ShowFromFirstLine(forms::Unit& box)
{
    box.SetSelection(0);
    if (HWND window = box.Window())
        SendMessageA(window, WM_VSCROLL, SB_TOP, 0);
}

}  // namespace

const forms::FormDef& NameReportWindowDef()
{
    static const forms::FormDef def = {
        121,
        "NameReportWindow",
        "名字评分",
        {50, 50, 628, 429},
        // Shown once its report is written (OpenNameReportWindow).
        forms::kFormFrameless | forms::kFormResizable | forms::kFormHidden,
        {
            forms::Define(forms::UnitKind::RichEdit, kReportBox, kReportTextBox, {1, 30, 623, 378})
                .Flags(forms::kVScroll),
            forms::Define(forms::UnitKind::RecordSet, kReportRecords, "记录集1"),
        },
        {
            {0, forms::EventKind::Created, OnReportWindowCreated},
            {0, forms::EventKind::Resized, OnReportWindowResized},
            {0, forms::EventKind::MayClose, OnReportWindowQueryClose},
        },
    };
    return def;
}

forms::Form* OpenNameReportWindow(const NameReportRequest& request)
{
    // The window keeps what it shows as its subject.
    forms::Form* report = forms::OpenModeless(NameReportWindowDef(), nullptr, request);
    if (!report)
        return nullptr;
    const std::shared_ptr<forms::Form> keep = report->shared_from_this();
    WriteReport(*report, request);
    ShowFromFirstLine(report->Get(kReportBox));
    StandInForMainWindow(*report);
    // Events queued while the report was built (clicks, the generators' ticks) run now; one of them may
    // close it.
    forms::ProcessPendingMessages();
    return keep->IsAlive() ? report : nullptr;
}

void OnReportWindowCreated(forms::Event& event)
{
    FitReportBox(event.form);
    SkinForm(event.form.Window(), TintedWindowSkin(130, true));
    SetFormCloseEffect(event.form.Window(), kCloseEffectShrinkFade);
    SetSkinOptions(true, 0);
    SetContainerFillAlpha(event.form.Get(kReportBox).Window(), 255);
}

void OnReportWindowResized(forms::Event& event)
{
    FitReportBox(event.form);
}

void OnReportWindowQueryClose(forms::Event&)
{
    GiveWayToMainWindow();
}
