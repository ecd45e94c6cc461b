/*
 * Checks and completes the figures of a document line, with one rule class for each way lines
 * behave. Before a post, the rule reads each typed figure, rounds it by its display mask, writes
 * it back and derives the dependent columns from the rounded values. A bad or too large figure
 * throws db::Error with the text for the user, which stops the remaining steps. The refusal check
 * is separate and looks at a given row when the document is to be saved. The rules keep nothing
 * between lines, so one object can serve a whole document.
 */
#include "frames/line_shapes.h"

#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/format.h"
#include "shell/sp_public_unit.h"

#include <cmath>

namespace frames {

namespace {

// The Error texts answer input that is no number or is negative; the Range texts answer a figure
// that is valid but past the limit.
const QString kQuantityError = QStringLiteral("必须为不能小于零的小数类型的数量!");
const QString kPriceError = QStringLiteral("必须为不能小于零的小数类型的单价!");
const QString kAmountError = QStringLiteral("必须为不能小于零的小数类型的金额!");
const QString kCountError = QStringLiteral("必须为不能小于零的小数类型的盘点数量!");
const QString kQuantityRange = QStringLiteral("数量超出允许范围!");
const QString kPriceRange = QStringLiteral("单价超出允许范围!");
const QString kAmountRange = QStringLiteral("金额超出允许范围!");
const QString kCountRange = QStringLiteral("盘点数量超出允许范围!");

enum class Read { Ok, Invalid, OutOfRange };

// A figure as typed, rounded by its mask; empty reads as 0. Text, a negative or an endless
// value is invalid; one past the figure limit out of range.
Read roundedFigure(const QVariant& v, const QString& mask, double& out) {
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty()) {
        out = 0;
        return Read::Ok;
    }
    // A double is taken as it is; anything else is parsed from its trimmed text, where "12abc"
    // leaves ok false.
    bool ok = v.typeId() == QMetaType::Double;
    const double x = ok ? v.toDouble() : v.toString().trimmed().toDouble(&ok);
    // "inf" and "nan" read as numbers but are no figure of a line.
    if (!ok || !std::isfinite(x) || x < 0) return Read::Invalid;
    // The sign is tested before rounding and the limit after it. With a two-decimal mask -0.001 is
    // therefore invalid although it would round to 0, and a value that rounds up past the limit is
    // refused.
    out = db::roundToMask(x, db::parseMask(mask));
    return db::withinFigureLimit(out) ? Read::Ok : Read::OutOfRange;
}

double figure(db::DataSet& ds, const char* field, const QString& mask, const QString& error,
              const QString& range) {
    double x = 0;
    const int f = ds.fieldIndex(field);
    const Read r = roundedFigure(ds.currentValue(f), mask, x);
    // Thrown before the write-back, so a refused figure stays in the row as typed.
    if (r != Read::Ok) throw db::Error(r == Read::Invalid ? error : range);
    ds.setCurrentValue(f, x);
    return x;
}

// A figure that follows from others, refused past the figure limit.
double bounded(double v, const QString& range = kAmountRange) {
    if (!db::withinFigureLimit(v)) throw db::Error(range);
    return v;
}

// A product of rounded factors, rounded on its own decimal digits (2.13 × 2.5 is 5.325 and gives 5.33).
double amount(double a, double b) {
    // Printing to 15 significant digits and reading back drops the binary error of the product,
    // which could otherwise sit just below a half and round down.
    return bounded(db::roundToMask(QString::number(a * b, 'g', 15).toDouble(), db::parseMask(AmountMask())));
}

void set(db::DataSet& ds, const char* field, double value) {
    const int f = ds.fieldIndex(field);
    // A derived column the dataset lacks is skipped, so a rule also works on lines without it.
    if (f >= 0) ds.setCurrentValue(f, value);
}

// Quantity × unit price = amount; an amount typed alone is kept.
class Priced : public LineShapeRule {
public:
    QStringList typed() const override { return {QStringLiteral("sl"), QStringLiteral("dj")}; }
    void beforePost(db::DataSet& ds, bool appending, bool changed) const override {
        // On an edited line, sl 3 and dj 2.5 give je 7.5. If the user then changes only je to 7,
        // changed is false and the 7 is kept.
        if (changed) {
            const double q = figure(ds, "sl", QuantityMask(), kQuantityError, kQuantityRange);
            const double p = figure(ds, "dj", PriceMask(), kPriceError, kPriceRange);
            // An appended line keeps its amount until its figures are edited.
            if (!appending) set(ds, "je", amount(q, p));
        }
        // Runs on every path, so an amount that was typed or kept is also rounded and checked.
        figure(ds, "je", AmountMask(), kAmountError, kAmountRange);
    }
    QString refusal(db::DataSet& ds, int row) const override {
        // An empty quantity reads as 0 and is refused too. Negative ones are already stopped by
        // beforePost.
        if (ds.value(row, ds.fieldIndex("sl")).toDouble() != 0) return {};
        return QStringLiteral("商品编号") + ds.value(row, ds.fieldIndex("spbh")).toString() +
               QStringLiteral("的数量要大于0!");
    }
    QString totalField() const override { return QStringLiteral("je"); }
};

// Products and quantities alone: requisitions and their returns.
class QuantityOnly : public Priced {
public:
    QStringList typed() const override { return {QStringLiteral("sl")}; }
    // Price and amount are not touched. The refusal of a zero quantity is inherited from Priced.
    void beforePost(db::DataSet& ds, bool, bool) const override {
        figure(ds, "sl", QuantityMask(), kQuantityError, kQuantityRange);
    }
    QString totalField() const override { return {}; }
};

// A count: the book quantity stays beside the counted one; the difference and the amounts follow.
class Count : public LineShapeRule {
public:
    QStringList typed() const override { return {QStringLiteral("pdsl"), QStringLiteral("dj")}; }
    // Ignores both flags and derives everything at each post. Counted 8 against book 10 at price
    // 2.5 gives sysl -2, kcje 25, pdje 20 and syje -5.
    void beforePost(db::DataSet& ds, bool, bool) const override {
        const double counted = figure(ds, "pdsl", QuantityMask(), kCountError, kCountRange);
        const double price = figure(ds, "dj", PriceMask(), kPriceError, kPriceRange);
        // Quantities the user does not type are rounded for the calculation only: they are not
        // written back, and a negative one is accepted.
        const auto quantity = [&](const char* f) {
            return db::roundToMask(ds.currentValue(ds.fieldIndex(f)).toDouble(), db::parseMask(QuantityMask()));
        };
        const double book = quantity("kcsl");
        const double difference = bounded(
            db::roundToMask(QString::number(counted - book, 'g', 15).toDouble(), db::parseMask(QuantityMask())),
            kQuantityRange);
        // The amount difference is taken from these two rounded amounts, not from difference times
        // price, so syje always equals pdje minus kcje.
        const double bookAmount = amount(book, price), countedAmount = amount(counted, price);
        set(ds, "sysl", difference);
        set(ds, "qcje", amount(quantity("qcsl"), price));
        set(ds, "kcje", bookAmount);
        set(ds, "pdje", countedAmount);
        set(ds, "syje",
            bounded(db::roundToMask(QString::number(countedAmount - bookAmount, 'g', 15).toDouble(),
                                    db::parseMask(AmountMask()))));
    }
    QString refusal(db::DataSet& ds, int row) const override {
        // An empty or zero count passes, unlike a zero quantity in Priced, since counting nothing
        // is a valid result.
        if (ds.value(row, ds.fieldIndex("pdsl")).toDouble() >= 0) return {};
        return QStringLiteral("商品编号") + ds.value(row, ds.fieldIndex("spbh")).toString() +
               QStringLiteral("的盘点数量不能为负数,请将盘点数量为负数的清零后再保存!");
    }
    QString totalField() const override { return QStringLiteral("pdje"); }
    QString invalidText(const QString& field) const override {
        return field == QLatin1String("pdsl") ? kCountError : LineShapeRule::invalidText(field);
    }
};

// A settlement: the documents named, their totals, what was paid, and what this one pays.
// What was due and paid reads as 0 when empty or below 0; so does what is left.
class Settlement : public LineShapeRule {
public:
    explicit Settlement(const QString& amountLabel)
        : m_error(amountLabel.isEmpty()
                      ? kAmountError
                      : QStringLiteral("必须为不能小于零的小数类型的") + amountLabel + QStringLiteral("!")),
          m_range(amountLabel.isEmpty() ? kAmountRange : amountLabel + QStringLiteral("超出允许范围!")) {}
    QStringList typed() const override { return {QStringLiteral("bckje")}; }
    void beforePost(db::DataSet& ds, bool, bool) const override {
        const db::DisplayMask mask = db::parseMask(AmountMask());
        // Must come before hsje is worked out, because wje is read back below and has to be clean
        // by then.
        for (const char* f : {"ze", "yje", "wje"})
            set(ds, f, notBelowZero(ds.currentValue(ds.fieldIndex(f)), mask));
        const double now = figure(ds, "bckje", AmountMask(), m_error, m_range);
        // With wje 100, paying 30 leaves hsje 70. Paying 120 gives -20, which becomes 0, so paying
        // more than is open is not refused here.
        const double open = ds.currentValue(ds.fieldIndex("wje")).toDouble();
        set(ds, "hsje", notBelowZero(QString::number(open - now, 'g', 15).toDouble(), mask));
    }
    QString totalField() const override { return QStringLiteral("bckje"); }
    QString invalidText(const QString& field) const override {
        return field == QLatin1String("bckje") ? m_error : QString();
    }

private:
    static double notBelowZero(const QVariant& v, const db::DisplayMask& mask) {
        bool ok = false;
        // ok starts as false, so a null value leaves through the next test as 0, like text that is
        // no number.
        const double x = v.isNull() ? 0 : v.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(x)) return 0;
        const double r = db::roundToMask(x, mask);
        return r < 0 ? 0 : r;
    }
    QString m_error, m_range;
};

} // namespace

QString LineShapeRule::refusal(db::DataSet&, int) const { return {}; }

QString LineShapeRule::invalidText(const QString& field) const {
    if (field == QLatin1String("sl") || field == QLatin1String("pdsl")) return kQuantityError;
    if (field == QLatin1String("dj")) return kPriceError;
    if (field == QLatin1String("je")) return kAmountError;
    return {};
}

std::unique_ptr<LineShapeRule> lineShapeRule(LineShape shape, const QMap<QString, QString>& labels) {
    switch (shape) {
    case LineShape::QuantityOnly:
        return std::make_unique<QuantityOnly>();
    case LineShape::Count:
        return std::make_unique<Count>();
    case LineShape::Settlement:
        return std::make_unique<Settlement>(labels.value(QStringLiteral("bckje")));
    // Leaves the switch for the return below it, which also covers a value outside the
    // enumerators.
    case LineShape::Priced:
        break;
    }
    return std::make_unique<Priced>();
}

} // namespace frames
