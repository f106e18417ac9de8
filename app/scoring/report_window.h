#pragma once
// The name report window (名字评分): the analysis of the name and the birth it is opened with, built
// once when the window opens. While a report is open the main window is hidden; closing the report
// shows it again.
#include <string>

#include "naming/birth_texts.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_definition.h"

// What a report is on: the name, its score and its surname as the row or window that hands it over made
// them, and the birth as the main window's combos gave it then.
struct NameReportRequest {
    std::string line;     // the full name followed directly by its score tag ("张三丰【 95分】")
    std::string surname;  // where the name's grids split it, whatever the surname box holds by now
    BirthTexts birth;
};

const forms::FormDef& NameReportWindowDef();

// Opens a report on the request, modeless and without an owner, and shows it in the main window's place;
// null when it could not be made (or was closed by an event it let run). An empty line, or no
// database, gives an empty report.
forms::Form* OpenNameReportWindow(const NameReportRequest& request);

void OnReportWindowCreated(forms::Event& event);
void OnReportWindowResized(forms::Event& event);
void OnReportWindowQueryClose(forms::Event& event);
