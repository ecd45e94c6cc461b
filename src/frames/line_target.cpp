#include "frames/line_target.h"

#include "platform/db/error.h"
#include "platform/db/memtable.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/picker_windows.h"
#include "shell/sp_public_unit.h"

#include <QDialog>
#include <QMap>
#include <QPair>
#include <QtDebug>

#include <exception>

namespace frames {

namespace {

using Key = QPair<int, int>;

Key keyOf(PickerChannel channel, int code) { return {int(channel), code}; }

using RouteSource = std::function<QList<LineRoute>()>;

QList<RouteSource>& routeSources() {
    static QList<RouteSource> sources;
    return sources;
}

bool& routeTableBuilt() {
    static bool built = false;
    return built;
}

// Built on first use, after every library has named its sources at start-up.
QMap<Key, LineRoute>& routeTable() {
    static QMap<Key, LineRoute> table = [] {
        QMap<Key, LineRoute> t;
        for (const RouteSource& source : routeSources())
            for (const LineRoute& r : source())
                t.insert(keyOf(r.channel, r.code), r);
        routeTableBuilt() = true;
        return t;
    }();
    return table;
}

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
        if (!code) return;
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
    add(PickerChannel::Product, barcode, productKind, true);
    add(PickerChannel::Stock, stock, stockKind, false);
    return out;
}

void registerLineRouteSource(std::function<QList<LineRoute>()> source) {
    if (!routeTableBuilt()) {
        routeSources() << std::move(source);
        return;
    }
    for (const LineRoute& r : source())
        routeTable().insert(keyOf(r.channel, r.code), r);
}

QString LineRoute::duplicateMessage() const {
    if (kind == LineKind::StockCount) return documentName + QStringLiteral("中已经添加了这个商品编号!");
    return documentName + QStringLiteral("中已经添加了这个商品编号,是否还要添加?");
}

const LineRoute* findLineRoute(PickerChannel channel, int code) {
    const auto& table = routeTable();
    auto it = table.constFind(keyOf(channel, code));
    return it == table.constEnd() ? nullptr : &it.value();
}

QList<LineRoute> lineRoutes(PickerChannel channel) {
    QList<LineRoute> out;
    for (const LineRoute& r : routeTable())
        if (r.channel == channel) out << r;
    return out;
}

void registerLineRoutes(const QList<LineRoute>& routes) {
    registerLineRouteSource([routes] { return routes; });
}

LineTarget* openLineTarget(const LineRoute& route) {
    const shell::FormFactory* f = shell::findForm(route.editorClass);
    QWidget* w = f && f->current ? f->current() : nullptr;
    if (!w) {
        qCWarning(lcApp) << "no open editor for the picker's caller code" << route.code << route.editorClass;
        return nullptr;
    }
    auto* target = dynamic_cast<LineTarget*>(w);
    if (!target) qCWarning(lcApp) << "window takes no product lines:" << route.editorClass;
    return target;
}

QString priceColumnOf(const QString& kind, const QString& fallback) {
    static const char* const columns[] = {"spcbj", "spjj", "spbj", "spzdbj", "sppfj", "spsj"};
    if (kind.size() == 1) {
        const QChar c = kind.at(0);
        if (c >= QLatin1Char('1') && c <= QLatin1Char('6')) return QString::fromLatin1(columns[c.unicode() - '1']);
        if (c == QLatin1Char('7')) return {};
    }
    return fallback;
}

LineOutcome addProductLine(const LineRoute& route, LineTarget& target, const QVariantMap& row, QWidget* parent) {
    db::MemTable* lines = target.lineDataSet();
    if (!lines) throw std::runtime_error("editor without a line dataset");
    const QString spbh = row.value(QStringLiteral("spbh")).toString();
    if (lines->locate(QStringLiteral("spbh"), spbh, db::LocateOption::CaseInsensitive)) {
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
        if (route.kind == LineKind::StockCount)
            setZero(*lines, {"qcsl", "kcsl", "pdsl", "sysl"});
        else
            setZero(*lines, {"sl"});
        if (route.kind != LineKind::Requisition) {
            if (route.price == PriceRule::RowColumn) {
                setText(*lines, "dj", row.value(route.priceColumn));
            } else {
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
        throw;
    }
    return LineOutcome::Added;
}

namespace {

bool addRow(const LineRoute& route, LineTarget& target, const QVariantMap& row, bool continuous, QWidget* picker) {
    try {
        if (addProductLine(route, target, row, picker) != LineOutcome::Added) return false;
    } catch (const db::Abort&) {
        return false; // the editor said why
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "picker: line not added:" << e.what();
        ui::error(QString::fromUtf8(e.what()), picker);
        return false;
    }
    return closesAfterAdding(route, continuous);
}

} // namespace

bool handOverRow(const LineRoute& route, const QVariantMap& row, bool continuous, QWidget* picker) {
    LineTarget* target = openLineTarget(route);
    return target && addRow(route, *target, row, continuous, picker);
}

bool handOverRow(const HandOver& handOver, const QVariantMap& row, bool continuous, QWidget* picker) {
    LineTarget* target = handOver.lines();
    if (!target) {
        qCWarning(lcApp) << "the picker's editor is gone; caller code" << handOver.code();
        return false;
    }
    return addRow(handOver.route(), *target, row, continuous, picker);
}

HandOver HandOver::mode(PickerChannel channel, int code) {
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
        QWidget* w = f->current ? f->current() : nullptr;
        if (!w) w = f->create();
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog) {
            qCWarning(lcApp) << "picker is not a dialog:" << pickerClass;
            return nullptr;
        }
        if (auto* taker = dynamic_cast<HandOverTaker*>(w))
            taker->takeHandOver(handOver);
        else
            qCWarning(lcApp) << "picker takes no hand-over:" << pickerClass;
        ui::execModal(dialog);
        return dialog;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "picker failed:" << pickerClass << e.what();
        return nullptr;
    }
}

void openStockPicker(const QString& warehouse, int callerCode) {
    try {
        const shell::FormFactory* f = shell::findForm(shell::pickerWindow(shell::Picker::Stock));
        if (!f) {
            qCWarning(lcApp) << "stock picker not available";
            return;
        }
        QWidget* w = f->current ? f->current() : nullptr;
        if (w && warehouse != lszfc.ckmc) {
            lszfc.ckmc = warehouse;
            if (auto* follower = dynamic_cast<PresetFollower*>(w)) follower->presetChanged();
        }
        lszfc.ckmc = warehouse;
        sp_spbs.spkcbs = callerCode;
        if (!w) w = f->create();
        if (auto* dialog = qobject_cast<QDialog*>(w))
            ui::execModal(dialog);
        else
            qCWarning(lcApp) << "stock picker is not a dialog";
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "stock picker failed:" << e.what();
    }
}

namespace {

// The product picker's instance, created when there is none; null when it cannot be had.
QDialog* productPicker(bool* created) {
    const shell::FormFactory* f = shell::findForm(shell::pickerWindow(shell::Picker::Product));
    if (!f) {
        qCWarning(lcApp) << "product picker not available";
        return nullptr;
    }
    QWidget* w = f->current ? f->current() : nullptr;
    *created = !w;
    if (!w) w = f->create();
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog) qCWarning(lcApp) << "product picker is not a dialog";
    return dialog;
}

} // namespace

void openProductPicker(int callerCode) {
    try {
        sp_spbs.spbs = callerCode;
        bool created = false;
        if (QDialog* picker = productPicker(&created)) ui::execModal(picker);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "product picker failed:" << e.what();
    }
}

namespace {
void openProductPickerForBarcode(const HandOver& handOver, int callerCode, const QString& fragment);
}

void openProductPickerForBarcode(int callerCode, const QString& fragment) {
    openProductPickerForBarcode(HandOver(), callerCode, fragment);
}

void openStockPicker(const HandOver& handOver) { showPicker(shell::pickerWindow(shell::Picker::Stock), handOver); }

void openProductPicker(const HandOver& handOver) {
    try {
        bool created = false;
        if (QDialog* picker = productPicker(&created)) {
            if (auto* taker = dynamic_cast<HandOverTaker*>(picker)) taker->takeHandOver(handOver);
            ui::execModal(picker);
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "product picker failed:" << e.what();
    }
}

void openProductPickerForBarcode(const HandOver& handOver, const QString& fragment) {
    openProductPickerForBarcode(handOver, 0, fragment);
}

namespace {
void openProductPickerForBarcode(const HandOver& handOver, int callerCode, const QString& fragment) {
    QDialog* picker = nullptr;
    try {
        if (!handOver.isSet()) sp_spbs.spbs = callerCode;
        bool created = false;
        picker = productPicker(&created);
        if (!picker) return;
        if (auto* taker = dynamic_cast<HandOverTaker*>(picker); taker && handOver.isSet())
            taker->takeHandOver(handOver);
        auto* lister = dynamic_cast<BarcodeLister*>(picker);
        if (!lister) {
            qCWarning(lcApp) << "product picker cannot list bar codes";
            return;
        }
        lister->listBarcodeMatches(fragment);
        ui::execModal(picker);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "product picker failed:" << e.what();
    }
    delete picker; // its form variable clears itself
}
} // namespace

} // namespace frames
