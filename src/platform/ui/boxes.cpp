#include "platform/ui/boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

namespace ui {

namespace {

// A press outside an open popup closes it and, left to the toolkit, goes nowhere else; here
// it goes on to the widget under the pointer. A press on the popup's own box stays the
// toolkit's (it only closes the popup).
class ClickThrough final : public QObject {
public:
    explicit ClickThrough(QWidget* owner) : QObject(owner), m_owner(owner) {}

    void watch(QWidget* popup) {
        if (popup) popup->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto* popup = qobject_cast<QWidget*>(watched);
        if (!popup || !popup->isWindow() || !popup->isVisible()) return false;
        const auto* press = static_cast<QMouseEvent*>(e);
        const QPoint global = press->globalPosition().toPoint();
        if (popup->rect().contains(popup->mapFromGlobal(global))) return false;
        QWidget* target = QApplication::widgetAt(global);
        if (!target || target == m_owner || m_owner->isAncestorOf(target)) return false;
        QWindow* window = target->window()->windowHandle();
        if (!window) return false;
        // No second press where the platform would replay this one itself.
        const bool noReplay = popup->testAttribute(Qt::WA_NoMouseReplay);
        popup->setAttribute(Qt::WA_NoMouseReplay);
        popup->close();
        popup->setAttribute(Qt::WA_NoMouseReplay, noReplay);
        // Posted, as the toolkit replays a press: its release comes after it.
        const QPointF at = window->mapFromGlobal(press->globalPosition());
        QCoreApplication::postEvent(
            window, new QMouseEvent(QEvent::MouseButtonPress, at, at, press->globalPosition(), press->button(),
                                    press->buttons(), press->modifiers(), press->pointingDevice()));
        return true;
    }

private:
    QWidget* m_owner;
};

// The date box takes typed digits into the section under its cursor only where that section's
// text is selected; so the first digit of a section selects it, the next ones go on in it.
class SectionTyping final : public QObject {
public:
    SectionTyping(QDateTimeEdit* box, QLineEdit* text) : QObject(box), m_box(box), m_text(text) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (watched == m_box) typed(*static_cast<QKeyEvent*>(e));
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress: // on the box's text, which takes the clicks
            m_section = QDateTimeEdit::NoSection;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void typed(const QKeyEvent& k) {
        const QString t = k.text();
        const bool digit = t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9' &&
                           !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!digit) {
            m_section = QDateTimeEdit::NoSection;
            return;
        }
        if (!m_text->hasSelectedText() &&
            (m_section == QDateTimeEdit::NoSection || m_box->currentSection() != m_section)) {
            // The box learns the section under its cursor only when the cursor moves; a click
            // where the cursor already stood (past the end, say) leaves it stale.
            const int at = m_text->cursorPosition();
            m_text->setCursorPosition(at > 0 ? at - 1 : at + 1);
            m_text->setCursorPosition(at);
            QDateTimeEdit::Section here = m_box->currentSection();
            // Before the first section or past the last one, the nearest one.
            if (here == QDateTimeEdit::NoSection && m_box->sectionCount() > 0)
                here = m_box->sectionAt(at == 0 ? 0 : m_box->sectionCount() - 1);
            m_box->setSelectedSection(here);
        }
        m_section = m_box->currentSection();
    }

    QDateTimeEdit* m_box;
    QLineEdit* m_text;
    QDateTimeEdit::Section m_section = QDateTimeEdit::NoSection; // where the last digit went
};

} // namespace

void dropDownBox(QComboBox* box, Completion completion) {
    auto* clicks = new ClickThrough(box);
    clicks->watch(box->view()->window());
    if (QCompleter* c = box->completer()) {
        c->setCompletionMode(completion == Completion::Popup ? QCompleter::PopupCompletion
                                                             : QCompleter::InlineCompletion);
        clicks->watch(c->popup());
    }
}

void dateBox(QDateTimeEdit* box) {
    if (auto* text = box->findChild<QLineEdit*>()) {
        auto* typing = new SectionTyping(box, text);
        box->installEventFilter(typing);
        text->installEventFilter(typing);
    }
    if (QCalendarWidget* calendar = box->calendarWidget()) (new ClickThrough(box))->watch(calendar->window());
}

} // namespace ui
