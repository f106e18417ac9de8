/*
 * Computes the skin window's rules without a window: page counts and labels, the place of each
 * thumbnail with its name label and current-skin marker, the scheme swatch and grid colours, and
 * whether a Dskin.xml folder entry stays inside Dskin. ThumbnailCell's result feeds NameLabelCell
 * and MarkerCell.
 */
#include "app/skin_settings/skin_settings_rules.h"

#include <algorithm>

#include "codepage/codepage.h"

namespace {

unsigned long Rgb(int r, int g, int b)
{
    // Each channel keeps only its low byte, so 256 would pack as 0.
    return static_cast<unsigned long>(r & 0xFF) | (static_cast<unsigned long>(g & 0xFF) << 8) |
           (static_cast<unsigned long>(b & 0xFF) << 16);
}

}  // namespace

int SkinPageCount(int skinCount)
{
    // Rounds up: 19 skins give (19 + 17) / 18 = 2 pages.
    return skinCount <= 0 ? 0 : (skinCount + kSkinsPerPage - 1) / kSkinsPerPage;
}

std::string SkinPageText(int page, int pageCount)
{
    return std::to_string(page) + "/" + std::to_string(pageCount);
}

int NextSkinPage(int page, int pageCount)
{
    return page < pageCount ? page + 1 : page;
}

int PrevSkinPage(int page)
{
    return page > 1 ? page - 1 : 1;
}

bool ThumbnailCell(int index, int page, SkinCell& thumbnail)
{
    // Index 18 on page 1 gives 18 / 18 = 1, not 0, so it is refused.
    if (index < 0 || page < 1 || index / kSkinsPerPage != page - 1)
        return false;
    const int onPage = index % kSkinsPerPage;
    const int row = onPage / kSkinPageColumns;
    const int column = onPage % kSkinPageColumns;
    // Index 17: row 2, column 5 from 0, so left 495 and top 168.
    thumbnail = {column * 99, row * 84, 95, 60};
    return true;
}

SkinCell NameLabelCell(const SkinCell& thumbnail)
{
    return {thumbnail.left, thumbnail.top + thumbnail.height + 2, thumbnail.width, 16};
}

SkinCell MarkerCell(const SkinCell& thumbnail, int areaWidth)
{
    const int size = 22;
    // A thumbnail at 495 wide 95 gives 574, but a 591 area allows 569, so 569.
    const int left = std::max(0, std::min(thumbnail.left + thumbnail.width - 16, areaWidth - size));
    return {left, thumbnail.top + thumbnail.height - 16, size, size};
}

unsigned long SwatchColour(ColourScheme scheme, int swatch)
{
    // Swatch 1 gives 0 and swatch 16 gives 255.
    const int v = (swatch - 1) * kColourStep;
    switch (scheme) {
    case ColourScheme::Red:
        return Rgb(v, 0, 0);
    case ColourScheme::Green:
        return Rgb(0, v, 0);
    case ColourScheme::Blue:
        return Rgb(0, 0, v);
    case ColourScheme::Grey:
        return Rgb(v, v, v);
    }
    return 0;
}

unsigned long GridCellColour(ColourScheme scheme, int fixed, int cell)
{
    // Cell 18 is row 1, column 1, so both rising channels are 17.
    const int row = (cell - 1) / kColourGridSide;      // from 0
    const int column = (cell - 1) % kColourGridSide;   // from 0
    const int across = column * kColourStep;
    const int down = row * kColourStep;
    switch (scheme) {
    case ColourScheme::Red:
        return Rgb(fixed, across, down);
    case ColourScheme::Green:
        return Rgb(across, fixed, down);
    case ColourScheme::Blue:
        return Rgb(across, down, fixed);
    case ColourScheme::Grey:
        // Grey uses the cell number itself, 0 to 255.
        return Rgb(cell - 1, cell - 1, cell - 1);
    }
    return 0;
}

int SwatchFixedValue(int swatchTag)
{
    // Tag 1016 gives 255.
    return (swatchTag - 1001) * kColourStep;
}

namespace {

bool IsDotOrSpace(char c)
{
    return c == '.' || c == ' ';
}

// A part Windows would not keep as it stands: it trims a part's trailing dots and spaces, so "..."
// and ". ." become nothing and ".. " becomes the parent folder.
bool PartChangedByWindows(const std::string& part)
{
    // Only called with a non-empty part, so back() has a character.
    return part.find_first_not_of(". ") == std::string::npos || IsDotOrSpace(part.back());
}

}  // namespace

bool SkinFolderInsideDskin(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::string part;
    for (size_t at = 0; at <= folder.size();) {
        // Past the end, a length of 1 makes one more pass that closes the last part.
        const size_t length = at < folder.size() ? static_cast<size_t>(GbkCharLengthAt(folder, at)) : 1;
        const bool end = at == folder.size() || (length == 1 && (folder[at] == '\\' || folder[at] == '/'));
        if (at < folder.size() && length == 1 && folder[at] == ':')
            return false;
        if (end) {
            // An empty part is refused only at the start or the end, so "skin\\" fails, while a
            // doubled separator mid-path passes.
            if (part.empty() ? at == 0 || at == folder.size() : PartChangedByWindows(part))
                return false;
            part.clear();
        } else {
            part += folder.substr(at, length);
        }
        at += length;
    }
    return true;
}
