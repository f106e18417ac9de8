#include "app/favourites/favourites_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/favourites/favourites_store.h"
#include "app/favourites/testing/many_favourites.h"
#include "runtime/db/database.h"
#include "naming/testing/sc_fixture.h"

namespace {

class FavouritesListingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.Create(UniqueDatabasePath(::testing::TempDir(), "listing"), {}));
        ASSERT_TRUE(fixture_.db.Execute("create table mz (id integer primary key, 名字 text)"));
        ASSERT_TRUE(records_.Attach(&fixture_.db));
    }
    void Store(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            ASSERT_TRUE(fixture_.db.Execute("insert into mz (名字) values (?)", {name}));
    }
    // Reads the table to its end, `most` records a part; the parts it took.
    int ReadAll(FavouritesListing& listing, int most)
    {
        int parts = 0;
        while (!listing.ReadToEnd() && parts < 1000) {
            EXPECT_TRUE(listing.ReadMore(records_, most));
            ++parts;
        }
        return parts;
    }
    static std::vector<std::string> Names(const FavouritesListing& listing)
    {
        std::vector<std::string> names;
        for (int row = 0; row < listing.Count(); ++row)
            names.push_back(listing.Name(row));
        return names;
    }

    ScFixture fixture_;
    DbRecordSet records_;
};

// Whatever the size of the parts, the list holds each name once, at its first record's place, without
// the empty names; each row knows its record.
TEST_F(FavouritesListingTest, ListsEachNameOnceInTableOrderWhateverThePartsTake)
{
    Store({"张三丰", "", "李四", "张三丰", "王五", "李四", "赵六", "", "O'Neil", "张三丰"});
    ASSERT_TRUE(fixture_.db.Execute("insert into mz (名字) values (null)"));
    const std::vector<std::string> listed = {"张三丰", "李四", "王五", "赵六", "O'Neil"};
    const std::vector<long long> keys = {1, 3, 5, 7, 9};
    for (int most : {1, 2, 3, 11, 12, 1000}) {
        SCOPED_TRACE(most);
        FavouritesListing listing;
        const int parts = ReadAll(listing, most);
        EXPECT_EQ(11 / most + 1, parts) << "a part that reads fewer than it may ends the list";
        EXPECT_EQ(listed, Names(listing));
        for (int row = 0; row < listing.Count(); ++row)
            EXPECT_EQ(keys[static_cast<size_t>(row)], listing.RowKey(row));
        EXPECT_EQ("", listing.Name(5));
        EXPECT_EQ(0, listing.RowKey(-1));
    }
}

// Records stored while the list is read are listed when the parts reach them; a restart lists the
// table as it is now.
TEST_F(FavouritesListingTest, ReadsOnFromWhereItStopped)
{
    Store({"张三丰", "李四"});
    FavouritesListing listing;
    ASSERT_TRUE(listing.ReadMore(records_, 1));
    EXPECT_FALSE(listing.ReadToEnd());
    Store({"王五", "张三丰"});
    ReadAll(listing, 1);
    EXPECT_EQ((std::vector<std::string>{"张三丰", "李四", "王五"}), Names(listing));

    ASSERT_TRUE(fixture_.db.Execute("delete from mz where 名字 = '张三丰'"));
    listing.Restart();
    EXPECT_EQ(0, listing.Count());
    EXPECT_FALSE(listing.ReadToEnd());
    ReadAll(listing, 2);
    EXPECT_EQ((std::vector<std::string>{"李四", "王五"}), Names(listing));
}

// A row taken out leaves the others in their order; its name, deleted from the table, is not listed
// again from a record read later.
TEST_F(FavouritesListingTest, ARowTakenOutStaysOut)
{
    Store({"张三丰", "李四", "王五"});
    FavouritesListing listing;
    ASSERT_TRUE(listing.ReadMore(records_, 3));
    ASSERT_TRUE(listing.Erase(1));
    EXPECT_FALSE(listing.Erase(2));
    EXPECT_EQ((std::vector<std::string>{"张三丰", "王五"}), Names(listing));
    EXPECT_EQ(3, listing.RowKey(1));
    Store({"李四"});
    ReadAll(listing, 3);
    EXPECT_EQ((std::vector<std::string>{"张三丰", "王五"}), Names(listing));
}

// Thousands of names, many alike in their first bytes, each listed once however often it is stored.
TEST_F(FavouritesListingTest, ThousandsOfNamesListOnceEach)
{
    ASSERT_TRUE(fixture_.db.RunInTransaction([&] {
        for (int i = 0; i < 6000; ++i)
            if (!fixture_.db.Execute("insert into mz (名字) values (?)", {"张" + std::to_string(i % 4000)}))
                return false;
        return true;
    }));
    FavouritesListing listing;
    ReadAll(listing, 700);
    ASSERT_EQ(4000, listing.Count());
    for (int row = 0; row < 4000; row += 333)
        EXPECT_EQ("张" + std::to_string(row), listing.Name(row));
    EXPECT_EQ(4000, listing.RowKey(3999));
}

// A table of a hundred thousand distinct names, read in parts of a few thousand records.
TEST_F(FavouritesListingTest, AHugeTableIsListedWhole)
{
    constexpr int kStored = 100000;
    ASSERT_TRUE(StoreManyFavourites(fixture_.db, kStored));
    FavouritesListing listing;
    EXPECT_EQ(kStored / 5000 + 1, ReadAll(listing, 5000));
    ASSERT_EQ(kStored, listing.Count());
    for (int row : {0, 1, 1503, 1504, 77777, kStored - 1})
        EXPECT_EQ(ManyFavouritesName(row), listing.Name(row)) << row;
    EXPECT_EQ(kStored, listing.RowKey(kStored - 1));
}

TEST_F(FavouritesListingTest, ATableThatCannotBeReadFailsAndKeepsWhatWasListed)
{
    Store({"张三丰", "李四"});
    FavouritesListing listing;
    ASSERT_TRUE(listing.ReadMore(records_, 1));
    ASSERT_TRUE(fixture_.db.Execute("alter table mz rename to 旧mz"));
    EXPECT_FALSE(listing.ReadMore(records_, 1));
    EXPECT_FALSE(listing.ReadToEnd());
    EXPECT_EQ(std::vector<std::string>{"张三丰"}, Names(listing));
    ASSERT_TRUE(fixture_.db.Execute("alter table 旧mz rename to mz"));
    ReadAll(listing, 1);
    EXPECT_EQ((std::vector<std::string>{"张三丰", "李四"}), Names(listing));
}

}  // namespace
