#include "shell/serial_number.h"

#include "platform/db/connection.h"
#include "platform/db/jet.h"
#include "platform/db/statement.h"

#include <QDate>
#include <QObject>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <utility>

#include <exception>

namespace {

using NextStep = SerialNumberTaker::NextStep;

qlonglong counterAfter(const QString& lsh) {
    bool ok = false;
    const qlonglong n = lsh.trimmed().toLongLong(&ok);
    return ok ? n + 1 : 0;
}

} // namespace

// The counter row's statements and each owner's test, prepared once on the connection they
// were made for: an import takes thousands of numbers on them and every saved document one.
// They go when it closes: SQLite keeps a closed connection with statements left, and its
// file, open until they are finalized.
struct SerialNumberTaker::Statements {
    sqlite3* handle = nullptr;
    db::Statement find, add, write;
    std::map<QString, db::Statement> owners; // by the owner's test as the program writes it
    QMetaObject::Connection closing;
    ~Statements() { QObject::disconnect(closing); }

    static std::unique_ptr<Statements>& kept() {
        static std::unique_ptr<Statements> statements;
        return statements;
    }
};

SerialNumberTaker::SerialNumberTaker(const QString& key, const QString& displayName, const QString& ownerTable,
                                     const QString& ownerColumn, NextStep step)
    : m_key(key), m_displayName(displayName), m_step(std::move(step)) {
    // Table and column come from the program, never from the user; refuse anything else.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(ownerTable).hasMatch() || !identifier.match(ownerColumn).hasMatch())
        throw SerialNumberError("owner table or column is not a plain name");
    m_ownerSql = QStringLiteral("select top 1 %1 from %2 where %1=:bh").arg(ownerColumn, ownerTable);
}

SerialNumberTaker::SerialNumberTaker(const QString& key, const QString& prefix, const QString& displayName,
                                     const QString& ownerTable, const QString& ownerColumn)
    : SerialNumberTaker(key, displayName, ownerTable, ownerColumn, [prefix](const QString& lsh, const QString&) {
          const qlonglong n = counterAfter(lsh);
          return std::make_pair(n, prefix + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
      }) {}

SerialNumberTaker::~SerialNumberTaker() = default;

SerialNumberTaker::Statements& SerialNumberTaker::prepared() {
    db::Connection* conn = db::Connection::defaultConnection();
    if (!conn || !conn->connected()) throw db::Error(QStringLiteral("数据库未连接"));
    sqlite3* h = conn->handle();
    std::unique_ptr<Statements>& kept = Statements::kept();
    if (!kept || kept->handle != h) {
        kept.reset();
        auto st = std::make_unique<Statements>();
        st->handle = h;
        st->find = db::Statement(h, QStringLiteral("select rowid,lsh,zhdh from sp_lsh where dh=?1"), true);
        st->add = db::Statement(h, QStringLiteral("insert into sp_lsh (dh,lsh,mc) values (?1,'0',?2)"), true);
        st->write = db::Statement(h, QStringLiteral("update sp_lsh set lsh=?1,zhdh=?2 where rowid=?3"), true);
        st->closing = QObject::connect(conn, &db::Connection::closed, [] { Statements::kept().reset(); });
        kept = std::move(st);
    }
    return *kept;
}

// The first counter row of the key (made when there is none) steps on and keeps the number.
QString SerialNumberTaker::nextCandidate() {
    try {
        Statements& st = prepared();
        db::Statement& find = st.find;
        auto read = [&] {
            find.reset();
            find.bind(1, m_key);
            return find.step();
        };
        if (!read()) {
            db::Statement& add = st.add;
            add.reset();
            add.bind(1, m_key);
            add.bind(2, m_displayName);
            add.run();
            if (!read()) throw SerialNumberError("the counter row of " + m_key.toStdString() + " was not written");
        }
        const QVariant row = find.column(0);
        const QString lsh = find.column(1).toString(), zhdh = find.column(2).toString();
        find.reset();
        const auto [n, candidate] = m_step(lsh, zhdh);
        if (n <= 0) throw SerialNumberError("the counter of " + m_key.toStdString() + " is not a number");
        db::Statement& write = st.write;
        write.reset();
        write.bind(1, QString::number(n));
        write.bind(2, candidate);
        write.bind(3, row);
        if (write.run() == 0) throw SerialNumberError("the counter row of " + m_key.toStdString() + " is gone");
        return candidate;
    } catch (const SerialNumberError&) {
        throw;
    } catch (const std::exception& e) {
        throw SerialNumberError(e.what());
    }
}

QString SerialNumberTaker::take() {
    for (;;) {
        const QString candidate = nextCandidate();
        // Not the counter's failure: a broken owner test throws as the database's error.
        Statements& st = prepared();
        db::Statement& owner = st.owners[m_ownerSql];
        if (!owner.valid()) owner = db::Statement(st.handle, db::jet::translate(m_ownerSql), true);
        owner.reset();
        owner.bind(1, candidate);
        const bool taken = owner.step();
        owner.reset();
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
                                 return std::make_pair(
                                     n, code + day + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
                             })
        .take();
}
