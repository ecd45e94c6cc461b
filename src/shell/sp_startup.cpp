/*
 * Shows a small splash window for a set time while events keep being processed. showFor owns the
 * window from creation to the end of its wait, and the caller passes the time, for which
 * durationMs gives a default or an environment override. The picture comes from the resources, or
 * is painted here if that one does not load.
 */
#include "shell/sp_startup.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

Tsp_startup_frm* sp_startup_frm = nullptr;

namespace {
constexpr int kWidth = 379;
constexpr int kHeight = 177;
} // namespace

Tsp_startup_frm::Tsp_startup_frm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("sp_startup_frm"));
    setWindowTitle(QStringLiteral("启动界面"));
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(picture());
    layout->addWidget(Image1);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The global points at the newest splash; the destructor clears it only if it still points at
    // this one.
    sp_startup_frm = this;
}

Tsp_startup_frm::~Tsp_startup_frm() {
    if (sp_startup_frm == this) sp_startup_frm = nullptr;
}

QPixmap Tsp_startup_frm::picture() {
    QPixmap pm(QStringLiteral(":/pictures/startup.png"));
    if (!pm.isNull()) return pm;
    // Drawn when no picture is shipped.
    pm = QPixmap(kWidth, kHeight);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, kHeight);
    bg.setColorAt(0, QColor(0x1f, 0x5f, 0x9f));
    bg.setColorAt(1, QColor(0x0c, 0x2f, 0x57));
    p.fillRect(pm.rect(), bg);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.drawRect(pm.rect().adjusted(6, 6, -7, -7));
    QFont title(QStringLiteral("Noto Sans CJK SC"));
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 30, kWidth, 60), Qt::AlignCenter, QStringLiteral("Norvale免费进销存"));
    QFont small = title;
    small.setPixelSize(15);
    small.setBold(false);
    p.setFont(small);
    p.setPen(QColor(0xd8, 0xe6, 0xf5));
    p.drawText(QRect(0, 92, kWidth, 24), Qt::AlignCenter, QStringLiteral("采购 · 销售 · 库存 · 往来账款"));
    p.drawText(QRect(0, 130, kWidth, 24), Qt::AlignCenter, QStringLiteral("系统正在启动, 请稍候..."));
    p.end();
    return pm;
}

int Tsp_startup_frm::durationMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("INVFREE_SPLASH_MS", &ok);
    // ok is false when the variable is unset or not a number, so that and a negative value give
    // 3000. Zero is accepted and makes showFor return without a window.
    return ok && ms >= 0 ? ms : 3000;
}

void Tsp_startup_frm::showFor(int ms) {
    if (ms <= 0) return;
    const auto splash = std::make_unique<Tsp_startup_frm>();
    splash->show();
    // Paints at once, before the event loop below first runs.
    splash->repaint();
    QElapsedTimer clock;
    clock.start();
    // Measured by the clock, so a busy machine never shortens it.
    while (clock.elapsed() < ms) {
        QEventLoop loop;
        // A timer may fire early, so the outer loop checks the clock again. At 2990 of 3000 ms the
        // next wait is 10 ms, and it is never under 1.
        QTimer::singleShot(int(qMax<qint64>(1, ms - clock.elapsed())), &loop, &QEventLoop::quit);
        loop.exec();
    }
    splash->close();
}
