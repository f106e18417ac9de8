#pragma once
// IP-address fields ("SysIPAddress32") as list-type controls: registered without overlays; with the
// veil on they erase in their text colour over a transparent background and paint themselves. UI
// thread only.
#include "skin/controls/list_parts.h"

extern const ListKind kAddressFields;
