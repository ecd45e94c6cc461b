#include "platform/ui/recorder.h"

#include <QDialog>

#include <bit>

namespace ui {

Recorder::Recorder() { m_previous = installSeam(this); }

Recorder::~Recorder() { installSeam(m_previous); }

QStringList Recorder::texts() const {
    QStringList out;
    for (const Message& m : m_messages)
        out << m.text;
    return out;
}

QMessageBox::StandardButton Recorder::message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                              const QString& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton) {
    m_messages.append({icon, title, text, buttons});
    // A box with one button is no question: it keeps the script's answers for the next one,
    // unless the script answers it explicitly.
    if (std::popcount(uint(buttons)) == 1) {
        if (!m_answers.isEmpty() && m_answers.head() == QMessageBox::StandardButton(uint(buttons)))
            m_answers.dequeue();
        return QMessageBox::StandardButton(uint(buttons));
    }
    while (!m_answers.isEmpty()) {
        const QMessageBox::StandardButton b = m_answers.dequeue();
        if (buttons & b) return b;
    }
    for (QMessageBox::StandardButton b : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
        if (buttons & b) return b;
    return QMessageBox::NoButton;
}

QString Recorder::nextFile(FileRequest r) {
    m_fileRequests.append(std::move(r));
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString Recorder::openFileName(QWidget*, const QString& caption, const QString& dir, const QString& qtFilter) {
    return nextFile({FileRequest::Open, caption, dir, qtFilter});
}

QString Recorder::openAnyFileName(QWidget*, const QString& caption, const QString& dir, const QString& qtFilter) {
    return nextFile({FileRequest::OpenAny, caption, dir, qtFilter});
}

QString Recorder::saveFileName(QWidget*, const QString& caption, const QString& defaultPath,
                               const QString& qtFilter, bool callerAsksOverwrite) {
    return nextFile({FileRequest::Save, caption, defaultPath, qtFilter, callerAsksOverwrite});
}

QString Recorder::directory(QWidget*, const QString& caption, const QString& dir) {
    return nextFile({FileRequest::Directory, caption, dir, {}});
}

int Recorder::execModal(QDialog* dialog) {
    ++m_modalCount;
    if (!m_modal) return QDialog::Rejected;
    return m_modal(dialog);
}

bool Recorder::startDetached(const QString& program, const QStringList& args) {
    m_launches.append({program, args});
    if (m_passLaunches) return desktopSeam().startDetached(program, args);
    return !m_failLaunches;
}

bool Recorder::openUrl(const QString& url) {
    m_urls << url;
    if (m_passLaunches) return desktopSeam().openUrl(url);
    return !m_failLaunches;
}

} // namespace ui
