#pragma once
// The rules about the program's process, checked after every step: it answers (every window takes a
// message within 2 s of the working time of the thread that runs its windows, or 15 s on the wall's
// clock), and it runs on until its main window is closed on purpose, and then ends with exit code 0 (or
// asks first, in a message box of its own).
#include <windows.h>

#include <optional>
#include <string>

#include "tools/journey/explorer/explore_rules.h"
#include "tools/journey/shared/program_process.h"

namespace journey {

// Whether every window of the program answers; false with the window that did not. A wait for a window
// that does not answer is left running on a thread of its own, reading the program's process object.
bool Answers(const ProgramProcess& program, HANDLE interfaceThread, std::string& reason);
// Waits, up to 5 s, for the waits Answers left running, which end once the program has ended (call it
// after the end, before the process object goes); false when one still runs and still reads the object.
bool EndLeftWaits();

// The finding of the process after a step (`verb`), which closed the main window on purpose or not.
std::optional<Finding> CheckProcess(ProgramProcess& program, HANDLE interfaceThread, bool closesProgram,
                                    const std::string& verb);

}  // namespace journey
