/*
 * Holds the run-wide set of listed texts and empties it on request.
 */
#include "app/main_window_kit/main_window_run.h"

TextSet g_seenTexts;

void ResetMainWindowRun()
{
    g_seenTexts.Clear();
}
