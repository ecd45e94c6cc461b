#include "frames/line_target.h"

#include "platform/db/error.h"
#include "platform/db/memtable.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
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

// One document type: its prefix names both editors (Tsp_<p>gladd_frm, Tsp_<p>glupdate_frm).
struct DocumentType {
    const char* prefix;
    const char* name;
    LineKind kind;
    const char* fallback;
};

void addPair(QMap<Key, LineRoute>& routes, PickerChannel channel, const DocumentType& type, int addCode,
             int updateCode, bool closeAfterOne = false) {
    for (const auto& [code, suffix] : {std::pair{addCode, "gladd"}, std::pair{updateCode, "glupdate"}}) {
        LineRoute r;
        r.channel = channel;
        r.code = code;
        r.editorClass = QStringLiteral("Tsp_%1%2_frm").arg(QLatin1String(type.prefix), QLatin1String(suffix));
        r.documentName = QString::fromUtf8(type.name);
        r.kind = type.kind;
        r.priceColumn = QString::fromLatin1(type.fallback);
        r.closeAfterOne = closeAfterOne;
        routes.insert(keyOf(channel, code), r);
    }
}

QMap<Key, LineRoute> builtInRoutes() {
    QMap<Key, LineRoute> routes;
    // The product picker: the "A" code of 商品信息 (odd) stays open while 连续选择 is checked,
    // the "Y" code of a bar code matching several products (even) closes after one.
    struct ProductCodes {
        DocumentType type;
        int addA, addY, updateA, updateY; // 0: no bar-code path
    };
    const ProductCodes product[] = {
        {{"cgdd", "采购订单", LineKind::Standard, "spjj"}, 11, 12, 13, 14},
        {{"cgzh", "采购进货", LineKind::NoBarcode, "spjj"}, 15, 0, 17, 0},
        {{"cghh", "采购换货", LineKind::Standard, "spjj"}, 23, 24, 25, 26},
        {{"xsbj", "销售报价", LineKind::Standard, "spbj"}, 151, 152, 153, 154},
        {{"xsdd", "销售订单", LineKind::Standard, "spsj"}, 27, 28, 29, 30},
        {{"xsch", "销售出货", LineKind::Standard, "spsj"}, 31, 0, 33, 0},
        {{"xsth", "销售退货", LineKind::Standard, "spsj"}, 35, 36, 37, 38},
        {{"xshh", "销售换货", LineKind::Standard, "spsj"}, 39, 40, 41, 42},
        {{"lyd", "领用单", LineKind::Requisition, ""}, 43, 44, 45, 46},
        {{"lyghd", "领用归还单", LineKind::Requisition, ""}, 47, 48, 49, 50},
        {{"jrd", "借入单", LineKind::Standard, "spjj"}, 51, 52, 53, 54},
        {{"jrghd", "借入归还单", LineKind::Standard, "spjj"}, 55, 56, 57, 58},
        {{"jcd", "借出单", LineKind::Standard, "spsj"}, 59, 60, 61, 62},
        {{"jcghd", "借出归还单", LineKind::Standard, "spsj"}, 63, 64, 65, 66},
        {{"hzd", "获赠单", LineKind::Standard, "spjj"}, 67, 68, 69, 70},
        {{"zsd", "赠送单", LineKind::Standard, "spsj"}, 71, 72, 73, 74},
        {{"spdb", "商品调拨", LineKind::Standard, "spjj"}, 75, 76, 77, 78},
        {{"spbs", "商品报损", LineKind::Standard, "spjj"}, 79, 80, 81, 82},
        {{"spby", "商品报溢", LineKind::Standard, "spjj"}, 83, 84, 85, 86},
        {{"qtrk", "其它入库", LineKind::Standard, "spjj"}, 87, 0, 89, 0},
        {{"qtck", "其它出库", LineKind::Standard, "spsj"}, 91, 0, 93, 0},
        {{"sppd", "商品盘点", LineKind::StockCount, "spcbj"}, 95, 0, 97, 0},
    };
    for (const ProductCodes& p : product) {
        addPair(routes, PickerChannel::Product, p.type, p.addA, p.updateA);
        if (p.addY) addPair(routes, PickerChannel::Product, p.type, p.addY, p.updateY, true);
    }
    // The stock picker: the new editor's code, the modify editor's the next one.
    const std::pair<int, DocumentType> stock[] = {
        {3, {"spdb", "商品调拨", LineKind::Standard, "spjj"}},
        {5, {"spbs", "商品报损", LineKind::Standard, "spjj"}},
        {7, {"spby", "商品报溢", LineKind::Standard, "spjj"}},
        {9, {"qtrk", "其它入库", LineKind::Standard, "spjj"}},
        {11, {"qtck", "其它出库", LineKind::Standard, "spsj"}},
        {13, {"cgzh", "采购进货", LineKind::NoBarcode, "spjj"}},
        {15, {"xsth", "销售退货", LineKind::NoBarcode, "spsj"}},
        {17, {"xsch", "销售出货", LineKind::NoBarcode, "spsj"}},
        {21, {"cghh", "采购换货", LineKind::NoBarcode, "spjj"}},
        {23, {"xshh", "销售换货", LineKind::NoBarcode, "spsj"}},
        {25, {"jrd", "借入单", LineKind::NoBarcode, "spjj"}},
        {27, {"jcghd", "借出归还单", LineKind::Standard, "spsj"}},
        {29, {"hzd", "获赠单", LineKind::Standard, "spjj"}},
        {31, {"jrghd", "借入归还单", LineKind::Standard, "spjj"}},
        {33, {"jcd", "借出单", LineKind::Standard, "spsj"}},
        {35, {"zsd", "赠送单", LineKind::Standard, "spsj"}},
        {37, {"lyd", "领用单", LineKind::Requisition, ""}},
        {39, {"lyghd", "领用归还单", LineKind::Requisition, ""}},
    };
    for (const auto& [code, type] : stock)
        addPair(routes, PickerChannel::Stock, type, code, code + 1);
    return routes;
}

QMap<Key, LineRoute>& routeTable() {
    static QMap<Key, LineRoute> table = builtInRoutes();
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
    for (const LineRoute& r : routes)
        routeTable().insert(keyOf(r.channel, r.code), r);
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

bool handOverRow(const LineRoute& route, const QVariantMap& row, bool continuous, QWidget* picker) {
    LineTarget* target = openLineTarget(route);
    if (!target) return false;
    try {
        if (addProductLine(route, *target, row, picker) != LineOutcome::Added) return false;
    } catch (const db::Abort&) {
        return false; // the editor said why
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "picker: line not added:" << e.what();
        ui::error(QString::fromUtf8(e.what()), picker);
        return false;
    }
    return closesAfterAdding(route, continuous);
}

void openStockPicker(const QString& warehouse, int callerCode) {
    try {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_spkcselect_frm"));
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
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_spselect_frm"));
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

void openProductPickerForBarcode(int callerCode, const QString& fragment) {
    QDialog* picker = nullptr;
    try {
        sp_spbs.spbs = callerCode;
        bool created = false;
        picker = productPicker(&created);
        if (!picker) return;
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

} // namespace frames
