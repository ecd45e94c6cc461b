#pragma once

#include "frames/price_kind.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <utility>

class QDialog;
class QWidget;

namespace db {
class MemTable;
}

namespace frames {

class HandOver;

// A document editor as the pickers see it: the pickers put chosen products straight into its
// line dataset. The editor hands itself to the picker it opens (HandOver, below).
class LineTarget {
public:
    virtual ~LineTarget() = default;

    // ClientDataSet1: the lines. Open, with the fields of its line kind (below).
    virtual db::MemTable* lineDataSet() = 0;
    // The editor's unit-price source from its entry settings; Other takes the caller's
    // fallback column.
    virtual PriceKind priceKind() const = 0;
};

// The caller codes of the pickers are separate numberings, one per channel.
enum class PickerChannel {
    Product,      // the product picker
    Stock,        // the stock picker (also the alarm and list pickers)
    CustomerLink, // the customer's link picker
    SupplierLink, // the supplier's link picker
};

// Which fields a new line gets.
//  Standard:        spbh spmc sptxm spgg spdwmc spflbh spflmc, sl "0", dj, je "0"
//  NoBarcode:       the same without sptxm (it stays empty)
//  Requisition:     the copied fields and sl "0"; no dj, no je
//  StockCount:      the copied fields, qcsl kcsl pdsl sysl "0", dj, qcje kcje pdje syje "0";
//                   a product already in the lines is refused with a notice, not asked
enum class LineKind { Standard, NoBarcode, Requisition, StockCount };

// Where a line's unit price comes from.
enum class PriceRule {
    ByKind,    // the target's priceKind(), else the route's fallback column
    RowColumn, // always the row's column priceColumn (the link price "spdj")
};

// What one caller code does with a chosen product.
struct LineRoute {
    PickerChannel channel = PickerChannel::Product;
    int code = 0;
    QString editorClass;  // the editor's own class, as its descriptor names it (for the logs)
    QString documentName; // "采购进货": the duplicate question names it
    LineKind kind = LineKind::Standard;
    PriceRule price = PriceRule::ByKind;
    QString priceColumn;        // the fallback column ("spjj") or the row column; "" for requisitions
    bool closeAfterOne = false; // the product picker's bar-code codes close whatever 连续选择 says

    // "采购进货中已经添加了这个商品编号,是否还要添加?", or the stock count's notice.
    QString duplicateMessage() const;
};

// The caller codes an editor opens the pickers with, as its descriptor states them, and what a
// pick fills in its lines.
struct EditorPicks {
    QString editorClass, documentName;
    int product = 0, barcode = 0, stock = 0; // 商品信息, several bar codes, 商品库存信息; 0: none
    LineKind productKind = LineKind::Standard, stockKind = LineKind::NoBarcode;
    QString priceFallback; // the column the price kind Other takes
    QString stockFallback; // the stock picker's, when it differs; empty: priceFallback

    QList<LineRoute> routes() const;
};

// The column of the product row a price kind takes (spcbj … spsj); Other gives fallback. Zero
// gives "": that price is the text "0".
QString priceColumnOf(PriceKind kind, const QString& fallback);

enum class LineOutcome { Added, Refused };

// Puts a product row (product or stock list, by field name) into the target's lines: the
// duplicate test by spbh ignoring case (the question, or the stock count's notice, with
// parent as the boxes' parent), then append, the fields of the route's kind as text in
// their order, post. Errors of the append or post (the editor's own checks) propagate.
LineOutcome addProductLine(const LineRoute& route, LineTarget& target, const QVariantMap& row,
                           QWidget* parent = nullptr);

// Whether a picker closes after a line was added: bar-code codes always, others unless
// 连续选择 is checked.
inline bool closesAfterAdding(const LineRoute& route, bool continuous) {
    return route.closeAfterOne || !continuous;
}

// The editor's openings of the pickers with its hand-over: the stock picker lists the
// hand-over's header warehouse (reloading its first 100 rows when an open picker listed
// another); the product picker takes its caller code and lines from it; the bar-code opening
// lists the products whose bar code contains the fragment and frees the picker afterwards.
// Failures are logged.
void openStockPicker(const HandOver& handOver);
void openProductPicker(const HandOver& handOver);
void openProductPickerForBarcode(const HandOver& handOver, const QString& fragment);

// The product picker's list of the products whose bar code contains a fragment.
class BarcodeLister {
public:
    virtual ~BarcodeLister() = default;
    virtual void listBarcodeMatches(const QString& fragment) = 0;
};

// A picker that follows a header value of its caller implements this: the stock picker
// reloads when the warehouse changes, the link pickers when the partner does.
class PresetFollower {
public:
    virtual ~PresetFollower() = default;
    virtual void presetChanged() = 0;
};

// A document editor whose header a source-document picker fills: the return and exchange
// editors take a delivery's customer, warehouse, contact and terms through it.
class HeaderTarget {
public:
    enum class Field {
        Partner,           // Edit3, the customer number
        Warehouse,         // ComboBox120
        Contact,           // ComboBox51, "name【id】"
        ContactDepartment, // Edit56
        ContactPhone,      // Edit58
        TaxRate,           // Edit91
        Settlement,        // ComboBox92
        PartnerDocument,   // Edit77, the customer's own document number
    };
    virtual ~HeaderTarget() = default;
    virtual QString headerText(Field field) const = 0;
    virtual void setHeaderText(Field field, const QString& text) = 0;
    // Edit3Exit: the editor's look-up of the partner now in Edit3, with its own defaults.
    virtual void lookUpPartner() = 0;
};

// What an editor hands the picker it opens: the caller code with what a pick fills (from the
// editor's descriptor), the lines a pick goes into and the header the picker reads (partner,
// warehouse) or fills. The targets lapse when the editor goes.
class HandOver {
public:
    HandOver() = default;
    HandOver(QObject* editor, LineTarget* lines, HeaderTarget* header, LineRoute route)
        : m_editor(editor), m_lines(lines), m_header(header), m_route(std::move(route)), m_set(true) {}
    // A hand-over without an editor: the picker's own modes (code 5 takes the product for a
    // query box, 0 browses).
    static HandOver mode(PickerChannel channel, int code);

    LineTarget* lines() const { return m_editor ? m_lines : nullptr; }
    HeaderTarget* header() const { return m_editor ? m_header : nullptr; }
    QObject* editor() const { return m_editor; }
    const LineRoute& route() const { return m_route; }
    LineRoute& route() { return m_route; }
    int code() const { return m_route.code; }
    // The header's text of a field, "" without a header.
    QString headerText(HeaderTarget::Field field) const;
    // False for a picker that no editor has opened yet.
    bool isSet() const { return m_set; }

private:
    QPointer<QObject> m_editor;
    LineTarget* m_lines = nullptr;
    HeaderTarget* m_header = nullptr;
    LineRoute m_route;
    bool m_set = false;
};

// A picker that takes its targets from the editor that opens it; it keeps the last hand-over.
class HandOverTaker {
public:
    virtual ~HandOverTaker() = default;
    // The editor's hand-over before the picker shows; a picker following the header reloads here.
    virtual void takeHandOver(const HandOver& handOver) { m_handOver = handOver; }
    const HandOver& handOver() const { return m_handOver; }

protected:
    HandOver m_handOver;
};

// Gives the hand-over to the picker of a window class (created when none is open) and shows it
// modally; failures are logged. Returns the picker, or null.
QDialog* showPicker(const QString& pickerClass, const HandOver& handOver);

// A picker's hand-over of a row to the lines of its hand-over (addProductLine): as handOverRow.
bool handOverRow(const HandOver& handOver, const QVariantMap& row, bool continuous, QWidget* picker);

} // namespace frames
