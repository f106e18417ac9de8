#pragma once
// The definition of MainWindow, the program's start window: the caption band with the navigation
// bar's picture box and the help label, the input group 分组框18, the tab control 高级选择夹1 with its
// eight pages (each page's units from the definition in its folder: app/baby_naming/, app/combination/,
// app/scoring/, app/favourites/, app/fun_tools/, app/english_names/, app/poems/, app/nicknames/), the
// database units and the menus, with the bindings of their handlers. The window is frameless: the skin
// paints its caption and border.
#include "runtime/forms/form_definition.h"

constexpr int kMainWindowId = 1;

const forms::FormDef& MainWindowDefinition();

namespace forms {
class Form;
}  // namespace forms

// Opens the main window modeless with a record of its own (main_window_record.h); null when it could
// not be made.
forms::Form* OpenMainWindow();
