/*
 * Drives the report designer and preview through their own widgets, looked up by object name, then
 * checks the outcome in the Report, on disk and in the finished pages. Apart from the page image
 * test, which renders directly, each test readies a Report, registers a handler with rec->onModal
 * and calls designReport or showReport. The handler runs while that call is in progress, for
 * nested dialogs too, so it first finds out which dialog it was given, and the int it returns
 * stands for the dialog's result. Answers to questions are queued on rec before the step that
 * raises them.
 */
#include "reportsample.h"
#include "support/fixture.h"

#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace report;

namespace {

// The name is decoded as UTF-8 because callers also pass Chinese file names such as 商品列表.frf. Only
// the path is built here, so a test that writes the file itself has to create the folder first.
QString layoutPath(const char* name) {
    return ui::AppPaths::reportDir() + QLatin1Char('/') + QString::fromUtf8(name);
}

// The ASSERT ends only this helper, not the handler that called it: a missing button is recorded
// as a failure and the handler goes on. ASSERT macros need a void function, which is why the
// handlers, returning int, use EXPECT and early returns instead.
void click(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    // QPushButton::click() does nothing on a disabled button, so a step that depends on one shows
    // up in the checks that follow.
    b->click();
}

// Saves screenshots for a look by eye when REPORT_SHOTS names a folder.
void shot(QWidget* w, const QString& file) {
    const QByteArray dir = qgetenv("REPORT_SHOTS");
    if (dir.isEmpty()) return;
    w->show();
    // The result of save() is ignored, so a folder that can't be written never fails a test.
    w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + file);
}

} // namespace

// Adds nothing to HomeTest; it only gives these tests a suite name of their own.
class ReportWindows : public HomeTest {};

TEST_F(ReportWindows, DesignerEditOfAMemoIsSavedAndReloaded) {
    const QString path = layoutPath("sp_cgzhgl.frf");
    Report r;
    ASSERT_TRUE(r.loadFromFile(path));
    ASSERT_TRUE(r.findObject(QStringLiteral("Memo22")));
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        // The cast to int keeps all returns of the lambda the same type, which its deduced return
        // type requires: des->result() is an int, QDialog::Rejected an enum value.
        if (!des) return int(QDialog::Rejected);
        // The selection comes first because the edit boxes below work on the selected object.
        EXPECT_TRUE(des->selectObject(QStringLiteral("Memo22")));
        des->findChild<QPlainTextEdit*>(QStringLiteral("TextEdit"))->setPlainText(QStringLiteral("单号: [djbh]"));
        des->findChild<QDoubleSpinBox*>(QStringLiteral("XSpin"))->setValue(33.5);
        des->findChild<QDoubleSpinBox*>(QStringLiteral("SizeSpin"))->setValue(12);
        des->findChild<QCheckBox*>(QStringLiteral("BoldCheck"))->setChecked(true);
        // Index 2 is right alignment, as the check on the reloaded memo shows.
        des->findChild<QComboBox*>(QStringLiteral("AlignBox"))->setCurrentIndex(2);
        shot(des, QStringLiteral("designer.png"));
        click(des, "SaveButton");
        // Saving clears the modified state, and that is what lets the close button below end the
        // dialog without raising a question.
        EXPECT_FALSE(des->isModified());
        click(des, "CloseButton");
        return des->result();
    });
    r.designReport();
    EXPECT_EQ(rec->modalCount(), 1);
    EXPECT_TRUE(rec->messages().isEmpty()) << "saved changes close without a question";
    ASSERT_TRUE(QFileInfo::exists(path));

    // A second Report reads the file afresh, so these checks cover what was written and not what r
    // still holds in memory.
    Report again;
    ASSERT_TRUE(again.loadFromFile(path));
    const ReportObject* o = again.findObject(QStringLiteral("Memo22"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->text, QStringLiteral("单号: [djbh]"));
    EXPECT_DOUBLE_EQ(o->geometry.x(), 33.5);
    EXPECT_DOUBLE_EQ(o->fontSize, 12);
    EXPECT_TRUE(o->bold);
    // Alignment is a set of flags; testing the one bit leaves room for a vertical flag beside it.
    EXPECT_TRUE(o->alignment & Qt::AlignRight);
    EXPECT_EQ(r.findObject(QStringLiteral("Memo22"))->text, o->text) << "the open report takes the saved layout";
}

TEST_F(ReportWindows, DesignerAddsAndRemovesColumnsAndMemos) {
    Report r;
    // Starts with two columns. The handler adds one and deletes the first, which leaves the two
    // objects counted in the data band at the end.
    r.setLayout(defaultListLayout(QStringLiteral("商品列表"), lineColumns().mid(0, 2),
                                  listMemos({QStringLiteral("Memo100")})));
    rec->onModal([&](QDialog* d) {
        // Reached by re-entry: the click on AddColumnButton below opens this dialog while the
        // designer's own call of the handler is still running.
        if (d->objectName() == QStringLiteral("ColumnDialog")) {
            d->findChild<QLineEdit*>(QStringLiteral("FieldEdit"))->setText(QStringLiteral("je"));
            d->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->setText(QStringLiteral("金额"));
            d->findChild<QSpinBox*>(QStringLiteral("WidthSpin"))->setValue(100);
            d->findChild<QLineEdit*>(QStringLiteral("MaskEdit"))->setText(QStringLiteral("0.00"));
            d->findChild<QCheckBox*>(QStringLiteral("SumCheck"))->setChecked(true);
            return int(QDialog::Accepted);
        }
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        // Returns only after the nested column dialog has been filled in and accepted, so the new
        // column is in place for the next steps.
        click(des, "AddColumnButton");
        // The new memo goes into the selected band, so the band is picked before the button is
        // pressed.
        des->selectBand(Band::Type::ReportTitle);
        click(des, "AddMemoButton");
        auto* name = des->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
        name->setText(QStringLiteral("Memo100")); // taken
        // setText() does not emit editingFinished, which normally comes with Return or loss of
        // focus, so the test emits it to have the name taken over.
        emit name->editingFinished();
        EXPECT_TRUE(rec->saw(QStringLiteral("对象名称“Memo100”已被使用!")));
        // A refused name does not stay in the box either.
        EXPECT_NE(name->text(), QStringLiteral("Memo100"));
        name->setText(QStringLiteral("Memo18"));
        emit name->editingFinished();
        EXPECT_EQ(des->selectedObject()->name, QStringLiteral("Memo18"));
        // The first column goes, the others move left into its place.
        EXPECT_TRUE(des->selectObject(QStringLiteral("Data1")));
        click(des, "DeleteColumnButton");
        click(des, "SaveButton");
        return int(QDialog::Accepted);
    });
    r.designReport();
    auto lines = reportLines(3);
    // The report gets a plain pointer while lines keeps ownership, so lines must live until the
    // rows have been read.
    r.setDataSet(QStringLiteral("master"), lines.get());
    EXPECT_TRUE(r.setMemoText(QStringLiteral("Memo18"), QStringLiteral("李四")));
    // Layout, data and memo text are all set before this call, because the page texts read next
    // come from the pages it builds.
    ASSERT_TRUE(r.prepare());
    const QStringList texts = pageTexts(r, 0);
    // The two amounts carry the two decimals of the mask 0.00 typed into the column dialog.
    for (const char* t : {"金额", "7.50", "15.00", "李四", "商品名称"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // Title and data of the deleted first column must both be gone; either one left behind would
    // mean only one band was changed.
    EXPECT_FALSE(texts.contains(QStringLiteral("商品编号")));
    EXPECT_FALSE(texts.contains(QStringLiteral("P0001")));
    const Band* md = r.layout().band(Band::Type::MasterData);
    ASSERT_EQ(md->objects.size(), 2);
    EXPECT_DOUBLE_EQ(md->objects[0].geometry.x(), 0);
    // The second column starts where the first one ends: no gap is left by the deleted column and
    // no overlap is made by the added one.
    EXPECT_NEAR(md->objects[1].geometry.x(), md->objects[0].geometry.width(), 0.01);
    // The report was never loaded from a file, so the file name comes from the name given to the
    // layout.
    EXPECT_TRUE(QFileInfo::exists(layoutPath("商品列表.frf")));
}

TEST_F(ReportWindows, ClosingWithChangesAsksAndNoKeepsTheFile) {
    const QString path = layoutPath("sp_cgzhgl.frf");
    Report r;
    ASSERT_TRUE(r.loadFromFile(path));
    // Saving once puts a file on disk whose bytes can be compared after the designer has closed.
    ASSERT_TRUE(r.saveToFile(path));
    const QByteArray before = readAll(path);
    // Queued ahead because the question comes up inside the click on the close button, where the
    // handler can't step in.
    rec->answerNo();
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        des->selectObject(QStringLiteral("Memo100"));
        des->moveSelected(50, 1);
        click(des, "CloseButton");
        return des->result();
    });
    r.designReport();
    EXPECT_TRUE(rec->saw(QStringLiteral("报表格式已修改, 是否保存?")));
    EXPECT_EQ(readAll(path), before);
    // Answering no must also leave the open report alone, not just the file: the moved position
    // stays out of r.
    EXPECT_NE(r.findObject(QStringLiteral("Memo100"))->geometry.x(), 50);
}

TEST_F(ReportWindows, DesignerAsksBeforeReplacingAnUnreadableFile) {
    const QString path = layoutPath("sp_cgzhgl.frf");
    QDir().mkpath(ui::AppPaths::reportDir());
    writeAll(path, "garbage");
    Report r;
    // The layout bears the base name of path, so a save from the designer is aimed at the garbage
    // file.
    r.setLayout(defaultListLayout(QStringLiteral("sp_cgzhgl"), lineColumns(), {}));
    EXPECT_FALSE(r.loadFromFile(path));
    // Drops whatever the failed load reported, so that the single message counted below is the
    // designer's question.
    rec->clear();
    rec->answerNo();
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        // Answering no makes save() return false, so a caller can tell that nothing was written.
        EXPECT_FALSE(des->save());
        return int(QDialog::Rejected);
    });
    r.designReport();
    // An ASSERT, since the next line indexes the first message.
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(readAll(path), QByteArray("garbage"));
}

TEST_F(ReportWindows, PreviewPagesZoomsPrintsAndExports) {
    // Enough rows for at least three pages, which the two clicks on Next need to reach page index
    // 2.
    auto lines = reportLines(120);
    Report r;
    r.setLayout(defaultListLayout(QStringLiteral("采购进货单"), lineColumns(),
                                  listMemos({QStringLiteral("Memo100"), QStringLiteral("Memo18")})));
    r.setMemoText(QStringLiteral("Memo100"), QStringLiteral("华北测试商贸有限公司"));
    r.setMemoText(QStringLiteral("Memo18"), QStringLiteral("张三"));
    r.setDataSet(QStringLiteral("master"), lines.get());
    const QString printed = homeFile(QStringLiteral("printed.pdf"));
    // Given without an extension on purpose: the export has to add .pdf, and the loop at the end
    // looks for the file under that name.
    const QString exported = homeFile(QStringLiteral("exported"));
    rec->chooseFile(exported);
    rec->onModal([&](QDialog* d) {
        // The handler is entered a second time, from the click on PrintButton. Pointing the
        // printer at a PDF file keeps the test independent of installed printers and leaves
        // something to read back.
        if (auto* pd = qobject_cast<QPrintDialog*>(d)) {
            pd->printer()->setOutputFormat(QPrinter::PdfFormat);
            pd->printer()->setOutputFileName(printed);
            return int(QDialog::Accepted);
        }
        auto* pv = qobject_cast<PreviewDialog*>(d);
        if (!pv) return int(QDialog::Rejected);
        auto* label = pv->findChild<QLabel*>(QStringLiteral("PageLabel"));
        // The test never calls prepare() itself; the pages are already there because showReport()
        // makes them before the dialog opens.
        const int n = r.pageCount();
        EXPECT_GE(n, 3);
        EXPECT_EQ(label->text(), QStringLiteral("第 1 / %1 页").arg(n));
        EXPECT_FALSE(pv->findChild<QPushButton*>(QStringLiteral("PriorButton"))->isEnabled());
        click(pv, "NextButton");
        click(pv, "NextButton");
        // currentPage() counts from zero while the label counts from one: two clicks from page 0
        // give 2, the third page.
        EXPECT_EQ(pv->currentPage(), 2);
        click(pv, "LastButton");
        // One arg() call fills both places, since QString::arg replaces every occurrence of the
        // lowest-numbered marker.
        EXPECT_EQ(label->text(), QStringLiteral("第 %1 / %1 页").arg(n));
        EXPECT_FALSE(pv->findChild<QPushButton*>(QStringLiteral("NextButton"))->isEnabled());
        click(pv, "FirstButton");
        auto* view = pv->findChild<QLabel*>(QStringLiteral("PageView"));
        // Taken at the zoom the preview opens with. The width at 200 % is expected to be double
        // this, so the opening zoom has to be 100 %; the two pixels of tolerance allow for
        // rounding.
        const int w100 = view->pixmap().width();
        pv->findChild<QComboBox*>(QStringLiteral("ZoomBox"))->setCurrentIndex(5); // 200 %
        EXPECT_NEAR(view->pixmap().width(), 2 * w100, 2);
        pv->findChild<QComboBox*>(QStringLiteral("ZoomBox"))->setCurrentIndex(2);
        shot(pv, QStringLiteral("preview.png"));
        click(pv, "PrintButton");
        click(pv, "PdfButton");
        return int(QDialog::Rejected);
    });
    r.showReport();
    // The preview and the print dialog. The file choice for the export is answered by chooseFile
    // and is not counted.
    EXPECT_EQ(rec->modalCount(), 2);
    EXPECT_TRUE(rec->saw(QStringLiteral("PDF文件导出成功!")));
    for (const QString& pdf : {printed, exported + QStringLiteral(".pdf")}) {
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        // The dash makes pdftotext write to standard output. All white space is removed because
        // text extraction may put blanks or line breaks between characters that belong together.
        const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                 .remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(text.contains(QStringLiteral("华北测试商贸有限公司"))) << pdf.toStdString();
        // The number of the last page is looked for, so a file that holds only the first pages
        // fails.
        EXPECT_TRUE(text.contains(QStringLiteral("第%1页").arg(r.pageCount()))) << pdf.toStdString();
    }
}

TEST_F(ReportWindows, PageImageShowsTheRows) {
    auto lines = reportLines(25);
    Report r;
    r.setLayout(defaultListLayout(
        QStringLiteral("采购进货单"), lineColumns(),
        listMemos({QStringLiteral("Memo100"), QStringLiteral("Memo22:单据编号"), QStringLiteral("Memo15:进货日期"),
                   QStringLiteral("Memo25:供应商"), QStringLiteral("Memo18"), QStringLiteral("Memo88")})));
    r.setMemoText(QStringLiteral("Memo100"), QStringLiteral("华北测试商贸有限公司"));
    r.setMemoText(QStringLiteral("Memo22"), QStringLiteral("CGZH20260001"));
    r.setMemoText(QStringLiteral("Memo15"), QStringLiteral("2026-12-30"));
    r.setMemoText(QStringLiteral("Memo25"), QStringLiteral("上海五金有限公司"));
    r.setMemoText(QStringLiteral("Memo18"), QStringLiteral("张三"));
    r.setMemoText(QStringLiteral("Memo88"), QStringLiteral("捌佰壹拾贰元伍角"));
    r.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(r.prepare());
    // The second argument is the resolution in dots per inch; the paper test below shows it with
    // 254 dpi giving 10 pixels per millimetre.
    const QImage img = r.renderPage(0, 100);
    ASSERT_FALSE(img.isNull());
    // Ink in the table area: something other than white was drawn.
    int dark = 0;
    // Looks at every third pixel in both directions, from a fifth of the height down to the
    // middle, which leaves out the top of the page. One sample stands for nine pixels, so 200 dark
    // samples are about 1800 dark pixels. Light grey, 128 and above, doesn't count.
    for (int y = img.height() / 5; y < img.height() / 2; y += 3)
        for (int x = 0; x < img.width(); x += 3)
            dark += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
    // shot() takes a widget, so the image is saved here under the same variable.
    const QByteArray dir = qgetenv("REPORT_SHOTS");
    if (!dir.isEmpty()) img.save(QString::fromLocal8Bit(dir) + QStringLiteral("/page.png"));
}

TEST_F(ReportWindows, DesignerAddsAndRemovesBands) {
    Report r;
    r.setLayout(
        defaultListLayout(QStringLiteral("商品列表"), lineColumns(), listMemos({QStringLiteral("Memo100")})));
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        auto* types = des->findChild<QComboBox*>(QStringLiteral("BandTypeBox"));
        // Picked by its visible text, so the test doesn't depend on the order of the entries.
        types->setCurrentIndex(types->findText(QStringLiteral("页眉")));
        click(des, "AddBandButton");
        // Adding a band also selects it, which is why the memo added next lands in the page header
        // without a selectBand() call.
        EXPECT_EQ(des->selectedBand()->type, Band::Type::PageHeader);
        click(des, "AddMemoButton");
        des->findChild<QPlainTextEdit*>(QStringLiteral("TextEdit"))
            ->setPlainText(QStringLiteral("商品清单 第[PAGE#]页"));
        click(des, "AddBandButton"); // a second page header is refused
        rec->answerNo();             // keep the page footer with its page number
        rec->answerYes();            // drop the summary with its sums
        des->selectBand(Band::Type::PageFooter);
        // Takes the first queued answer, no, so the footer stays; the summary's button below takes
        // the second, yes. Deleting the two bands in the other order would swap the outcomes.
        click(des, "DeleteBandButton");
        des->selectBand(Band::Type::Summary);
        click(des, "DeleteBandButton");
        click(des, "SaveButton");
        return int(QDialog::Accepted);
    });
    r.designReport();
    EXPECT_TRUE(rec->saw(QStringLiteral("报表中已有数据带“页眉”!")));
    EXPECT_TRUE(r.layout().band(Band::Type::PageFooter));
    EXPECT_FALSE(r.layout().band(Band::Type::Summary));
    auto lines = reportLines(300);
    r.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(r.prepare());
    // Guards the access to page index 1 below.
    ASSERT_GE(r.pageCount(), 2);
    EXPECT_TRUE(pageTexts(r, 1).contains(QStringLiteral("商品清单 第2页")));
    // The page header comes before the column titles on every page.
    const auto& items = r.pages()[1].items;
    // The page items keep the placeholder as written; the page number appears only in what
    // pageTexts() returns. That is why this line expects [PAGE#] and the check above expects 2.
    EXPECT_EQ(items.first().text, QStringLiteral("商品清单 第[PAGE#]页"));
}

TEST_F(ReportWindows, DesignerChangesPaperAndMargins) {
    Report r;
    r.setLayout(defaultListLayout(QStringLiteral("小票"), lineColumns(), {}));
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        auto* paper = des->findChild<QComboBox*>(QStringLiteral("PaperBox"));
        EXPECT_EQ(paper->currentIndex(), 0);
        // The paper is set before the margins because they are checked against it: on A5, 148 mm
        // wide, a left margin of 60 and a right one of 10 leave 78 mm.
        paper->setCurrentIndex(1); // A5
        des->findChild<QDoubleSpinBox*>(QStringLiteral("LeftMarginSpin"))->setValue(60);
        des->findChild<QDoubleSpinBox*>(QStringLiteral("RightMarginSpin"))->setValue(80); // 8 mm left: refused
        // The refused value doesn't stay in the box, which goes back to the margin in force.
        EXPECT_DOUBLE_EQ(des->findChild<QDoubleSpinBox*>(QStringLiteral("RightMarginSpin"))->value(), 10);
        click(des, "SaveButton");
        return int(QDialog::Accepted);
    });
    r.designReport();
    EXPECT_DOUBLE_EQ(r.layout().pageWidth, 148);
    EXPECT_DOUBLE_EQ(r.layout().pageHeight, 210);
    EXPECT_DOUBLE_EQ(r.layout().marginLeft, 60);
    EXPECT_DOUBLE_EQ(r.layout().marginRight, 10);
    ASSERT_TRUE(r.prepare());
    // 254 dots per inch are exactly 10 per millimetre, so 148 x 210 mm gives 1480 x 2100 pixels
    // with no rounding.
    EXPECT_EQ(r.renderPage(0, 254).size(), QSize(1480, 2100));
    // Item positions are measured from the edge of the paper, margin included, so nothing may
    // start left of 60 mm.
    for (const auto& o : r.pages()[0].items)
        EXPECT_GE(o.geometry.left(), 60 - 0.01);
}

TEST_F(ReportWindows, DesignerCanvasSelectsDragsAndNudges) {
    Report r;
    r.setLayout(defaultListLayout(QStringLiteral("商品列表"), lineColumns(),
                                  listMemos({QStringLiteral("Memo100"), QStringLiteral("Memo22:单据编号")})));
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        des->show();
        auto* canvas = des->findChild<QWidget*>(QStringLiteral("DesignCanvas"));
        if (!canvas) return int(QDialog::Rejected);
        des->selectObject(QStringLiteral("Memo22"));
        // A copy, not a reference: the object itself is moved and finally deleted below, and the
        // later checks need its starting position.
        const QRectF g = des->selectedObject()->geometry;
        // Selecting a band clears the object selection, so a selection found after the click can
        // only come from the click.
        des->selectBand(Band::Type::PageFooter);
        EXPECT_EQ(des->selectedObject(), nullptr);
        // Click inside Memo22 on the page: 96 px per inch, page offset 12, margins 10 mm, title band strip 16.
        const double s = 96.0 / 25.4;
        // Object geometry is in millimetres relative to the band, so the margin is added and the
        // sum scaled. The offset of 12 and the strip of 16 are pixels already and stay unscaled.
        // For a centre 4 mm down, y is 12 + 37.8 + 16 + 15.1, cut to 80.
        const QPoint at(int(12 + (10 + g.center().x()) * s), int(12 + 10 * s + 16 + g.center().y() * s));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        EXPECT_TRUE(des->selectedObject());
        if (!des->selectedObject()) return int(QDialog::Rejected);
        EXPECT_EQ(des->selectedObject()->name, QStringLiteral("Memo22"));
        // Built by hand to look like a real drag: no button changes during the move, but the left
        // one is held down.
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(int(10 * s), 0)),
                         canvas->mapToGlobal(QPointF(at + QPoint(int(10 * s), 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at + QPoint(int(10 * s), 0));
        // int(10 * s) is 37 pixels, or 9.79 mm, so the drag can't be checked to the exact
        // millimetre.
        EXPECT_NEAR(des->selectedObject()->geometry.x(), g.x() + 10, 0.6);
        // Read again after the drag, so the key steps can be checked exactly whatever the drag
        // came to.
        const double x = des->selectedObject()->geometry.x();
        QTest::keyClick(canvas, Qt::Key_Right);
        QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
        // An arrow key moves by 0.5 mm, with Shift by 5 mm. The y check starts from the original
        // g.y(), so it also shows that the sideways drag left the height alone.
        EXPECT_DOUBLE_EQ(des->selectedObject()->geometry.x(), x + 0.5);
        EXPECT_DOUBLE_EQ(des->selectedObject()->geometry.y(), g.y() + 5);
        EXPECT_DOUBLE_EQ(des->findChild<QDoubleSpinBox*>(QStringLiteral("XSpin"))->value(), x + 0.5);
        QTest::keyClick(canvas, Qt::Key_Delete);
        EXPECT_FALSE(des->layout().findObject(QStringLiteral("Memo22")));
        // Leaving by reject() raises the same question as the close button; the answer is queued
        // below, before designReport() runs the handler.
        des->reject();
        return des->result();
    });
    rec->answerNo(); // do not save on close
    r.designReport();
    EXPECT_TRUE(rec->saw(QStringLiteral("报表格式已修改, 是否保存?")));
    EXPECT_TRUE(r.findObject(QStringLiteral("Memo22"))) << "unsaved edits stay in the designer";
}

TEST_F(ReportWindows, DeletingAColumnKeepsTheMemosUnderTheTable) {
    // The shipped receipt layout: the amount in words and the operator sit in the summary
    // band below the sums, across several columns.
    Report r;
    ASSERT_TRUE(r.loadFromFile(layoutPath("sp_cgzhgl.frf")));
    // Copied by value, because designReport() replaces the layout held by r.
    const Layout before = r.layout();
    // A missing object gives an empty rectangle, so one that was lost in the designer differs from
    // its earlier geometry and fails the comparison.
    auto geometry = [](const Layout& l, const char* name) {
        const ReportObject* o = l.findObject(QString::fromLatin1(name));
        return o ? o->geometry : QRectF();
    };
    // Columns 6 and 7 move by this width alone: column 8, the other one deleted, lies to their
    // right and doesn't shift them.
    const double qtyWidth = geometry(before, "Data5").width();
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        // One column picked in the data band, one by its title.
        EXPECT_TRUE(des->selectObject(QStringLiteral("Data5")));
        click(des, "DeleteColumnButton");
        EXPECT_TRUE(des->selectObject(QStringLiteral("Header8")));
        click(des, "DeleteColumnButton");
        click(des, "SaveButton");
        return int(QDialog::Accepted);
    });
    r.designReport();
    const Layout& after = r.layout();
    // Whichever band the column was picked in, its title, data and sum objects all go together.
    for (const char* gone : {"Header5", "Data5", "Sum5", "Header8", "Data8", "Sum8"})
        EXPECT_FALSE(after.findObject(QString::fromLatin1(gone))) << gone;
    // Whole rectangles are compared, so a memo that was only narrowed would fail as well.
    for (const char* kept : {"Label11", "Memo88", "Label12", "Memo18", "Memo100", "Memo26"})
        EXPECT_EQ(geometry(after, kept), geometry(before, kept)) << kept;
    // The columns right of a deleted one close the gap in all three bands.
    for (const char* moved : {"Header6", "Data6", "Sum6", "Header7", "Data7", "Sum7"})
        EXPECT_NEAR(geometry(after, moved).x(), geometry(before, moved).x() - qtyWidth, 0.01) << moved;
    for (const char* still : {"Header4", "Data4", "Sum4"})
        EXPECT_EQ(geometry(after, still), geometry(before, still)) << still;

    Report again;
    ASSERT_TRUE(again.loadFromFile(layoutPath("sp_cgzhgl.frf")));
    EXPECT_TRUE(again.setMemoText(QStringLiteral("Memo88"), QStringLiteral("壹佰元")));
    EXPECT_TRUE(again.setMemoText(QStringLiteral("Memo18"), QStringLiteral("张三")));
}

TEST_F(ReportWindows, UnreadableFileOnAFreshReportIsWhereTheDesignerSaves) {
    const QString path = layoutPath("sp_cgzhgl.frf");
    QDir().mkpath(ui::AppPaths::reportDir());
    writeAll(path, "garbage");
    Report r;
    EXPECT_FALSE(r.loadFromFile(path));
    // The failed load still records the path, and this is what sends the later save there.
    EXPECT_EQ(r.fileName(), QFileInfo(path).absoluteFilePath());
    rec->clear();
    rec->answerYes();
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        // The values are field, title, width, mask and sum flag, in the order the column dialog
        // shows them. The report has no layout of its own yet, so this column gives the file
        // something to find again.
        des->addColumnSpec({QStringLiteral("spmc"), QStringLiteral("商品名称"), 160, {}, false});
        EXPECT_TRUE(des->save());
        return int(QDialog::Accepted);
    });
    r.designReport();
    EXPECT_TRUE(rec->saw(QStringLiteral("报表格式文件“%1”无法读取, 保存将替换它。是否继续?")
                             .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))));
    // Nothing may be saved under a general name beside the intended file.
    EXPECT_FALSE(QFileInfo::exists(layoutPath("report.frf")));
    Report again;
    ASSERT_TRUE(again.loadFromFile(path));
    EXPECT_TRUE(again.findObject(QStringLiteral("Data1")));
    EXPECT_FALSE(again.isUnreadable(path));
}

TEST_F(ReportWindows, PreviewFitsTheScreen) {
    auto lines = reportLines(5);
    Report r;
    r.setLayout(defaultListLayout(QStringLiteral("采购进货单"), lineColumns(), {}));
    r.setDataSet(QStringLiteral("master"), lines.get());
    // Filled inside the handler, as the dialog can only be measured while it is open; area stays
    // empty if no preview came up.
    QRect shown, area;
    rec->onModal([&](QDialog* d) {
        auto* pv = qobject_cast<PreviewDialog*>(d);
        if (!pv) return int(QDialog::Rejected);
        pv->show();
        area = pv->screen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, which have to fit on the screen too.
        shown = pv->frameGeometry();
        return int(QDialog::Rejected);
    });
    r.showReport();
    ASSERT_FALSE(area.isEmpty());
    // Checks the test's own ground: on a taller screen the preview would fit without being
    // adjusted and the check below would prove nothing.
    EXPECT_LT(area.height(), 800 + 32) << "the test screen is as tall as the preview's own size";
    EXPECT_TRUE(area.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                      << shown.height() << " in " << area.width() << "x" << area.height();
}

TEST_F(ReportWindows, PageWidthZoomFollowsTheWindow) {
    auto lines = reportLines(5);
    Report r;
    r.setLayout(
        defaultListLayout(QStringLiteral("采购进货单"), lineColumns(), listMemos({QStringLiteral("Memo100")})));
    r.setDataSet(QStringLiteral("master"), lines.get());
    rec->onModal([&](QDialog* d) {
        auto* pv = qobject_cast<PreviewDialog*>(d);
        if (!pv) return int(QDialog::Rejected);
        pv->show();
        auto* zoom = pv->findChild<QComboBox*>(QStringLiteral("ZoomBox"));
        zoom->setCurrentIndex(zoom->findText(QStringLiteral("页宽")));
        auto* view = pv->findChild<QLabel*>(QStringLiteral("PageView"));
        // The page width before the window grows, already at the page width zoom.
        const int narrow = view->pixmap().width();
        pv->resize(pv->width() + 400, pv->height());
        // The window gains 400 pixels; asking for more than 300 leaves some slack for the page not
        // taking up all of them.
        EXPECT_GT(view->pixmap().width(), narrow + 300);
        return int(QDialog::Rejected);
    });
    r.showReport();
    EXPECT_EQ(rec->modalCount(), 1);
}

TEST_F(ReportWindows, PaperOrOrientationThatLeavesNoRoomIsRefused) {
    // Margins that fit one paper but not the next: the change is refused, so the file saved
    // afterwards still reads back.
    struct Case {
        const char* what;
        int paper;                       // index in the paper box
        double left, top, right, bottom; // margins set first
        int nextPaper;                   // -1: tick landscape instead
    } cases[] = {
        {"A3 to A5", 3, 90, 10, 90, 10, 1},
        {"A5 to landscape", 1, 10, 95, 10, 95, -1},
    };
    // A3 is 297 mm wide, so margins of 90 and 90 leave 117, but on the 148 of A5 they overlap. A5
    // upright is 210 high, and 95 and 95 leave 20; turned to landscape the height is only 148.
    for (const Case& c : cases) {
        const QString file = layoutPath("page.frf");
        // Both cases save to the same file, so the one from the case before must not be what is
        // read back.
        QFile::remove(file);
        Report r;
        r.setLayout(defaultListLayout(QStringLiteral("page"), lineColumns(), {}));
        rec->onModal([&](QDialog* d) {
            auto* des = qobject_cast<DesignerDialog*>(d);
            if (!des) return int(QDialog::Rejected);
            auto* paper = des->findChild<QComboBox*>(QStringLiteral("PaperBox"));
            paper->setCurrentIndex(c.paper);
            const char* spins[] = {"LeftMarginSpin", "TopMarginSpin", "RightMarginSpin", "BottomMarginSpin"};
            const double values[] = {c.left, c.top, c.right, c.bottom};
            for (int i = 0; i < 4; ++i)
                des->findChild<QDoubleSpinBox*>(QString::fromLatin1(spins[i]))->setValue(values[i]);
            if (c.nextPaper >= 0) {
                paper->setCurrentIndex(c.nextPaper);
                // The refusal puts the box back to the paper still in force, so the dialog doesn't
                // show a size the layout lacks.
                EXPECT_EQ(paper->currentIndex(), c.paper) << c.what;
            } else {
                auto* landscape = des->findChild<QCheckBox*>(QStringLiteral("LandscapeCheck"));
                landscape->setChecked(true);
                EXPECT_FALSE(landscape->isChecked()) << c.what;
            }
            click(des, "SaveButton");
            return int(QDialog::Accepted);
        });
        r.designReport();
        Report again;
        EXPECT_TRUE(again.loadFromFile(file)) << c.what;
        EXPECT_DOUBLE_EQ(again.layout().marginLeft, c.left) << c.what;
        EXPECT_DOUBLE_EQ(again.layout().marginBottom, c.bottom) << c.what;
        EXPECT_FALSE(again.layout().landscape) << c.what;
        // The refusal is silent: the control jumps back and no message is shown.
        EXPECT_TRUE(rec->messages().isEmpty()) << c.what;
    }
}

TEST_F(ReportWindows, DesignerShowsTheColumnsTheFallbackListPrints) {
    // No file and no built-in layout: the list prints the dataset's columns, and the designer
    // starts from those, so saving keeps them as the user saw them.
    const QString path = layoutPath("sp_nosuchlist.frf");
    auto lines = reportLines(3);
    Report r;
    ASSERT_TRUE(r.loadFromFile(path));
    // Has to come before designReport(), since the columns the designer starts with are taken from
    // this dataset.
    r.setDataSet(QStringLiteral("master"), lines.get());
    QStringList shown;
    rec->onModal([&](QDialog* d) {
        auto* des = qobject_cast<DesignerDialog*>(d);
        if (!des) return int(QDialog::Rejected);
        if (const Band* md = des->layout().band(Band::Type::MasterData))
            for (const ReportObject& o : md->objects)
                shown << o.text;
        click(des, "SaveButton");
        return int(QDialog::Accepted);
    });
    r.designReport();
    // The inner parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(shown, (QStringList{"[djbh]", "[spbh]", "[spmc]", "[sl]", "[je]"}));
    Report again;
    ASSERT_TRUE(again.loadFromFile(path));
    again.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(again.prepare());
    const QStringList texts = pageTexts(again, 0);
    // Two column titles and two values of the third row, so both the title band and the last data
    // row are covered.
    for (const char* t : {"商品名称", "金额", "商品3", "P0003"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}
