// Every registered dialog and picker opens inside the free area of the screen; the suite runs
// on screens of the sizes its registration names (a 1280 x 800 and a 1024 x 768 one).
#include "platform/ui/dialogs.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using ScreenFit = LoggedInTest;

TEST_F(ScreenFit, EveryDialogAndPickerOpensInsideTheScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // A screen configured for the run is named by its size.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(screen->name());
    if (size.hasMatch()) {
        EXPECT_EQ(screen->size(), QSize(size.captured(1).toInt(), size.captured(2).toInt()));
    }
    QStringList outside, seen;
    rec->onModal([&](QDialog* d) {
        d->show();
        QApplication::processEvents();
        const QRect frame = d->frameGeometry(), free = d->screen()->availableGeometry();
        const QString name = QString::fromLatin1(d->metaObject()->className());
        seen << name;
        if (!free.contains(frame))
            outside << QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(name)
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height());
        return int(QDialog::Rejected);
    });
    for (const QString& c : shell::registeredForms()) {
        const shell::FormFactory* f = shell::findForm(c);
        if (!f) continue;
        QPointer<QWidget> w = f->create();
        if (auto* dialog = qobject_cast<QDialog*>(w.data())) ui::execModal(dialog);
        delete w.data();
        QApplication::processEvents();
    }
    rec->onModal({});
    EXPECT_TRUE(outside.isEmpty()) << screen->size().width() << 'x' << screen->size().height() << ": "
                                   << outside.join(QStringLiteral("; ")).toStdString();
    EXPECT_GT(seen.size(), 150);
    // The large pickers of deliveries, receipts and stock among them.
    for (const char* picker : {"Tsp_xschglselect_frm", "Tsp_cgzhglselect_frm", "Tsp_spkcselect_frm"})
        EXPECT_TRUE(seen.contains(QLatin1String(picker))) << picker;
}

} // namespace
