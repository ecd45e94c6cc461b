/*
 * Rows live in a column store in load order, and a separate view lists the storage indices that
 * are shown, in sorted and filtered order; the cursor is a position in that view. Loading goes
 * setFields, beginLoad, filling the store, endLoad, and then open, which builds the view and puts
 * the cursor on the first row. Setters write straight into the stored cells of the current row;
 * post hands the row to the virtual writers, and cancel puts the old values back or drops the new
 * row. Sorting computes its keys per column first and then reorders the view, leaving storage as
 * it is. A count of disabled controls holds back the signals that redraw views, while state and
 * life-cycle signals still go out.
 */
#include "platform/db/dataset.h"

#include "platform/db/columns.h"
#include "platform/db/statement.h"

#include <QDateTime>
#include <QMetaMethod>

#include <algorithm>
#include <numeric>
#include <cstring>
#include <utility>

namespace db {

namespace {

// One term of the sort text as a field index and a direction. The order of the terms is their
// precedence.
struct SortKey {
    int column;
    bool desc;
};

// One pre-computed sort value: nulls first, then numbers by value, then text without case.
struct KeyValue {
    int kind = 0; // 0 null, 1 number, 2 text
    double num = 0;
    QString text;
};

// Bool is left out on purpose of the callers' logic: keyOf adds it as a number itself, while
// locate compares a bool cell by its text.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Dates become milliseconds since the epoch, so a QDate, taken at the start of its local day,
// orders against a QDateTime on one scale. Null and invalid values keep kind 0 and sort before
// everything else.
KeyValue keyOf(const QVariant& v) {
    KeyValue k;
    if (!v.isValid() || v.isNull()) return k;
    if (isNumber(v) || v.typeId() == QMetaType::Bool) {
        k.kind = 1;
        k.num = v.toDouble();
        return k;
    }
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        k.kind = 1;
        k.num = double(v.toDateTime().toMSecsSinceEpoch());
        break;
    case QMetaType::QDate:
        k.kind = 1;
        k.num = double(v.toDate().startOfDay().toMSecsSinceEpoch());
        break;
    default: {
        k.kind = 2;
        k.text = v.toString();
        // Codes and names are mostly ASCII: fold those by hand, the rest by the full rules.
        bool ascii = true, upper = false;
        // One pass settles both questions. Text that is ASCII without capitals is left as it is,
        // so the shared string is not detached by data() for nothing.
        for (const QChar c : std::as_const(k.text)) {
            const char16_t u = c.unicode();
            ascii = ascii && u < 0x80;
            upper = upper || (u >= 'A' && u <= 'Z');
        }
        if (!ascii) {
            k.text = k.text.toCaseFolded();
        } else if (upper) {
            QChar* p = k.text.data();
            for (qsizetype i = 0, n = k.text.size(); i < n; ++i)
                if (p[i].unicode() >= 'A' && p[i].unicode() <= 'Z') p[i] = QChar(p[i].unicode() + ('a' - 'A'));
        }
    }
    }
    return k;
}

// A character folded by hand where that is certain (ASCII, ideographs, kana, full-width
// forms); 0 where the full rules must decide.
inline char16_t foldedChar(char16_t u) {
    // U+0000 folds to 0 as well and so lands with the full rules. For the rest a fixed offset is
    // enough: 'A' (0x41) gives 0x61, and the full-width A (0xFF21) gives 0xFF41.
    if (u < 0x80) return u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u;
    if (u >= 0x3000 && u < 0xA640) return u;
    if (u >= 0xFF00 && u <= 0xFFEF) return u >= 0xFF21 && u <= 0xFF3A ? char16_t(u + 0x20) : u;
    return 0;
}

// The sort keys of one column, by storage row: nulls, then numbers, then folded text.
struct SortColumn {
    // These vectors are indexed by storage row and sized for the whole storage, but filled for the
    // rows in the view alone; a row the filter hides keeps kind 0 and takes no part in the sort.
    std::vector<std::uint8_t> kind; // 0 null, 1 number, 2 text
    std::vector<double> num;
    std::vector<quint64> prefix; // four characters after the column's common start
    // Points either into the column's own text or into folded below. Neither may change between
    // build and the end of the sort.
    std::vector<const char16_t*> text;
    std::vector<quint32> len;
    std::vector<char16_t> folded; // texts whose key differs from the text itself
    size_t common = 0;            // characters every text key shares at its start
    bool desc = false;
    bool allText = true;
    bool allNumber = true;

    // Works in three passes over the view: classify and fold the cells, find the start that the
    // texts share, then pack the four characters after it. Each pass needs the one before it to be
    // complete.
    void build(const ColumnStore::Column& col, const QVector<int>& view, size_t rows, bool descending) {
        desc = descending;
        kind.assign(rows, 0);
        num.assign(rows, 0);
        prefix.assign(rows, 0);
        text.assign(rows, nullptr);
        len.assign(rows, 0);
        // Offsets into folded, not pointers, because the buffer may move while it grows. The value
        // size_t(-1) marks a text that is read in place.
        std::vector<size_t> foldedAt(rows, size_t(-1));
        for (int si : view) {
            const size_t s = size_t(si);
            switch (col.kind[s]) {
            case ColumnStore::Null:
                break;
            case ColumnStore::Int:
                kind[s] = 1;
                // Whole numbers become doubles so that Int and Real cells in one column order by
                // value: 2 comes before 2.5 whichever way each is stored.
                num[s] = double(col.slot[s]);
                break;
            case ColumnStore::Real:
                kind[s] = 1;
                num[s] = col.real(s);
                break;
            case ColumnStore::Date:
                kind[s] = 1;
                num[s] = double(ColumnStore::Column::dateMs(col.slot[s]));
                break;
            case ColumnStore::Text: {
                kind[s] = 2;
                const char16_t* p = col.text(col.slot[s]);
                const qsizetype n = ColumnStore::Column::textLength(col.slot[s]);
                // Codes and names are mostly ASCII or ideographs: those fold by hand, the rest by the full rules.
                bool same = true, simple = true;
                // Stops at the first character that foldedChar cannot settle. Then simple is false
                // and the whole text goes to toCaseFolded below, whatever same says.
                for (qsizetype i = 0; i < n && simple; ++i) {
                    const char16_t f = foldedChar(p[i]);
                    simple = f != 0;
                    same = same && f == p[i];
                }
                // The text is its own key, so nothing is copied; ideographs and lower-case codes
                // take this path.
                if (same && simple) {
                    text[s] = p;
                    len[s] = quint32(n);
                } else if (simple) {
                    foldedAt[s] = folded.size();
                    for (qsizetype i = 0; i < n; ++i)
                        folded.push_back(foldedChar(p[i]));
                    len[s] = quint32(n);
                } else {
                    // Full folding can change the number of characters, so the length comes from
                    // the folded text and not from n.
                    const QString f = QString(reinterpret_cast<const QChar*>(p), n).toCaseFolded();
                    foldedAt[s] = folded.size();
                    folded.insert(folded.end(), reinterpret_cast<const char16_t*>(f.constData()),
                                  reinterpret_cast<const char16_t*>(f.constData()) + f.size());
                    len[s] = quint32(f.size());
                }
                break;
            }
            default: {
                // Cells of the remaining kinds are taken as QVariants and classified by keyOf, so
                // the same order of kinds holds for them.
                const KeyValue k = keyOf(col.value(s));
                kind[s] = std::uint8_t(k.kind);
                num[s] = k.num;
                if (k.kind == 2) {
                    foldedAt[s] = folded.size();
                    folded.insert(folded.end(), reinterpret_cast<const char16_t*>(k.text.constData()),
                                  reinterpret_cast<const char16_t*>(k.text.constData()) + k.text.size());
                    len[s] = quint32(k.text.size());
                }
            }
            }
        }
        // The fold buffer is complete: its texts can be pointed at now.
        const char16_t* first = nullptr;
        size_t firstLen = 0;
        // Doubles as the mark for "no text seen yet". The first text sets it to its own length and
        // later texts can only shorten it.
        common = size_t(-1);
        for (int si : view) {
            const size_t s = size_t(si);
            // These two flags choose the single-column shortcuts in sortView; one null or one cell
            // of another kind turns both off for the column.
            allText = allText && kind[s] == 2;
            allNumber = allNumber && kind[s] == 1;
            if (kind[s] != 2) continue;
            if (foldedAt[s] != size_t(-1)) text[s] = folded.data() + foldedAt[s];
            if (!first) {
                first = text[s];
                firstLen = len[s];
                common = firstLen;
                continue;
            }
            size_t i = 0;
            const size_t m = std::min<size_t>(common, len[s]);
            while (i < m && text[s][i] == first[i])
                ++i;
            // For "ab100" and "ab12" common starts at 5 and drops to 3, since the texts part at
            // their fourth character. The prefixes then hold "00" and "2", and the smaller '0'
            // puts "ab100" first.
            common = i;
        }
        if (common == size_t(-1)) common = 0;
        for (int si : view) {
            const size_t s = size_t(si);
            if (kind[s] != 2) continue;
            quint64 p = 0;
            // The first character goes into the highest 16 bits, so one integer comparison orders
            // four characters from left to right. A text that ends early is padded with zeros and
            // sorts before a longer one with the same beginning.
            for (size_t i = 0; i < 4; ++i)
                p = (p << 16) | (common + i < len[s] ? text[s][common + i] : 0);
            prefix[s] = p;
        }
    }

    // <0, 0, >0 in ascending order.
    int compare(int a, int b) const {
        // Differing kinds settle the order before any value is read: a null comes before a number
        // and a number before a text. Two nulls are equal.
        const std::uint8_t ka = kind[size_t(a)], kb = kind[size_t(b)];
        if (ka != kb) return ka < kb ? -1 : 1;
        if (ka == 1) {
            const double x = num[size_t(a)], y = num[size_t(b)];
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        if (ka == 2) return compareText(a, b);
        return 0;
    }
    int compareText(int a, int b) const {
        // Both rows must be text. The prefix decides most pairs without touching the texts, which
        // matters as this runs once per comparison.
        const quint64 pa = prefix[size_t(a)], pb = prefix[size_t(b)];
        if (pa != pb) return pa < pb ? -1 : 1;
        const size_t la = len[size_t(a)], lb = len[size_t(b)];
        // Texts no longer than the prefix differ only in length now (the shorter one first).
        if (la <= common + 4 && lb <= common + 4) return la == lb ? 0 : (la < lb ? -1 : 1);
        const char16_t* x = text[size_t(a)];
        const char16_t* y = text[size_t(b)];
        // Characters before common + 4 are already known equal from the shared start and the
        // prefix, so the loop begins behind them. If the shorter text ends before that point the
        // loop does not run and the lengths decide.
        const size_t n = std::min(la, lb);
        for (size_t i = common + 4; i < n; ++i) {
            if (x[i] == y[i]) continue;
            // Surrogates order by the character they form: the full comparison decides.
            if ((x[i] & 0xF800) == 0xD800 || (y[i] & 0xF800) == 0xD800)
                return QStringView(x + i, qsizetype(la - i)).compare(QStringView(y + i, qsizetype(lb - i)));
            return x[i] < y[i] ? -1 : 1;
        }
        return la == lb ? 0 : (la < lb ? -1 : 1);
    }
};

// Relies on the view arriving in ascending storage order: the sorts are stable, so rows with equal
// keys stay in load order. A single column of one kind skips the kind checks and the loop over
// columns.
void sortView(QVector<int>& view, const std::vector<SortColumn>& cols) {
    if (cols.size() == 1 && cols[0].allText) {
        const SortColumn& c = cols[0];
        // Descending swaps the two arguments instead of reversing the result, which keeps equal
        // rows in load order in both directions.
        if (c.desc)
            std::stable_sort(view.begin(), view.end(), [&](int a, int b) { return c.compareText(b, a) < 0; });
        else
            std::stable_sort(view.begin(), view.end(), [&](int a, int b) { return c.compareText(a, b) < 0; });
        return;
    }
    if (cols.size() == 1 && cols[0].allNumber) {
        const double* num = cols[0].num.data();
        if (cols[0].desc)
            std::stable_sort(view.begin(), view.end(), [num](int a, int b) { return num[b] < num[a]; });
        else
            std::stable_sort(view.begin(), view.end(), [num](int a, int b) { return num[a] < num[b]; });
        return;
    }
    std::stable_sort(view.begin(), view.end(), [&](int a, int b) {
        // The first column that tells the rows apart decides. Descending flips the whole order of
        // that column, so its nulls come last then.
        for (const SortColumn& c : cols) {
            const int r = c.compare(a, b);
            if (r != 0) return c.desc ? r > 0 : r < 0;
        }
        return false;
    });
}

} // namespace

// Three ways of naming a row meet here: a view row (cur, and what callers pass as row), a storage
// index (the entries of view) and a bookmark (the entries of ids). storageRowOf goes from bookmark
// to storage index by binary search; storage index to view row is a linear search of view.
// Whatever adds, removes or moves a stored row must keep store, ids and view in step.
struct DataSet::Private {
    // Often shared with the statement that made it: read with at(), as [] would copy it.
    QVector<FieldDef> fields;
    ColumnStore store;         // storage, load order
    std::vector<Bookmark> ids; // parallel to the stored rows, ascending
    bool keepBuffers = false;  // a close on the way to a reopen keeps the storage's buffers
    bool storeEmptied = false; // closed since the last open or load: the storage holds nothing
    QVector<int> view;         // storage indices in view order
    // Starts at 1 so that 0 can stand for "no row" in bookmark(). It is not set back on a reload,
    // so numbers are not used twice.
    Bookmark nextId = 1;
    int cur = -1;
    // Both flags are true for an empty view. Otherwise they tell that a move ran into an end, not
    // merely that the cursor is on the first or last row.
    bool eof = true;
    bool bof = true;
    bool active = false;
    State state = State::Inactive;
    // Filled by edit and empty during an insert. cancel restores the row from it and post passes
    // it to writeUpdate as the old values.
    QVector<QVariant> before; // row values when editing began
    QString sortText;
    QVector<SortKey> sortKeys;
    RowFilter filter;
    // A count and not a flag, so disable and enable pairs can nest; open and closeForReopen raise
    // it for their own use too.
    int disabled = 0;
    // Literal names a window looks up again and again. A hit answers only for a name at the
    // same address that still says the same text (kept here, so a buffer written again or a
    // temporary at a reused address is looked up afresh); setFields forgets every hit. Only
    // ASCII names shorter than the kept text and found as spelt are kept: one found without
    // case, or longer, is looked up each time.
    struct NameHit {
        const char* name = nullptr;
        int index = -1;
        int length = 0;
        char text[24] = {};
    };
    NameHit nameHits[64]; // indexed by the top six bits of a hash of the address
    NameHit& nameHit(const char* name) {
        // Shifting 64 bits by 58 leaves a slot from 0 to 63, so the shift and the size of nameHits
        // belong together. Two names that share a slot push each other out, which costs a look-up
        // and nothing more.
        return nameHits[(quint64(quintptr(name)) * 0x9E3779B97F4A7C15ull) >> 58];
    }
    // The per-row signals something has ever been connected to (Heard bits); never cleared,
    // so a signal somebody listens to is always sent.
    unsigned heard = 0;

    int storageOfCurrent() const { return cur >= 0 && cur < view.size() ? view[cur] : -1; }
};

DataSet::DataSet(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

DataSet::~DataSet() = default;

// Called as something connects (maybe with a lock of Qt's held: nothing here may call back).
void DataSet::connectNotify(const QMetaMethod& signal) {
    QObject::connectNotify(signal);
    static const QMetaMethod rowChangedSignal = QMetaMethod::fromSignal(&DataSet::rowChanged);
    static const QMetaMethod rowInsertedSignal = QMetaMethod::fromSignal(&DataSet::rowInserted);
    static const QMetaMethod currentChangedSignal = QMetaMethod::fromSignal(&DataSet::currentChanged);
    static const QMetaMethod stateChangedSignal = QMetaMethod::fromSignal(&DataSet::stateChanged);
    static const QMetaMethod afterPostSignal = QMetaMethod::fromSignal(&DataSet::afterPost);
    // A signal that cannot be told apart sets every bit: sending too much is harmless, while
    // missing one would leave a listener out of date. Signals without a bit, such as reset and
    // rowRemoved, are sent without asking heard().
    if (!signal.isValid())
        d->heard = ~0u;
    else if (signal == rowChangedSignal)
        d->heard |= HeardRowChanged;
    else if (signal == rowInsertedSignal)
        d->heard |= HeardRowInserted;
    else if (signal == currentChangedSignal)
        d->heard |= HeardCurrentChanged;
    else if (signal == stateChangedSignal)
        d->heard |= HeardStateChanged;
    else if (signal == afterPostSignal)
        d->heard |= HeardAfterPost;
}

Q_ALWAYS_INLINE bool DataSet::heard(Heard h) const { return (d->heard & h) != 0; }

// ---- lifecycle -------------------------------------------------------------

void DataSet::open() {
    // An edit under way is cancelled, not posted. The state has to be Browse before setSort runs,
    // because setSort posts an open edit.
    if (d->state == State::Edit || d->state == State::Insert) cancel();
    d->storeEmptied = false;
    d->active = true;
    d->state = State::Browse;
    // Copied before the text is cleared, as setSort sets it again once it has succeeded. If the
    // sort names a field the list no longer has, setSort throws and the text stays empty, so the
    // next open does not fail on it again.
    QString sort = d->sortText;
    d->sortKeys.clear();
    d->sortText.clear();
    if (!sort.isEmpty()) {
        // Rebuilds the view; the opening below tells the controls once.
        ++d->disabled;
        try {
            setSort(sort);
        } catch (...) {
            --d->disabled;
            throw;
        }
        --d->disabled;
    } else {
        const int n = storageCount();
        if (!d->filter) {
            d->view.resize(n);
            std::iota(d->view.begin(), d->view.end(), 0);
        } else {
            // The filter is asked by storage index, since the view it would otherwise read through
            // is still being built.
            d->view.resize(0);
            d->view.reserve(n);
            for (int i = 0; i < n; ++i)
                if (d->filter(*this, i)) d->view.push_back(i);
        }
    }
    // The cursor starts on the first row with bof set. eof is set at once for an empty view, so a
    // loop that runs until eof does not start.
    d->cur = d->view.isEmpty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.isEmpty();
    if (!d->disabled) emit reset();
    // State and opening are told even while controls are disabled; the redrawing signals around
    // them are not.
    emit stateChanged();
    emit afterOpen();
    if (!d->disabled) emit currentChanged(d->cur);
}

void DataSet::close() {
    // A second close does nothing and sends nothing. Values of an open edit go with the rows,
    // without reaching a writer, while fields, sort text and filter stay for the next open.
    if (!d->active) return;
    d->active = false;
    d->state = State::Inactive;
    d->store.reset(int(d->fields.size()), d->keepBuffers);
    d->storeEmptied = true;
    if (d->keepBuffers) {
        d->ids.clear();
        d->view.resize(0);
    } else {
        // Swapping with an empty vector gives the memory back; clear() alone, as used for a reopen
        // above, keeps the capacity.
        std::vector<Bookmark>().swap(d->ids);
        d->view = QVector<int>();
    }
    d->before.clear();
    d->cur = -1;
    d->eof = d->bof = true;
    if (!d->disabled) emit reset();
    emit stateChanged();
    emit afterClose();
}

void DataSet::closeForReopen() {
    // Holds back the reset of the emptied view, since the reopen will send its own. stateChanged
    // and afterClose are still sent.
    ++d->disabled;
    try {
        close();
    } catch (...) {
        // Only the count is ours to mend; the caller tells the failure.
        --d->disabled;
        throw;
    }
    --d->disabled;
}

bool DataSet::active() const { return d->active; }
DataSet::State DataSet::state() const { return d->state; }

void DataSet::setActive(bool a) {
    if (a)
        open();
    else
        close();
}

// ---- structure ---------------------------------------------------------------

int DataSet::fieldCount() const { return int(d->fields.size()); }

const FieldDef& DataSet::fieldDef(int index) const { return d->fields.at(index); }

const QVector<FieldDef>& DataSet::fieldDefs() const { return d->fields; }

// The field list may be shared with the statement that made it: a change is made on a copy.
void DataSet::setFieldLabel(int index, const QString& label) {
    // An index out of range is ignored. Writing to a shared list detaches it, after which
    // holdsFields no longer takes it for the statement's list.
    if (index >= 0 && index < d->fields.size()) d->fields[index].displayLabel = label;
}

void DataSet::setFieldFormat(int index, const QString& mask) {
    if (index >= 0 && index < d->fields.size()) d->fields[index].displayFormat = mask;
}

// An exact match anywhere wins over an earlier one that differs in case: with fields "ID" and
// "id", the name "id" gives 1 and "Id" gives 0. Returns -1 when neither pass finds the name.
int DataSet::fieldIndex(const QString& name) const {
    // Windows nearly always spell a name as the table does: try that first.
    const qsizetype n = name.size();
    for (int i = 0; i < d->fields.size(); ++i) {
        const QString& f = d->fields.at(i).name;
        // Length and first character weed out most fields before the full comparison. front() must
        // not be called on an empty string, hence the test of n.
        if (f.size() == n && (n == 0 || f.front() == name.front()) && f == name) return i;
    }
    for (int i = 0; i < d->fields.size(); ++i)
        if (d->fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

namespace {
// An ASCII name against a field name: as spelt, or without case.
bool sameName(const QString& f, const char* name, bool anyCase) {
    const QChar* c = f.constData();
    const qsizetype n = f.size();
    qsizetype k = 0;
    for (; k < n && name[k]; ++k) {
        char16_t a = c[k].unicode();
        char16_t b = uchar(name[k]);
        if (a == b) continue;
        // The name is expected to be ASCII, so a differing character beyond ASCII cannot match in
        // either mode.
        if (!anyCase || a >= 0x80) return false;
        if (a >= 'A' && a <= 'Z') a += 'a' - 'A';
        if (b >= 'A' && b <= 'Z') b += 'a' - 'A';
        if (a != b) return false;
    }
    // Both must end together: "Name" does not match a field called "Names", nor the other way
    // round.
    return k == n && !name[k];
}
} // namespace

// The field a literal name found last time (see NameHit); -1 otherwise.
Q_ALWAYS_INLINE int DataSet::knownName(const char* name) const {
    // The name must not be null, as an unused slot holds a null name and would seem to match. Both
    // callers test for that first.
    const auto& hit = d->nameHit(name);
    if (hit.name != name) return -1;
    // Each byte read follows bytes equal to the name's, none its end.
    for (int k = 0; k < hit.length; ++k)
        if (hit.text[k] != name[k]) return -1;
    // The kept text may be just the beginning of the present one: with "Code" kept and "CodeNo"
    // now at that address, the next byte is 'N', so the hit is refused.
    return name[hit.length] ? -1 : hit.index;
}

int DataSet::fieldIndex(const char* name) const {
    if (!name) return -1;
    if (const int known = knownName(name); known >= 0) return known;
    auto& hit = d->nameHit(name);
    size_t len = 0;
    // Measures the name and checks it for ASCII in one pass. Anything else is handed to the
    // QString look-up, which folds case by the full rules.
    for (const char* p = name; *p; ++p, ++len)
        if (uchar(*p) >= 0x80) return fieldIndex(QString::fromUtf8(name));
    for (int i = 0; i < d->fields.size(); ++i) {
        if (sameName(d->fields.at(i).name, name, false)) {
            // At most 23 characters fit, as the copy includes the closing zero that brings the
            // text to 24 bytes.
            if (len < sizeof hit.text) {
                hit.name = name;
                hit.index = i;
                hit.length = int(len);
                std::memcpy(hit.text, name, len + 1);
            }
            return i;
        }
    }
    for (int i = 0; i < d->fields.size(); ++i)
        if (sameName(d->fields.at(i).name, name, true)) return i;
    return -1;
}

QStringList DataSet::fieldNames() const {
    QStringList names;
    names.reserve(d->fields.size());
    for (const auto& f : std::as_const(d->fields))
        names << f.name;
    return names;
}

Field DataSet::field(int index) {
    // The returned Field refers to this dataset and a column, so the check is made here, before
    // such an object exists.
    if (index < 0 || index >= d->fields.size()) throw Error(QStringLiteral("字段序号越界: %1").arg(index));
    return Field(this, index);
}

Field DataSet::fieldByName(const QString& name) {
    int i = fieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("字段不存在: %1").arg(name));
    return Field(this, i);
}

namespace {
// Out of the way of the look-ups, which are called per value.
[[noreturn]] Q_NEVER_INLINE void missingField(const char* name) {
    throw Error(QStringLiteral("字段不存在: %1").arg(QString::fromUtf8(name)));
}
} // namespace

Field DataSet::fieldByName(const char* name) {
    // knownName must not see a null pointer. A null name passes through fieldIndex as -1 and ends
    // in the same error as an unknown one.
    int i = name ? knownName(name) : -1;
    if (i < 0) i = fieldIndex(name);
    if (i < 0) missingField(name);
    return Field(this, i);
}

// The lenient look-up: an unknown name gives an empty Field where fieldByName throws.
Field DataSet::findField(const QString& name) {
    int i = fieldIndex(name);
    return i < 0 ? Field() : Field(this, i);
}

Field DataSet::findField(const char* name) {
    int i = fieldIndex(name);
    return i < 0 ? Field() : Field(this, i);
}

void DataSet::setFields(QVector<FieldDef> fields) {
    // The same list again keeps the names found in it.
    const bool same = holdsFields(fields);
    d->fields = std::move(fields);
    if (!same)
        for (auto& h : d->nameHits)
            h = {};
    // With another number of columns the stored rows no longer fit and are dropped. With the same
    // number they stay and are read under the new definitions.
    if (d->store.columnCount() != d->fields.size()) {
        d->store.reset(int(d->fields.size()), true);
        d->ids.clear();
        d->view.resize(0);
        d->cur = -1;
    }
}

bool DataSet::holdsFields(const QVector<FieldDef>& fields) const {
    // Compares the buffers and not their contents. An equal list held elsewhere counts as
    // different, which merely makes the names be looked up again.
    return d->fields.isSharedWith(fields) && d->fields.constData() == fields.constData() &&
           d->fields.size() == fields.size();
}

void DataSet::setRows(QVector<QVector<QVariant>> rows) {
    ColumnStore& store = beginLoad(int(d->fields.size()));
    store.reserve(size_t(rows.size()));
    for (const auto& r : rows)
        store.appendRow(r);
    // Lets go of this reference to the given rows before endLoad trims the store.
    rows = {};
    endLoad();
}

// Empties the dataset and hands out the store to be filled by the caller. Until endLoad there are
// no row numbers, and until open or setSort no row is in the view, so nothing can be read by view
// row in between.
ColumnStore& DataSet::beginLoad(int columns) {
    // A reopen's close has just emptied it; only a change of width needs another reset.
    if (!d->storeEmptied || d->store.columnCount() != columns) d->store.reset(columns, true);
    d->storeEmptied = false;
    d->ids.clear();
    d->view.resize(0);
    d->cur = -1;
    return d->store;
}

void DataSet::endLoad() {
    d->store.shrinkToFit();
    // Numbers as many rows as the store counts, going on from the last number given. After three
    // rows numbered 1 to 3, a reload of three gives 4 to 6, so a bookmark taken before the reload
    // finds nothing instead of a wrong row.
    d->ids.resize(d->store.rowCount());
    for (auto& id : d->ids)
        id = d->nextId++;
    d->view.resize(0);
    d->cur = -1;
}

// Each entry of from names the source column for one new column; a negative entry gives a column
// of nulls. Rows come in the source's view order, without those it filters out. The source must be
// another dataset, since beginLoad empties this one before the cells are read.
void DataSet::loadRowsOf(const DataSet& source, const QVector<int>& from) {
    const QVector<int>& view = source.d->view;
    const ColumnStore& cells = source.d->store;
    const size_t n = size_t(view.size());
    // Whole columns may be copied only when the view is exactly 0, 1, 2 and so on over all stored
    // rows. Three rows seen as {0, 1, 2} qualify; {2, 0, 1} or {0, 2} go cell by cell.
    bool inOrder = n == cells.rowCount();
    for (size_t r = 0; r < n && inOrder; ++r)
        inOrder = size_t(view[qsizetype(r)]) == r;
    ColumnStore& store = beginLoad(int(from.size()));
    if (inOrder) {
        // Whole columns: the buffers this table held take the copies.
        for (int c = 0; c < from.size(); ++c) {
            ColumnStore::Column& col = store.column(c);
            if (from[c] >= 0) {
                col = cells.column(from[c]);
            } else {
                col.kind.resize(n, ColumnStore::Null);
                col.slot.resize(n, 0);
            }
        }
        // The columns were filled behind the store's back, so it has to be told the number of
        // rows; endLoad numbers the rows by that count.
        store.rowsPushed(n);
    } else {
        store.reserve(n);
        for (size_t r = 0; r < n; ++r) {
            const size_t row = size_t(view[qsizetype(r)]);
            for (int c = 0; c < from.size(); ++c)
                if (from[c] >= 0)
                    store.column(c).push(cells.value(row, from[c]));
                else
                    store.column(c).pushNull();
            store.rowsPushed(1);
        }
    }
    endLoad();
}

void DataSet::keepBuffersOnClose(bool keep) { d->keepBuffers = keep; }

int DataSet::storageCount() const { return int(d->ids.size()); }

int DataSet::storageRowOf(Bookmark b) const {
    // Rows are numbered as they are stored, so the numbers ascend.
    auto it = std::lower_bound(d->ids.begin(), d->ids.end(), b);
    return it != d->ids.end() && *it == b ? int(it - d->ids.begin()) : -1;
}

const ColumnStore& DataSet::storage() const { return d->store; }

QVector<QVariant> DataSet::storageRow(int storageRow) const { return d->store.row(size_t(storageRow)); }

void DataSet::setStorageRow(int storageRow, const QVector<QVariant>& values) {
    // Changes memory only: no writer runs, and the row keeps its place in the view even if its
    // sort or filter values changed. For a row outside the view no signal is sent.
    d->store.setRow(size_t(storageRow), values);
    if (!d->disabled) {
        int row = int(d->view.indexOf(storageRow));
        if (row >= 0) emit rowChanged(row);
    }
}

// ---- navigation --------------------------------------------------------------

int DataSet::recordCount() const { return int(d->view.size()); }
bool DataSet::isEmpty() const { return d->view.isEmpty(); }
bool DataSet::eof() const { return d->eof; }
bool DataSet::bof() const { return d->bof; }

void DataSet::moveTo(int row) {
    if (d->view.isEmpty()) {
        d->cur = -1;
        d->eof = d->bof = true;
        return;
    }
    // A target outside the view goes to the nearest end: setRecNo(0) asks for row -1 and gets row
    // 0.
    row = std::clamp(row, 0, int(d->view.size()) - 1);
    // Leaving a row posts its edit first. If post throws, the cursor has not moved and the edit is
    // still open on its row.
    if (row != d->cur && (d->state == State::Edit || d->state == State::Insert)) post();
    bool moved = row != d->cur;
    d->cur = row;
    d->bof = false;
    d->eof = false;
    if (moved) {
        if (!d->disabled) emit currentChanged(row);
        emit afterScroll();
    }
}

void DataSet::first() {
    // The flag is set after the move, because moveTo clears both flags.
    moveTo(0);
    d->bof = true;
    d->eof = d->view.isEmpty();
}

void DataSet::last() {
    moveTo(int(d->view.size()) - 1);
    d->eof = true;
    d->bof = d->view.isEmpty();
}

void DataSet::next() {
    // On the last row the cursor stays and only eof turns true. With three rows, next from row 2
    // leaves cur at 2, so a loop until eof visits each row once. An open edit is posted here too,
    // though the row is not left.
    if (d->view.isEmpty() || d->cur >= d->view.size() - 1) {
        if (d->state == State::Edit || d->state == State::Insert) post();
        d->eof = true;
        return;
    }
    moveTo(d->cur + 1);
}

void DataSet::prior() {
    // The mirror of next: on the first row the cursor stays, an open edit is posted and bof turns
    // true.
    if (d->view.isEmpty() || d->cur <= 0) {
        if (d->state == State::Edit || d->state == State::Insert) post();
        d->bof = true;
        return;
    }
    moveTo(d->cur - 1);
}

// Record numbers count from 1, and 0 means there is no current row.
int DataSet::recNo() const { return d->cur + 1; }
void DataSet::setRecNo(int recNo) { moveTo(recNo - 1); }
int DataSet::currentRow() const { return d->cur; }

// Searches the view from its first row, wherever the cursor is, so rows hidden by the filter are
// not found. An unknown field throws before the search; when nothing matches the cursor stays
// where it was. A match moves through moveTo and so may post an open edit.
bool DataSet::locate(const QStringList& fields, const QVariantList& values, LocateOptions options) {
    QVector<int> cols;
    for (const auto& f : fields) {
        int c = fieldIndex(f.trimmed());
        if (c < 0) throw Error(QStringLiteral("字段不存在: %1").arg(f));
        cols << c;
    }
    const auto cs = options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = options.testFlag(LocateOption::PartialKey);
    auto matches = [&](int storageRow) {
        for (int k = 0; k < cols.size(); ++k) {
            const QVariant cell = d->store.value(size_t(storageRow), cols[k]);
            // Fewer values than fields count as nulls for the rest, and a wanted null matches
            // nothing but a null cell.
            const QVariant want = k < values.size() ? values[k] : QVariant();
            if (want.isNull() || !want.isValid()) {
                if (!cell.isNull() && cell.isValid()) return false;
                continue;
            }
            // A number cell is compared by value, so the text "12.0" finds 12. With a partial key,
            // or a wanted value that does not read as a number, the texts are compared: 12 as a
            // partial key finds 123.
            if (isNumber(cell) && (isNumber(want) || want.canConvert<double>())) {
                bool ok = false;
                double w = want.toDouble(&ok);
                if (ok && !partial) {
                    if (cell.toDouble() != w) return false;
                    continue;
                }
            }
            // Date-times on both sides are put into the same text form, so a date cell can also be
            // found by its text or by the beginning of it.
            QString a = cell.typeId() == QMetaType::QDateTime ? dateTimeText(cell.toDateTime()) : cell.toString();
            QString b = want.typeId() == QMetaType::QDateTime ? dateTimeText(want.toDateTime()) : want.toString();
            if (partial ? !a.startsWith(b, cs) : a.compare(b, cs) != 0) return false;
        }
        return true;
    };
    for (int r = 0; r < d->view.size(); ++r) {
        if (matches(d->view[r])) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

bool DataSet::locate(const QString& field, const QVariant& value, LocateOptions options) {
    // Several fields are given as "a;b", with the values as a list in the same order. A single
    // field takes its value as it stands.
    if (field.contains(QLatin1Char(';'))) {
        const QStringList names = field.split(QLatin1Char(';'));
        return locate(names, value.toList(), options);
    }
    return locate(QStringList{field}, QVariantList{value}, options);
}

Bookmark DataSet::bookmark() const {
    int s = d->storageOfCurrent();
    return s < 0 ? 0 : d->ids[s];
}

bool DataSet::gotoBookmark(Bookmark b) {
    // Fails without moving when the row is gone or the filter hides it.
    int s = storageRowOf(b);
    if (s < 0) return false;
    int row = int(d->view.indexOf(s));
    if (row < 0) return false;
    moveTo(row);
    return true;
}

QVariant DataSet::value(int row, int column) const {
    if (row < 0 || row >= d->view.size() || column < 0 || column >= d->fields.size()) return {};
    return d->store.value(size_t(d->view[row]), column);
}

void DataSet::bindValue(Statement& st, int index, int row, int column) const {
    if (row < 0 || row >= d->view.size() || column < 0 || column >= d->fields.size()) return st.bind(index, {});
    bindStoredCell(st, index, d->store.column(column), size_t(d->view[row]));
}

QString DataSet::displayText(int row, int column, const DisplayMask& mask) const {
    if (row < 0 || row >= d->view.size() || column < 0 || column >= d->fields.size()) return {};
    const ColumnStore::Column& col = d->store.column(column);
    const size_t s = size_t(d->view[row]);
    const FieldType type = d->fields.at(column).type;
    // The shortcuts apply where the stored kind suits the field's type. A mismatch, such as text
    // in a number field, leaves the switch and takes the general way at the end.
    switch (col.kind[s]) {
    case ColumnStore::Null:
        return {};
    case ColumnStore::Real:
        if (isNumberType(type)) return formatNumber(col.real(s), mask);
        break;
    case ColumnStore::Int:
        // Without a mask a whole number is printed directly and keeps all its digits; through a
        // double, 9007199254740993 would come out as 9007199254740992.
        if (isNumberType(type))
            return mask.isEmpty() ? QString::number(col.slot[s]) : formatNumber(double(col.slot[s]), mask);
        break;
    case ColumnStore::Text:
        if (!isNumberType(type) && type != FieldType::DateTime)
            return QString(reinterpret_cast<const QChar*>(col.text(col.slot[s])),
                           ColumnStore::Column::textLength(col.slot[s]));
        break;
    default:
        break;
    }
    return db::displayText(col.value(s), type, mask);
}

QString DataSet::text(int row, int column) const {
    if (row < 0 || row >= d->view.size() || column < 0 || column >= d->fields.size()) return {};
    const ColumnStore::Column& col = d->store.column(column);
    const size_t s = size_t(d->view[row]);
    if (col.kind[s] != ColumnStore::Text) return col.value(s).toString();
    const qsizetype n = ColumnStore::Column::textLength(col.slot[s]);
    return n ? QString(reinterpret_cast<const QChar*>(col.text(col.slot[s])), n) : QStringLiteral("");
}

bool DataSet::holdsDate(int row, int column) const {
    if (row < 0 || row >= d->view.size() || column < 0 || column >= d->fields.size()) return false;
    const ColumnStore::Column& col = d->store.column(column);
    const size_t s = size_t(d->view[row]);
    // Asks what the cell holds, not what type its field has. For kind Other the slot is an index
    // into others, where the value itself lies.
    if (col.kind[s] == ColumnStore::Date) return true;
    if (col.kind[s] != ColumnStore::Other) return false;
    const int id = col.others[size_t(col.slot[s])].typeId();
    return id == QMetaType::QDateTime || id == QMetaType::QDate;
}

double DataSet::sum(const QString& field) const {
    int c = fieldIndex(field);
    // An unknown field gives 0 instead of an error. Only rows in the view are added, so a filter
    // changes the sum; a value that does not convert to a number adds 0.
    if (c < 0) return 0;
    double total = 0;
    const ColumnStore::Column& col = d->store.column(c);
    for (int s : d->view) {
        switch (col.kind[size_t(s)]) {
        case ColumnStore::Null:
            break;
        case ColumnStore::Real:
            total += col.real(size_t(s));
            break;
        case ColumnStore::Int:
            total += double(col.slot[size_t(s)]);
            break;
        default:
            total += col.value(size_t(s)).toDouble();
        }
    }
    return total;
}

QVariant DataSet::storageValue(int storageRow, int column) const {
    // Takes a storage index, not a view row, so it also reads rows that the filter hides.
    if (storageRow < 0 || storageRow >= storageCount() || column < 0 || column >= d->fields.size()) return {};
    return d->store.value(size_t(storageRow), column);
}

// ---- editing -----------------------------------------------------------------

namespace {
void requireActive(bool active) {
    if (!active) throw Error(QStringLiteral("数据集未打开"));
}
} // namespace

void DataSet::append() { addRow(true); }

void DataSet::insert() { addRow(false); }

// A new row at the end (append) or before the current one (insert), in insert state.
void DataSet::addRow(bool atEnd) {
    requireActive(d->active);
    // The pending row is posted first, and beforeInsert runs before the new row exists: if either
    // throws, no row has been added.
    if (d->state == State::Edit || d->state == State::Insert) post();
    if (beforeInsert) beforeInsert(*this);
    d->store.appendNullRow();
    d->ids.push_back(d->nextId++);
    // The row is stored last in both cases, which keeps the ids ascending; only its place in the
    // view differs. With view {0, 1, 2, 3, 4} and cur 2, insert gives {0, 1, 5, 2, 3, 4} and the
    // cursor stays at 2, now on the new row. In an empty view cur is -1 and is raised to 0.
    const int row = atEnd ? int(d->view.size()) : std::max(d->cur, 0);
    if (row == d->view.size())
        d->view.push_back(storageCount() - 1);
    else
        d->view.insert(row, storageCount() - 1);
    d->cur = row;
    d->eof = d->bof = false;
    d->state = State::Insert;
    if (!d->disabled) {
        if (heard(HeardRowInserted)) emit rowInserted(row);
        if (heard(HeardCurrentChanged)) emit currentChanged(row);
    }
    if (heard(HeardStateChanged)) emit stateChanged();
    // Runs last, with the new row current and the state Insert, so the hook can set default values
    // through the usual setters.
    if (onNewRecord) onNewRecord(*this);
}

// Takes the current row out of storage and view; the next row becomes current.
void DataSet::dropCurrentRow() { dropStorageRow(d->storageOfCurrent()); }

void DataSet::dropStorageRow(int s) {
    // Looked up before the removal, while the indices in the view still fit the storage.
    const int row = int(d->view.indexOf(s));
    d->store.removeRow(size_t(s));
    d->ids.erase(d->ids.begin() + s);
    if (row >= 0) d->view.remove(row);
    // Rows stored behind the removed one move up by one. Removing storage row 2 from the view {4,
    // 2, 0} leaves {4, 0}, which becomes {3, 0}.
    for (int& v : d->view)
        if (v > s) --v;
    if (row < 0) return;
    const bool current = row == d->cur;
    if (current) {
        // Keeping the same row number makes the following row current; after the last row it falls
        // back to the new last one.
        d->cur = d->view.isEmpty() ? -1 : std::min(row, int(d->view.size()) - 1);
        d->eof = d->bof = d->view.isEmpty();
    } else if (row < d->cur) {
        // A row above the cursor went away, so the number drops by one while the same record stays
        // current; no currentChanged is sent for that.
        --d->cur;
    }
    if (!d->disabled) {
        emit rowRemoved(row);
        if (current) emit currentChanged(d->cur);
    }
}

ColumnStore& DataSet::cells() { return d->store; }

void DataSet::placeLastRow(int at) {
    // Expects one row already appended to cells() but not yet numbered, so the store holds one row
    // more than ids. The limit is therefore the count without the new row, which is also the last
    // place it can take.
    at = std::clamp(at, 0, storageCount());
    d->store.moveLastRowTo(size_t(at));
    // Numbered again in their stored order, so the numbers still ascend.
    d->ids.push_back(0);
    // The whole storage gets new numbers, so bookmarks taken before this call no longer find a
    // row.
    for (auto& id : d->ids)
        id = d->nextId++;
    // Has to come before setSort, which finds the current record through the view. For at = 1 the
    // view {0, 1, 2} becomes {0, 2, 3}, leaving 1 free for the new row.
    for (int& v : d->view)
        if (v >= at) ++v;
    // With a sort or a filter the place in the view depends on the cells, so the view is built
    // anew. Otherwise the row goes in front of the first view row that is stored behind it.
    if (!d->sortText.isEmpty() || d->filter) {
        setSort(d->sortText);
        return;
    }
    int row = 0;
    while (row < d->view.size() && d->view[row] < at)
        ++row;
    d->view.insert(row, at);
    const bool first = d->cur < 0;
    if (first) {
        d->cur = 0;
        d->eof = d->bof = false;
    } else if (d->cur >= row) {
        ++d->cur;
    }
    if (!d->disabled) {
        emit rowInserted(row);
        if (first) emit currentChanged(d->cur);
    }
}

void DataSet::replaceByLastRow(int storageRow) {
    // The row keeps its number in ids, so bookmarks on it still hold. Under a sort or filter its
    // new values may move or hide it, hence the rebuild.
    d->store.replaceWithLastRow(size_t(storageRow));
    if (!d->sortText.isEmpty() || d->filter) {
        setSort(d->sortText);
        return;
    }
    const int row = viewRowOf(storageRow);
    if (row >= 0 && !d->disabled) emit rowChanged(row);
}

// Looks through storage, hidden rows included, for an exact match with case. Text cells are
// compared in place; other kinds by their text form, so "12" finds the number 12. A null cell does
// not match, whatever the text.
int DataSet::findStorageRow(int column, const QString& text) const {
    if (column < 0 || column >= d->fields.size()) return -1;
    const ColumnStore::Column& col = d->store.column(column);
    const int n = storageCount();
    const auto* want = reinterpret_cast<const char16_t*>(text.constData());
    for (int r = 0; r < n; ++r) {
        const auto kind = col.kind[size_t(r)];
        if (kind == ColumnStore::Text) {
            const qint64 slot = col.slot[size_t(r)];
            const qsizetype len = ColumnStore::Column::textLength(slot);
            if (len == text.size() && std::equal(col.text(slot), col.text(slot) + len, want)) return r;
        } else if (kind != ColumnStore::Null && col.value(size_t(r)).toString() == text) {
            return r;
        }
    }
    return -1;
}

int DataSet::viewRowOf(int storageRow) const { return int(d->view.indexOf(storageRow)); }

void DataSet::edit() {
    requireActive(d->active);
    // A second call keeps the snapshot taken when editing began, so cancel still returns to the
    // values before the first change.
    if (d->state == State::Edit || d->state == State::Insert) return;
    int s = d->storageOfCurrent();
    if (s < 0) throw Error(QStringLiteral("没有可编辑的记录"));
    d->before = d->store.row(size_t(s));
    d->state = State::Edit;
    emit stateChanged();
}

void DataSet::post() {
    if (d->state != State::Edit && d->state != State::Insert) return;
    // Runs while the state is still Edit or Insert, so the hook may go on setting values, or throw
    // to stop the post.
    if (beforePost) beforePost(*this);
    int s = d->storageOfCurrent();
    // An insert first offers the stored cells to writeInsertCells. When that returns false, as it
    // does here in the base class, the row goes through writeInsert as QVariants.
    if (d->state != State::Insert || !writeInsertCells(s)) {
        // The writer may fill an autonumber or normalise values in place.
        // The texts are read in place: the writer only reads them, and a cell it changes is
        // stored from its new value.
        QVector<QVariant> values = d->store.rowView(size_t(s));
        // Kept beside values to show what the writer changed; setChangedCells is given both and so
        // need not store the whole row again.
        const QVector<QVariant> read = values; // shared until the writer changes a value
        if (d->state == State::Insert)
            writeInsert(values);
        else
            writeUpdate(d->before, values);
        d->store.setChangedCells(size_t(s), read, values);
    }
    // Reached only when the writer has succeeded. If it throws, the state and the old values
    // remain, so the caller can correct the row and post again, or cancel.
    d->before.clear();
    d->state = State::Browse;
    if (!d->disabled && heard(HeardRowChanged)) emit rowChanged(d->cur);
    if (heard(HeardStateChanged)) emit stateChanged();
    if (heard(HeardAfterPost)) emit afterPost();
}

void DataSet::cancel() {
    if (d->state == State::Insert) {
        // The state changes before the row is dropped, as dropping it sends signals: a listener
        // that moves the cursor would otherwise make moveTo post the row being cancelled.
        d->state = State::Browse;
        dropCurrentRow();
        emit stateChanged();
    } else if (d->state == State::Edit) {
        int s = d->storageOfCurrent();
        d->store.setRow(size_t(s), d->before);
        d->before.clear();
        d->state = State::Browse;
        if (!d->disabled) emit rowChanged(d->cur);
        emit stateChanged();
    }
}

void DataSet::remove() {
    requireActive(d->active);
    // A row still being inserted has not reached a writer, so cancelling it is all there is to do.
    if (d->state == State::Insert) {
        cancel();
        return;
    }
    // Undoes the open edit so that writeDelete receives the values the row had before it.
    if (d->state == State::Edit) cancel();
    int s = d->storageOfCurrent();
    if (s < 0) throw Error(QStringLiteral("没有可删除的记录"));
    if (beforeDelete) beforeDelete(*this);
    // Runs before the row leaves memory: if the writer throws, the row stays in the dataset.
    writeDelete(d->store.row(size_t(s)));
    dropCurrentRow();
    emit afterDelete();
}

QVariant DataSet::currentValue(int column) const {
    int s = d->storageOfCurrent();
    if (s < 0 || column < 0 || column >= d->fields.size()) return {};
    return d->store.value(size_t(s), column);
}

namespace {
QVariant normalised(const QVariant& v, FieldType type) {
    // Turns a value into what a field of this type stores. Null stays null, blank text clears a
    // number or date field, and text that cannot be read throws an Error that quotes it.
    if (!v.isValid() || v.isNull()) return {};
    // Values that already have the field's type are kept as they are.
    switch (type) {
    case FieldType::Text:
        if (v.typeId() == QMetaType::QString) return v;
        if (v.typeId() == QMetaType::QDateTime) return dateTimeText(v.toDateTime());
        return v.toString();
    case FieldType::Integer: {
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return {};
        bool ok = false;
        double x = v.toDouble(&ok);
        if (!ok) throw Error(QStringLiteral("“%1”不是有效的整数").arg(v.toString()));
        // Whole numbers are read as doubles and rounded, so "2.6" is stored as 3.
        return qint64(qRound64(x));
    }
    case FieldType::Float: {
        if (v.typeId() == QMetaType::Double) return v;
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return {};
        bool ok = false;
        double x = v.toDouble(&ok);
        if (!ok) throw Error(QStringLiteral("“%1”不是有效的数值").arg(v.toString()));
        return x;
    }
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QDateTime) return v;
        // A date without a time becomes midnight of that day, so the cell holds a date-time like
        // the others.
        if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        QString t = v.toString().trimmed();
        if (t.isEmpty()) return {};
        QDateTime dt = parseDateTime(t);
        if (!dt.isValid()) throw Error(QStringLiteral("“%1”不是有效的日期").arg(t));
        return dt;
    }
    }
    return v;
}
} // namespace

Q_ALWAYS_INLINE void DataSet::valueSet() {
    // Sent after every single value set, not just at post, so views follow the typing; disabled
    // controls hold it back.
    if (!d->disabled && heard(HeardRowChanged)) emit rowChanged(d->cur);
}

void DataSet::setCurrentValue(int column, const QVariant& v) {
    if (d->state != State::Edit && d->state != State::Insert)
        throw Error(QStringLiteral("数据集不在编辑或插入状态"));
    if (column < 0 || column >= d->fields.size()) throw Error(QStringLiteral("字段序号越界: %1").arg(column));
    int s = d->storageOfCurrent();
    try {
        // The value goes straight into storage, so readers of the row see it before post. What
        // makes that reversible is the snapshot from edit, or the dropping of an inserted row.
        d->store.setValue(size_t(s), column, normalised(v, d->fields.at(column).type));
    } catch (const Error&) {
        // A field with its own message for bad input shows that one; without it the error of
        // normalised passes on unchanged.
        if (d->fields.at(column).invalidText.isEmpty()) throw;
        throw Error(d->fields.at(column).invalidText);
    }
    valueSet();
}

// The storage of the current row's cell when its field's type is one `allows` takes; null otherwise.
Q_ALWAYS_INLINE ColumnStore* DataSet::typedTarget(int column, bool (*allows)(FieldType), size_t* row) {
    const Private& p = *d;
    // A null result is no error yet: the setters then go through setCurrentValue, which raises the
    // fitting error or converts the value. The tests here must therefore be at least as strict as
    // its own.
    if ((p.state != State::Edit && p.state != State::Insert) || column < 0 || column >= p.fields.size() ||
        !allows(p.fields.at(column).type))
        return nullptr;
    const int s = p.storageOfCurrent();
    if (s < 0) return nullptr;
    *row = size_t(s);
    return &d->store;
}

namespace {
bool textType(FieldType t) { return t == FieldType::Text; }
bool dateType(FieldType t) { return t == FieldType::DateTime; }

// The general way, out of the way of the typed setters.
template <typename T>
Q_NEVER_INLINE void setGenerally(DataSet& ds, int column, const T& v) {
    ds.setCurrentValue(column, QVariant(v));
}
} // namespace

// Each gives the cell what setCurrentValue would store for the value; other types and
// values take that way itself (with its checks and messages).
void DataSet::setCurrentText(int column, const QString& v) {
    size_t row = 0;
    ColumnStore* store = typedTarget(column, textType, &row);
    // setText may also decline the value; the general way then stores it.
    if (!store || !store->column(column).setText(row, v)) return setGenerally(*this, column, v);
    valueSet();
}

void DataSet::setCurrentReal(int column, double v) {
    size_t row = 0;
    ColumnStore* store = typedTarget(column, isNumberType, &row);
    if (!store) return setGenerally(*this, column, v);
    // A Float field takes the value as it is and an Integer field rounds it as normalised does, so
    // 2.6 is stored as 3.
    if (d->fields.at(column).type == FieldType::Float)
        store->column(column).setReal(row, v);
    else
        store->column(column).setInt(row, qint64(qRound64(v)));
    valueSet();
}

void DataSet::setCurrentInteger(int column, qint64 v) {
    size_t row = 0;
    ColumnStore* store = typedTarget(column, isNumberType, &row);
    if (!store) return setGenerally(*this, column, v);
    // A whole number goes through a double, as the general way reads it.
    if (d->fields.at(column).type == FieldType::Integer)
        store->column(column).setInt(row, qint64(qRound64(double(v))));
    else
        store->column(column).setReal(row, double(v));
    valueSet();
}

void DataSet::setCurrentDateTime(int column, const QDateTime& v) {
    size_t row = 0;
    ColumnStore* store = typedTarget(column, dateType, &row);
    // As with texts, a date that setDate declines is stored through setCurrentValue.
    if (!store || !store->column(column).setDate(row, v)) return setGenerally(*this, column, v);
    valueSet();
}

// ---- sort and filter ---------------------------------------------------------

QString DataSet::sort() const { return d->sortText; }

void DataSet::setSort(const QString& sortText) {
    // The text is read completely before anything changes, so an unknown field throws and leaves
    // the old sort and view in place. "Name desc, Code" gives two keys, the first descending; a
    // second word other than DESC means ascending.
    QVector<SortKey> keys;
    for (const QString& part : sortText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        int c = fieldIndex(words[0]);
        if (c < 0) throw Error(QStringLiteral("排序字段不存在: %1").arg(words[0]));
        bool desc = words.size() > 1 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        keys.push_back({c, desc});
    }
    // Posts before the view is rebuilt, because the cursor may land on another row. The bookmark
    // is taken afterwards, so the same record can be found again whatever place it gets.
    if (d->state == State::Edit || d->state == State::Insert) post();
    Bookmark keep = bookmark();
    d->sortText = sortText.trimmed();
    d->sortKeys = keys;

    d->view.resize(0);
    const int n = storageCount();
    d->view.reserve(n);
    // Filled in ascending storage order, which the stable sort needs to keep equal rows in load
    // order. Without keys this is the order shown.
    for (int i = 0; i < n; ++i)
        if (!d->filter || d->filter(*this, i)) d->view.push_back(i);
    if (!keys.isEmpty()) {
        // Keys are computed once per row, not per comparison.
        std::vector<SortColumn> cols(size_t(keys.size()));
        for (int k = 0; k < keys.size(); ++k)
            cols[size_t(k)].build(d->store.column(keys[k].column), d->view, size_t(n), keys[k].desc);
        sortView(d->view, cols);
    }
    int s = storageRowOf(keep);
    // Returns to the record that was current. If the filter now hides it, the first row becomes
    // current, or none when the view is empty.
    int row = s < 0 ? -1 : int(d->view.indexOf(s));
    d->cur = row >= 0 ? row : (d->view.isEmpty() ? -1 : 0);
    d->eof = d->bof = d->view.isEmpty();
    if (!d->disabled) {
        emit reset();
        emit currentChanged(d->cur);
    }
}

void DataSet::setFilter(RowFilter filter) {
    // The new filter takes effect through setSort, which rebuilds the view with the sort text
    // unchanged. A null filter shows all rows.
    d->filter = std::move(filter);
    setSort(d->sortText);
}

void DataSet::clearFilter() { setFilter(nullptr); }

// ---- controls ------------------------------------------------------------------

void DataSet::disableControls() { ++d->disabled; }

void DataSet::enableControls() {
    // A surplus call is ignored, so the count cannot fall below zero.
    if (d->disabled == 0) return;
    // Only the call that matches the outermost disable speaks up: one reset and one currentChanged
    // stand in for the signals held back since.
    if (--d->disabled == 0) {
        emit reset();
        emit currentChanged(d->cur);
    }
}

bool DataSet::controlsDisabled() const { return d->disabled > 0; }

// ---- writers: a plain dataset keeps its rows in memory only ---------------------

void DataSet::writeInsert(QVector<QVariant>&) {}
// False means "not written" and sends post on to writeInsert. A writer that returns true has dealt
// with the row completely, since post then stores nothing more for it.
bool DataSet::writeInsertCells(int) { return false; }
void DataSet::writeUpdate(const QVector<QVariant>&, QVector<QVariant>&) {}
void DataSet::writeDelete(const QVector<QVariant>&) {}

} // namespace db
