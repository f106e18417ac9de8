/*
 * Tests RowStore only through its public calls: rows inserted, erased and cleared with their cells
 * and subjects, the reading of cells that end at a zero byte, one cell changed in place, and the
 * store's size staying bounded while many cells are replaced and rows erased.
 */
#include "runtime/row_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the row column by column through CellCount and Cell, so that a whole row compares as one
// vector of texts.
std::vector<std::string> RowOf(const RowStore& store, int row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < store.CellCount(row); ++c)
        cells.push_back(store.Cell(row, c));
    return cells;
}

// What a row stands for in a test: a record of more than a number, as the program's lists keep.
struct NameRecord {
    std::string name;
    int score = 0;
};

// Null both for a row outside the store (Subject gives null) and for a row whose subject is empty
// or holds another type, as the pointer form of std::any_cast gives then.
const NameRecord* RecordOf(const RowStore& store, int row)
{
    const std::any* subject = store.Subject(row);
    return subject ? std::any_cast<NameRecord>(subject) : nullptr;
}

TEST(RowStoreTest, RowsInsertEraseAndKeepTheirCellsAndSubjects)
{
    RowStore store;
    ASSERT_TRUE(store.Append({"1", "张三丰", "zhang san feng", "95"}));
    ASSERT_TRUE(store.Append({"2", "李四"}));
    // Rows are now "0", "1", "2"; Insert(3, {}) then appends an empty row at Count() == 3, which
    // makes four.
    ASSERT_TRUE(store.Insert(0, {"0", ""}));
    ASSERT_TRUE(store.Insert(3, {}));
    // With four rows the valid places are 0 to 4, so 5 and -1 fail.
    EXPECT_FALSE(store.Insert(5, {"past the end"}));
    EXPECT_FALSE(store.Insert(-1, {"before the start"}));
    ASSERT_EQ(store.Count(), 4);
    EXPECT_EQ(RowOf(store, 1), (std::vector<std::string>{"1", "张三丰", "zhang san feng", "95"}));
    EXPECT_STREQ(store.Cell(2, 3), "") << "a cell the row does not hold";
    EXPECT_STREQ(store.Cell(0, 1), "");
    // Row 3 was inserted with no cells, so any column reads "".
    EXPECT_STREQ(store.Cell(3, 0), "");
    EXPECT_STREQ(store.Cell(2, -1), "");
    // Row 4 equals Count(): outside, so null rather than "".
    EXPECT_EQ(store.Cell(4, 0), nullptr);
    EXPECT_EQ(store.Cell(-1, 0), nullptr);

    ASSERT_TRUE(store.SetSubject(2, NameRecord{"李四", 42}));
    EXPECT_FALSE(store.SetSubject(4, NameRecord{"past the end", 1}));
    // Erasing row 0 moves the "2" row, which holds the record, from 2 to 1; then 3 is past the
    // three rows left.
    ASSERT_TRUE(store.Erase(0));
    EXPECT_FALSE(store.Erase(3));
    ASSERT_NE(RecordOf(store, 1), nullptr) << "the record moves with its row";
    EXPECT_EQ(RecordOf(store, 1)->name, "李四");
    EXPECT_EQ(RecordOf(store, 1)->score, 42);
    EXPECT_STREQ(store.Cell(1, 1), "李四");
    EXPECT_EQ(RecordOf(store, 0), nullptr) << "a row without one";
    // A row without a record still has a subject, just an empty one, unlike a row outside the
    // store.
    EXPECT_FALSE(store.Subject(0)->has_value());
    EXPECT_EQ(store.Subject(7), nullptr);
    ASSERT_TRUE(store.Insert(0, {"new"}));
    EXPECT_EQ(RecordOf(store, 2)->name, "李四") << "a row inserted above moves it down with its record";
    // After the insert the record sits at row 2; once it is erased, row 2 is the empty row, which
    // has no record.
    ASSERT_TRUE(store.Erase(2));
    EXPECT_EQ(RecordOf(store, 2), nullptr) << "the record goes with its row";
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.ByteSize(), 0u);
}

TEST(RowStoreTest, CellsEndAtTheirFirstZeroByteAsOnScreen)
{
    RowStore store;
    // The second cell still reads "e": the zero inside the first cell does not shift the columns
    // after it.
    ASSERT_TRUE(store.Append({std::string("ab\0cd", 5), "e"}));
    EXPECT_STREQ(store.Cell(0, 0), "ab");
    EXPECT_STREQ(store.Cell(0, 1), "e");
}

TEST(RowStoreTest, SetCellChangesOneCellAndGrowsShortRows)
{
    RowStore store;
    ASSERT_TRUE(store.Append({"1", "张三"}));
    ASSERT_TRUE(store.Append({"2", "李四", "88"}));
    ASSERT_TRUE(store.SetSubject(0, NameRecord{"张三", 7}));
    // Row 0 holds two cells, so setting column 3 also adds an empty column 2.
    ASSERT_TRUE(store.SetCell(0, 3, "95"));
    EXPECT_EQ(RowOf(store, 0), (std::vector<std::string>{"1", "张三", "", "95"}));
    ASSERT_TRUE(store.SetCell(1, 0, "a longer serial than before"));
    EXPECT_EQ(RowOf(store, 1), (std::vector<std::string>{"a longer serial than before", "李四", "88"}));
    ASSERT_NE(RecordOf(store, 0), nullptr);
    EXPECT_EQ(RecordOf(store, 0)->score, 7) << "a changed cell keeps the row's record";
    // Only rows 0 and 1 exist.
    EXPECT_FALSE(store.SetCell(2, 0, "no row"));
    EXPECT_FALSE(store.SetCell(0, -1, "no column"));
}

// Renumbering a long list replaces every row: the replaced bytes are reclaimed, not kept for good,
// and every cell survives the move.
TEST(RowStoreTest, ReplacedCellsAreReclaimedAndRowsSurvive)
{
    RowStore store;
    constexpr int kRows = 20000;
    for (int i = 0; i < kRows; ++i)
        ASSERT_TRUE(store.Append({std::to_string(i), "名字" + std::to_string(i), "95"}));
    const size_t filled = store.ByteSize();
    // Five rounds replace column 0 of every row; the last round (round 4) leaves i + 4 in each
    // row, as checked below.
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < kRows; ++i)
            ASSERT_TRUE(store.SetCell(i, 0, std::to_string(i + round)));
    EXPECT_LT(store.ByteSize(), filled * 3) << "replaced rows are reclaimed";
    for (int i = 0; i < kRows; i += 997)
        EXPECT_EQ(RowOf(store, i), (std::vector<std::string>{std::to_string(i + 4), "名字" + std::to_string(i), "95"}));
    // Going down from 19999 erases every odd row, so the lower indexes still to be erased stay
    // put; row k is then the old row 2k, as row 100 shows below.
    for (int i = kRows - 1; i >= 0; i -= 2)
        ASSERT_TRUE(store.Erase(i));
    EXPECT_LT(store.ByteSize(), filled) << "erased rows are reclaimed";
    EXPECT_EQ(RowOf(store, 100), (std::vector<std::string>{std::to_string(200 + 4), "名字" + std::to_string(200), "95"}));
}

}  // namespace
