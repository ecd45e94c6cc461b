/*
 * Turns Qt's show, close, activation and key events into the handlers a window implements. One
 * flag each lets the first show and the first close through to its handler and holds back later
 * ones. Escape arrives through an event filter on widgets registered beforehand.
 */
#include "frames/formwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShowEvent>

namespace frames {

void FormWindow::closeOnEscape(QWidget* w) {
    m_escapeClosers << w;
    w->installEventFilter(this);
}

void FormWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_shown) {
        // Set before FormShow runs, so a show event raised inside the handler does not start it
        // again.
        m_shown = true;
        // Switching between MDI children activates the subwindow, not the child's window.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &FormWindow::FormActivate);
        FormShow();
    }
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    e->accept();
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        for (const QPointer<QWidget>& w : m_escapeClosers)
            if (w == watched) {
                close();
                return true;
            }
    return QWidget::eventFilter(watched, e);
}

} // namespace frames
