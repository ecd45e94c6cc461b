#include "platform/ui/seam.h"

#include "platform/log.h"
#include "platform/ui/placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ui {
namespace {

// The desktop's opener hands an address to the browser or viewer and exits at once; only its
// exit status tells whether anything opens. One still running after the wait has handed over
// to a program it runs itself, and is left to run.
constexpr int kOpenerWaitMs = 3000;

bool runOpener(const QString& target) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        qCWarning(lcApp) << "no xdg-open on the PATH to open" << target;
        return false;
    }
    auto* p = new QProcess;
    p->setProgram(opener);
    p->setArguments({target});
    p->setStandardInputFile(QProcess::nullDevice());
    // Its own complaint goes where the program's own output goes, as a detached start's did.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start();
    if (!p->waitForStarted() || !p->waitForFinished(kOpenerWaitMs)) {
        if (p->state() != QProcess::NotRunning) {
            QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
            return true;
        }
        qCWarning(lcApp) << "xdg-open did not start for" << target << p->errorString();
        delete p;
        return false;
    }
    const bool opened = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    if (!opened) qCWarning(lcApp) << "xdg-open could not open" << target << "exit code" << p->exitCode();
    delete p;
    return opened;
}

class DesktopSeam final : public Seam {
public:
    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override {
        // A box opens over the window that asked, also when the caller named none.
        if (!parent) parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                : QApplication::activeWindow();
        QMessageBox box(icon, title, text, buttons, parent);
        keepOnScreen(&box);
        box.setDefaultButton(defaultButton);
        if (buttons & QMessageBox::Yes) box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        if (buttons & QMessageBox::No) box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        if (buttons & QMessageBox::Ok) box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        if (buttons & QMessageBox::Cancel) box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& qtFilter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, qtFilter);
    }
    QString openAnyFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& qtFilter) override {
        const auto dialog = makeOpenDialog(parent, caption, dir, qtFilter, false);
        keepOnScreen(dialog.get());
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
        return dialog->selectedFiles().first();
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& defaultPath,
                         const QString& qtFilter, bool callerAsksOverwrite) override {
        const QFileDialog::Options options = callerAsksOverwrite ? QFileDialog::DontConfirmOverwrite
                                                                 : QFileDialog::Options();
        return QFileDialog::getSaveFileName(parent, caption, defaultPath, qtFilter, nullptr, options);
    }
    QString directory(QWidget* parent, const QString& caption, const QString& dir) override {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
    int execModal(QDialog* dialog) override { return dialog->exec(); }
    bool startDetached(const QString& program, const QStringList& args) override {
        return QProcess::startDetached(program, args);
    }
    bool openUrl(const QString& url) override { return runOpener(QUrl::fromUserInput(url).toString(QUrl::FullyEncoded)); }
};

} // namespace

std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& qtFilter, bool mustExist) {
    auto dialog = std::make_unique<QFileDialog>(parent, caption, dir, qtFilter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return dialog;
}

namespace {

DesktopSeam g_desktop;
Seam* g_installed = nullptr;

} // namespace

Seam& seam() { return g_installed ? *g_installed : static_cast<Seam&>(g_desktop); }

Seam& desktopSeam() { return g_desktop; }

Seam* installSeam(Seam* s) {
    Seam* old = g_installed;
    g_installed = s;
    return old;
}

} // namespace ui
