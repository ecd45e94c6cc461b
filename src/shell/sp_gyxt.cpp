/*
 * Builds a small fixed-size dialog whose picture is painted in code, with contact labels and two
 * buttons that both close it. The picture and the address label act as links: the dialog filters
 * their events, turns a mouse release into Image1Click or Label5Click, and both hand the one
 * address from webAddress() to the desktop. The global pointer is cleared when the dialog it names
 * is destroyed.
 */
#include "shell/sp_gyxt.h"

#include "shell/form_registry.h"

#include "platform/ui/desktop.h"
#include "platform/ui/messages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

Tsp_gyxt_frm* sp_gyxt_frm = nullptr;

namespace {
// Drawn at twice its size, so it stays sharp on a 2x screen as on a 1x one.
QPixmap productPicture() {
    // The buffer is 712 by 300 pixels; with a ratio of 2, set before the painter opens, drawing is
    // in 356 by 150 units, the size of Image1.
    QPixmap pm(2 * 356, 2 * 150);
    pm.setDevicePixelRatio(2);
    pm.fill(QColor(64, 0, 128));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    // Cutting 40 from the bottom centres the title at y 55; the smaller line below loses 60 from
    // the top and is centred at 105.
    p.drawText(QRect(0, 0, 356, 150).adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("免费进销存"));
    f.setPointSize(10);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 0, 356, 150).adjusted(0, 60, 0, 0), Qt::AlignCenter, QStringLiteral("进货 · 销售 · 库存"));
    return pm;
}
} // namespace

QString Tsp_gyxt_frm::webAddress() { return QStringLiteral("https://invfree.example.org/"); }

Tsp_gyxt_frm::Tsp_gyxt_frm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("关于系统"));
    // This replaces the whole set of flags, so the title bar and the close button have to be named
    // too.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(380, 292);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 12, 356, 150);
    Image1->setPixmap(productPicture());
    Image1->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so its clicks arrive through eventFilter().
    Image1->installEventFilter(this);

    auto label = [this](QLabel*& l, const char* name, const QString& text, int x, int y, int w) {
        l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, 20);
    };
    label(Label1, "Label1", QStringLiteral("开发:免费进销存开发组"), 24, 172, 330);
    label(Label4, "Label4", QStringLiteral("网址:"), 24, 194, 50);
    label(Label5, "Label5", webAddress(), 74, 194, 280);
    label(Label2, "Label2", QStringLiteral("QQ:请通过网址上的留言板联系"), 24, 216, 330);
    label(Label3, "Label3", QStringLiteral("E_mail:support@invfree.example.org"), 24, 238, 330);
    QFont lf = Label5->font();
    lf.setBold(true);
    lf.setUnderline(true);
    Label5->setFont(lf);
    QPalette pal = Label5->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(pal);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->installEventFilter(this);

    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(196, 262, 84, 24);
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(286, 262, 84, 24);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_gyxt_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_gyxt_frm::SpeedButton2Click);
}

Tsp_gyxt_frm::~Tsp_gyxt_frm() {
    // The global may name another instance, which has to stay reachable.
    if (sp_gyxt_frm == this) sp_gyxt_frm = nullptr;
}

void Tsp_gyxt_frm::SpeedButton1Click() { close(); }
void Tsp_gyxt_frm::SpeedButton2Click() { close(); }
namespace {
void openWebsite(QWidget* parent) {
    if (!ui::Desktop::open(Tsp_gyxt_frm::webAddress())) ui::info(QStringLiteral("无法打开系统网站!"), parent);
}
} // namespace

void Tsp_gyxt_frm::Image1Click() { openWebsite(this); }
void Tsp_gyxt_frm::Label5Click() { openWebsite(this); }

void Tsp_gyxt_frm::keyPressEvent(QKeyEvent* e) {
    // Escape takes the same close() as the buttons instead of QDialog's own handling, which calls
    // reject().
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Tsp_gyxt_frm::eventFilter(QObject* watched, QEvent* e) {
    // Returning true ends the release here; other events, and releases on other widgets, go on to
    // QDialog.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1) {
            Image1Click();
            return true;
        }
        if (watched == Label5) {
            Label5Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

INVFREE_REGISTER_FORM(Tsp_gyxt_frm, sp_gyxt_frm)
