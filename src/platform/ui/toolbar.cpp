#include "platform/ui/toolbar.h"

#include "platform/ui/icons.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

const QSize kIconSize(20, 20);

void setBlue(QWidget* button) {
    QPalette p = button->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::ButtonText, Qt::blue);
    button->setPalette(p);
}

// Each window builds its bar anew with the same few captions; shaping one (through the
// fallback fonts for Chinese) costs more than the button, so each is measured once per font.
int captionWidth(const QFont& font, const QString& caption) {
    static QHash<QFont, QHash<QString, int>> widths;
    if (widths.size() >= 64) widths.clear();
    QHash<QString, int>& inFont = widths[font];
    if (const auto it = inFont.constFind(caption); it != inFont.cend()) return *it;
    const int w = QFontMetrics(font).horizontalAdvance(caption);
    if (inFont.size() >= 1024) inFont.clear();
    inFont.insert(caption, w);
    return w;
}

void shape(QAbstractButton* b) {
    b->setIcon(commandIcon(b->text()));
    b->setIconSize(kIconSize);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    setBlue(b);
    // The caption shows its shortcut letter underlined, so it is measured with it.
    const int text = captionWidth(b->font(), QString(b->text()).remove(QLatin1Char('&')));
    b->setFixedSize(std::max(kBarButtonWidth, text + 14), kBarButtonHeight);
}

} // namespace

BarButton::BarButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFlat(true);
    setAutoDefault(false);
    shape(this);
}

void BarButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    opt.initFrom(this);
    opt.text = text();
    opt.icon = icon();
    opt.iconSize = iconSize();
    opt.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
    opt.subControls = QStyle::SC_ToolButton;
    opt.activeSubControls = QStyle::SC_None;
    opt.features = QStyleOptionToolButton::None;
    opt.state |= QStyle::State_AutoRaise;
    if (isDown())
        opt.state |= QStyle::State_Sunken;
    else if (underMouse() && isEnabled())
        opt.state |= QStyle::State_Raised;
    if (isDown()) opt.activeSubControls = QStyle::SC_ToolButton;
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
}

BarButton* barButton(QWidget* parent, const QString& objectName, const QString& caption) {
    auto* b = new BarButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

void styleBarButton(QToolButton* button) {
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    shape(button);
}

bool isBarButton(const QAbstractButton* b) {
    if (!b || b->focusPolicy() != Qt::NoFocus || b->height() != kBarButtonHeight || b->width() < kBarButtonWidth)
        return false;
    if (b->icon().cacheKey() != commandIcon(b->text()).cacheKey()) return false;
    if (b->palette().color(QPalette::Active, QPalette::ButtonText) != QColor(Qt::blue)) return false;
    if (const auto* t = qobject_cast<const QToolButton*>(b))
        return t->autoRaise() && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    return qobject_cast<const BarButton*>(b) != nullptr;
}

void stylePickerButton(QAbstractButton* button) {
    button->setText(QString());
    button->setIcon(pickerArrowIcon());
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QStringLiteral("选择"));
    // Reached with its shortcut or the mouse, never with Tab.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(24);
    if (auto* t = qobject_cast<QToolButton*>(button)) t->setAutoRaise(true);
    if (auto* p = qobject_cast<QPushButton*>(button)) {
        p->setFlat(true);
        p->setAutoDefault(false);
    }
}

bool isPickerButton(const QAbstractButton* b) {
    if (!b || !b->text().isEmpty() || b->icon().cacheKey() != pickerArrowIcon().cacheKey()) return false;
    if (const auto* t = qobject_cast<const QToolButton*>(b)) return t->autoRaise();
    const auto* p = qobject_cast<const QPushButton*>(b);
    return p && p->isFlat();
}

void paintBlue(QWidget* caption) {
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    caption->setPalette(p);
}

QVBoxLayout* searchBox(QWidget* parent, const QString& caption, QLineEdit* edit, int width) {
    auto* label = new QLabel(caption, parent);
    paintBlue(label);
    edit->setFixedWidth(width);
    auto* box = new QVBoxLayout;
    box->setSpacing(1);
    box->addWidget(label);
    box->addWidget(edit);
    return box;
}

} // namespace ui
