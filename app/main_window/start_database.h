#pragma once
// The program's database, opened and checked by the start-up's helper thread beside the main
// window's making and taken over by the window's creation handler (PreparedConnection).
#include "db/prepared_connection.h"

PreparedConnection& StartDatabase();
