/*
 * Reads the shipped skins from the laid-out build folder. The root children of Dskin.xml give the
 * folder names, in their listed order, and each folder's conf.ini gives that skin's [CONF] Name.
 */
#include "app/pictures/testing/pictures_test_support.h"

#include "runtime/files.h"
#include "runtime/ini.h"
#include "runtime/xml.h"

std::string SkinFolderPath() { return BN_SKIN_DIR; }

bool ReadShippedSkins(std::vector<ShippedSkin>& skins)
{
    std::string document;
    std::vector<std::string> folders;
    if (!ReadFileBytes(SkinFolderPath() + "\\Dskin.xml", document) || !ReadXmlRootChildTexts(document, folders))
        return false;
    // The list is cleared only after both reads succeed, so on failure the caller's vector keeps
    // its old contents.
    skins.clear();
    for (const std::string& folder : folders)
        skins.push_back({folder, IniRead(SkinFolderPath() + "\\" + folder + "\\conf.ini", "CONF", "Name")});
    return true;
}
