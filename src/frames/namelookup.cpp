#include "frames/namelookup.h"

#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include <exception>

namespace frames {

namespace {
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
} // namespace

NameLookup::NameLookup(QDialog* dialog, QLineEdit* name, QString table, QList<grid::DBGrid::Column> columns,
                       const QString& queryName, bool patterns)
    : QObject(dialog), m_dialog(dialog), m_name(name), m_table(std::move(table)), m_columns(std::move(columns)),
      m_patterns(patterns) {
    m_query = new db::Query(dialog);
    m_query->setObjectName(queryName);
    m_grid = new grid::DBGrid(dialog);
    m_grid->setObjectName(QStringLiteral("DBGridEh1"));
    m_grid->setReadOnly(true);
    m_grid->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setColumns(m_columns);
    m_grid->setDataSet(m_query);
    // Room for the title and all five rows: no scroll bar hides the last one.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->hide();
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &NameLookup::take);
}

int NameLookup::gridHeight() const {
    return m_grid->horizontalHeader()->sizeHint().height() +
           kRows * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth();
}

void NameLookup::show() {
    const QString t = m_name->text();
    if (t.isEmpty()) {
        hide();
        return;
    }
    QStringList fields;
    for (const grid::DBGrid::Column& c : m_columns)
        fields << c.fieldName;
    try {
        db::Condition c;
        c.like(m_columns.first().fieldName, t,
               m_patterns ? db::Condition::Like::ContainsWildcards : db::Condition::Like::Contains);
        m_query->close();
        m_query->sql().clear();
        m_query->sql().add(QStringLiteral("select top %1 %2 from %3").arg(kRows).arg(fields.join(','), m_table) +
                           c.where());
        c.bind(*m_query);
        m_query->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: name lookup failed: %s", qPrintable(m_dialog->windowTitle()), e.what());
        hide();
        // Not finding any is an answer too: a failure must not look like one.
        ui::error(QString::fromUtf8(e.what()), m_dialog);
        return;
    }
    if (m_query->isEmpty()) {
        hide();
        return;
    }
    m_query->first();
    m_grid->show();
    m_grid->raise();
}

void NameLookup::hide() { m_grid->hide(); }

void NameLookup::take() {
    if (!m_query->active() || m_query->isEmpty()) return;
    m_name->setText(m_query->fieldByName(m_columns.first().fieldName).asString());
    hide();
    m_name->setFocus();
}

bool NameLookup::nameKey(QKeyEvent* e) {
    const int key = e->key();
    if (m_grid->isVisible() && (isEnter(key) || key == Qt::Key_Up || key == Qt::Key_Down)) {
        if (isEnter(key)) {
            take();
        } else {
            QKeyEvent copy(e->type(), key, e->modifiers());
            QCoreApplication::sendEvent(m_grid, &copy);
        }
        return true;
    }
    if (key == Qt::Key_F1) {
        show();
        return true;
    }
    if (key == Qt::Key_F2) {
        hide();
        return true;
    }
    return false;
}

void NameLookup::nameLeft(QEvent* e) {
    if (e->type() != QEvent::FocusOut) return;
    if (static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
        QApplication::focusWidget() != m_grid)
        hide();
}

bool NameLookup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
        take();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace frames
