#pragma once
// The favourites of an older version of the program, carried over at the start: a parent who upgrades
// copies the old version's database into the new version's data folder as "data\old.dll" (the new
// data.dll stays: it holds the new version's poems and number tables), and the next start stores the
// names it holds in the favourites, says how many, and renames the file so they are not carried twice.
namespace forms {
class Form;
}  // namespace forms

// The file the names are carried from, and its name once they were (both below the program's folder).
inline constexpr char kOlderFavouritesFile[] = "data\\old.dll";
inline constexpr char kCarriedFavouritesFile[] = "data\\old-done.dll";

// Nothing without the file, or while the program's own database cannot be used (a later start tries
// again); a file that cannot be read or names that cannot all be stored are said, and the file stays.
void CarryOverOlderFavourites(forms::Form& window);
