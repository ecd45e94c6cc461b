// Every print and design item of every registered window finds its layout on a fresh program
// folder: the shipped one, not the empty fallback of a missing file; and each column the layout
// prints is a field of the data it prints.
#include "platform/db/dataset.h"
#include "platform/report/report.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using PrintLayouts = LoggedInTest;

bool isPrintOrDesign(const QAction* a) {
    return !a->isSeparator() && (a->text().endsWith(QStringLiteral("打印")) || a->text().endsWith(QStringLiteral("设计")));
}

// The fields the master band's memos name ("[spbh]", "[kdrq:yyyy-MM-dd]") that the report's
// master data lacks.
QStringList unknownFields(report::Report& r) {
    QStringList out;
    db::DataSet* ds = r.dataSet(QStringLiteral("master"));
    const report::Band* band = r.layout().band(report::Band::Type::MasterData);
    if (!ds || !band || ds->fieldCount() == 0) return out;
    static const QRegularExpression field(QStringLiteral("\\[([A-Za-z_][A-Za-z0-9_]*)(:[^\\]]*)?\\]"));
    for (const report::ReportObject& o : band->objects)
        for (const QRegularExpressionMatch& m : field.globalMatch(o.text))
            if (ds->fieldIndex(m.captured(1)) < 0) out << m.captured(1);
    return out;
}

TEST_F(PrintLayouts, EveryPrintAndDesignItemLoadsAShippedLayout) {
    QStringList items, missing;
    for (const QString& c : shell::registeredForms()) {
        QPointer<QWidget> w = makeRegistered(*rec, c);
        if (!w) continue;
        if (qobject_cast<QDialog*>(w.data())) {
            delete w.data();
            continue;
        }
        w->show();
        QApplication::processEvents();
        QList<QAction*> actions;
        for (QMenu* m : w->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (isPrintOrDesign(a)) actions << a;
        for (QAction* a : actions) {
            const QString what = c + QLatin1Char('/') + a->text();
            const QList<report::Report*> reports = w->findChildren<report::Report*>();
            for (report::Report* r : reports)
                r->setLayout(report::Layout{});
            rec->clear();
            a->trigger();
            QApplication::processEvents();
            items << what;
            QStringList loaded;
            for (report::Report* r : reports)
                if (!r->layout().bands.isEmpty()) {
                    loaded << r->layout().name;
                    if (r->layout().autoColumns) missing << what + QStringLiteral(" (no layout file: ") + r->fileName() + ')';
                    const QStringList unknown = unknownFields(*r);
                    if (!unknown.isEmpty()) missing << what + QStringLiteral(" prints no such field: ") + unknown.join(u',');
                }
            for (const QString& t : rec->texts())
                if (t.contains(QStringLiteral("不存在"))) missing << what + QStringLiteral(": ") + t;
            EXPECT_FALSE(loaded.isEmpty() && rec->texts().isEmpty()) << what.toStdString() << " loaded nothing";
        }
        delete w.data();
        QApplication::processEvents();
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    // Lists, reports, base-data lists and the stock views: both items each.
    EXPECT_GT(items.size(), 200) << items.size();
}

} // namespace
