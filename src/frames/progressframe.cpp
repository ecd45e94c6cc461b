#include "frames/progressframe.h"

#include "platform/log.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace frames {

namespace {
constexpr int kFrames = 20;
}

CopyAnimation::CopyAnimation(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Animate1"));
    setFixedSize(272, 60);
}

void CopyAnimation::advance() {
    m_frame = (m_frame + 1) % kFrames;
    update();
}

void CopyAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto folder = [&p](int x) {
        p.setPen(QColor(0x80, 0x60, 0x10));
        p.setBrush(QColor(0xf0, 0xc8, 0x50));
        p.drawRect(x, 22, 44, 30);
        p.drawRect(x, 16, 18, 6);
    };
    folder(10);
    folder(width() - 54);
    // The page flies along an arc from the left folder to the right one.
    const double t = double(m_frame) / (kFrames - 1);
    const int x0 = 40, x1 = width() - 54;
    const int x = int(x0 + (x1 - x0) * t);
    const int y = int(22 - 18 * 4 * t * (1 - t));
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::white);
    p.drawRect(x, y, 16, 20);
    p.setPen(QColor(0x40, 0x40, 0xa0));
    for (int i = 0; i < 3; ++i)
        p.drawLine(x + 3, y + 5 + 4 * i, x + 13, y + 5 + 4 * i);
}

ProgressFrame::ProgressFrame(ProgressSpec descriptor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spec(std::move(descriptor)) {
    setWindowTitle(QStringLiteral("进度"));
    setCursor(Qt::BusyCursor);
    setFixedSize(342, 130);

    Animate1 = new CopyAnimation(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setFixedSize(272, 25);
    ProgressBar1->setTextVisible(false);
    Label1 = new QLabel(QStringLiteral("进度"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedSize(225, 25);
    Label1->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(Animate1, 0, Qt::AlignHCenter);
    layout->addWidget(ProgressBar1, 0, Qt::AlignHCenter);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(m_spec.tickMs);
    if (m_spec.timed) {
        ProgressBar1->setFormat(QString());
        connect(Timer1, &QTimer::timeout, this, &ProgressFrame::Timer1Timer);
    } else {
        // The caller's steps move the animation; no clock of its own.
        connect(ProgressBar1, &QProgressBar::valueChanged, Animate1, &CopyAnimation::advance);
    }
}

ProgressFrame::~ProgressFrame() = default;

void ProgressFrame::setLabel(const QString& text) { Label1->setText(text); }

void ProgressFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_spec.timed && !m_workDone)
        // Queued so the window is painted before the work blocks the event loop.
        QTimer::singleShot(0, this, &ProgressFrame::FormActivate);
}

void ProgressFrame::FormActivate() {
    if (m_workDone) return;
    m_workDone = true;
    repaint();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    if (m_spec.work) m_spec.work();
    if (m_spec.timed) Timer1->start();
}

void ProgressFrame::Timer1Timer() {
    if (m_finished) return;
    Animate1->advance();
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (ProgressBar1->value() >= ProgressBar1->maximum()) {
        Timer1->stop();
        m_finished = true;
        accept();
    }
}

void ProgressFrame::closeEvent(QCloseEvent* event) {
    // No close box: a timed window ends with its bar, the work cannot be cut short.
    if (m_spec.timed && !m_finished) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ProgressFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_spec.timed && !m_finished) return;
    QDialog::keyPressEvent(event);
}

} // namespace frames
