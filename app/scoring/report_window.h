#pragma once
// The name report window (名字评分): the analysis of the name and the birth it is opened with, built
// once when the window opens from the tables it is handed. While a report is open the window it stands
// in for (the main window) is hidden; closing the report shows it again.
#include <memory>

#include "naming/birth_texts.h"
#include "naming/scored_name.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_definition.h"

class ThreeTalentsTable;

// What a report is on: the name as the row or window that hands it over scored it (its surname where
// its grids split it, whatever the surname box holds by now), and the birth it is written for.
struct NameReportRequest {
    ScoredName name;
    BirthTexts birth;
};

// What a report is written from, handed in by whoever opens it: a connection unit open on the program's
// database (the report's record set of the 81 numbers attaches to it; null gives an empty report) and
// the three-talents table; and the window it stands in for while it is open.
struct NameReportSources {
    forms::Unit* connection = nullptr;
    ThreeTalentsTable* talents = nullptr;
    forms::Form* standsFor = nullptr;
};

// The report window's record: what it shows and the window it stands in for.
struct NameReportRecord {
    NameReportRequest request;
    std::weak_ptr<forms::Form> standsFor;
};

const forms::FormDef& NameReportWindowDef();

// Opens a report on the request, modeless and without an owner, and shows it in the place of the window
// it stands in for; null when it could not be made (or was closed by an event it let run). An empty
// name, or no database, gives an empty report.
forms::Form* OpenNameReportWindow(const NameReportRequest& request, const NameReportSources& sources);

void OnReportWindowCreated(forms::Event& event);
void OnReportWindowResized(forms::Event& event);
void OnReportWindowQueryClose(forms::Event& event);
