/*
 * Builds and runs the login window: painted background, labels, two editable drop-downs, the
 * password box and two buttons drawn by a style of its own. The constructor creates everything and
 * ends with FormCreate; a show by the program then runs FormShow, which checks the database's
 * identity before fillLists fills the drop-downs. Keys from the input widgets pass through
 * eventFilter, which turns Enter into a login attempt and Escape into a close. A close before a
 * login emits programEnds, while a login only hides the window.
 */
#include "shell/sp_userenter.h"

#include "shell/schema/program_schema.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/messages.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>

Tsp_userenter_frm* sp_userenter_frm = nullptr;

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 245;

// The window's picture, painted where it shows rather than kept as a pixmap of its own.
class Background : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient bg(0, 0, 0, kHeight);
        bg.setColorAt(0, QColor(0xf4, 0xf8, 0xfc));
        bg.setColorAt(1, QColor(0xd5, 0xe3, 0xf1));
        p.fillRect(QRect(0, 0, kWidth, kHeight), bg);
        p.setPen(QPen(QColor(0x9c, 0xb8, 0xd6), 1));
        p.drawLine(20, 58, kWidth - 20, 58);
    }
};

QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& colour, bool bold,
              const QRect& at) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    l->setGeometry(at);
    return l;
}

QComboBox* dropDown(QWidget* parent, const char* name, const QRect& at) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    // Placed first: a box made editable before it has a size measures its contents to get one.
    c->setGeometry(at);
    c->setEditable(true);
    // Typed text is a choice from the list, never a new item.
    c->setInsertPolicy(QComboBox::NoInsert);
    // completer() is null until the box is editable, so this must follow setEditable(true). With
    // MatchContains, typing 000 also finds 管理员[00000].
    c->completer()->setCompletionMode(QCompleter::PopupCompletion);
    c->completer()->setFilterMode(Qt::MatchContains);
    return c;
}

// The application's style with "*" for each character of a password and the buttons' panel:
// a thin blue frame with round corners over a half-white ground, white under the mouse. A
// style sheet for these would draw the whole window through the style-sheet machinery, which
// costs the start.
class LoginLook : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    // The button whole: the panel and the caption centred in its frame, drawn the same over
    // whichever style the application has.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button ||
            (element != CE_PushButton && element != CE_PushButtonBevel && element != CE_PushButtonLabel))
            return QProxyStyle::drawControl(element, option, p, widget);
        // CE_PushButton draws panel and caption, CE_PushButtonBevel the panel alone,
        // CE_PushButtonLabel the caption alone.
        if (element != CE_PushButtonLabel)
            drawPanel(p, option->rect,
                      (option->state & State_MouseOver) ? QColor(Qt::white) : QColor(255, 255, 255, 150));
        if (element == CE_PushButtonBevel) return;
        // For a whole button the caption goes inside the frame: a 96 × 28 button leaves 94 × 26. A
        // label element already comes with its own rectangle.
        QRect caption = element == CE_PushButton ? subElementRect(SE_PushButtonContents, option, widget)
                                                 : option->rect;
        if (button->state & (State_On | State_Sunken))
            caption.translate(pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                              pixelMetric(PM_ButtonShiftVertical, option, widget));
        int flags = Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextShowMnemonic;
        // Hides the underline of the shortcut letter when the style asks for that, but still takes
        // the & out of the caption.
        if (!styleHint(SH_UnderlineShortcut, button, widget, nullptr)) flags |= Qt::TextHideMnemonic;
        drawItemText(p, caption, flags, button->palette, button->state & State_Enabled, button->text,
                     QPalette::ButtonText);
    }
    // Under the mouse the ground turns white, whether the application's style tracks the mouse or not.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        // WA_Hover makes Qt repaint the button when the mouse enters or leaves, and drawControl
        // then reads State_MouseOver.
        if (qobject_cast<QPushButton*>(widget)) widget->setAttribute(Qt::WA_Hover);
    }
    using QProxyStyle::polish;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        if (element == SE_PushButtonContents) return option->rect.adjusted(kBorder, kBorder, -kBorder, -kBorder);
        return QProxyStyle::subElementRect(element, option, widget);
    }

private:
    static constexpr int kBorder = 1;
    static constexpr int kRadius = 3;

    // Paints the ground first and the frame over it. save() and restore() keep the pen, brush and
    // antialiasing set here from reaching the caption that drawControl draws next.
    static void drawPanel(QPainter* p, const QRect& r, const QColor& ground) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // QRectF, because its right() and bottom() are the true edges; those of QRect would be one
        // less.
        const QRectF f(r);
        // With border 1 and radius 3, d is 5 and half is 0.5. In a 96 × 28 rectangle at 0,0 the
        // topLeft arc has its centre at 3,3 and a radius of 2.5, so it ends at x 3 and y 3, where
        // the straight edges begin.
        const qreal b = kBorder, d = 2 * kRadius - b, half = b / 2;
        // The corners' arcs run through the middle of the line.
        const QRectF topLeft(f.left() + half, f.top() + half, d, d);
        const QRectF topRight(f.right() - half - d, f.top() + half, d, d);
        const QRectF bottomRight(f.right() - half - d, f.bottom() - half - d, d, d);
        const QRectF bottomLeft(f.left() + half, f.bottom() - half - d, d, d);
        // The ground fills the frame up to the middle of its line.
        QPainterPath inside;
        inside.moveTo(f.left() + kRadius, f.top() + half);
        inside.lineTo(f.right() - kRadius, f.top() + half);
        // Angles are in degrees, counter-clockwise from three o'clock, so -90 turns each corner
        // clockwise, the way the path runs.
        inside.arcTo(topRight, 90, -90);
        inside.lineTo(f.right() - half, f.bottom() - kRadius);
        inside.arcTo(bottomRight, 0, -90);
        inside.lineTo(f.left() + kRadius, f.bottom() - half);
        inside.arcTo(bottomLeft, 270, -90);
        inside.lineTo(f.left() + half, f.top() + kRadius);
        inside.arcTo(topLeft, 180, -90);
        inside.closeSubpath();
        p->fillPath(inside, ground);
        // The frame: straight edges between the corners, each corner an arc of the line's width.
        const QColor line(0x8f, 0xa9, 0xc6);
        p->setPen(Qt::NoPen);
        p->setBrush(line);
        p->drawRect(QRectF(f.left() + kRadius, f.top(), f.width() - 2 * kRadius, b));
        p->drawRect(QRectF(f.left() + kRadius, f.bottom() - b, f.width() - 2 * kRadius, b));
        p->drawRect(QRectF(f.left(), f.top() + kRadius, b, f.height() - 2 * kRadius));
        p->drawRect(QRectF(f.right() - b, f.top() + kRadius, b, f.height() - 2 * kRadius));
        // A square cap reaches half the line's width past each end, so the arcs run on into the
        // straight edges.
        QPen pen(line, b);
        pen.setCapStyle(Qt::SquareCap);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        // Each corner in two halves, each half drawn with its edge, edges in the order bottom,
        // right, left, top: where the halves meet the line is laid on twice.
        const struct {
            const QRectF& corner;
            int from;
        } halves[] = {{bottomLeft, 225}, {bottomRight, 270}, {topRight, 0}, {bottomRight, 315},
                      {topLeft, 135},    {bottomLeft, 180},  {topLeft, 90}, {topRight, 45}};
        for (const auto& h : halves)
            p->drawArc(h.corner, h.from * 16, 45 * 16);
        p->restore();
    }
};

} // namespace

// main is the parent, so it deletes this window with itself, yet Qt::Dialog keeps it a window of
// its own. The order below matters: the widgets must exist before the filters, tab order and
// signals that use them.
Tsp_userenter_frm::Tsp_userenter_frm(Tsp_main_frm& main)
    : QWidget(&main, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_main(main) {
    setObjectName(QStringLiteral("sp_userenter_frm"));
    setWindowTitle(QStringLiteral("操作员登录"));
    setFixedSize(kWidth, kHeight);

    Image2 = new Background(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, kWidth, kHeight);

    Label1 = label(this, "Label1", QStringLiteral("Norvale免费进销存"), QColor(0x00, 0x80, 0x00), true,
                   QRect(28, 14, 260, 36));
    QFont title = Label1->font();
    title.setPixelSize(22);
    Label1->setFont(title);
    Label5 = label(this, "Label5", QStringLiteral("V2.07.05"), QColor(0x80, 0x00, 0x00), true,
                   QRect(330, 24, 90, 22));
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QColor blue(0x00, 0x00, 0xff);
    Label4 = label(this, "Label4", QStringLiteral("公司名称"), blue, false, QRect(70, 76, 70, 24));
    ComboBox1 = dropDown(this, "ComboBox1", QRect(150, 76, 230, 24));
    Label2 = label(this, "Label2", QStringLiteral("操作员"), blue, false, QRect(70, 112, 70, 24));
    username_CB = dropDown(this, "username_CB", QRect(150, 112, 230, 24));
    Label3 = label(this, "Label3", QStringLiteral("密码"), blue, false, QRect(70, 148, 70, 24));
    password_EDT = new QLineEdit(this);
    password_EDT->setObjectName(QStringLiteral("password_EDT"));
    password_EDT->setEchoMode(QLineEdit::Password);
    // Each typed character shows as "*", whatever the style's own mask is.
    auto* look = new LoginLook(QStyleFactory::create(style()->name()));
    // setStyle does not take ownership, hence the setParent call further down. The look wraps a
    // new style made by name, because a QProxyStyle takes over the style it is given and must not
    // own the application's.
    password_EDT->setStyle(look);
    password_EDT->setGeometry(150, 148, 230, 24);

    auto button = [this, look](QPushButton*& b, const char* name, const QString& caption, int left) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFlat(true);
        b->setAutoDefault(false);
        // Without focus of their own, the buttons leave the keyboard focus where it was when
        // clicked, and Tab passes them by.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(left, 196, 96, 28);
        b->setStyle(look);
    };
    button(SpeedButton1, "SpeedButton1", QStringLiteral("确定&Y"), 150);
    button(SpeedButton3, "SpeedButton3", QStringLiteral("退出&Q"), 284);
    // Owned by the window and made its last child, so that it goes after the widgets using it.
    look->setParent(this);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_userenter_frm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_userenter_frm::SpeedButton3Click);

    setTabOrder(ComboBox1, username_CB);
    setTabOrder(username_CB, password_EDT);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(username_CB),
                       static_cast<QWidget*>(password_EDT)})
        w->installEventFilter(this);
    // In an editable box the inner line edit receives the typing, so it needs the filter as well
    // as the box.
    ComboBox1->lineEdit()->installEventFilter(this);
    username_CB->lineEdit()->installEventFilter(this);

    // ADOQuery1 keeps the operator list open between fillLists and the login; ADOQuery_temp is
    // closed and given new SQL for each single task.
    ADOQuery1 = new db::Query(this, main.ADOConnection1);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery_temp = new db::Query(this, main.ADOConnection1);
    ADOQuery_temp->setObjectName(QStringLiteral("ADOQuery_temp"));

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    sp_userenter_frm = this;
    FormCreate();
}

Tsp_userenter_frm::~Tsp_userenter_frm() {
    if (sp_userenter_frm == this) sp_userenter_frm = nullptr;
}

// Sets the formats only on a Chinese (China) system; elsewhere sp_dateformats keeps the values it
// had.
void Tsp_userenter_frm::FormCreate() {
    // The program's own formats; the system's regional settings are not ours to change.
    const QLocale sys = QLocale::system();
    if (sys.language() == QLocale::Chinese && sys.territory() == QLocale::China) {
        sp_dateformats.longDate = QStringLiteral("yyyy'年'M'月'd'日'");
        sp_dateformats.shortDate = QStringLiteral("yyyy-MM-dd");
        sp_dateformats.time = QStringLiteral("HH:mm:ss");
    }
}

void Tsp_userenter_frm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore after minimising. Running
    // FormShow then would reset the attempt count and refill the lists.
    if (!e->spontaneous()) FormShow();
}

// Fills the window only if the database is the one this program expects. A failed read, an empty
// sp_xtbb and a wrong name or version all leave identityOk false and end in the same message.
void Tsp_userenter_frm::FormShow() {
    bool identityOk = false;
    try {
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("select top 1 * from sp_xtbb "));
        ADOQuery_temp->open();
        identityOk = !ADOQuery_temp->isEmpty() &&
                     shell::isProgramIdentity(ADOQuery_temp->fieldByName("xtmc").asString(),
                                              ADOQuery_temp->fieldByName("xtbb").asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "database identity not read:" << QString::fromUtf8(e.what());
    }
    if (!identityOk) {
        // With the query closed autoLogin gives up, and with no company in the list
        // SpeedButton1Click stops at its first tests, so no login gets through while the window
        // stays open.
        ADOQuery1->close();
        ComboBox1->clear();
        username_CB->clear();
        ComboBox1->setEditText(QString());
        username_CB->setEditText(QString());
        ui::info(QStringLiteral("数据库与此系统版本不符合,请与供应商联系!"), this);
        return;
    }
    // Counts from 1, so the value is the number of the attempt now due; SpeedButton1Click closes
    // the window when the third one fails.
    m_attempts = 1;
    if (!fillLists()) return;
    password_EDT->setFocus();
}

void Tsp_userenter_frm::SpeedButton3Click() { close(); }

void Tsp_userenter_frm::closeEvent(QCloseEvent* e) {
    e->accept();
    // Escape, the exit button and too many failed logins all end here. Once m_loggedIn is set, a
    // close emits nothing.
    if (!m_loggedIn) emit programEnds();
}

// Handles key presses only; returning true keeps the key from the watched widget, and the other
// paths pass it on.
bool Tsp_userenter_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // box stays null for the password box, where Enter starts the login at once.
    QComboBox* box = nullptr;
    if (watched == ComboBox1 || watched == ComboBox1->lineEdit()) box = ComboBox1;
    if (watched == username_CB || watched == username_CB->lineEdit()) box = username_CB;
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // With a list open, Enter must pick the marked entry, so the key goes on to the box
        // instead of starting a login.
        if (box && (box->view()->isVisible() || (box->completer() && box->completer()->popup()->isVisible())))
            return QWidget::eventFilter(watched, event);
        SpeedButton1Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
