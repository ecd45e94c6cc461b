#include "documents/purchase/purchase_find.h"

#include "platform/db/condition.h"
#include "shell/sp_public_unit.h"

namespace purchase {

using frames::Fill;
using frames::InputKind;
using frames::ListQuerySpec;
using frames::Match;
using frames::Picker;
using frames::QueryInput;

namespace {

// Which boxes a member offers, in the order their pieces are appended.
struct Boxes {
    bool supplier = true;        // Edit3 with its picker, Edit4
    bool settlement = true;      // ComboBox92
    bool supplierNumber = false; // Edit77
    QString warehouse;           // ComboBox120 with "多仓库"; empty: none
    QString dateTitle;
    bool dueDates = false; // DateTimePicker5/6
};

QList<QueryInput> inputs(const Boxes& b) {
    QList<QueryInput> in;
    auto add = [&in](InputKind kind, const QString& label, const char* widget, const char* column,
                     Match match = Match::Equals) -> QueryInput& {
        QueryInput q;
        q.kind = kind;
        q.label = label;
        q.widget = QString::fromLatin1(widget);
        q.column = QString::fromLatin1(column);
        q.match = match;
        in << q;
        return in.last();
    };
    auto dates = [&add](const QString& label, const char* from, const char* to, const char* column) {
        QueryInput& d = add(InputKind::DateRange, label, from, column);
        d.widget2 = QString::fromLatin1(to);
        d.ticked = false;
        d.dateFormat = QStringLiteral("yyyy年M月d日");
    };

    add(InputKind::Text, QStringLiteral("单据编号"), "Edit1", "djbh").upperCase = true;
    add(InputKind::Text, QStringLiteral("备注%"), "Edit2", "bz", Match::Contains);
    if (b.supplier) {
        QueryInput& s = add(InputKind::Text, QStringLiteral("供应商编号"), "Edit3", "wldwbh");
        s.picker = Picker::Partner;
        s.button = QStringLiteral("SpeedButton3");
        add(InputKind::Text, QStringLiteral("供应商名称%"), "Edit4", "wldwmc", Match::Contains);
    }
    QueryInput& staff = add(InputKind::Text, QStringLiteral("经办人编号"), "Edit5", "jbrbh");
    staff.picker = Picker::Staff;
    staff.button = QStringLiteral("SpeedButton4");
    add(InputKind::Text, QStringLiteral("经办人姓名"), "Edit6", "jbrxm");
    if (b.settlement) {
        QueryInput& s = add(InputKind::Combo, QStringLiteral("结帐方式"), "ComboBox92", "jzfs");
        s.itemsSql = QStringLiteral("select * from sp_jzfsb order by jzfs");
        s.fill = Fill::OnCreate;
    }
    for (const auto& [label, widget, column] :
         {std::tuple{"审核", "ComboBox1", "sfsh"}, std::tuple{"作废", "ComboBox2", "sfzf"}}) {
        QueryInput& flag = add(InputKind::Combo, QString::fromUtf8(label), widget, column);
        flag.items = QStringList{QStringLiteral("Y"), QStringLiteral("N")};
        flag.upperCase = true;
    }
    if (b.supplierNumber) add(InputKind::Text, QStringLiteral("供应商单号%"), "Edit77", "wldwdh", Match::Contains);
    if (!b.warehouse.isEmpty()) {
        QueryInput& wh = add(InputKind::Warehouse, b.warehouse, "ComboBox120", "ckmc");
        wh.picker = Picker::Warehouses;
        wh.button = QStringLiteral("SpeedButton81");
        wh.itemsSql = QStringLiteral("select ckmc from sp_ckb order by ckmc");
        wh.fill = Fill::OnShow;
    }
    dates(b.dateTitle, "DateTimePicker1", "DateTimePicker2", "kdrq");
    if (b.dueDates) dates(QStringLiteral("付款期限"), "DateTimePicker5", "DateTimePicker6", "fkqx");
    return in;
}

ListQuerySpec spec(const QString& abbr, const QString& target, const QString& table, const Boxes& b) {
    ListQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(abbr);
    s.targetClass = target;
    s.select = QStringLiteral("select * from %1 ").arg(table);
    s.order = QStringLiteral(" order by djbh desc ");
    s.inputs = inputs(b);
    s.warehouseMessage = b.warehouse + QStringLiteral("不规范!");
    s.dates = frames::DateStart::Year;
    return s;
}

} // namespace

ListQuerySpec listQuerySpec(DocType type) {
    Boxes b;
    switch (type) {
    case DocType::Order:
        b.dateTitle = QStringLiteral("订单日期");
        b.dueDates = true;
        return spec(QStringLiteral("cgddgl"), QStringLiteral("Tsp_cgddgl_frm"), QStringLiteral("sp_cgddb"), b);
    case DocType::Receipt:
        b.settlement = false;
        b.warehouse = QStringLiteral("入库仓库");
        b.dateTitle = QStringLiteral("进货日期");
        return spec(QStringLiteral("cgzhgl"), QStringLiteral("Tsp_cgzhgl_frm"), QStringLiteral("sp_cgzhb"), b);
    case DocType::Exchange:
        break;
    }
    b.supplierNumber = true;
    b.warehouse = QStringLiteral("出库仓库");
    b.dateTitle = QStringLiteral("换货日期");
    return spec(QStringLiteral("cghhgl"), QStringLiteral("Tsp_cghhgl_frm"), QStringLiteral("sp_cghhb"), b);
}

ListQuerySpec receiptPickerQuerySpec(bool payment) {
    Boxes b;
    b.supplier = !payment;
    b.supplierNumber = true;
    b.warehouse = QStringLiteral("入库仓库");
    b.dateTitle = QStringLiteral("进货日期");
    b.dueDates = true;
    const QString abbr = payment ? QStringLiteral("cgzhglselect02") : QStringLiteral("cgzhglselect");
    ListQuerySpec s = spec(abbr, QStringLiteral("Tsp_%1_frm").arg(abbr), QStringLiteral("sp_cgzhb"), b);
    if (!payment) return s;
    QueryInput paid;
    paid.kind = InputKind::Choice;
    paid.label = QStringLiteral("付款状态");
    paid.widget = QStringLiteral("GroupBox1");
    paid.radios = QStringList{QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"),
                              QStringLiteral("RadioButton3")};
    paid.items = QStringList{QStringLiteral("所有"), QStringLiteral("已付款"), QStringLiteral("未付款")};
    paid.pieces = QStringList{QString(), QStringLiteral("ze<=yje"), QStringLiteral("ze>yje")};
    s.inputs << paid;
    s.select = QStringLiteral("select *,(ze-yje)as wje from sp_cgzhb ");
    s.order = QStringLiteral(" order by kdrq desc,djbh desc ");
    // The payment's supplier bounds every run.
    s.start = [](db::Condition& c) { c.add(QStringLiteral("wldwbh=?"), {gl_bs.gysbh}); };
    return s;
}

} // namespace purchase
