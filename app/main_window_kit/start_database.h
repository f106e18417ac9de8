#pragma once
// The program's database on the main window's connection 数据库连接1: opened and checked by the
// start-up's helper thread beside the main window's making (PreparedConnection), taken over by the
// window's creation handler, and opened again at a later use when that failed. Another copy of the
// program may hold the file for a while: the user-interface thread waits for it briefly and says so,
// rather than standing still.
#include "runtime/db/prepared_connection.h"

namespace forms {
class Form;
}  // namespace forms

// How long a call on the user-interface thread waits for another copy of the program's write: the
// window answers again well within a second.
inline constexpr int kInteractiveBusyWaitMs = 300;

// The program's database, "data\data.dll" below the program's folder.
FilePath ProgramDatabasePath();

PreparedConnection& StartDatabase();

enum class MainDatabaseState { Open, Busy, Unusable };
// The connection of the window (the main window) open on the program's database, with 记录集3
// attached, taken or opened now if it is not. Busy: another program holds the file (a later use tries
// again); Unusable: the file is missing or damaged.
MainDatabaseState EnsureMainDatabase(forms::Form& window);
