/*
 * Sorts the picked characters into element pools and pairs the joined pool into given names. The
 * TextSet seen is shared across a run, so a character or a whole pool that was used once is not
 * used again.
 */
#include "app/poems/poem_mode.h"

#include "naming/char_data.h"
#include "runtime/text.h"
#include "runtime/textset.h"

const char* const kPoolElements[5] = {"金", "木", "水", "火", "土"};

bool SortPoemCharsByElement(const std::string& text, const CharData& chars, TextSet& seen, ElementPools& pools,
                            size_t most)
{
    std::vector<std::string> characters;
    SplitTextIntoChars(TextRemoveBlanks(text), characters);
    size_t taken = 0;
    for (const std::string& character : characters) {
        std::string element = chars.GetCharElement(character);
        for (size_t e = 0; e < pools.size(); ++e) {
            if (element != kPoolElements[e])
                continue;
            // Once the bound is reached, a character that is already in seen is harmless. A new
            // one stops the sort at once with false, and that character stays out of seen.
            if (taken == most) {
                if (!seen.Contains(character))
                    return false;
            } else if (seen.Add(character)) {
                pools[e] += character;
                ++taken;
            }
            break;
        }
    }
    return true;
}

std::string JoinElementPools(const ElementPools& pools)
{
    std::string pool;
    for (const std::string& p : pools)
        pool += p;
    return pool;
}

std::vector<std::string> PoemModeGivenNames(const std::string& pool, const std::string& cleanedPool, TextSet& seen)
{
    // Add fails when this exact pool text was seen before, so a repeated pool is paired from
    // cleanedPool instead.
    const std::string& source = seen.Add(pool) ? pool : cleanedPool;
    std::vector<std::string> names;
    // Steps two bytes per character: a pool of 3 characters (6 bytes) gives 3 x 3 = 9 names, and a
    // trailing odd byte gives none.
    for (size_t first = 0; first + 1 < source.size(); first += 2)
        for (size_t second = 0; second + 1 < source.size(); second += 2)
            names.push_back(source.substr(first, 2) + source.substr(second, 2));
    return names;
}
