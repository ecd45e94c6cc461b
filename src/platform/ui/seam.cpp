#include "platform/ui/seam.h"

#include "platform/ui/placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QProcess>
#include <QUrl>

namespace ui {
namespace {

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
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl::fromUserInput(url)); }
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

Seam* installSeam(Seam* s) {
    Seam* old = g_installed;
    g_installed = s;
    return old;
}

} // namespace ui
