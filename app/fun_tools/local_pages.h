#pragma once
// The local pages of 趣味工具's feature pages (pages\*.htm in the program's folder), which their links
// open in the browser.
#include "runtime/forms/unit_name.h"

namespace forms {
struct Event;
}  // namespace forms

struct LocalPage {
    forms::UnitName viewer;  // the HTML viewer that links it
    const char* file;        // below pages\ of the program's folder
    const char* title;       // the feature page's title
    const char* what;        // what the link says the page holds
};
extern const LocalPage kLocalPages[4];

// A link the system could not open: says so, naming the page's file and where it lies (every letter of
// the folder, which may hold letters GBK lacks), and why: no program opens web pages on this computer
// (a bare Wine prefix has none), or the file is not there.
void OnLocalPageNotOpened(forms::Event& event);
