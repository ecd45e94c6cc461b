#include "frames/list_query.h"

#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"

#include <QtDebug>

namespace frames {

ListQueryFrame::ListQueryFrame(ListQuerySpec descriptor, QWidget* parent)
    : QueryDialogFrame(descriptor, parent), m_spec(std::move(descriptor)) {}

ListQueryFrame::~ListQueryFrame() = default;

db::Query* ListQueryFrame::target() const {
    const shell::FormFactory* f = shell::findForm(m_spec.targetClass);
    QWidget* w = f && f->current ? f->current() : nullptr;
    return w ? w->findChild<db::Query*>(QStringLiteral("ADOQuery1"), Qt::FindDirectChildrenOnly) : nullptr;
}

void ListQueryFrame::runQuery() {
    db::Condition c(QStringLiteral("f"));
    try {
        if (m_spec.start) m_spec.start(c);
        if (!buildCondition(c)) return; // the list keeps its previous query
    } catch (const db::Error& e) {
        // A typed text the database cannot take (one too long to be a pattern).
        qCWarning(lcApp) << "list query refused:" << m_spec.className << e.what();
        ui::info(e.text(), this);
        return;
    }
    db::Query* q = target();
    try {
        if (!q) throw std::runtime_error("target window is not open");
        q->close();
        q->sql().clear();
        q->sql().add(m_spec.select + c.where() + m_spec.order);
        c.bind(*q);
        q->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "list query failed:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

} // namespace frames
