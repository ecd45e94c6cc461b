// Every figure a user types, pastes or imports stops at the figure limit: the limit itself is
// taken, the next figure up and the figures no document holds are refused as a figure that is
// no decimal is, and nothing of them reaches the database.
#include "basedata/sp_sp.h"
#include "basedata/sp_spdr.h"
#include "frames/document_editor.h"
#include "frames/document_types.h"
#include "frames/entry_settings.h"
#include "platform/db/format.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/apppaths.h"
#include "shell/form_registry.h"

#include "platform/office/xlsfixture.h"
#include "support/logintest.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentType;
using frames::DocumentTypeRow;
using frames::LineShape;

// stored() hands back text, so checks against this compare digit for digit: the column has to read
// 999999999.99, not a longer or rounded form of it.
const QString kLimit = QStringLiteral("999999999.99");

// A figure as the user enters it; only the first of the table is within the limit.
struct Entered {
    const char* text;
    // Left out, the figure is typed key by key; {"1e300", true} goes through the clipboard
    // instead.
    bool paste = false;
};
// The order matters: kFigures[0] has to stay the accepted figure, as the save check enters it by
// index. 999999999.995 lies only 0.005 above the limit, so it shows that a figure is not cut back
// to two decimals and then taken.
const Entered kFigures[] = {
    {"999999999.99"}, {"1000000000"},           {"999999999.995"}, {"1e300"},
    {"1e20"},         {"12345678901234567890"}, {"1e300", true},   {"12345678901234567890", true}};

// Goes by the text, not the value: another spelling of the limit, such as 999999999.990, would
// count as one to be refused.
bool accepted(const Entered& f) { return QByteArray(f.text) == "999999999.99"; }

// Keeps one open document editor at a time. A case runs clearTables(), writeDocument(),
// openModify() and enterInCell() in that order, since the editor has to find the document stored
// and the cell helpers work on whatever editor is open.
class FigureLimit : public LoggedInTest {
protected:
    // The base class sets up first, because run() is used right after it. The rows are the unit,
    // products, employee, partner, warehouse and department that the documents and the import
    // name.
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral("insert into sp_dwb (dwmc) values ('个')"), {});
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spdwmc,spjj,spsj,spty) values "
                           "('P1','螺丝','个',1,1,'N'),('P2','螺母','个',1,1,'N')"),
            {});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('W1','甲单位','N')"), {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓')"), {});
        run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('0001','仓管部')"), {});
    }
    // The editor goes before the base class tears down. It may be null here, which delete takes.
    void TearDown() override {
        delete editor.data();
        LoggedInTest::TearDown();
    }

    // Document djbh of the type, unapproved, with the header a save needs and `lines` lines of
    // figure 1 (products P1, P2, or deliveries S1, S2 for a settlement).
    void writeDocument(const DocumentTypeRow& t, const QString& djbh, int lines) {
        // The two strings grow in step: each block below has to add as many values as columns, or
        // the insert fails. Only :a is bound, to djbh.
        QString cols = QStringLiteral("djbh,kdrq,jbrbh,jbrxm,sfsh,sfzf");
        QString vals = QStringLiteral(":a,'2026-03-01 00:00:00','R1','张三','N','N'");
        if (t.partner != frames::PartnerKind::None) {
            cols += QStringLiteral(",wldwbh,wldwmc");
            vals += QStringLiteral(",'W1','甲单位'");
        }
        if (t.warehouses == frames::WarehouseRoles::One) {
            cols += QStringLiteral(",ckbh,ckmc");
            vals += QStringLiteral(",'C1','总仓'");
        }
        if (t.lines == LineShape::QuantityOnly) {
            cols += QStringLiteral(",bmbh,bmmc");
            vals += QStringLiteral(",'0001','仓管部'");
        }
        run(QStringLiteral("insert into %1 (%2) values (%3)").arg(t.headerTable, cols, vals), {djbh});
        // With lines at 0 the document is a header alone, which is enough for the header boxes.
        for (int i = 1; i <= lines; ++i) {
            QString sql;
            switch (t.lines) {
            case LineShape::Priced:
                // The figures agree with each other, 1 x 1 = 1, so an untouched line is well
                // within the limit.
                sql = QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,:b,'螺丝',1,1,1)");
                break;
            case LineShape::QuantityOnly:
                sql = QStringLiteral("insert into %1 (djbh,spbh,spmc,sl) values (:a,:b,'螺丝',1)");
                break;
            case LineShape::Count:
                sql = QStringLiteral("insert into %1 (djbh,spbh,spmc,kcsl,pdsl,dj) values (:a,:b,'螺丝',0,1,1)");
                break;
            case LineShape::Settlement:
                // Here too the figures add up: of ze 1, yje is 0 and wje 1, and bckje takes the
                // whole of that 1.
                sql = QStringLiteral("insert into %1 (djbh,dh,ze,yje,wje,bckje) values (:a,:b,1,0,1,1)");
                break;
            }
            // A settlement line is keyed by the delivery in dh, any other by the product in spbh;
            // both are bound as :b.
            const QString key = t.lines == LineShape::Settlement ? QStringLiteral("S%1") : QStringLiteral("P%1");
            run(sql.arg(t.lineTable), {djbh, key.arg(i)});
        }
    }
    // Gives null when the type has no modify form or the form is of another class, so callers
    // assert on the result. Pointers to boxes of the editor opened before are dead after this
    // call.
    DocumentEditorFrame* openModify(const DocumentTypeRow& t, const QString& djbh) {
        delete editor.data();
        const shell::FormFactory* f = shell::findForm(t.className(u"glupdate"));
        editor = f ? qobject_cast<DocumentEditorFrame*>(f->create()) : nullptr;
        if (!editor) return nullptr;
        editor->setDocument(djbh);
        editor->show();
        // Qt reports a focus widget only for the active window, and the cell helpers find the open
        // cell editor by focus.
        QApplication::setActiveWindow(editor);
        QCoreApplication::processEvents();
        return editor;
    }
    // Types (or pastes) the figure into the box, replacing what it holds.
    static void enter(QLineEdit* box, const Entered& f) {
        // With the old text selected, the first key or the paste replaces it; otherwise the figure
        // would be added to the 1 already there.
        box->setFocus();
        box->selectAll();
        if (f.paste) {
            // Ctrl+V takes the box's own paste path, where the text arrives at once and not key by
            // key.
            QApplication::clipboard()->setText(QString::fromLatin1(f.text));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(box, QString::fromLatin1(f.text));
        }
        // The box has to hold the whole text, even the e of 1e300. The refusal is then known to
        // come when the figure is committed, not from keys dropped on the way.
        EXPECT_EQ(box->text(), QString::fromLatin1(f.text));
    }
    // The figure entered into the line's cell and Enter pressed; the cell's editor is left open
    // when the grid refused it.
    void enterInCell(int row, const char* field, const Entered& f) {
        grid::DBGrid* g = editor->DBGridEh1;
        // The column is looked up by field name, so the test does not depend on the order of the
        // columns.
        const QModelIndex cell = g->model()->index(row, g->columnIndex(QString::fromLatin1(field)));
        ASSERT_TRUE(cell.isValid()) << field;
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        // The line edit the grid has opened is known only by its focus. If the cell can't be
        // edited, this is null or another kind of widget and the helper stops.
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        enter(box, f);
        QTest::keyClick(box, Qt::Key_Return);
        // The second pass runs what the first one has queued, so that message, focus and reopened
        // cell are settled before the caller looks.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The refused cell is being edited again; Esc gives it back its figure.
    void expectStillEditing(int row, const char* field) {
        // Three things prove the cell is open again: it is the current one, a line edit has the
        // focus, and that line edit sits in the grid's viewport and not elsewhere in the window.
        grid::DBGrid* g = editor->DBGridEh1;
        EXPECT_EQ(g->currentIndex(), g->model()->index(row, g->columnIndex(QString::fromLatin1(field))));
        auto* again = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->parentWidget(), g->viewport());
        // Esc drops the refused text. Callers read lineFigure() after this, and the next figure
        // starts from a closed cell.
        QTest::keyClick(again, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // Reads the data set behind the grid, not the text shown. An empty value gives 0, so it can't
    // pass for the 1 that a line starts with.
    double lineFigure(int row, const char* field) const {
        return editor->ClientDataSet1->value(row, editor->ClientDataSet1->fieldIndex(field)).toDouble();
    }
    // Gives the first line the figure 1 in each of its typed cells.
    void resetLine() {
        // Writes to the data set directly, without going through a cell editor. moveTo(0) comes
        // first because edit() and post() work on the current record.
        db::MemTable& l = *editor->ClientDataSet1;
        l.moveTo(0);
        l.edit();
        // The list covers the figures of all line shapes; a field the data set lacks or the grid
        // doesn't show is skipped.
        for (const char* f : {"sl", "dj", "je", "pdsl", "bckje"})
            if (l.fieldIndex(f) >= 0 && editor->DBGridEh1->columnIndex(QString::fromLatin1(f)) >= 0)
                l.setCurrentValue(l.fieldIndex(f), 1.0);
        l.post();
    }
    // Empties header and line table alike, so that each case can use the number T1 again.
    void clearTables(const DocumentTypeRow& t) {
        run(QStringLiteral("delete from %1").arg(t.headerTable), {});
        run(QStringLiteral("delete from %1").arg(t.lineTable), {});
    }
    // No row at all gives an empty string, which the import check relies on for a refused product.
    QString stored(const QString& sql) { return column(sql).value(0); }

    // Turns null by itself when the editor is destroyed, so the deletes above never hit a dead
    // object.
    QPointer<DocumentEditorFrame> editor;
};

// Each figure a line takes, by shape: typed and pasted into its cell, then saved at the limit.
// A figure that follows from others (an amount, a document total) is held to the limit too.
TEST_F(FigureLimit, EveryFigureTypedPastedOrImportedStopsAtTheLimit) {
    // A receipt and a payment type into the same field but name it differently in the refusal, so
    // both are listed.
    const struct {
        DocumentType type;
        const char* field;
        const char* refusal;
    } cells[] = {
        {DocumentType::Cgdd, "sl", "数量超出允许范围!"},
        {DocumentType::Cgdd, "dj", "单价超出允许范围!"},
        {DocumentType::Cgdd, "je", "金额超出允许范围!"},
        {DocumentType::Lyd, "sl", "数量超出允许范围!"},
        {DocumentType::Sppd, "pdsl", "盘点数量超出允许范围!"},
        {DocumentType::Sppd, "dj", "单价超出允许范围!"},
        {DocumentType::Skd, "bckje", "本次收款金额超出允许范围!"},
        {DocumentType::Fkd, "bckje", "本次付款金额超出允许范围!"},
    };
    for (const auto& c : cells) {
        const DocumentTypeRow& t = frames::documentType(c.type);
        SCOPED_TRACE(t.className(u"glupdate").toStdString() + " " + c.field);
        clearTables(t);
        writeDocument(t, QStringLiteral("T1"), 1);
        ASSERT_NE(openModify(t, QStringLiteral("T1")), nullptr);
        for (const Entered& f : kFigures) {
            SCOPED_TRACE(std::string(f.text) + (f.paste ? " pasted" : " typed"));
            // Back to 1 before each figure, so that one figure at a time is tested. With a price
            // of 1, a quantity of 999999999.99 gives an amount of 999999999.99, still within the
            // limit; with a larger price left over, the amount would be refused instead.
            resetLine();
            rec->clear();
            enterInCell(0, c.field, f);
            if (accepted(f)) {
                EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join(u'|').toStdString();
                EXPECT_EQ(lineFigure(0, c.field), 999999999.99);
            } else {
                // The whole list is compared, so a refusal told twice fails as well.
                EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.refusal)});
                expectStillEditing(0, c.field);
                // The 1 set by resetLine() has to be back once Esc has closed the cell.
                EXPECT_EQ(lineFigure(0, c.field), 1.0);
            }
        }
        // The limit is what the file gets.
        resetLine();
        // The last figure of the loop was a refused one, so the limit is entered once more to have
        // something to save.
        enterInCell(0, c.field, kFigures[0]);
        rec->clear();
        ASSERT_TRUE(editor->SpeedButton2Click()) << rec->texts().join(u'|').toStdString();
        // Picks the one line that writeDocument() made, by the column its shape is keyed on.
        const QString key = t.lines == LineShape::Settlement ? QStringLiteral("dh='S1'")
                                                             : QStringLiteral("spbh='P1'");
        EXPECT_EQ(stored(QStringLiteral("select %1 from %2 where %3").arg(c.field, t.lineTable, key)), kLimit);
    }

    // Amounts that follow from a quantity and a price, and the lines' total in the header.
    struct Typed {
        int row;
        const char *field, *figure;
    };
    // Each figure typed is within the limit and only the result is beyond it: 1000 x 1000000 =
    // 1000000000 is 0.01 too much, and 600000000 + 600000000 = 1200000000 is a total no header
    // takes.
    const struct {
        const char* what;
        DocumentType type;
        QList<Typed> typed;
        const char* refusal;
        // False: the cell itself refuses the last figure typed. True: the typing passes without a
        // word and only the save is refused.
        bool onSave;
        const char* figures; // the lines' figures as stored
    } derived[] = {
        {"an amount of quantity and price",
         DocumentType::Cgdd,
         {{0, "sl", "1000"}, {0, "dj", "1000000"}},
         "金额超出允许范围!",
         false,
         "sl||' '||dj||' '||je"},
        {"a counted amount",
         DocumentType::Sppd,
         {{0, "pdsl", "1000"}, {0, "dj", "1000000"}},
         "金额超出允许范围!",
         false,
         "pdsl||' '||dj||' '||pdje"},
        {"the lines' total",
         DocumentType::Cgdd,
         {{0, "je", "600000000"}, {1, "je", "600000000"}},
         "总额超出允许范围!",
         true,
         "sl||' '||dj||' '||je"},
        {"the settled total",
         DocumentType::Skd,
         {{0, "bckje", "600000000"}, {1, "bckje", "600000000"}},
         "总额超出允许范围!",
         true,
         "bckje"},
    };
    for (const auto& d : derived) {
        SCOPED_TRACE(d.what);
        const DocumentTypeRow& t = frames::documentType(d.type);
        clearTables(t);
        // Two lines, since the totals need a figure in each; the cases of one line leave the
        // second at 1.
        writeDocument(t, QStringLiteral("T1"), 2);
        // What the database holds of the document: its lines in a fixed order, then the header
        // total. An empty total reads as the word null, so it can't be mistaken for a 0 written by
        // a save.
        const auto state = [&] {
            return column(QStringLiteral("select %1 from %2 order by id")
                              .arg(QLatin1String(d.figures), t.lineTable)) +
                   column(QStringLiteral("select coalesce(ze,'null') from %1").arg(t.headerTable));
        };
        // Taken before the editor opens, so that a write made while opening or typing shows up
        // too.
        const QStringList before = state();
        ASSERT_NE(openModify(t, QStringLiteral("T1")), nullptr);
        rec->clear();
        // The braces make an Entered without paste, so these figures are typed.
        for (const Typed& typed : d.typed)
            enterInCell(typed.row, typed.field, {typed.figure});
        if (d.onSave) {
            // Nothing may have been said yet; the one refusal checked below then comes from the
            // save.
            EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join(u'|').toStdString();
            EXPECT_FALSE(editor->SpeedButton2Click());
        } else {
            const Typed& first = d.typed.first();
            const Typed& last = d.typed.last();
            // Only the last cell is refused. The price 1000000 goes back to 1 while the quantity
            // 1000 typed before it stays, and 1000 x 1 is within the limit.
            expectStillEditing(last.row, last.field);
            EXPECT_EQ(lineFigure(last.row, last.field), 1.0);
            EXPECT_EQ(lineFigure(first.row, first.field), 1000.0);
        }
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(d.refusal)});
        // A refused save must not leave a part behind, such as new lines under the old total.
        EXPECT_EQ(state(), before);
    }

    // Header boxes and the settings box: a payment's typed total and the tax rate, whose own
    // limit is 1000.
    const struct {
        const char* what;
        DocumentType type; // an editor's box, or with settings the settings dialog of the type
        const char* box;
        bool settings;
        // The limit is taken and the figure in next is the first one refused: 1000 and 1000.01 for
        // the tax rate.
        const char* limit;
        const char* next;
        const char* refusal;
        const char* stored; // the statement reading what the box wrote
    } boxes[] = {
        {"payment total", DocumentType::Skd, "Edit70", false, "999999999.99", "1000000000", "总额超出允许范围!",
         "select ze from sp_skdb"},
        {"tax rate", DocumentType::Cgdd, "Edit91", false, "1000", "1000.01", "税率(%)不能大于1000!",
         "select hsl from sp_cgddb"},
        {"tax rate default", DocumentType::Cgdd, "Edit91", true, "1000", "1000.01", "税率(%)不能大于1000!",
         "select sz from sp_kdszb where gjz='cgddgl_hsl'"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        const DocumentTypeRow& t = frames::documentType(b.type);
        clearTables(t);
        // No lines are needed, as the figures tested here stand in the header or in the settings.
        writeDocument(t, QStringLiteral("T1"), 0);
        // Owns the settings window until the end of the pass; an editor belongs to the fixture.
        // Being null or not, it also tells further down which save button to press.
        std::unique_ptr<frames::EntrySettingsFrame> settings;
        QWidget* window = nullptr;
        if (b.settings) {
            settings.reset(
                qobject_cast<frames::EntrySettingsFrame*>(shell::findForm(t.className(u"glsz"))->create()));
            window = settings.get();
        } else {
            window = openModify(t, QStringLiteral("T1"));
        }
        ASSERT_NE(window, nullptr);
        window->show();
        QApplication::setActiveWindow(window);
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(b.box));
        ASSERT_NE(box, nullptr);
        // A hidden box can't take the focus that enter() and the check after a refusal depend on.
        ASSERT_TRUE(box->isVisible());
        // The limit goes first, so that a good value is stored before the refused ones try to
        // replace it. The accepted entry of kFigures is left out because it is far beyond a limit
        // of 1000.
        QList<Entered> figures = {{b.limit}, {b.next}};
        for (const Entered& f : kFigures)
            if (!accepted(f)) figures << f;
        // The stored text after the accepted figure, which each refusal has to leave as it is.
        QString last;
        for (const Entered& f : figures) {
            SCOPED_TRACE(std::string(f.text) + (f.paste ? " pasted" : " typed"));
            rec->clear();
            enter(box, f);
            // The figure is judged when saving, so the save button is pressed straight from the
            // box.
            if (settings)
                settings->SpeedButton1Click();
            else
                editor->SpeedButton2Click();
            if (QByteArray(f.text) == b.limit) {
                EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
                last = stored(QString::fromLatin1(b.stored));
                // Compared as numbers, so 1000 and 1000.00 both pass.
                EXPECT_EQ(last.toDouble(), QByteArray(b.limit).toDouble()) << last.toStdString();
                // A saved editor is entered again for the next figure.
                if (!settings) {
                    // The box belongs to the editor deleted here, so window and box are both
                    // looked up again before the next figure.
                    delete editor.data();
                    ASSERT_NE(window = openModify(t, QStringLiteral("T1")), nullptr);
                    box = window->findChild<QLineEdit*>(QString::fromLatin1(b.box));
                    ASSERT_NE(box, nullptr);
                }
            } else {
                EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(b.refusal)});
                // The user is left in the box whose figure was refused.
                EXPECT_EQ(window->focusWidget(), box);
                EXPECT_EQ(stored(QString::fromLatin1(b.stored)), last);
            }
        }
    }

    // A product's prices in its dialog, where exponents are no decimals at all.
    run(QStringLiteral("delete from sp_spb where spbh<>'P1'"), {});
    Tsp_sp_frm list;
    list.show();
    for (const auto& [box, name, field] :
         {std::tuple{"Edit8", "进价", "spjj"}, std::tuple{"Edit9", "零售价", "spsj"}}) {
        for (const Entered& f : kFigures) {
            SCOPED_TRACE(std::string(name) + " " + f.text + (f.paste ? " pasted" : " typed"));
            run(QStringLiteral("update sp_spb set spjj=1,spsj=1"), {});
            // The list is read again after the update, so the dialog starts from the price 1 and
            // not from one of the pass before.
            list.ADOQuery1->close();
            list.ADOQuery1->open();
            rec->clear();
            withModalDialog<basedata::ProductDialog>(*rec, list.SpeedButton3, [&](basedata::ProductDialog& d) {
                auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(box));
                ASSERT_NE(e, nullptr);
                enter(e, f);
                d.SpeedButton1->click();
                // A figure taken closes the dialog; a refused one keeps it open with the focus in
                // the price box.
                EXPECT_EQ(d.isVisible(), !accepted(f));
                if (!accepted(f)) {
                    EXPECT_EQ(d.focusWidget(), e);
                }
            });
            // The e decides which refusal is due: 1e20 is no decimal, while 1000000000 is one but
            // out of range.
            const bool exponent = QByteArray(f.text).contains('e');
            const QString refusal = accepted(f) ? QString()
                                    : exponent
                                        ? QStringLiteral("您输入的不是小数类型的%1!").arg(QString::fromUtf8(name))
                                        : QString::fromUtf8(name) + QStringLiteral("超出允许范围!");
            // For an accepted figure both sides are empty, so any message at all fails.
            EXPECT_EQ(rec->texts().join(u'|'), refusal);
            EXPECT_EQ(stored(QStringLiteral("select %1 from sp_spb").arg(QLatin1String(field))),
                      accepted(f) ? kLimit : QStringLiteral("1"));
        }
    }

    // The product import: each of its figures as a number cell and as a text cell.
    const char* const titles[] = {"商品编号", "商品名称", "商品规格", "分类名称", "单位",
                                  "库存下限", "库存上限", "成本价",   "进价",     "报价",
                                  "最低报价", "批发价",   "零售价",   "条形码",   "备注"};
    // In the order of the titles from the sixth on: columns[i] goes with titles[5 + i], so i = 3
    // is 进价 in spjj.
    const char* const columns[] = {"spkcxx", "spkcsx", "spcbj", "spjj", "spbj", "spzdbj", "sppfj", "spsj"};
    QVector<QVariant> header;
    for (const char* title : titles)
        header << QString::fromUtf8(title);
    Tsp_spdr_frm import(&list, &list);
    import.show();
    // One file, written anew in each pass.
    const QString path = QDir(ui::AppPaths::home()).filePath(QStringLiteral("figures.xls"));
    for (int i = 0; i < 8; ++i) {
        for (const Entered& f : kFigures) {
            // A cell of a file can't be pasted into. Six figures remain, in two forms and eight
            // columns, which makes 96 imports.
            if (f.paste) continue;
            // A number cell brings a double that was never parsed here, a text cell the digits as
            // written; both have to stop at the same limit.
            for (const bool asText : {false, true}) {
                SCOPED_TRACE(std::string(titles[5 + i]) + " " + f.text + (asText ? " as text" : " as number"));
                // The product is looked up by its name, so one imported in an earlier pass has to
                // go first.
                run(QStringLiteral("delete from sp_spb where spmc='杯'"), {});
                QVector<QVariant> row{QVariant(), QStringLiteral("杯"), QString(), QVariant(),
                                      QStringLiteral("个")};
                // Only column i holds the figure and the others 0, so a refusal can only be about
                // that one. With five cells before and two after, the row has the 15 of the
                // header.
                for (int n = 0; n < 8; ++n)
                    row << (n != i   ? QVariant(0.0)
                            : asText ? QVariant(QString::fromLatin1(f.text))
                                     : QVariant(QByteArray(f.text).toDouble()));
                row << QString() << QString();
                ASSERT_TRUE(xlsfixture::write(path, {header, row}));
                import.Edit20->setText(path);
                import.CheckBox1->setChecked(true);
                rec->clear();
                import.SpeedButton1->click();
                const QString value = stored(
                    QStringLiteral("select %1 from sp_spb where spmc='杯'").arg(QLatin1String(columns[i])));
                if (accepted(f)) {
                    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据导入成功!")});
                    EXPECT_EQ(value, kLimit);
                } else {
                    EXPECT_EQ(rec->texts(),
                              QStringList{QStringLiteral("商品名称为:杯的") + QString::fromUtf8(titles[5 + i]) +
                                          QStringLiteral("超出允许范围!")});
                    // Empty because no row is there: the refused product isn't imported at all,
                    // not even without the figure.
                    EXPECT_EQ(value, QString());
                }
            }
        }
    }
}

} // namespace
