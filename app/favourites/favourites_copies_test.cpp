// Two copies of the program at once under Wine, the second one a child process on the same database:
// the program starts with its favourites while the other copy writes, and two copies storing the same
// names store each name once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/favourites/favourites_page.h"
#include "app/favourites/favourites_page_units.h"
#include "app/main_window/main_window_navigation.h"
#include "app/testing/shell_test_support.h"
#include "runtime/db/database.h"
#include "runtime/testing/child_process.h"

namespace app_test {
namespace {

using FavouritesCopiesTest = ShellTest;

// The other copy of the program: favourites_copy_child.exe with the arguments, its standard output read
// line by line.
class OtherCopy : public ChildProcess {
public:
    explicit OtherCopy(const std::string& arguments) : ChildProcess("favourites_copy_child.exe", arguments) {}
};

}  // namespace

// The program starts while the other copy writes (holding the file's exclusive lock, as it does while
// it commits, for three seconds): its first read of the database waits, and it says nothing of a
// database it could not open. The other copy's favourite is listed.
TEST_F(FavouritesCopiesTest, TheProgramStartsWithItsFavouritesWhileTheOtherCopyWrites)
{
    LayOutDataFolder("张", true);
    ASSERT_TRUE(database_.db.Execute("create table mz (id integer primary key, 名字 text)"));
    const std::string database = DataFolder() + "\\data.dll";
    database_.db.Close();
    OtherCopy other("hold " + Quoted(database) + " 3000");
    ASSERT_TRUE(other.Started());
    std::string line;
    ASSERT_TRUE(other.ReadLine(line));
    ASSERT_EQ(line, "held");

    ASSERT_TRUE(OpenMainWindow());
    for (const auto& box : startBoxes_)
        ADD_FAILURE() << "the start said: " << box.text;
    EXPECT_EQ(other.ExitCode(), 0);
    OnNavBarClicked(3);
    forms::Unit& list = Unit(kFavouritesList);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Cell(0, 1), "张三丰");
}

// Two copies store the same forty names at the same time: each name is stored by one of them, the
// other finds it stored, and the table holds forty records.
TEST_F(FavouritesCopiesTest, TwoCopiesStoringTheSameNamesStoreEachOnce)
{
    LayOutDataFolder("张", true);
    ASSERT_TRUE(database_.db.Execute("create table mz (id integer primary key, 名字 text)"));
    const std::string database = DataFolder() + "\\data.dll";
    const int names = 40;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(database_.db.Execute("delete from mz"));
        std::vector<std::unique_ptr<OtherCopy>> copies;
        for (int i = 0; i < 2; ++i) {
            copies.push_back(std::make_unique<OtherCopy>("store " + Quoted(database) + " " + std::to_string(names)));
            ASSERT_TRUE(copies.back()->Started());
        }
        std::vector<std::string> results[2];
        for (int i = 0; i < 2; ++i) {
            std::string line;
            while (copies[i]->ReadLine(line))
                results[i].push_back(line);
            EXPECT_EQ(copies[i]->ExitCode(), 0);
        }
        ASSERT_EQ(results[0].size(), static_cast<size_t>(names));
        ASSERT_EQ(results[1].size(), static_cast<size_t>(names));
        for (int n = 0; n < names; ++n) {
            EXPECT_EQ((results[0][n] == "stored") + (results[1][n] == "stored"), 1) << "名字" << n;
            EXPECT_NE(results[0][n], "failed") << "名字" << n;
            EXPECT_NE(results[1][n], "failed") << "名字" << n;
        }
        DbRecordSet check;
        ASSERT_TRUE(check.Attach(&database_.db));
        ASSERT_TRUE(check.OpenSql("select count(*), count(distinct 名字) from mz"));
        EXPECT_EQ(check.Field(0), std::to_string(names));
        EXPECT_EQ(check.Field(1), std::to_string(names));
    }
}

}  // namespace app_test
