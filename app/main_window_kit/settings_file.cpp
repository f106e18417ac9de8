/*
 * Reads and writes the surname key of the settings file. The text passes through CleanSurname in
 * both directions, so a saved surname and a read one are cleaned alike.
 */
#include "app/main_window_kit/settings_file.h"

#include "naming/surname_text.h"
#include "runtime/ini.h"

FilePath SettingsFilePath()
{
    return FilePath("data\\setsoft.ini");
}

std::string ReadSurnameSetting()
{
    return CleanSurname(IniRead(SettingsFilePath(), "编辑框", "编辑框_姓1"));
}

bool SaveSurnameSetting(const std::string& surname)
{
    return IniWrite(SettingsFilePath(), "编辑框", "编辑框_姓1", CleanSurname(surname));
}
