#pragma once
// The one three-talents table of a main window, kept in its record: every scorer of the window (the
// timer ticks on the user-interface thread, the combination worker) reads table SC through it, on the
// connection 数据库连接1. Its lookups are locked, so they never overlap.
class ThreeTalentsTable;

namespace forms {
class Form;
}  // namespace forms

// Makes the window's table on its connection (replacing one made before); it goes with the window.
void AttachMainWindowTalents(forms::Form& main);
// The window's table; before the window has made it, or on a window that is no main window, a table
// that finds no talents.
ThreeTalentsTable& MainWindowTalents(forms::Form& main);
