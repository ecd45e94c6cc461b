/*
 * Saves borrow-in and gift documents through the real editor and then reads the tables to see what
 * was stored. A test chooses the numbering day, a warehouse and lines with quantities, then
 * presses save; the new number stands in Edit6 afterwards. One test follows the number series over
 * several days, the other compares lines from the stock picker with those from the product picker.
 */
#include "support/editor_fixture.h"

#include "documents/lending/borrow_in_editor.h"
#include "frames/document_editor.h"

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentType;

QString s(const char* text) { return QString::fromUtf8(text); }

using BorrowInEditorTest = EditorFixture;

// A new document saved on a day: the type's prefix, the saving day and the month's serial.
TEST_F(BorrowInEditorTest, NumbersRunThroughAMonthAndSkipTakenOnes) {
    // The cases depend on their order, as each continues from the counter the one before it left.
    // 31 January follows with 2, 1 February starts again at 1, and the second type counts on its
    // own.
    const struct {
        DocumentType type;
        QDate day;
        const char* taken; // a header that already holds this number
        const char* number;
        const char* serial; // lsh afterwards
        const char* name;   // mc of the counter row
    } cases[] = {
        {DocumentType::Jrd, {2025, 1, 30}, nullptr, "KJ2501300001", "1", "借入单"},
        {DocumentType::Jrd, {2025, 1, 31}, nullptr, "KJ2501310002", "2", "借入单"},
        {DocumentType::Jrd, {2025, 2, 1}, nullptr, "KJ2502010001", "1", "借入单"},
        {DocumentType::Hzd, {2025, 2, 1}, nullptr, "KH2502010001", "1", "获赠单"},
        {DocumentType::Hzd, {2025, 2, 2}, "KH2502020002", "KH2502020003", "3", "获赠单"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const frames::DocumentTypeRow& row = frames::documentType(c.type);
        // Only the header is inserted and the counter is left at 1. The save tries 2, finds it
        // taken and goes on to 3, and 3 is also what the counter keeps.
        if (c.taken)
            run(QStringLiteral("insert into %1 (djbh,sfsh,sfzf) values (:a,'N','N')").arg(row.headerTable),
                {QString::fromLatin1(c.taken)});
        DocumentEditorFrame* e = editor(c.type);
        // Sets the day used in the number and nothing else, which the last check of the loop
        // confirms by finding today's date in kdrq.
        e->setNumberDate(c.day);
        e->ComboBox120->setEditText(s("总仓"));
        addLine(*e, QStringLiteral("P1"));
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("1")));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(e->Edit6->text(), QString::fromLatin1(c.number));
        EXPECT_EQ(rows(QStringLiteral("select mc,lsh,zhdh from sp_lsh where dh='%1'").arg(row.numberCode)),
                  QStringList{s(c.name) + QLatin1Char(' ') + QString::fromLatin1(c.serial) + QLatin1Char(' ') +
                              QString::fromLatin1(c.number)});
        EXPECT_EQ(scalar(QStringLiteral("select substr(kdrq,1,10) from %1 where djbh='%2'")
                             .arg(row.headerTable, e->Edit6->text())),
                  QDate::currentDate().toString(Qt::ISODate))
            << "the number carries the saving day, the date stays the document's";
    }
}

// Lines from the stock picker bring no bar code here, those of the product picker do.
TEST_F(BorrowInEditorTest, StockPickerLinesBringNoBarCode) {
    for (bool modify : {false, true}) {
        SCOPED_TRACE(modify ? "modify" : "new");
        QString djbh;
        // The modify pass needs a stored document first. Its P3 line is why the line positions
        // below are counted from first.
        if (modify) {
            DocumentEditorFrame* e = editor(DocumentType::Jrd);
            e->ComboBox120->setEditText(s("总仓"));
            addLine(*e, QStringLiteral("P3"));
            ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("1")));
            ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
            djbh = e->Edit6->text();
        }
        DocumentEditorFrame* e = editor(DocumentType::Jrd, djbh);
        // Position of the first line added here: 0 in a new document, 1 after the stored P3.
        const int first = e->ClientDataSet1->recordCount();
        e->ComboBox120->setEditText(s("分仓"));
        EXPECT_EQ(e->descriptor().className, modify ? s("Tsp_jrdglupdate_frm") : s("Tsp_jrdgladd_frm"));
        EXPECT_EQ(pick(*e, frames::PickerChannel::Stock, modify ? 26 : 25, QStringLiteral("P1")),
                  frames::LineOutcome::Added);
        EXPECT_EQ(pick(*e, frames::PickerChannel::Product, modify ? 53 : 51, QStringLiteral("P2")),
                  frames::LineOutcome::Added);
        EXPECT_TRUE(cell(*e, first, "sptxm").toString().isEmpty());
        EXPECT_EQ(cell(*e, first + 1, "sptxm").toString(), QStringLiteral("6902"));
        ASSERT_TRUE(type(*e, first, "sl", QStringLiteral("1")));
        ASSERT_TRUE(type(*e, first + 1, "sl", QStringLiteral("1")));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        // mid(1) drops the P3 line in the modify pass. coalesce shows a missing bar code as "-",
        // so the check tells a stored null from an empty text.
        EXPECT_EQ(
            rows(QStringLiteral("select spbh,coalesce(sptxm,'-') from sp_jrdjlb order by id")).mid(modify ? 1 : 0),
            (QStringList{s("P1 -"), s("P2 6902")}));
        // The query above reads the whole table, so the next pass must find it empty.
        run(QStringLiteral("delete from sp_jrdjlb"), {});
        run(QStringLiteral("delete from sp_jrdb"), {});
    }
}

} // namespace
