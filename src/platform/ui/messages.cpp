/*
 * Shows message boxes with fixed icons and buttons: the helpers all go through message(), which
 * passes the request to seam() and creates no box itself.
 */
#include "platform/ui/messages.h"

#include "platform/ui/seam.h"

namespace ui {

// The button that seam() reports is returned unchanged.
QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton, QWidget* parent) {
    return seam().message(parent, icon, title, text, buttons, defaultButton);
}

void info(const QString& text, QWidget* parent) {
    message(QMessageBox::Information, kInfoTitle, text, QMessageBox::Ok, QMessageBox::Ok, parent);
}

// Compares with Yes, so whatever else comes back counts as a refusal; No is passed as the default
// button.
bool ask(const QString& text, QWidget* parent) {
    return message(QMessageBox::Information, kInfoTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                   parent) == QMessageBox::Yes;
}

void warning(const QString& text, QWidget* parent, const QString& title) {
    message(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok, parent);
}

void error(const QString& text, QWidget* parent, const QString& title) {
    message(QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok, parent);
}

} // namespace ui
