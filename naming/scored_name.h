#pragma once
// A name as a list shows it scored: what a row of names keeps and what a report is opened on. Texts are
// GBK.
#include <string>

struct ScoredName {
    std::string name;     // the full name, surname first
    std::string surname;  // the surname it was made with: where its grids split it
    std::string score;    // as the scorer gave it ("95", "100"); empty when not scored
};
