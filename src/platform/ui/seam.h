#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QFileDialog;
class QWidget;

namespace ui {

// Every box, file dialog, modal run and desktop launch goes through the installed seam,
// so tests can record and answer them instead of blocking.
class Seam {
public:
    virtual ~Seam() = default;
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;
    // Empty result means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& qtFilter) = 0;
    // As openFileName, but a typed name that does not exist comes back too: the caller
    // completes and checks it (a name without its extension, say).
    virtual QString openAnyFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& qtFilter) {
        return openFileName(parent, caption, dir, qtFilter);
    }
    // callerAsksOverwrite: the caller asks its own question about an existing file, so the
    // dialog does not ask too.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& defaultPath,
                                 const QString& qtFilter, bool callerAsksOverwrite) = 0;
    virtual QString directory(QWidget* parent, const QString& caption, const QString& dir) = 0;
    virtual int execModal(QDialog* dialog) = 0;
    virtual bool startDetached(const QString& program, const QStringList& args) = 0;
    virtual bool openUrl(const QString& url) = 0;
};

// The open dialog the desktop shows; with mustExist false it accepts any typed name.
std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& qtFilter, bool mustExist);

// The seam in force: the installed one, else the real desktop.
Seam& seam();
// The real desktop, whichever seam is installed.
Seam& desktopSeam();
// Installs s (nullptr restores the desktop); returns the previous one.
Seam* installSeam(Seam* s);

} // namespace ui
