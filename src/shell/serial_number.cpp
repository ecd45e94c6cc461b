#include "shell/serial_number.h"

#include "platform/db/query.h"

#include <QDate>
#include <QRegularExpression>

#include <functional>
#include <utility>

#include <exception>

namespace {

using NextStep = SerialNumberTaker::NextStep;

QString nextCandidate(db::Query& q, const QString& key, const QString& displayName, const NextStep& step) {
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
        const auto [n, candidate] = step(q.fieldByName("lsh").asString(), q.fieldByName("zhdh").asString());
        if (n <= 0) throw SerialNumberError("the counter of " + key.toStdString() + " is not a number");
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

qlonglong counterAfter(const QString& lsh) {
    bool ok = false;
    const qlonglong n = lsh.trimmed().toLongLong(&ok);
    return ok ? n + 1 : 0;
}

} // namespace

SerialNumberTaker::SerialNumberTaker(const QString& key, const QString& displayName, const QString& ownerTable,
                                     const QString& ownerColumn, NextStep step)
    : m_key(key), m_displayName(displayName), m_step(std::move(step)) {
    // Table and column come from the program, never from the user; refuse anything else.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(ownerTable).hasMatch() || !identifier.match(ownerColumn).hasMatch())
        throw SerialNumberError("owner table or column is not a plain name");
    m_counter = std::make_unique<db::Query>();
    m_owner = std::make_unique<db::Query>();
    m_owner->sql().add(QStringLiteral("select top 1 %1 from %2 where %1=:bh").arg(ownerColumn, ownerTable));
}

SerialNumberTaker::SerialNumberTaker(const QString& key, const QString& prefix, const QString& displayName,
                                     const QString& ownerTable, const QString& ownerColumn)
    : SerialNumberTaker(key, displayName, ownerTable, ownerColumn, [prefix](const QString& lsh, const QString&) {
          const qlonglong n = counterAfter(lsh);
          return std::make_pair(n, prefix + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
      }) {}

SerialNumberTaker::~SerialNumberTaker() = default;

QString SerialNumberTaker::take() {
    for (;;) {
        const QString candidate = nextCandidate(*m_counter, m_key, m_displayName, m_step);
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

QString NextDocumentNumber(const QString& code, const QString& typeName, const QString& headerTable,
                           const QDate& today) {
    const QString day = today.toString(QStringLiteral("yyMMdd"));
    return SerialNumberTaker(code, typeName, headerTable, QStringLiteral("djbh"),
                             [&](const QString& lsh, const QString& zhdh) {
                                 // The counter runs through a month; the last number holds its year and month.
                                 if (zhdh.mid(code.size(), 4) != day.left(4))
                                     return std::make_pair(qlonglong(1), code + day + QStringLiteral("0001"));
                                 const qlonglong n = counterAfter(lsh);
                                 return std::make_pair(n, code + day +
                                                              QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
                             })
        .take();
}
