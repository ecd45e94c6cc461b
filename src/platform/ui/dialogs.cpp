/*
 * Gives the program's dialogs one entry each, which fills in a default caption, converts the
 * filter and hands the call to seam(). Modal dialogs take the same way through execModal().
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/placement.h"
#include "platform/ui/seam.h"

#include <QStringList>

namespace ui {

int execModal(QDialog* dialog) {
    // Comes first because the modal call returns only after the dialog has closed.
    keepOnScreen(dialog);
    return seam().execModal(dialog);
}

// Turns pairs into Qt's form: "图片|*.png;*.jpg" becomes "图片 (*.png *.jpg)". Pairs are joined with
// ";;", Qt's separator.
QString toQtFilter(const QString& pairs) {
    if (pairs.isEmpty()) return {};
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i < parts.size(); i += 2) {
        const QString label = parts.at(i).trimmed();
        // A last label without a pattern serves as its own: "*.BAK" gives "*.BAK (*.BAK)".
        const QString pattern = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : label;
        QString patterns = pattern;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A label that already names its patterns is kept as it stands.
        out << (label.contains(QLatin1Char('(')) ? label
                                                 : label + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

QString openFileDialog(const QString& filter, const QString& dir, const QString& caption, QWidget* parent) {
    return seam().openFileName(parent, caption.isEmpty() ? QStringLiteral("打开") : caption, dir,
                               toQtFilter(filter));
}

QString openAnyFileDialog(const QString& filter, const QString& dir, const QString& caption, QWidget* parent) {
    return seam().openAnyFileName(parent, caption.isEmpty() ? QStringLiteral("打开") : caption, dir,
                                  toQtFilter(filter));
}

QString saveFileDialog(const QString& filter, const QString& defaultPath, const QString& caption, QWidget* parent,
                       Overwrite overwrite) {
    // The flag tells the seam that the caller puts the question about replacing a file itself.
    return seam().saveFileName(parent, caption.isEmpty() ? QStringLiteral("保存") : caption, defaultPath,
                               toQtFilter(filter), overwrite == Overwrite::CallerAsks);
}

QString directoryDialog(const QString& dir, const QString& caption, QWidget* parent) {
    return seam().directory(parent, caption.isEmpty() ? QStringLiteral("选择文件夹") : caption, dir);
}

} // namespace ui
