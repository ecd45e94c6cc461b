// The benchmarks' ten-year file is built anew only when it was read to be of another shape: a
// file another connection holds locked is waited for and then left alone, named in a message.
#include "support/ten_year_db.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using benchsupport::TenYearFile;
using benchsupport::TenYearShape;

class TenYearFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("sp_data.pdb"));
    // A small file carrying the given mark (none when empty).
    void make(const std::string& mark) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &h), SQLITE_OK);
        benchsupport::exec(h, "create table other (x)");
        if (!mark.empty()) {
            benchsupport::exec(h, "create table bench_shape (shape text)");
            benchsupport::exec(h, ("insert into bench_shape values ('" + mark + "')").c_str());
        }
        sqlite3_close(h);
    }
    TenYearFile state(const std::string& key, std::string* why = nullptr) {
        std::string ignored;
        return benchsupport::tenYearFileState(path, key, 50, why ? why : &ignored);
    }
};

TEST_F(TenYearFileTest, ReadFilesAreKeptOrBuiltByTheirMark) {
    EXPECT_EQ(state("a"), TenYearFile::Build); // none there
    make("a");
    EXPECT_EQ(state("a"), TenYearFile::Ready);
    EXPECT_EQ(state("b"), TenYearFile::Build);
    QFile::remove(path);
    make("");
    EXPECT_EQ(state("a"), TenYearFile::Build);
}

// Another connection writing to it holds it past the timeout: not a file of another shape.
TEST_F(TenYearFileTest, ALockedFileIsNeitherTakenForAnotherShapeNorRemoved) {
    make("a");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &writer), SQLITE_OK);
    benchsupport::exec(writer, "begin exclusive");
    std::string why;
    EXPECT_EQ(state("b", &why), TenYearFile::Unreadable);
    EXPECT_NE(why.find("locked"), std::string::npos) << why;
    EXPECT_TRUE(QFileInfo::exists(path));
    benchsupport::exec(writer, "rollback");
    sqlite3_close(writer);
    EXPECT_EQ(state("a"), TenYearFile::Ready);
}

// The benchmark stops and names the file; the file is still the one that was there.
TEST_F(TenYearFileTest, ABenchmarkMeetingALockedFileStopsAndNamesIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    make("a");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &writer), SQLITE_OK);
    benchsupport::exec(writer, "begin exclusive");
    qputenv("INVFREE_TENYEAR_DB", path.toUtf8());
    TenYearShape small;
    small.documents = 24;
    small.products = 10;
    small.partners = 5;
    EXPECT_EXIT(
        {
            benchsupport::ensureTenYearDatabase(small, 50);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "sp_data.pdb cannot be read");
    qunsetenv("INVFREE_TENYEAR_DB");
    benchsupport::exec(writer, "rollback");
    sqlite3_close(writer);
    EXPECT_EQ(state("a"), TenYearFile::Ready);
}

} // namespace
