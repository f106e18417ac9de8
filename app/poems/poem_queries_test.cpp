/*
 * Checks QueryPoetryDatabase and ColumnValues against a fresh database of eight poem rows: a
 * dynasty lists its poets, a poet lists titles, and a title finds poem records, each with its
 * fallbacks. SetUp fills the table before attaching records_, and every test reuses that one
 * record set, so each query replaces the previous result.
 */
#include "app/poems/poem_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/db/database.h"
#include "naming/testing/sc_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class PoemQueriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.Create(UniqueDatabasePath(::testing::TempDir(), "poems"), {}));
        ASSERT_TRUE(fixture_.db.Execute("create table 诗词 (id integer primary key, 朝代 text, 诗人 text, 诗名 text, 诗句 text)"));
        // Table order matters: 李商隐 and the title 无题 each appear twice, so the tests can check that
        // each comes once and that the poet's own poem wins.
        const Texts rows[] = {
            {"先秦", "佚名", "关雎", "关关雎鸠，在河之洲。"},
            {"唐", "李商隐", "无题", "相见时难别亦难，东风无力百花残。"},
            {"隋", "杨广", "春江花月夜", "暮江平不动，春花满正开。"},
            {"唐", "李白", "静夜思", "床前明月光，疑是地上霜。"},
            {"唐", "杜牧", "无题", "落魄江湖载酒行，楚腰纤细掌中轻。"},
            {"唐", "李商隐", "锦瑟", "锦瑟无端五十弦，一弦一柱思华年。"},
            {"唐", "O'Neil", "Tom's 歌", "明月几时有。"},
            {"先秦", "屈原", "离骚", "帝高阳之苗裔兮，朕皇考曰伯庸。"},
        };
        for (const Texts& row : rows)
            ASSERT_TRUE(fixture_.db.Execute("insert into 诗词 (朝代, 诗人, 诗名, 诗句) values (?, ?, ?, ?)", row));
        // Attached after the rows exist, so the first query already sees all eight.
        ASSERT_TRUE(records_.Attach(&fixture_.db));
    }
    Texts Column(const char* column) { return ColumnValues(records_, column); }

    ScFixture fixture_;
    DbRecordSet records_;
};

TEST_F(PoemQueriesTest, DynastyListsItsPoetsOnceInTableOrder)
{
    ASSERT_TRUE(QueryPoetryDatabase(records_, "唐"));
    // 李商隐's second row, 锦瑟, does not list him again.
    EXPECT_EQ(Column("诗人"), (Texts{"李商隐", "李白", "杜牧", "O'Neil"}));
    // No dynasty is called 秦 exactly: every dynasty containing it.
    ASSERT_TRUE(QueryPoetryDatabase(records_, "秦"));
    EXPECT_EQ(Column("诗人"), (Texts{"佚名", "屈原"}));
    // The fifth label names the dynasty it queries, 隋.
    EXPECT_EQ(std::string("5.隋"), kDynastyLabels[4].caption);
    ASSERT_TRUE(QueryPoetryDatabase(records_, kDynastyLabels[4].dynasty));
    EXPECT_EQ(Column("诗人"), Texts{"杨广"});
    // 明 matches no dynasty, exactly or by containment; the query still succeeds, with no records.
    ASSERT_TRUE(QueryPoetryDatabase(records_, "明"));
    EXPECT_TRUE(Column("诗人").empty());
}

TEST_F(PoemQueriesTest, PoetListsTitlesFallingBackToPartOfTheName)
{
    ASSERT_TRUE(QueryPoetryDatabase(records_, "", "李商隐"));
    EXPECT_EQ(Column("诗名"), (Texts{"无题", "锦瑟"}));
    // 商隐 is no whole name, so the fallback takes every poet containing it, here only 李商隐.
    ASSERT_TRUE(QueryPoetryDatabase(records_, "", "商隐"));
    EXPECT_EQ(Column("诗名"), (Texts{"无题", "锦瑟"}));
}

// A title two poets share shows each poet's own poem; then the title alone, then its start by part of the name.
TEST_F(PoemQueriesTest, TitleFindsThePoetsOwnPoemFirst)
{
    // The 李/静夜 case misses both exact lookups, so the third one matches 静夜思 by its start and 李白 by
    // containing 李.
    struct Case {
        const char* poet;
        const char* title;
        const char* text;  // of the first record
    } cases[] = {
        {"杜牧", "无题", "落魄江湖载酒行，楚腰纤细掌中轻。"},
        {"李商隐", "无题", "相见时难别亦难，东风无力百花残。"},
        {"", "无题", "相见时难别亦难，东风无力百花残。"},    // the title alone
        {"李", "静夜", "床前明月光，疑是地上霜。"},          // start of the title, part of the name
        {"O'Neil", "Tom's 歌", "明月几时有。"},              // apostrophes are plain text
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(QueryPoetryDatabase(records_, "", c.poet, c.title)) << c.title;
        ASSERT_GT(records_.RecordCount(), 0) << c.title;
        EXPECT_EQ(records_.Field("诗句"), c.text) << c.poet << c.title;
    }
    // An unknown title still opens, with zero records.
    ASSERT_TRUE(QueryPoetryDatabase(records_, "", "李白", "无此诗"));
    EXPECT_EQ(records_.RecordCount(), 0);
}

TEST_F(PoemQueriesTest, NothingGivenOrNoDatabaseOpensNothing)
{
    ASSERT_TRUE(QueryPoetryDatabase(records_, "唐"));
    // The earlier 唐 result is closed, not kept.
    EXPECT_FALSE(QueryPoetryDatabase(records_, "", "", ""));
    EXPECT_FALSE(records_.IsOpen());
    EXPECT_TRUE(Column("诗人").empty());
    // With the connection closed, the query fails and ColumnValues returns nothing.
    fixture_.db.Close();
    EXPECT_FALSE(QueryPoetryDatabase(records_, "唐"));
    EXPECT_TRUE(Column("诗人").empty());
}

}  // namespace
