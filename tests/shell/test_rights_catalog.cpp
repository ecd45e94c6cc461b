/*
 * Keeps the rights catalogue in table sp_xtqxb consistent with the program's sources and with
 * itself. Regular expressions scan the source tree for string literals that are codes or pieces of
 * codes, and the codes found are looked up in the rows read from the database. Further tests check
 * the order and form of the rows, and that opening a database restores the catalogue, keeps
 * foreign rows and writes nothing when all is up to date. Those tests close and reopen the
 * fixture's shared connection, since the work happens on opening.
 */
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "support/dbfixture.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct Row {
    QString outline, name;
    int px;
};

class RightsCatalogTest : public DbTest {
protected:
    // The map is keyed by code, so it loses the px order of the query, and a code stored twice
    // would appear once. Use count() where doubled rows matter.
    std::map<QString, Row> catalogue() {
        std::map<QString, Row> out;
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("select * from sp_xtqxb order by px"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            out[q.fieldByName("qxbh").asString()] = {q.fieldByName("pxbh").asString(),
                                                     q.fieldByName("qxmc").asString(),
                                                     int(q.fieldByName("px").asInteger())};
        return out;
    }
    // Counted by the database, so that duplicate codes, which catalogue() would merge, are
    // included.
    int count() {
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("select count(*) as n from sp_xtqxb"));
        q.open();
        return int(q.fieldByName("n").asInteger());
    }
};

// Every string literal of the sources under root that the pattern matches, with its file.
std::map<QString, QString> literalsIn(const QString& root, const QRegularExpression& literal) {
    // emplace keeps the first entry, so a literal used in several files is reported with only one
    // of them.
    std::map<QString, QString> out; // literal -> file
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        // Group 1 is the literal without its quotes. A pattern passed in must therefore have a
        // capturing group.
        for (auto m = literal.globalMatch(text); m.hasNext();)
            out.emplace(m.next().captured(1), path);
    }
    return out;
}

// Every rights code in a string literal of the sources under root.
std::map<QString, QString> codesIn(const QString& root) {
    // A match is a digit, four to nine characters from 0-9 and a-y, and a closing z, six to eleven
    // in all. The quotes belong to the pattern, so the whole literal has to be a code and not just
    // part of it.
    static const QRegularExpression literal(QStringLiteral(R"re("([0-9][0-9a-y]{4,9}z)")re"));
    return literalsIn(root, literal);
}

// Literals that look like the head or the tail of a code: a code glued from them escapes the scan.
std::map<QString, QString> codePiecesIn(const QString& root) {
    // The first alternative is a head such as 04a3f or 06a9f2, the other two are tails such as 1z
    // or k4z. Whole codes do not match, because a head cannot end in z and the tails are too
    // short.
    static const QRegularExpression piece(QStringLiteral(
        R"re("([0-9]{2}[a-y][0-9](?:[fg][0-9]?(?:[kl][0-9]?)?)?|[fg]?[0-9](?:[kl][0-9])?z|[0-9]?[kl][0-9]z)")re"));
    return literalsIn(root, piece);
}

// The check goes one way: a catalogue row that no source mentions is accepted. The empty catalogue
// is ruled out first, so that a failed read is not reported as one failure for each code.
TEST_F(RightsCatalogTest, EveryCodeTheSourcesNameIsInTheCatalogue) {
    const auto rows = catalogue();
    ASSERT_FALSE(rows.empty());
    for (const auto& [code, file] : codesIn(QStringLiteral(INVFREE_SOURCE_DIR)))
        EXPECT_TRUE(rows.count(code)) << code.toStdString() << " in " << file.toStdString();
}

// Guards the scan itself, since one that found nothing would let the check against the catalogue
// pass without testing anything. xsbjhz is skipped for starting with a letter, and 2026z for
// having three characters before the z after its first digit, where four are needed.
TEST_F(RightsCatalogTest, TheScanFindsCodesInCallsAndDescriptors) {
    QDir(home()).mkpath(QStringLiteral("src/x"));
    QFile f(homeFile(QStringLiteral("src/x/w.cpp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("if (HasRight(QStringLiteral(\"05a1f1k3z\"))) {}\n"
            "const Rights r{u\"06b6f2z\", \"04a2f1l1z\"};  // \"xsbjhz\" is a layout, \"2026z\" too short\n");
    // Closing flushes the sample to disk; the scan opens the file again by its path.
    f.close();
    std::set<QString> found;
    for (const auto& [code, file] : codesIn(homeFile(QStringLiteral("src"))))
        found.insert(code);
    EXPECT_EQ(found, (std::set<QString>{QStringLiteral("05a1f1k3z"), QStringLiteral("06b6f2z"),
                                        QStringLiteral("04a2f1l1z")}));
}

TEST_F(RightsCatalogTest, NoCodeIsGluedFromPieces) {
    for (const auto& [piece, file] : codePiecesIn(QStringLiteral(INVFREE_SOURCE_DIR)))
        ADD_FAILURE() << "\"" << piece.toStdString() << "\" in " << file.toStdString()
                      << ": write the whole code so the catalogue check sees it";
    QDir(home()).mkpath(QStringLiteral("src/x"));
    QFile f(homeFile(QStringLiteral("src/x/w.cpp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("const QString r = u\"04a3f\" + QStringLiteral(\"2k\") + \"1z\"; // \"04a3f2k1z\" \"sp_cgzhb\" \"z\"\n"
            "const char* s = \"06a9f2\"; const char* t = \"k4z\";\n");
    f.close();
    std::set<QString> found;
    for (const auto& [piece, file] : codePiecesIn(homeFile(QStringLiteral("src"))))
        found.insert(piece);
    // The middle piece 2k is not reported, but the head 04a3f and the tail 1z around it are, and
    // one of them is enough to reveal a glued code. The complete code, the table name and the lone
    // z stay out.
    EXPECT_EQ(found, (std::set<QString>{QStringLiteral("04a3f"), QStringLiteral("1z"), QStringLiteral("06a9f2"),
                                        QStringLiteral("k4z")}));
}

TEST_F(RightsCatalogTest, EveryRowFollowsItsParentAndNoCodeHoldsAnother) {
    db::Query q(nullptr, conn.get());
    q.sql().add(QStringLiteral("select * from sp_xtqxb order by px"));
    q.open();
    std::set<QString> seenOutlines, codes;
    // Starting at -1 allows the first px to be 0; after that the values must strictly rise.
    int lastPx = -1;
    for (q.first(); !q.eof(); q.next()) {
        const QString code = q.fieldByName("qxbh").asString();
        const QString outline = q.fieldByName("pxbh").asString();
        const int px = int(q.fieldByName("px").asInteger());
        EXPECT_GT(px, lastPx) << code.toStdString();
        lastPx = px;
        // An outline has two characters for each level, from one level to five.
        EXPECT_TRUE(outline.size() >= 2 && outline.size() <= 10 && outline.size() % 2 == 0) << code.toStdString();
        if (outline.size() > 2) {
            // The parent is the outline without its last two characters: 04a3f2k1 needs 04a3f2.
            // Only rows already read count, so px has to place a parent before its children.
            EXPECT_TRUE(seenOutlines.count(outline.left(outline.size() - 2))) << code.toStdString();
        }
        // insert reports false in second when the outline is already there, which catches
        // duplicates.
        EXPECT_TRUE(seenOutlines.insert(outline).second) << code.toStdString();
        EXPECT_TRUE(code.endsWith(QLatin1Char('z')) && code.count(QLatin1Char('z')) == 1) << code.toStdString();
        EXPECT_FALSE(q.fieldByName("qxmc").asString().isEmpty()) << code.toStdString();
        codes.insert(code);
    }
    // The rights test finds a code by its first occurrence, so no code may lie inside another.
    for (const QString& a : codes)
        for (const QString& b : codes)
            if (a != b) {
                // As each code has its only z at the end, a code can lie inside another only as
                // its tail, the way a3f1z would lie in 04a3f1z.
                EXPECT_FALSE(b.contains(a)) << a.toStdString() << " in " << b.toStdString();
            }
}

TEST_F(RightsCatalogTest, CommandsOfTheWindowsAreThere) {
    const auto rows = catalogue();
    struct Known {
        const char* code;
        const char* name;
        const char* outline;
    };
    for (const Known& k : {Known{"03a2f1z", "添加", "03a2f1"}, Known{"03b6f6z", "商品设计", "03b6f6"},
                           Known{"04a3f2k1z", "查询", "04a3f2k1"}, Known{"04a2f1l2z", "设置", "04a2f1l2"},
                           Known{"06a4f1k1z", "添加", "06a4f1k1"}, Known{"07a1f3k1z", "查询", "07a1f3k1"},
                           Known{"09a8f1z", "查询", "09a8f1"}, Known{"04a3z", "采购进货", "04a3"},
                           // Codes that windows share by range or by a changed prefix.
                           Known{"05a5f2k3z", "设计", "05a5f2k3"}, Known{"06a6f1l2z", "设置", "06a6f1l2"},
                           Known{"06a8f1k4z", "查询", "06a8f1k4"}, Known{"07a2f1k5z", "审核", "07a2f1k5"},
                           Known{"07a6f2z", "打印", "07a6f2"}}) {
        const auto it = rows.find(QString::fromLatin1(k.code));
        // This must stop the test, because the lines below dereference the iterator.
        ASSERT_NE(it, rows.end()) << k.code;
        EXPECT_EQ(it->second.name, QString::fromUtf8(k.name)) << k.code;
        EXPECT_EQ(it->second.outline, QString::fromLatin1(k.outline)) << k.code;
    }
}

TEST_F(RightsCatalogTest, AnOlderFileGetsTheCatalogueWhenOpened) {
    const auto full = catalogue();
    // The file is damaged in three ways: rows missing, a row with changed order and name, and a
    // row the catalogue does not have.
    conn->exec(QStringLiteral("delete from sp_xtqxb where qxbh like '04%'"));
    conn->exec(QStringLiteral("update sp_xtqxb set px = 1, qxmc = 'old' where qxbh = '09a8f1z'"));
    conn->exec(QStringLiteral(
        "insert into sp_xtqxb (qxbh, pxbh, qxmc, px) values ('99a1f1z', '99a1f1', '外来', 999999)"));
    // An older program's file also carries the mark of its own, older schema files.
    conn->exec(QStringLiteral("pragma user_version = 0"));
    // Confirms that the damage took effect. The added row makes up for one deleted row, so at
    // least two must have gone.
    ASSERT_LT(count(), int(full.size()));
    conn->close();
    conn->open(ui::AppPaths::database());
    auto now = catalogue();
    // Rows of ours come back as they are; a row we do not know stays.
    EXPECT_EQ(now.erase(QStringLiteral("99a1f1z")), 1u);
    ASSERT_EQ(now.size(), full.size());
    for (const auto& [code, row] : full) {
        EXPECT_EQ(now[code].px, row.px) << code.toStdString();
        EXPECT_EQ(now[code].name, row.name) << code.toStdString();
    }
    // Opening again adds nothing twice.
    conn->close();
    conn->open(ui::AppPaths::database());
    // The one extra row is the foreign one. Counting in the database would also show a row of ours
    // that was inserted twice.
    EXPECT_EQ(count(), int(full.size()) + 1);
}

// The header's change counter moves with every commit that writes a page of the file.
quint32 changeCounter(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // The counter is the big-endian number in bytes 24 to 27, so 00 00 01 02 gives 258. The casts
    // to uchar keep bytes above 127 from being extended as negative numbers. A file that cannot be
    // read or is too short gives 0.
    const QByteArray h = f.read(28);
    if (h.size() < 28) return 0;
    return quint32(uchar(h[24])) << 24 | quint32(uchar(h[25])) << 16 | quint32(uchar(h[26])) << 8 | uchar(h[27]);
}

TEST_F(RightsCatalogTest, OpeningAnUpToDateFileWritesNothing) {
    const QString path = ui::AppPaths::database();
    // One full round of opening and closing comes first, so that anything opening still has to
    // write is done before the counter is noted.
    conn->close();
    conn->open(path);
    conn->close();
    const quint32 before = changeCounter(path);
    // Zero would mean the header was not read, and two failed reads would otherwise compare as
    // equal.
    ASSERT_NE(before, 0u);
    conn->open(path);
    conn->close();
    EXPECT_EQ(changeCounter(path), before);
    // Leaves the connection open again, as the test found it.
    conn->open(path);
}

} // namespace
