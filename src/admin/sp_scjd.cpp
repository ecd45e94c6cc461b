/*
 * Runs the clearing inside a progress window: the work handed to the base calls run, which moves
 * the bar from clearData's callback and turns a std::exception into the failed flag.
 */
#include "admin/sp_scjd.h"

#include "platform/db/connection.h"
#include "platform/log.h"

#include <QProgressBar>

// The lambda is handed to the base before m_items exists, so the work must not start inside the
// base constructor.
Tsp_scjd_frm::Tsp_scjd_frm(QList<admin::ClearingItem> items, QWidget* parent)
    : ProgressFrame(frames::ProgressSpec{[this] { run(); }, true, 70}, parent), m_items(std::move(items)) {
    setObjectName(QStringLiteral("sp_scjd_frm"));
}

void Tsp_scjd_frm::run() {
    ProgressBar1->setRange(0, int(m_items.size()));
    ProgressBar1->setValue(0);
    db::Connection* connection = db::Connection::defaultConnection();
    try {
        if (!connection) throw db::Error(QStringLiteral("没有打开的数据库"));
        admin::clearData(*connection, m_items, [this] {
            // The clearing holds up the event loop, so bar and animation are repainted directly or
            // they would stand still.
            ProgressBar1->setValue(ProgressBar1->value() + 1);
            Animate1->advance();
            ProgressBar1->repaint();
            Animate1->repaint();
        });
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "data clearing failed, nothing was cleared:" << QString::fromUtf8(e.what());
        m_failed = true;
        // Nothing is left to show: the bar stands at its end so the window closes at once.
        ProgressBar1->setValue(ProgressBar1->maximum());
    }
}
