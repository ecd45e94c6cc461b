#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

namespace frames {

// The small "进度" window of the long commands.
struct ProgressSpec {
    // Runs once when the window is first shown, before the bar starts to run.
    std::function<void()> work;
    // Bound: the timer runs the bar to its end after the work and then closes the window.
    // Unbound: the caller sets the maximum and steps the bar itself.
    bool timed = true;
    int tickMs = 70;
};

// The page sliding from folder to folder while a file is worked on.
class CopyAnimation : public QWidget {
    Q_OBJECT
public:
    explicit CopyAnimation(QWidget* parent = nullptr);
    void advance();
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_frame = 0;
};

class ProgressFrame : public QDialog {
    Q_OBJECT
public:
    explicit ProgressFrame(ProgressSpec descriptor, QWidget* parent = nullptr);
    ~ProgressFrame() override;

    CopyAnimation* Animate1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    void setLabel(const QString& text);
    bool workDone() const { return m_workDone; }

public slots:
    void FormActivate();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProgressSpec m_spec;
    bool m_workDone = false;
    bool m_finished = false;
};

} // namespace frames
