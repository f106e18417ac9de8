/*
 * Defines the pages' shared run state and resets it to its start values.
 */
#include "app/main_window/main_window_run.h"

TextSet g_seenTexts;
std::string g_generatorSurname;
int g_loopIndex = 0;

void ResetMainWindowRun()
{
    g_seenTexts.Clear();
    g_generatorSurname.clear();
    g_loopIndex = 0;
}
