#pragma once

#include "platform/ui/seam.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace ui {

// The test seam: keeps every message and answers from a script, so nothing blocks.
// Installs itself on construction and restores the previous seam on destruction.
class Recorder final : public Seam {
public:
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    struct FileRequest {
        enum Kind { Open, OpenAny, Save, Directory } kind; // OpenAny: the caller checks the name
        QString caption;
        QString start;
        QString filter;
        bool callerAsksOverwrite = false;
    };

    Recorder();
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Answers for questions, taken in order; when none is left the answer is No (or OK/Cancel).
    void answer(QMessageBox::StandardButton b) { m_answers.enqueue(b); }
    void answerYes(int times = 1) {
        for (int i = 0; i < times; ++i)
            answer(QMessageBox::Yes);
    }
    void answerNo(int times = 1) {
        for (int i = 0; i < times; ++i)
            answer(QMessageBox::No);
    }
    // Answers for file dialogs; an empty path is a cancel; none left is a cancel.
    void chooseFile(const QString& path) { m_files.enqueue(path); }
    // Drives modal dialogs; without a handler they are rejected without being shown.
    void onModal(std::function<int(QDialog*)> handler) { m_modal = std::move(handler); }

    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const;
    QString lastText() const { return m_messages.isEmpty() ? QString() : m_messages.last().text; }
    bool saw(const QString& text) const { return texts().contains(text); }
    void clear() { m_messages.clear(); }
    const QList<FileRequest>& fileRequests() const { return m_fileRequests; }
    const QList<QPair<QString, QStringList>>& launches() const { return m_launches; }
    const QStringList& openedUrls() const { return m_urls; }
    int modalCount() const { return m_modalCount; }
    // A desktop without a launcher: launches and addresses are recorded and fail.
    void failLaunches(bool fail = true) { m_failLaunches = fail; }
    // Launches and addresses go to the real desktop too, which answers whether they started.
    void passLaunchesToDesktop(bool pass = true) { m_passLaunches = pass; }

    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& qtFilter) override;
    QString openAnyFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& qtFilter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& defaultPath,
                         const QString& qtFilter, bool callerAsksOverwrite) override;
    QString directory(QWidget* parent, const QString& caption, const QString& dir) override;
    int execModal(QDialog* dialog) override;
    bool startDetached(const QString& program, const QStringList& args) override;
    bool openUrl(const QString& url) override;

private:
    QString nextFile(FileRequest r);

    Seam* m_previous = nullptr;
    QList<Message> m_messages;
    QQueue<QMessageBox::StandardButton> m_answers;
    QQueue<QString> m_files;
    QList<FileRequest> m_fileRequests;
    QList<QPair<QString, QStringList>> m_launches;
    QStringList m_urls;
    std::function<int(QDialog*)> m_modal;
    int m_modalCount = 0;
    bool m_failLaunches = false;
    bool m_passLaunches = false;
};

} // namespace ui
