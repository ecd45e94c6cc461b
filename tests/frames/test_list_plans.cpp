// The statements a document list runs seek by their indexes on a database shaped like ten
// years of a shop (every document type, ten lines a document, analysed): the newest hundred
// headers by the number index, a document's lines by their number.
#include "support/ten_year_db.h"

#include "frames/document_types.h"
#include "platform/db/jet.h"
#include "support/dbfixture.h"

#include <gtest/gtest.h>

namespace {

class ListPlans : public DbTest {
protected:
    // The plan's lines, as SQLite explains the statement.
    QString plan(const QString& sql) {
        sqlite3* h = conn->handle();
        sqlite3_stmt* st = nullptr;
        const QByteArray text = ("explain query plan " + db::jet::translate(sql)).toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(h, text.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        QStringList lines;
        while (sqlite3_step(st) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        return lines.join(QStringLiteral(" | "));
    }
};

TEST_F(ListPlans, NewestHeadersAndTheirLinesSeekByIndex) {
    sqlite3* h = conn->handle();
    benchsupport::tenyear::fillSmall(h);

    for (const frames::DocumentTypeRow& t : frames::documentTypes()) {
        SCOPED_TRACE(t.code.toStdString());
        const QString newest = plan(
            QStringLiteral("select top 100 * from %1 order by len(djbh) desc,djbh desc").arg(t.headerTable));
        EXPECT_TRUE(newest.contains(t.headerTable + "_number")) << newest.toStdString();
        EXPECT_FALSE(newest.contains(QStringLiteral("TEMP B-TREE"))) << newest.toStdString();
        const QString lines = plan(
            QStringLiteral("select * from %1 where djbh=:djbh order by id").arg(t.lineTable));
        EXPECT_TRUE(lines.startsWith(QStringLiteral("SEARCH ") + t.lineTable + " USING INDEX"))
            << lines.toStdString();
        const QString one = plan(QStringLiteral("select * from %1 where djbh=:djbh").arg(t.headerTable));
        EXPECT_TRUE(one.startsWith(QStringLiteral("SEARCH ") + t.headerTable + " USING INDEX"))
            << one.toStdString();
    }
}

} // namespace
