#pragma once
// The lists of simple combo boxes ("ComboLBox" inside a "ComboBox") as list-type controls: registered
// without overlays, unless the application draws them with fixed height; they erase and paint
// themselves, and their frame is the combo box's (combo_family.h), so no ring is drawn round them.
// UI thread only.
#include "skin/controls/list_parts.h"

extern const ListKind kComboLists;
