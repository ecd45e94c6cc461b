#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace frames {

// The life of a child window as its handlers see it: FormShow once at the first show,
// FormActivate at every activation, FormClose once when it closes. Esc in a widget given to
// closeOnEscape closes the window.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void FormShow() = 0;
    virtual void FormActivate() = 0;
    virtual void FormClose() = 0;

protected:
    void closeOnEscape(QWidget* w);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QList<QPointer<QWidget>> m_escapeClosers;
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace frames
