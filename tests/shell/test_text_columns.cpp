// Texts pasted into every document editor's header boxes and line cells reach the file within
// their columns and without NULs, in the new and the modify editor of every type.
#include "frames/document_editor.h"
#include "frames/document_types.h"
#include "frames/text_limits.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "support/editor_fixture.h"
#include "support/modal_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentTypeRow;
using frames::LineShape;

// A text of n characters, told apart by the column it is meant for.
QString filled(const QString& column, int n) { return (column + QString(n, QChar(u'长'))).left(n); }

// What is pasted into a column of n characters, and what its row in the file then holds.
const struct TextCase {
    const char* name;
    QString (*pasted)(const QString& column, int n);
    QString (*stored)(const QString& column, int n);
} kCases[] = {
    {"at its size", [](const QString& c, int n) { return filled(c, n); },
     [](const QString& c, int n) { return filled(c, n); }},
    {"one over", [](const QString& c, int n) { return filled(c, n + 1); },
     [](const QString& c, int n) { return filled(c, n); }},
    {"a NUL inside", [](const QString& c, int) { return c + QChar(0) + QStringLiteral("文本"); },
     [](const QString& c, int) { return c + QStringLiteral("文本"); }},
};

class TextColumns : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // The boxes that name base data (staff, partner, warehouses, settlement, payment,
        // account) find every text the cases store in any header column.
        QStringList texts;
        for (const DocumentTypeRow& t : frames::documentTypes()) {
            const QMap<QString, int> sizes = frames::textSizes(t.headerTable);
            for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
                for (const TextCase& c : kCases)
                    texts << c.stored(it.key(), it.value());
        }
        texts.removeDuplicates();
        conn->beginTrans();
        for (int i = 0; i < texts.size(); ++i) {
            const QVariantList v{texts[i], QStringLiteral("K%1").arg(i)};
            run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values (:a,'王','N')"), {texts[i]});
            run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values (:a,'丙单位','N')"), {texts[i]});
            run(QStringLiteral("insert into sp_ckb (ckmc,ckbh) values (:a,:b)"), v);
            run(QStringLiteral("insert into sp_jzfsb (jzfs) values (:a)"), {texts[i]});
            run(QStringLiteral("insert into sp_zffsb (zffs) values (:a)"), {texts[i]});
            run(QStringLiteral("insert into sp_zhxxb (zhmc) values (:a)"), {texts[i]});
        }
        conn->commitTrans();
        // A count asks for its warehouse first.
        rec->onModal(chooseWarehouse(QStringLiteral("总仓")));
    }
    void TearDown() override {
        rec->onModal({});
        EditorFixture::TearDown();
    }

    // Pastes text over what the box holds, as a clerk does with Ctrl+A and Ctrl+V.
    static void paste(QWidget* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // Pastes the case into each header box the editor lets the clerk type in, in the order Tab
    // takes him through them, so that a look-up as he leaves a box comes before the boxes after
    // it; the columns pasted.
    static QStringList pasteHeader(DocumentEditorFrame& e, const TextCase& c, const QMap<QString, int>& sizes) {
        QStringList pasted;
        for (const QString& stop : headerTabStops(e)) {
            for (auto it = e.textBoxes().cbegin(); it != e.textBoxes().cend(); ++it) {
                QLineEdit* box = it.value();
                QWidget* owner = qobject_cast<QComboBox*>(box->parentWidget()) ? box->parentWidget() : box;
                if (owner->objectName() != stop || box->isReadOnly()) continue;
                box->setFocus();
                paste(box, c.pasted(it.key(), sizes.value(it.key())));
                pasted << it.key();
            }
        }
        // The last box's look-up runs as the focus leaves it.
        e.DBGridEh1->setFocus();
        QCoreApplication::processEvents();
        for (auto it = e.textBoxes().cbegin(); it != e.textBoxes().cend(); ++it)
            if (it.value()->isEnabled() && !it.value()->isReadOnly() && !pasted.contains(it.key()))
                ADD_FAILURE() << "not reached: " << it.key().toStdString();
        return pasted;
    }

    // Pastes the case into each text cell of the first line the clerk may type in; the fields pasted.
    static QStringList pasteLine(DocumentEditorFrame& e, const TextCase& c, const QMap<QString, int>& sizes) {
        grid::DBGrid* g = e.DBGridEh1;
        QStringList pasted;
        for (int col = 0; col < g->columns().size(); ++col) {
            const grid::DBGrid::Column& column = g->columns()[col];
            if (column.readOnly || !g->isTextColumn(col)) continue;
            const QModelIndex cell = g->model()->index(0, col);
            g->setFocus();
            g->setCurrentIndex(cell);
            g->edit(cell);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EXPECT_NE(box, nullptr) << column.fieldName.toStdString();
            if (!box) continue;
            paste(box, c.pasted(column.fieldName, sizes.value(column.fieldName)));
            QTest::keyClick(box, Qt::Key_Return);
            QCoreApplication::processEvents();
            pasted << column.fieldName;
        }
        return pasted;
    }

    // The row of table the saved document wrote (its first line for a line table).
    static std::unique_ptr<db::Query> savedRow(const QString& table, const QString& djbh) {
        auto q = std::make_unique<db::Query>();
        q->sql().add(QStringLiteral("select * from %1 where djbh=:a order by rowid").arg(table));
        q->paramByName(QStringLiteral("a")).setValue(djbh);
        q->open();
        return q;
    }

    // The pasted columns hold what the case stores; no text column of the row holds more than
    // its size or a NUL.
    static void expectStored(const QString& table, const QString& djbh, const QStringList& pasted,
                             const TextCase& c) {
        SCOPED_TRACE(table.toStdString());
        const QMap<QString, int> sizes = frames::textSizes(table);
        const std::unique_ptr<db::Query> row = savedRow(table, djbh);
        ASSERT_FALSE(row->isEmpty());
        for (const QString& column : pasted)
            EXPECT_EQ(row->fieldByName(column).asString().toStdString(),
                      c.stored(column, sizes.value(column)).toStdString())
                << column.toStdString();
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            const QString v = row->fieldByName(it.key()).asString();
            EXPECT_LE(v.size(), it.value()) << it.key().toStdString();
            EXPECT_FALSE(v.contains(QChar(0))) << it.key().toStdString();
        }
    }

    // A line for the editor's shape, its quantity 1 where the shape needs one.
    void addFirstLine(DocumentEditorFrame& e, const DocumentTypeRow& t) {
        if (t.lines == LineShape::Settlement) {
            db::MemTable* lines = e.ClientDataSet1;
            lines->append();
            lines->fieldByName("dh").setAsString(QStringLiteral("P1"));
            lines->post();
        } else {
            addLine(e, QStringLiteral("P1"));
        }
        ASSERT_EQ(e.ClientDataSet1->recordCount(), 1) << messages().toStdString();
        if (t.lines == LineShape::Priced || t.lines == LineShape::QuantityOnly) {
            ASSERT_TRUE(type(e, 0, "sl", QStringLiteral("1")));
        }
    }

    // Saves through 保存; the document's number.
    QString save(DocumentEditorFrame& e) {
        rec->clear();
        QTest::mouseClick(e.SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringLiteral("数据保存成功!"));
        return e.Edit6->text();
    }

    // The editor's line cells hold what the line table's columns hold.
    static void expectLineSizes(DocumentEditorFrame& e, const DocumentTypeRow& t) {
        const QMap<QString, int> sizes = frames::textSizes(t.lineTable);
        const grid::DBGrid& g = *e.DBGridEh1;
        for (int col = 0; col < g.columns().size(); ++col)
            if (g.isTextColumn(col)) {
                EXPECT_EQ(g.textLimit(col), sizes.value(g.columns()[col].fieldName.toLower()))
                    << g.columns()[col].fieldName.toStdString();
            }
    }
};

TEST_F(TextColumns, PastedTextsReachTheFileWithinTheirColumnsAndWithoutNuls) {
    for (const DocumentTypeRow& t : frames::documentTypes()) {
        const QMap<QString, int> headerSizes = frames::textSizes(t.headerTable);
        const QMap<QString, int> lineSizes = frames::textSizes(t.lineTable);
        for (size_t i = 0; i < std::size(kCases); ++i) {
            const TextCase& c = kCases[i];
            SCOPED_TRACE(t.code.toStdString() + ", " + c.name);
            QString djbh;
            {
                SCOPED_TRACE("new");
                DocumentEditorFrame* e = editor(t.type);
                ASSERT_NE(e, nullptr);
                QApplication::setActiveWindow(e);
                QCoreApplication::processEvents();
                if (e->DBGridEh1->isReadOnly()) e->SpeedButton1Click();
                expectLineSizes(*e, t);
                const QStringList header = pasteHeader(*e, c, headerSizes);
                EXPECT_FALSE(header.isEmpty());
                addFirstLine(*e, t);
                const QStringList line = pasteLine(*e, c, lineSizes);
                EXPECT_TRUE(line.contains(QStringLiteral("bz")));
                djbh = save(*e);
                ASSERT_FALSE(djbh.isEmpty());
                expectStored(t.headerTable, djbh, header, c);
                expectStored(t.lineTable, djbh, line, c);
            }
            {
                // The modify editor over it takes the next case.
                const TextCase& next = kCases[(i + 1) % std::size(kCases)];
                SCOPED_TRACE(std::string("modify, ") + next.name);
                DocumentEditorFrame* e = editor(t.type, djbh);
                ASSERT_NE(e, nullptr);
                QApplication::setActiveWindow(e);
                QCoreApplication::processEvents();
                ASSERT_FALSE(e->DBGridEh1->isReadOnly()) << messages().toStdString();
                expectLineSizes(*e, t);
                const QStringList header = pasteHeader(*e, next, headerSizes);
                const QStringList line = pasteLine(*e, next, lineSizes);
                EXPECT_TRUE(line.contains(QStringLiteral("bz")));
                EXPECT_EQ(save(*e), djbh);
                expectStored(t.headerTable, djbh, header, next);
                expectStored(t.lineTable, djbh, line, next);
            }
        }
    }
}

} // namespace
