/*
 * Turns the boxes of a report's query dialog into a bound condition and has the open report window
 * rerun its statement with it. The window is looked up through the form registry when needed
 * instead of being held, so report() may give null. Errors from building the condition and errors
 * from running it are caught apart, because the user gets a different message for each.
 */
#include "frames/report_query.h"

#include "frames/report_window.h"

#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/error.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"

#include <QDateEdit>
#include <QtDebug>

namespace frames {

QueryInput yearInput() {
    QueryInput in;
    in.kind = InputKind::Year;
    in.label = QStringLiteral("年份");
    in.widget = QStringLiteral("DateTimePicker1");
    return in;
}

int ReportQueryFrame::chosenYear() const {
    const auto* box = findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
    return box ? box->date().year() : QDate::currentDate().year();
}

ReportQueryFrame::ReportQueryFrame(ReportQuerySpec descriptor, QWidget* parent)
    : QueryDialogFrame(descriptor, parent), m_spec(std::move(descriptor)) {}

ReportQueryFrame::~ReportQueryFrame() = default;

ReportWindowFrame* ReportQueryFrame::report() const {
    const shell::FormFactory* f = shell::findForm(m_spec.reportClass);
    return f && f->current ? qobject_cast<ReportWindowFrame*>(f->current()) : nullptr;
}

void ReportQueryFrame::runQuery() {
    ReportWindowFrame* r = report();
    // The values of both conditions end up in one parameter list, so the two are given different
    // prefixes.
    db::Condition c(QStringLiteral("p")), outer(QStringLiteral("q"));
    if (!m_spec.fixedCondition.isEmpty()) c.add(m_spec.fixedCondition);
    try {
        if (!buildCondition(c, &outer, r ? r->descriptor().outerAlias : QString())) return;
    } catch (const db::Error& e) {
        // A typed text the database cannot take (one too long to be a pattern).
        qCWarning(lcApp) << "report query refused:" << m_spec.reportClass << e.what();
        ui::info(e.text(), this);
        return;
    }
    try {
        // Checked before a member's own run too, so that run is not entered without an open report
        // window.
        if (!r) throw std::runtime_error("report window is not open");
        if (m_spec.run)
            m_spec.run(*this, c);
        else
            r->runStatement(c.where(), c.params() + outer.params(), outer.where());
    } catch (const std::exception& e) {
        // The cause goes to the log; the user gets a general sentence, unlike the refusal above,
        // which shows the error's own text.
        qCWarning(lcApp) << "report query failed:" << m_spec.reportClass << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

} // namespace frames
