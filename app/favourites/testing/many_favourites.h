#pragma once
// A favourites table no parent fills by hand: millions of distinct names (王 and two given characters),
// written at once, for the tests of a huge table.
#include <string>

class DbConnection;

// Appends `count` records to the table mz of the open database (at most kMostManyFavourites), record i
// holding ManyFavouritesName(i). False when they could not be written.
inline constexpr int kMostManyFavourites = 1504 * 1504;
bool StoreManyFavourites(DbConnection& db, int count);
// The name record i (from 0) of StoreManyFavourites holds.
std::string ManyFavouritesName(int i);
