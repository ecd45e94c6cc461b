/*
 * Turns an audit, void or reverse-audit of a document into stock, count or payment changes plus
 * the header's flags. A caller builds PostingRules from the type's row, asks checkDocument whether
 * the command may run, and then calls postDocument, which opens a transaction, tests the flags
 * again and hands over to applyDocumentCommand. That function picks the effect by rules.stock
 * (moveStock, setCounted, settle or nothing) and sets the flags last. All statements run on the
 * default connection, so they share the transaction postDocument began. Errors travel as
 * exceptions: each effect notes the failing line and rethrows, and postDocument rolls back and
 * turns the exception into an outcome.
 */
#include "frames/stock_posting.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/log.h"
#include "shell/sp_public_unit.h"

#include <QDateTime>

namespace frames {

PostingRules postingRules(const DocumentTypeRow& type) {
    PostingRules s;
    s.headerTable = type.headerTable;
    s.lineTable = type.lineTable;
    s.stock = type.stock;
    // Only a settlement with a source type gets a settled table; it is the header table of the
    // first source. Without one settledTable stays empty and settle throws before it touches a
    // line. The other effects keep the default failure texts, which speak of products.
    if (type.stock == StockEffect::Settlement && !type.sources.isEmpty()) {
        s.settledTable = documentType(type.sources.first()).headerTable;
        const bool supplier = type.partner == PartnerKind::Supplier;
        s.lineFailure = supplier ? QStringLiteral("保存进货单号") : QStringLiteral("保存出货单号");
        s.rangeFailure = supplier ? QStringLiteral("进货单号%1的已付金额超出允许范围!")
                                  : QStringLiteral("出货单号%1的已收金额超出允许范围!");
    }
    s.askAudit = type.question(DocumentCommand::Audit);
    s.askVoid = type.question(DocumentCommand::Void);
    s.askReverse = type.question(DocumentCommand::ReverseAudit);
    // The plain questions come from a copy of the row whose stock effect is None, so the type
    // itself is not changed.
    DocumentTypeRow plain = type;
    plain.stock = StockEffect::None;
    s.plainAudit = plain.question(DocumentCommand::Audit);
    s.plainVoid = plain.question(DocumentCommand::Void);
    s.plainReverse = plain.question(DocumentCommand::ReverseAudit);
    return s;
}

// Strict test of the flags as stored. Null is read as empty text, which is neither "Y" nor "N",
// and so ends as DamagedFlags. An audit looks at sfsh alone; void and reverse need sfsh "Y" and
// then sfzf "N". For example, a void on "Y"/"Y" gives Voided, on "N"/"N" NotApproved, and on
// "Y"/null DamagedFlags.
Refusal flagRefusal(DocumentCommand c, const QVariant& sfshValue, const QVariant& sfzfValue) {
    const QString sfsh = sfshValue.isNull() ? QString() : sfshValue.toString();
    const QString sfzf = sfzfValue.isNull() ? QString() : sfzfValue.toString();
    const bool audited = sfsh == QLatin1String("Y");
    const bool entered = sfsh == QLatin1String("N");
    if (c == DocumentCommand::Audit) {
        if (audited) return Refusal::Approved;
        return entered ? Refusal::None : Refusal::DamagedFlags;
    }
    if (entered) return Refusal::NotApproved;
    if (!audited) return Refusal::DamagedFlags;
    if (sfzf == QLatin1String("Y")) return Refusal::Voided;
    return sfzf == QLatin1String("N") ? Refusal::None : Refusal::DamagedFlags;
}

// Lenient counterpart of flagRefusal for text already on screen: an empty or odd flag passes here,
// and the stored value is judged later by checkDocument and postDocument.
Refusal shownRefusal(DocumentCommand c, const QString& sfsh, const QString& sfzf) {
    if (c == DocumentCommand::Audit) return sfsh == QLatin1String("Y") ? Refusal::Approved : Refusal::None;
    if (sfsh == QLatin1String("N")) return Refusal::NotApproved;
    if (sfzf == QLatin1String("Y")) return Refusal::Voided;
    return Refusal::None;
}

namespace {

db::Connection* connection() { return db::Connection::defaultConnection(); }

double rounded(const QVariant& v, const db::DisplayMask& mask, const char* what) {
    bool ok = false;
    const double d = v.isNull() ? 0 : v.toDouble(&ok);
    if (!ok) throw db::Error(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
    return db::roundToMask(d, mask);
}

// Void and reverse-audit both take back what the audit did, so they share the same negative sign.
int signOf(DocumentCommand c) { return c == DocumentCommand::Audit ? 1 : -1; }

// Refuses the posting when a figure it would write lies past the limit, as its mask shows it.
void withinLimit(std::initializer_list<double> figures, const db::DisplayMask& mask) {
    // Each figure is rounded before the test, so one that is past the limit only by digits the
    // mask drops is judged by its rounded value. The exception type matters: postDocument reports
    // FigureOutOfRange as a refusal and other errors as a failure.
    for (double v : figures)
        if (!db::withinFigureLimit(db::roundToMask(v, mask)))
            throw FigureOutOfRange(QStringLiteral("figure out of range: %1").arg(v));
}

// Adds q to kcsl and to the running total of the movement's side (rksl in, cksl out);
// the other total is neither read nor written.
class StockMove {
public:
    explicit StockMove(sqlite3* h)
        : m_mask(db::parseMask(QuantityMask())),
          m_find(h, QStringLiteral("select rowid,kcsl,rksl,cksl from sp_spkcb where spbh=? and ckbh=? limit 1")),
          m_in(h, QStringLiteral("update sp_spkcb set kcsl=?,rksl=? where rowid=?")),
          m_out(h, QStringLiteral("update sp_spkcb set kcsl=?,cksl=? where rowid=?")),
          m_newIn(h, QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl) values (?,?,?,0,?)")),
          m_newOut(h, QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,cksl) values (?,?,?,0,?)")) {}

    const db::DisplayMask& mask() const { return m_mask; }

    // q is signed: positive when audited, negative when taken back. With a stock of 10, an issue
    // of 4 leaves kcsl 6 and adds 4 to cksl; its void calls with q -4, which brings kcsl back to
    // 10 and takes the 4 off cksl. The row is read afresh on each call, so several lines of the
    // same product add up.
    void move(const QVariant& spbh, const QString& ckbh, double q, bool in) {
        m_find.reset();
        m_find.bind(1, spbh);
        m_find.bind(2, ckbh);
        if (m_find.step()) {
            const QVariant rowid = m_find.column(0);
            const double kcsl = rounded(m_find.column(1), m_mask, "stock quantity");
            const double total = rounded(m_find.column(in ? 2 : 3), m_mask, "stock total");
            // The values are copied out by now; the reset ends the read before the same row is
            // updated.
            m_find.reset();
            const double stock = in ? kcsl + q : kcsl - q;
            // Both results are tested before anything is written. The running total grows by q
            // whatever the direction, while the stock takes its sign from in.
            withinLimit({stock, total + q}, m_mask);
            // m_in and m_out take their parameters in the same order, so one set of binds serves
            // both. Keep the orders alike when changing either statement; the same holds for
            // m_newIn and m_newOut.
            db::Statement& u = in ? m_in : m_out;
            u.reset();
            u.bind(1, stock);
            u.bind(2, total + q);
            u.bind(3, rowid);
            u.run();
            return;
        }
        // No stock row exists yet for this product and warehouse, so one is created from zero. An
        // issue of 4 then starts with kcsl -4 and cksl 4; negative stock is accepted here as long
        // as it is within the limit.
        m_find.reset();
        withinLimit({q}, m_mask);
        db::Statement& n = in ? m_newIn : m_newOut;
        n.reset();
        n.bind(1, spbh);
        n.bind(2, ckbh);
        n.bind(3, in ? q : -q);
        n.bind(4, q);
        n.run();
    }

private:
    db::DisplayMask m_mask;
    db::Statement m_find, m_in, m_out, m_newIn, m_newOut;
};

// Gives an empty name for a null, so a failed line without a product or document number still
// yields a string.
QString lineName(const QVariant& v) { return v.isNull() ? QStringLiteral("") : v.toString(); }

// In, out and transfer: each line moves its quantity, prepared once for the whole document.
void moveStock(const PostingRules& rules, DocumentCommand c, const QString& djbh, const DocumentWarehouses& w,
               QString* lineFailure) {
    // The raw handle belongs to the default connection, so these prepared statements take part in
    // the transaction the caller holds there.
    sqlite3* h = connection()->handle();
    db::Statement lines(h, QStringLiteral("select spbh,sl from %1 where djbh=? order by id").arg(rules.lineTable));
    StockMove stock(h);
    lines.bind(1, djbh);
    while (lines.step()) {
        const QVariant spbh = lines.column(0);
        try {
            // An empty quantity stops the whole document instead of counting as 0, and the message
            // tells it apart from text that is no number.
            if (lines.column(1).isNull()) throw db::Error(QStringLiteral("line quantity is empty"));
            const double q = signOf(c) * rounded(lines.column(1), stock.mask(), "line quantity");
            if (rules.stock == StockEffect::Transfer) {
                // A transfer is two moves of the same q: out of one warehouse, then into the
                // other. Taking back 3 passes q -3 to both, which returns 3 to w.out and removes 3
                // from w.in, along with the totals each side had gained.
                stock.move(spbh, w.out, q, false);
                stock.move(spbh, w.in, q, true);
            } else {
                // A document with one warehouse keeps it in w.out, for receipts as well as issues;
                // the last argument alone decides the direction.
                stock.move(spbh, w.out, q, rules.stock == StockEffect::In);
            }
        } catch (...) {
            // The bare throw keeps the exception's type, which postDocument needs to recognise
            // FigureOutOfRange. Lines already moved stay moved until the caller rolls back.
            if (lineFailure) *lineFailure = lineName(spbh);
            throw;
        }
    }
}

// A count's approval records in each line the stock row as it stands (book, opening and
// running totals, 0 without a row) and sets the row to the counted quantity; taking it back
// removes the counted quantity again and restores what the line recorded, so postings made
// since the approval stay. Products the count has no line for are left alone.
class CountedStock {
public:
    explicit CountedStock(sqlite3* h, const QString& lineTable)
        : m_quantity(db::parseMask(QuantityMask())), m_price(db::parseMask(PriceMask())),
          m_amount(db::parseMask(AmountMask())),
          m_find(h,
                 QStringLiteral("select rowid,kcsl,qcsl,rksl,cksl from sp_spkcb where spbh=? and ckbh=? limit 1")),
          m_update(h, QStringLiteral("update sp_spkcb set kcsl=?,qcsl=?,rksl=?,cksl=? where rowid=?")),
          m_insert(h, QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (?,?,?,?,?,?)")),
          m_record(h, QStringLiteral("update %1 set kcsl=?,qcsl=?,rksl=?,cksl=?,sysl=?,kcje=?,qcje=?,pdje=?,"
                                     "syje=? where id=?")
                          .arg(lineTable)) {}

    // The defaults of 0 double as the figures of a product without a stock row: find leaves them
    // as they are when it finds none.
    struct Figures {
        double kcsl = 0, qcsl = 0, rksl = 0, cksl = 0;
    };

    // The stock row of the product, or none.
    QVariant find(const QVariant& spbh, const QString& ckbh, Figures& f) {
        m_find.reset();
        m_find.bind(1, spbh);
        m_find.bind(2, ckbh);
        QVariant rowid;
        if (m_find.step()) {
            rowid = m_find.column(0);
            f = {quantity(m_find.column(1), "stock quantity"), quantity(m_find.column(2), "opening quantity"),
                 quantity(m_find.column(3), "stock received"), quantity(m_find.column(4), "stock issued")};
        }
        m_find.reset();
        return rowid;
    }

    // Overwrites all four figures with absolute values, unlike StockMove::move, which adds to what
    // is there.
    void write(const QVariant& rowid, const QVariant& spbh, const QString& ckbh, const Figures& f) {
        withinLimit({f.kcsl, f.qcsl, f.rksl, f.cksl}, m_quantity);
        db::Statement& w = rowid.isValid() ? m_update : m_insert;
        w.reset();
        // The two statements place their keys differently: the insert takes product and warehouse
        // before the figures, the update takes rowid after them. The running index i lets the loop
        // over the figures serve both.
        int i = 1;
        if (!rowid.isValid()) {
            w.bind(i++, spbh);
            w.bind(i++, ckbh);
        }
        for (double v : {f.kcsl, f.qcsl, f.rksl, f.cksl})
            w.bind(i++, v);
        if (rowid.isValid()) w.bind(i, rowid);
        w.run();
    }

    // The line's book figures as found, with the difference and the amounts from them.
    void record(const QVariant& id, const Figures& book, double pdsl, const QVariant& price) {
        const double dj = price.isNull() ? 0.0 : rounded(price, m_price, "line price");
        const double kcje = amount(book.kcsl * dj), pdje = amount(pdsl * dj);
        // syje is taken from the two rounded amounts and not from sysl times the price, so it
        // agrees with the kcje and pdje stored beside it.
        const double sysl = quantity(pdsl - book.kcsl), qcje = amount(book.qcsl * dj), syje = amount(pdje - kcje);
        withinLimit({sysl}, m_quantity);
        withinLimit({kcje, qcje, pdje, syje}, m_amount);
        m_record.reset();
        int i = 1;
        // The order of this list is the order of the placeholders in m_record, with the line's id
        // last; a new figure has to go into both at the same place.
        for (double v : {book.kcsl, book.qcsl, book.rksl, book.cksl, sysl, kcje, qcje, pdje, syje})
            m_record.bind(i++, v);
        m_record.bind(i, id);
        m_record.run();
    }

    // An empty figure counts as 0, as a missing stock row does.
    double quantity(const QVariant& v, const char* what) const {
        return v.isNull() ? 0.0 : rounded(v, m_quantity, what);
    }
    double quantity(double v) const { return db::roundToMask(v, m_quantity); }
    double amount(double v) const { return db::roundToMask(v, m_amount); }

private:
    db::DisplayMask m_quantity, m_price, m_amount;
    db::Statement m_find, m_update, m_insert, m_record;
};

void setCounted(const PostingRules& rules, DocumentCommand c, const QString& djbh, const QString& ckbh,
                QString* lineFailure) {
    sqlite3* h = connection()->handle();
    db::Statement lines(
        h, QStringLiteral("select id,spbh,pdsl,kcsl,qcsl,rksl,cksl,dj from %1 where djbh=? order by id")
               .arg(rules.lineTable));
    CountedStock stock(h, rules.lineTable);
    const bool approve = c == DocumentCommand::Audit;
    lines.bind(1, djbh);
    // The lines are read to the end first: approval writes back into them.
    struct Line {
        QVariant id, spbh, pdsl, kcsl, qcsl, rksl, cksl, dj;
    };
    QVector<Line> all;
    while (lines.step())
        all.push_back({lines.column(0), lines.column(1), lines.column(2), lines.column(3), lines.column(4),
                       lines.column(5), lines.column(6), lines.column(7)});
    for (const Line& l : all) {
        try {
            // An empty count is an error, since reading it as 0 would wipe out the product's
            // stock; a counted 0 is valid.
            if (l.pdsl.isNull()) throw db::Error(QStringLiteral("count is empty"));
            const double pdsl = stock.quantity(l.pdsl, "counted quantity");
            CountedStock::Figures now;
            const QVariant rowid = stock.find(l.spbh, ckbh, now);
            if (approve) {
                stock.record(l.id, now, pdsl, l.dj);
                // The count becomes both the stock and the opening quantity, and the running
                // totals start again from 0. From here on they hold only what is posted after the
                // approval, which the way back relies on.
                stock.write(rowid, l.spbh, ckbh, {pdsl, pdsl, 0, 0});
            } else {
                // The figures the approval recorded in the line. They are read from the line as
                // stored, so editing them in between would change what is restored.
                const CountedStock::Figures book{
                    stock.quantity(l.kcsl, "book quantity"), stock.quantity(l.qcsl, "book opening"),
                    stock.quantity(l.rksl, "book received"), stock.quantity(l.cksl, "book issued")};
                // Take a book of 10 with a count of 8, and 3 issued after the approval: the row
                // now holds kcsl 5 and cksl 3. Taking the count back gives 5 - 8 + 10 = 7, and
                // cksl becomes 3 plus the recorded total. The opening quantity is simply put back,
                // because StockMove does not change it on an existing row.
                stock.write(rowid, l.spbh, ckbh,
                            {now.kcsl - pdsl + book.kcsl, book.qcsl, now.rksl + book.rksl, now.cksl + book.cksl});
            }
        } catch (...) {
            if (lineFailure) *lineFailure = lineName(l.spbh);
            throw;
        }
    }
}

// A payment adds its line amounts to the open amount of the documents they name.
void settle(const PostingRules& rules, DocumentCommand c, const QString& djbh, QString* lineFailure) {
    if (rules.settledTable.isEmpty()) throw db::Error(QStringLiteral("no settled table for this type"));
    sqlite3* h = connection()->handle();
    db::Statement lines(h,
                        QStringLiteral("select dh,bckje from %1 where djbh=? order by id").arg(rules.lineTable));
    // Works out the new paid amount without storing it, so the limit can be tested before the
    // update. An empty yje counts as 0, as it does in the update; the two expressions have to stay
    // the same.
    db::Statement paid(h, QStringLiteral("select coalesce(yje,0)+? from %1 where djbh=?").arg(rules.settledTable));
    db::Statement update(
        h, QStringLiteral("update %1 set yje=coalesce(yje,0)+? where djbh=?").arg(rules.settledTable));
    const db::DisplayMask mask = db::parseMask(AmountMask());
    lines.bind(1, djbh);
    while (lines.step()) {
        const QVariant dh = lines.column(0);
        try {
            if (lines.column(1).isNull()) throw db::Error(QStringLiteral("line amount is empty"));
            // Taking a payment back adds the negative amount: a line of 100 lowers yje by 100.
            const double amount = signOf(c) * rounded(lines.column(1), mask, "line amount");
            withinLimit({amount}, mask);
            paid.reset();
            paid.bind(1, amount);
            paid.bind(2, dh);
            // Every row with that number is tested, since the update that follows changes all of
            // them. When two lines name the same document, the second test already sees the first
            // line's amount.
            while (paid.step())
                withinLimit({paid.column(0).toDouble()}, mask);
            paid.reset();
            update.reset();
            update.bind(1, amount);
            update.bind(2, dh);
            update.run();
        } catch (...) {
            if (lineFailure) *lineFailure = lineName(dh);
            throw;
        }
    }
}

// An audit leaves sfzf alone and a void leaves sfsh at "Y". flagRefusal then answers Voided for a
// further void or reverse, so the effect is not taken back twice. A reverse-audit sets sfsh to
// "N", which lets the document be audited again.
void setFlags(const PostingRules& rules, DocumentCommand command, const QString& djbh) {
    db::Query header(nullptr, connection());
    switch (command) {
    case DocumentCommand::Audit:
        header.sql().add(QStringLiteral("update %1 set sfsh='Y',shrbh=:a,shrxm=:b,shrq=:c where djbh=:d")
                             .arg(rules.headerTable));
        break;
    case DocumentCommand::Void:
        header.sql().add(QStringLiteral("update %1 set sfzf='Y',zfrbh=:a,zfrxm=:b,zfrq=:c where djbh=:d")
                             .arg(rules.headerTable));
        break;
    case DocumentCommand::ReverseAudit:
        header.sql().add(QStringLiteral("update %1 set sfsh='N',shrbh='',shrxm='',shrq=null where djbh=:d")
                             .arg(rules.headerTable));
        break;
    }
    // The reverse-audit statement clears the auditor and the date itself and has no parameters a,
    // b and c, so only the other two commands bind the user and the time.
    if (command != DocumentCommand::ReverseAudit) {
        header.paramByName(QStringLiteral("a")).setValue(sp_user.czybh);
        header.paramByName(QStringLiteral("b")).setValue(sp_user.czyxm);
        header.paramByName(QStringLiteral("c")).setValue(QDateTime::currentDateTime());
    }
    header.paramByName(QStringLiteral("d")).setValue(djbh);
    header.execSql();
}

// A field the table lacks gives empty text instead of an error.
QString fieldText(db::Query& q, const char* name) {
    const db::Field f = q.findField(name);
    return f.isValid() ? f.asString() : QString();
}

// Must follow the convention of moveStock and setCounted: a single warehouse goes into out, and in
// is filled for transfers only.
DocumentWarehouses warehousesOf(const PostingRules& rules, db::Query& header) {
    if (rules.stock == StockEffect::Transfer) return {fieldText(header, "ckckbh"), fieldText(header, "rkckbh")};
    return {fieldText(header, "ckbh"), {}};
}

// Counts and payments have no guard: a count is the pending count itself, a payment moves no stock.
bool guarded(StockEffect e) { return e == StockEffect::In || e == StockEffect::Out || e == StockEffect::Transfer; }

// For a transfer, an unapproved count in either of the two warehouses is enough to block the
// command.
bool countPending(const DocumentWarehouses& w, bool transfer) {
    db::Query count(nullptr, connection());
    if (transfer) {
        count.sql().add(
            QStringLiteral("select top 1 * from sp_sppdb where sfsh<>'Y' and ((ckbh=:rk )or (ckbh=:ck))"));
        count.paramByName(QStringLiteral("rk")).setValue(w.in);
        count.paramByName(QStringLiteral("ck")).setValue(w.out);
    } else {
        count.sql().add(QStringLiteral("select top 1 * from sp_sppdb where sfsh<>'Y' and ckbh=:ckbh"));
        count.paramByName(QStringLiteral("ckbh")).setValue(w.out);
    }
    count.open();
    return !count.isEmpty();
}

bool hasLines(const PostingRules& rules, const QString& djbh) {
    db::Query q(nullptr, connection());
    q.sql().add(QStringLiteral("select top 1 djbh from %1 where djbh=:djbh").arg(rules.lineTable));
    q.paramByName(QStringLiteral("djbh")).setValue(djbh);
    q.open();
    return !q.isEmpty();
}

// A failed read is reported as Failed and not as Refused, because nothing was learned about the
// document itself.
PostingOutcome refused(Refusal r) {
    PostingOutcome o;
    o.result = r == Refusal::RereadFailed ? PostingResult::Failed : PostingResult::Refused;
    o.refusal = r;
    return o;
}

} // namespace

// The effect runs before the flags and neither is undone here: after an exception the caller has
// to roll back, or part of the lines would stay posted under the old flags.
void applyDocumentCommand(const PostingRules& rules, DocumentCommand command, const QString& djbh,
                          const DocumentWarehouses& warehouses, QString* lineFailure) {
    switch (rules.stock) {
    case StockEffect::None:
        break;
    case StockEffect::In:
    case StockEffect::Out:
    case StockEffect::Transfer:
        moveStock(rules, command, djbh, warehouses, lineFailure);
        break;
    case StockEffect::Count:
        setCounted(rules, command, djbh, warehouses.out, lineFailure);
        break;
    case StockEffect::Settlement:
        settle(rules, command, djbh, lineFailure);
        break;
    }
    setFlags(rules, command, djbh);
}

// For documents with one warehouse. It leaves in empty, so a transfer needs the overload that
// takes DocumentWarehouses.
void applyDocumentCommand(const PostingRules& rules, DocumentCommand command, const QString& djbh,
                          const QString& ckbh, QString* lineFailure) {
    applyDocumentCommand(rules, command, djbh, DocumentWarehouses{ckbh, {}}, lineFailure);
}

// Changes nothing and opens no transaction, so its answer may be outdated by the time the user has
// confirmed; postDocument therefore tests the flags again.
PostingOutcome checkDocument(const PostingRules& rules, DocumentCommand command, const QString& djbh) {
    DocumentWarehouses w;
    PostingOutcome o;
    try {
        db::Query reread(nullptr, connection());
        reread.sql().add(QStringLiteral("select top 1 * from %1 where djbh =:djbh").arg(rules.headerTable));
        reread.paramByName(QStringLiteral("djbh")).setValue(djbh);
        reread.open();
        if (reread.isEmpty()) return refused(Refusal::NoData);
        const Refusal r = flagRefusal(command, reread.fieldByName("sfsh").value(),
                                      reread.fieldByName("sfzf").value());
        if (r != Refusal::None) return refused(r);
        w = warehousesOf(rules, reread);
        // Only a settlement is queried for its lines, as it alone has a different question without
        // them; for the other types hasLines is simply true and does not prove that lines exist.
        o.hasLines = rules.stock == StockEffect::Settlement ? hasLines(rules, djbh) : true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document re-read failed:" << rules.headerTable << djbh << e.what();
        return refused(Refusal::RereadFailed);
    }
    if (guarded(rules.stock)) {
        try {
            if (countPending(w, rules.stock == StockEffect::Transfer)) return refused(Refusal::CountPending);
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "stock count check failed:" << w.out << w.in << e.what();
            return refused(Refusal::RereadFailed);
        }
    }
    return o;
}

PostingOutcome postDocument(const PostingRules& rules, DocumentCommand command, const QString& djbh) {
    db::Connection* conn = connection();
    PostingOutcome o;
    // Tells a failed beginTrans from a later failure, so the handler does not roll back a
    // transaction this call did not start.
    bool began = false;
    try {
        conn->beginTrans();
        began = true;
        db::Query again(nullptr, conn);
        again.sql().add(QStringLiteral("select top 1 * from %1 where djbh =:djbh").arg(rules.headerTable));
        again.paramByName(QStringLiteral("djbh")).setValue(djbh);
        again.open();
        const Refusal changed = again.isEmpty() ? Refusal::NoData
                                                : flagRefusal(command, again.fieldByName("sfsh").value(),
                                                              again.fieldByName("sfzf").value());
        if (changed != Refusal::None) {
            conn->rollbackTrans();
            return refused(changed);
        }
        // The warehouses come from the header just read inside the transaction, not from the
        // earlier check, so a change made in between is honoured. failedLine is filled directly in
        // the outcome and survives into the handler's return.
        applyDocumentCommand(rules, command, djbh, warehousesOf(rules, again), &o.failedLine);
        conn->commitTrans();
        return o;
    } catch (const std::exception& e) {
        // The cast separates a figure past the limit, which the user can be told about by line,
        // from a technical failure. Both are logged and rolled back alike.
        const bool outOfRange = dynamic_cast<const FigureOutOfRange*>(&e) != nullptr;
        qCWarning(lcApp) << (outOfRange ? "document command refused:" : "document command failed:")
                         << rules.headerTable << djbh << e.what();
        // A rollback that throws is only logged, so the outcome still describes the first error
        // and no std::exception leaves this handler.
        if (began && conn->inTransaction()) {
            try {
                conn->rollbackTrans();
            } catch (const std::exception& r) {
                qCWarning(lcApp) << "rollback failed:" << r.what();
            }
        }
        if (outOfRange) {
            o.result = PostingResult::Refused;
            o.refusal = Refusal::OutOfRange;
        } else {
            o.result = PostingResult::Failed;
        }
        return o;
    }
}

} // namespace frames
