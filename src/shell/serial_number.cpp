#include "shell/serial_number.h"

#include "platform/db/query.h"

#include <QRegularExpression>

#include <exception>

namespace {

QString nextCandidate(db::Query& q, const QString& key, const QString& prefix, const QString& displayName) {
    try {
        q.close();
        q.sql().clear();
        q.sql().add(QStringLiteral("select * from sp_lsh where dh=:dh"));
        q.paramByName(QStringLiteral("dh")).setValue(key);
        q.open();
        if (q.isEmpty()) {
            q.append();
            q.fieldByName("dh").setValue(key);
            q.fieldByName("lsh").setValue(QStringLiteral("0"));
            q.fieldByName("mc").setValue(displayName);
            q.post();
        }
        bool ok = false;
        const qlonglong n = q.fieldByName("lsh").asString().trimmed().toLongLong(&ok) + 1;
        if (!ok || n <= 0) throw SerialNumberError("the counter of " + key.toStdString() + " is not a number");
        const QString candidate = prefix + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        q.edit();
        q.fieldByName("lsh").setValue(QString::number(n));
        q.fieldByName("zhdh").setValue(candidate);
        q.post();
        q.close();
        return candidate;
    } catch (const SerialNumberError&) {
        throw;
    } catch (const std::exception& e) {
        throw SerialNumberError(e.what());
    }
}

} // namespace

SerialNumberTaker::SerialNumberTaker(const QString& key, const QString& prefix, const QString& displayName,
                                     const QString& ownerTable, const QString& ownerColumn)
    : m_key(key), m_prefix(prefix), m_displayName(displayName) {
    // Table and column come from the program, never from the user; refuse anything else.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(ownerTable).hasMatch() || !identifier.match(ownerColumn).hasMatch())
        throw SerialNumberError("owner table or column is not a plain name");
    m_counter = std::make_unique<db::Query>();
    m_owner = std::make_unique<db::Query>();
    m_owner->sql().add(QStringLiteral("select top 1 %1 from %2 where %1=:bh").arg(ownerColumn, ownerTable));
}

SerialNumberTaker::~SerialNumberTaker() = default;

QString SerialNumberTaker::take() {
    for (;;) {
        const QString candidate = nextCandidate(*m_counter, m_key, m_prefix, m_displayName);
        m_owner->close();
        m_owner->paramByName(QStringLiteral("bh")).setValue(candidate);
        m_owner->open();
        const bool taken = !m_owner->isEmpty();
        m_owner->close();
        if (!taken) return candidate;
    }
}

QString TakeSerialNumber(const QString& key, const QString& prefix, const QString& displayName,
                         const QString& ownerTable, const QString& ownerColumn) {
    return SerialNumberTaker(key, prefix, displayName, ownerTable, ownerColumn).take();
}
