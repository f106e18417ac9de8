#pragma once
// Lookups in a form's container list (kContainers, control_records.h).
#include <windows.h>

// Index of the window in form n's containers list; 0 when absent or when n names no form.
int FindContainerIndex(int formNumber, HWND window);

// True when the window is a registered container of form `formNumber`; false too when the number
// names no form.
bool IsContainer(int formNumber, HWND window);
