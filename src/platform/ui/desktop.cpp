/*
 * Opens files and addresses and starts programs, with the last step handed to seam(). The
 * calculator and the editor share one path: the configured program first, then a list of
 * candidates, both resolved by findProgram(). A false result means there was nothing to start or
 * the seam reported failure.
 */
#include "platform/ui/desktop.h"

#include "platform/ui/settings.h"
#include "platform/ui/seam.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace ui {
namespace {

// The setting is taken as one program name or path, so arguments in it are not split off. If it
// cannot be found, the candidates are tried as if it were empty.
bool startConfigured(const IniValue<QString>& setting, const QStringList& candidates) {
    const QString configured = setting.read().trimmed();
    QString program;
    if (!configured.isEmpty()) program = Desktop::findProgram({configured});
    if (program.isEmpty()) program = Desktop::findProgram(candidates);
    if (program.isEmpty()) return false;
    return seam().startDetached(program, {});
}

} // namespace

bool Desktop::open(const QString& addressOrFile) {
    if (addressOrFile.trimmed().isEmpty()) return false;
    const QFileInfo fi(addressOrFile);
    if (fi.exists()) return seam().openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()).toString());
    return seam().openUrl(addressOrFile.trimmed());
}

bool Desktop::start(const QString& program, const QStringList& args) {
    if (program.isEmpty()) return false;
    return seam().startDetached(program, args);
}

// A name with a slash is checked as a path and not searched on the PATH; a relative one counts
// from the current folder. Names that fail are skipped.
QString Desktop::findProgram(const QStringList& names) {
    for (const QString& n : names) {
        if (n.isEmpty()) continue;
        if (n.contains(QLatin1Char('/'))) {
            const QFileInfo fi(n);
            if (fi.isFile() && fi.isExecutable()) return fi.absoluteFilePath();
            continue;
        }
        const QString found = QStandardPaths::findExecutable(n);
        if (!found.isEmpty()) return found;
    }
    return {};
}

// The order is the preference, since findProgram() stops at the first hit.
QStringList Desktop::calculatorCandidates() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

QStringList Desktop::notepadCandidates() {
    return {QStringLiteral("gnome-text-editor"),
            QStringLiteral("gedit"),
            QStringLiteral("kate"),
            QStringLiteral("kwrite"),
            QStringLiteral("mousepad"),
            QStringLiteral("pluma"),
            QStringLiteral("xed"),
            QStringLiteral("featherpad"),
            QStringLiteral("leafpad")};
}

bool Desktop::startCalculator() { return startConfigured(settings::kCalculator, calculatorCandidates()); }

bool Desktop::startNotepad() { return startConfigured(settings::kNotepad, notepadCandidates()); }

} // namespace ui
