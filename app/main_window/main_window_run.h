#pragma once
// What the main window's pages share for the whole run, on the user-interface thread. Each page keeps
// the state of its own runs itself; a worker takes copies of what it needs when its run starts.
#include <string>

#include "runtime/textset.h"

// Every name and character produced in this run, by any page: adding a present text fails. Nothing
// removes texts while the program runs.
extern TextSet g_seenTexts;
// The surname the generators last took: the settings file's at the start, the surname box's at a start
// of 宝宝取名 or 组合模式 and at 取小名's 自定义测算. 取小名's 生成 counts its strokes.
extern std::string g_generatorSurname;
// The counter the favourites list (the index of its last row) and a run of 诗词模式 (the byte position
// of its first character) leave behind; 0 until one of them has run.
extern int g_loopIndex;

// Gives all of the above their start values (an empty set, an empty text, 0).
void ResetMainWindowRun();
