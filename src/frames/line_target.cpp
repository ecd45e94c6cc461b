/*
 * Brings a product chosen in a picker window into the lines of the editor that asked for it. An
 * editor's picks become routes, each tying a caller code to a line kind and a price column. A
 * hand-over carrying the route is given to the picker before it is shown, and the chosen row comes
 * back through handOverRow, which adds one line and says whether the picker should close. The
 * functions that open pickers log a failure and do not pass std::exception on to the caller.
 */
#include "frames/line_target.h"

#include "platform/db/error.h"
#include "platform/db/memtable.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/picker_windows.h"

#include <QDialog>
#include <QtDebug>

#include <exception>

namespace frames {

namespace {

// Sets a line field through its text, as the row holds it; an empty value stays empty.
void setText(db::MemTable& lines, const char* field, const QVariant& value) {
    db::Field f = lines.fieldByName(QString::fromLatin1(field));
    if (value.isNull() || !value.isValid())
        f.clear();
    else
        f.setAsString(value.toString());
}

void setZero(db::MemTable& lines, std::initializer_list<const char*> fields) {
    for (const char* field : fields)
        lines.fieldByName(QString::fromLatin1(field)).setAsString(QStringLiteral("0"));
}

} // namespace

QList<LineRoute> EditorPicks::routes() const {
    QList<LineRoute> out;
    auto add = [&](PickerChannel channel, int code, LineKind kind, bool closeAfterOne) {
        // Code 0 means the editor does not use this way of picking, so it gets no route.
        if (!code) return;
        // Only the stock channel can have a fallback price column of its own; when that is empty
        // it shares priceFallback with the product routes.
        const bool ownFallback = channel == PickerChannel::Stock && !stockFallback.isEmpty();
        LineRoute r;
        r.channel = channel;
        r.code = code;
        r.editorClass = editorClass;
        r.documentName = documentName;
        r.kind = kind;
        r.priceColumn = ownFallback ? stockFallback : priceFallback;
        r.closeAfterOne = closeAfterOne;
        out << r;
    };
    add(PickerChannel::Product, product, productKind, false);
    // Same channel and line kind as the route above; only the code and closing after one line tell
    // them apart.
    add(PickerChannel::Product, barcode, productKind, true);
    add(PickerChannel::Stock, stock, stockKind, false);
    return out;
}

QString LineRoute::duplicateMessage() const {
    // A plain statement for a count and a question for other kinds, matching the info and ask
    // calls in addProductLine.
    if (kind == LineKind::StockCount) return documentName + QStringLiteral("中已经添加了这个商品编号!");
    return documentName + QStringLiteral("中已经添加了这个商品编号,是否还要添加?");
}

QString priceColumnOf(PriceKind kind, const QString& fallback) {
    return kind == PriceKind::Other ? fallback : priceKindColumn(kind);
}

LineOutcome addProductLine(const LineRoute& route, LineTarget& target, const QVariantMap& row, QWidget* parent) {
    db::MemTable* lines = target.lineDataSet();
    // Thrown outside the append, so there is no line to cancel; handOverRow catches it and shows
    // the text.
    if (!lines) throw std::runtime_error("editor without a line dataset");
    const QString spbh = row.value(QStringLiteral("spbh")).toString();
    // Looked up before the append, so the new line cannot match itself. Case is ignored: "ab01"
    // finds "AB01".
    if (lines->locate(QStringLiteral("spbh"), spbh, db::LocateOption::CaseInsensitive)) {
        // A count may hold a product once, so there is no choice to offer; for other kinds the
        // user may confirm a second line.
        if (route.kind == LineKind::StockCount) {
            ui::info(route.duplicateMessage(), parent);
            return LineOutcome::Refused;
        }
        if (!ui::ask(route.duplicateMessage(), parent)) return LineOutcome::Refused;
    }
    auto value = [&row](const char* field) { return row.value(QString::fromLatin1(field)); };
    lines->append();
    try {
        setText(*lines, "spbh", value("spbh"));
        setText(*lines, "spmc", value("spmc"));
        if (route.kind != LineKind::NoBarcode) setText(*lines, "sptxm", value("sptxm"));
        for (const char* f : {"spgg", "spdwmc", "spflbh", "spflmc"})
            setText(*lines, f, value(f));
        // Quantities start at 0 for the user to fill in, and the amounts below start at 0 with
        // them.
        if (route.kind == LineKind::StockCount)
            setZero(*lines, {"qcsl", "kcsl", "pdsl", "sysl"});
        else
            setZero(*lines, {"sl"});
        // A requisition line carries neither price nor amount, so those fields are not touched.
        if (route.kind != LineKind::Requisition) {
            if (route.price == PriceRule::RowColumn) {
                setText(*lines, "dj", row.value(route.priceColumn));
            } else {
                // The editor's current price kind picks the column, and the route's column serves
                // only for PriceKind::Other. If no column name results, the price is 0.
                const QString column = priceColumnOf(target.priceKind(), route.priceColumn);
                setText(*lines, "dj", column.isEmpty() ? QVariant(QStringLiteral("0")) : row.value(column));
            }
            if (route.kind == LineKind::StockCount)
                setZero(*lines, {"qcje", "kcje", "pdje", "syje"});
            else
                setZero(*lines, {"je"});
        }
        lines->post();
    } catch (...) {
        // A line the editor refused is not left half-written in its lines.
        lines->cancel();
        // Passed on after the cancel, because the message to the user is handOverRow's task.
        throw;
    }
    return LineOutcome::Added;
}

// The result says whether the picker should close, not whether a line was added. It is false after
// a refusal or an error, so the user stays in the picker, and also after a success when the route
// and continuous mode keep it open.
bool handOverRow(const HandOver& handOver, const QVariantMap& row, bool continuous, QWidget* picker) {
    LineTarget* target = handOver.lines();
    if (!target) {
        qCWarning(lcApp) << "the picker's editor is gone; caller code" << handOver.code()
                         << handOver.route().editorClass;
        return false;
    }
    try {
        if (addProductLine(handOver.route(), *target, row, picker) != LineOutcome::Added) return false;
    } catch (const db::Abort&) {
        return false; // the editor said why
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "picker: line not added:" << e.what();
        ui::error(QString::fromUtf8(e.what()), picker);
        return false;
    }
    return closesAfterAdding(handOver.route(), continuous);
}

HandOver HandOver::mode(PickerChannel channel, int code) {
    // Only channel and code are filled in; the rest of the route keeps its defaults and no editor
    // is attached.
    HandOver h;
    h.m_route.channel = channel;
    h.m_route.code = code;
    h.m_set = true;
    return h;
}

QString HandOver::headerText(HeaderTarget::Field field) const {
    HeaderTarget* h = header();
    return h ? h->headerText(field) : QString();
}

QDialog* showPicker(const QString& pickerClass, const HandOver& handOver) {
    try {
        const shell::FormFactory* f = shell::findForm(pickerClass);
        if (!f) {
            qCWarning(lcApp) << "picker not available:" << pickerClass;
            return nullptr;
        }
        // An instance that already exists is reused, and a new one is created only when there is
        // none or the factory cannot report it.
        QWidget* w = f->current ? f->current() : nullptr;
        if (!w) w = f->create();
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog) {
            qCWarning(lcApp) << "picker is not a dialog:" << pickerClass;
            return nullptr;
        }
        // Given before the modal run, since that returns only once the dialog has closed. A picker
        // without the interface is still shown, after a warning.
        if (auto* taker = dynamic_cast<HandOverTaker*>(w))
            taker->takeHandOver(handOver);
        else
            qCWarning(lcApp) << "picker takes no hand-over:" << pickerClass;
        ui::execModal(dialog);
        // The dialog has closed by now but is not freed here, so the caller can still read from
        // it; every failure gives null instead.
        return dialog;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "picker failed:" << pickerClass << e.what();
        return nullptr;
    }
}

void openStockPicker(const HandOver& handOver) { showPicker(shell::pickerWindow(shell::Picker::Stock), handOver); }

namespace {

// The product picker's instance, created when there is none; null when it cannot be had.
QDialog* productPicker() {
    const shell::FormFactory* f = shell::findForm(shell::pickerWindow(shell::Picker::Product));
    if (!f) {
        qCWarning(lcApp) << "product picker not available";
        return nullptr;
    }
    QWidget* w = f->current ? f->current() : nullptr;
    if (!w) w = f->create();
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog) qCWarning(lcApp) << "product picker is not a dialog";
    return dialog;
}

void handTo(QDialog* picker, const HandOver& handOver) {
    if (auto* taker = dynamic_cast<HandOverTaker*>(picker))
        taker->takeHandOver(handOver);
    else
        qCWarning(lcApp) << "product picker takes no hand-over";
}

} // namespace

void openProductPicker(const HandOver& handOver) {
    try {
        if (QDialog* picker = productPicker()) {
            handTo(picker, handOver);
            // The picker is not freed afterwards, unlike in the bar code variant below.
            ui::execModal(picker);
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "product picker failed:" << e.what();
    }
}

void openProductPickerForBarcode(const HandOver& handOver, const QString& fragment) {
    // Declared outside the try so that the delete at the end also runs when listing or showing
    // throws.
    QDialog* picker = nullptr;
    try {
        picker = productPicker();
        if (!picker) return;
        handTo(picker, handOver);
        auto* lister = dynamic_cast<BarcodeLister*>(picker);
        if (!lister) {
            qCWarning(lcApp) << "product picker cannot list bar codes";
            return;
        }
        // The matches are listed after the hand-over and before the modal run, so the picker opens
        // with its list filled.
        lister->listBarcodeMatches(fragment);
        ui::execModal(picker);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "product picker failed:" << e.what();
    }
    // With the instance gone, the next call to productPicker creates a new one that does not show
    // these matches.
    delete picker; // its form variable clears itself
}

} // namespace frames
