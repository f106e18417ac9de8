#include "app/scoring/report_window.h"

#include <memory>

#include "app/common/main_window_stand_in.h"
#include "app/common/tinted_window_skin.h"
#include "app/scoring/report_window_rich_text.h"
#include "app/scoring/report_window_units.h"
#include "naming/name_report.h"
#include "naming/pillars.h"
#include "runtime/db/database.h"
#include "runtime/forms/form_runtime.h"

namespace {

enum ReportUnit { kReportBox = 1, kReportRecords = 2 };

void FitReportBox(forms::Form& report)
{
    forms::Unit& box = report.Get(kReportBox);
    box.Move(box.Left(), box.Top(), report.Self().Width() - 5, report.Self().Height() - 35);
}

// Builds the report into the box; the box stays empty when there is no name, no database or no table.
void WriteReport(forms::Form& report, const NameReportRequest& request, const NameReportSources& sources)
{
    if (request.name.name.empty() || !sources.connection || !sources.talents || !sources.connection->Connection() ||
        !sources.connection->Connection()->IsOpen())
        return;
    forms::Unit& records = report.Get(kReportRecords);
    if (!records.AttachTo(*sources.connection))
        return;

    const std::vector<ReportLine> lines = ComposeNameReport(request.name, request.birth, SplitStemBranchElementTable(),
                                                            *sources.talents, *records.RecordSet());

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

forms::Form* OpenNameReportWindow(const NameReportRequest& request, const NameReportSources& sources)
{
    // The window keeps what it shows, and the window it stands in for, as its subject.
    NameReportRecord record{request, {}};
    if (sources.standsFor)
        record.standsFor = sources.standsFor->shared_from_this();
    forms::Form* report = forms::OpenModeless(NameReportWindowDef(), nullptr, record);
    if (!report)
        return nullptr;
    const std::shared_ptr<forms::Form> keep = report->shared_from_this();
    WriteReport(*report, request, sources);
    ShowFromFirstLine(report->Get(kReportBox));
    StandInForMainWindow(*report, sources.standsFor);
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

void OnReportWindowQueryClose(forms::Event& event)
{
    const NameReportRecord* record = event.form.Subject<NameReportRecord>();
    GiveWayToMainWindow(record ? record->standsFor.lock().get() : nullptr);
}
