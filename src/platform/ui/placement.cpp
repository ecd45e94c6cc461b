/*
 * Keeps a window within its screen while it opens. keepOnScreen() attaches an event filter that
 * shrinks and moves the window at its show and at changes the program makes until the show is
 * done; placeInside() works out the position.
 */
#include "platform/ui/placement.h"

#include <QEvent>
#include <QMargins>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>

namespace ui {

// The size is cut first, so pulling one edge in cannot push the opposite one out. On a 1000 wide
// screen starting at 0, a 400 wide frame centred on x = 900 spans 701 to 1100 and is moved to 600
// to 999. An empty over means the middle of the screen.
QRect placeInside(QSize frame, const QRect& over, const QRect& available) {
    QRect r(QPoint(0, 0), frame.boundedTo(available.size()));
    r.moveCenter(over.isEmpty() ? available.center() : over.center());
    if (r.right() > available.right()) r.moveRight(available.right());
    if (r.left() < available.left()) r.moveLeft(available.left());
    if (r.bottom() > available.bottom()) r.moveBottom(available.bottom());
    if (r.top() < available.top()) r.moveTop(available.top());
    return r;
}

namespace {

const char* const kFitterName = "ui_keepOnScreen";

QMargins frameOf(const QWidget* w) {
    const QRect inner = w->geometry(), outer = w->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Places the window while it opens: at its show, and again when its own show handlers size or
// move it (those run after the toolkit centred it), until it is on the screen.
class ScreenFit final : public QObject {
public:
    explicit ScreenFit(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(QString::fromLatin1(kFitterName));
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != m_window) return false;
        switch (e->type()) {
        case QEvent::Show:
            // Spontaneous shows come from the window system, such as a restore from minimised, and
            // are no opening.
            if (e->spontaneous()) break;
            m_opening = true;
            m_placed = m_window->testAttribute(Qt::WA_Moved);
            fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_opening && !e->spontaneous()) fit();
            break;
        // Qt sends ShowToParent once the show is done; from then on the window may be moved
        // anywhere.
        case QEvent::ShowToParent:
        case QEvent::Hide:
            m_opening = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit() {
        // The resize and move below send events back into this filter, and m_fitting stops them
        // from starting another round. Maximised and full-screen windows keep the size they were
        // given.
        if (m_fitting || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
        const QScopedValueRollback fitting(m_fitting, true);
        QWidget* owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
        if (owner && !owner->isVisible()) owner = nullptr;
        const QScreen* screen = owner ? owner->screen() : m_window->screen();
        if (!screen) return;
        const QRect available = screen->availableGeometry();
        // Before the window manager framed it the window has no frame yet; its owner's is the guess.
        QMargins frame = frameOf(m_window);
        if (frame.isNull() && owner) frame = frameOf(owner);
        const QSize room = available.marginsRemoved(frame).size();
        if (m_window->width() > room.width() || m_window->height() > room.height()) {
            const QSize size = m_window->size().boundedTo(room);
            // resize() does not go below the minimum size, so that is lowered first.
            m_window->setMinimumSize(m_window->minimumSize().boundedTo(size));
            m_window->resize(size);
        }
        // A window the program placed stays as near to its place as fits; others are centred on
        // the visible owner, or on the screen without one.
        const QRect over = m_placed ? m_window->frameGeometry() : owner ? owner->frameGeometry() : QRect();
        // move() positions the frame's corner, not the content's, so the frame is added to the
        // size.
        const QRect to = placeInside(m_window->size().grownBy(frame), over, available);
        // The toolkit centres a window again at its next show unless the program placed it.
        const bool moved = m_window->testAttribute(Qt::WA_Moved);
        m_window->move(to.topLeft());
        m_window->setAttribute(Qt::WA_Moved, moved);
    }

    QWidget* m_window;
    bool m_opening = false;
    bool m_placed = false;
    bool m_fitting = false;
};

} // namespace

void keepOnScreen(QWidget* window) {
    // Finding the filter by its object name makes a second call for the same window do nothing.
    if (!window || window->findChild<QObject*>(QString::fromLatin1(kFitterName), Qt::FindDirectChildrenOnly))
        return;
    window->installEventFilter(new ScreenFit(window));
}

} // namespace ui
