#pragma once
// Controls registered straight in a form's lists, without their families' procedures, for tests of
// what reads the lists.
#include <windows.h>

// Register a control in one of the form's lists and set its properties; return its list index.
int RegisterTestButton(int formNumber, HWND button);
int RegisterTestEdit(int formNumber, HWND edit);
int RegisterTestContainer(int formNumber, HWND window, COLORREF fill, BYTE alpha, int kind, int paintAsContainer = 1);
