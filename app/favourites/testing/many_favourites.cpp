#include "app/favourites/testing/many_favourites.h"

#include "runtime/db/database.h"

namespace {

// The characters of GB2312 from 啊 on (lead bytes 0xB0 to 0xBF, 94 a lead byte, all defined), the
// given names' first and second character.
constexpr int kCharacters = 1504;
static_assert(kCharacters * kCharacters == kMostManyFavourites);

std::string Characters()
{
    std::string characters;
    for (int lead = 0xB0; lead <= 0xBF; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            characters += static_cast<char>(lead);
            characters += static_cast<char>(trail);
        }
    return characters;
}

}  // namespace

std::string ManyFavouritesName(int i)
{
    static const std::string characters = Characters();
    return "王" + characters.substr(static_cast<size_t>(i / kCharacters % kCharacters) * 2, 2) +
           characters.substr(static_cast<size_t>(i % kCharacters) * 2, 2);
}

bool StoreManyFavourites(DbConnection& db, int count)
{
    if (count < 0 || count > kMostManyFavourites)
        return false;
    // One statement: SQLite makes the names itself (its substr counts characters), in one transaction.
    const std::string characters = std::to_string(kCharacters);
    return db.Execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < cast(?2 as integer)) "
                      "insert into mz (名字) select '王' || substr(?1, i / " + characters + " % " + characters +
                          " + 1, 1) || substr(?1, i % " + characters + " + 1, 1) from n where cast(?2 as integer) > 0",
                      {Characters(), std::to_string(count)});
}
