#pragma once
// The name scoring window (姓名评测): scores a given name typed by the user with the surname of the
// main window, and opens the name report for it with the main window's birth. It is opened with both
// (and the main window, whose page it lies over and whose tables the report reads), as the main window
// held them: the main window is disabled while it is open.
#include <memory>
#include <string>

#include "naming/birth_texts.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_definition.h"

// The window's record.
struct ScoringWindowRecord {
    std::weak_ptr<forms::Form> main;
    std::string surname;
    BirthTexts birth;
};

const forms::FormDef& NameScoringWindowDef();

// What the window is opened with: the main window, its surname (cleaned) and its birth as they stand.
ScoringWindowRecord ScoringWindowRecordFor(forms::Form& main);
// What the main window's navigation item 姓名评测 does: shows 名字评分 of 高级选择夹1 and opens the
// scoring window modal, owned by the main window. False when the window could not be made.
bool OpenNameScoringWindow(forms::Form& main);

void OnScoringWindowCreated(forms::Event& event);
// 开始评分: the report of the name, or, for a name the scorer cannot read, a word saying what it needs.
void OnScoreNameButtonClicked(forms::Event& event);
// A character outside GBK typed or pasted into the box is taken out at once, with a word.
void OnGivenNameBoxChanged(forms::Event& event);
