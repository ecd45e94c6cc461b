#include "documents/sales/sales_find.h"

namespace sales {

namespace {

QString word(DialogType type) {
    switch (type) {
    case DialogType::Delivery: return QStringLiteral("xsch");
    case DialogType::Order: return QStringLiteral("xsdd");
    case DialogType::Quotation: return QStringLiteral("xsbj");
    case DialogType::Return: return QStringLiteral("xsth");
    case DialogType::Exchange: return QStringLiteral("xshh");
    }
    return {};
}

// Returns take goods into a warehouse; deliveries and exchanges send them out of one.
QString warehouseWord(DialogType type) {
    switch (type) {
    case DialogType::Delivery:
    case DialogType::Exchange: return QStringLiteral("出库仓库");
    case DialogType::Return: return QStringLiteral("入库仓库");
    case DialogType::Order:
    case DialogType::Quotation: break;
    }
    return {};
}

} // namespace

frames::ListQuerySpec listQuerySpec(DialogType type) {
    frames::DocumentBoxes b;
    b.partner = QStringLiteral("客户");
    b.warehouse = warehouseWord(type);
    switch (type) {
    case DialogType::Delivery:
        b.settlement = false;
        b.dateTitle = QStringLiteral("出货日期");
        break;
    case DialogType::Order:
        b.partnerNumber = true;
        b.dateTitle = QStringLiteral("出货日期");
        b.dueTitle = QStringLiteral("收款期限");
        break;
    case DialogType::Quotation: b.dateTitle = QStringLiteral("报价日期"); break;
    case DialogType::Return:
        b.partnerNumber = true;
        b.dateTitle = QStringLiteral("退货日期");
        break;
    case DialogType::Exchange:
        b.partnerNumber = true;
        b.dateTitle = QStringLiteral("换货日期");
        break;
    }
    const QString w = word(type);
    frames::ListQuerySpec s;
    s.className = QStringLiteral("Tsp_%1glfind_frm").arg(w);
    s.targetClass = QStringLiteral("Tsp_%1gl_frm").arg(w);
    s.select = QStringLiteral("select * from sp_%1b ").arg(w);
    s.order = QStringLiteral(" order by len(djbh) desc,djbh desc ");
    s.inputs = frames::documentQueryInputs(b);
    // The customer's number is tabbed to after the settlement, and the warehouse of returns and
    // exchanges after the clerk, while their conditions keep their own place in the statement.
    if (type == DialogType::Order || type == DialogType::Return || type == DialogType::Exchange) {
        for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
            s.tabOrder << QString::fromLatin1(box);
        if (type != DialogType::Order) s.tabOrder << QStringLiteral("ComboBox120");
        s.tabOrder << QStringLiteral("ComboBox92") << QStringLiteral("Edit77") << QStringLiteral("ComboBox1")
                   << QStringLiteral("ComboBox2");
    }
    s.dropOnTyping = type == DialogType::Return || type == DialogType::Exchange;
    if (!b.warehouse.isEmpty()) s.warehouseMessage = b.warehouse + QStringLiteral("不规范!");
    return s;
}

frames::EntrySettingsDescriptor entrySettingsDescriptor(DialogType type) {
    frames::EntrySettingsDescriptor d;
    const QString w = word(type);
    d.className = QStringLiteral("Tsp_%1glsz_frm").arg(w);
    d.prefix = w + QStringLiteral("gl_");
    d.warehouseLabel = warehouseWord(type);
    if (!d.warehouseLabel.isEmpty())
        d.warehouseError = QStringLiteral("没有这个%1,请从下拉框中选择!").arg(d.warehouseLabel);
    d.partnerLabel = QStringLiteral("客户");
    d.partnerNotFound = QStringLiteral("客户信息中没有这个客户编号!");
    d.partnerDisabled = QStringLiteral("这个客户编号已经被停用,不能再用!");
    d.defaultPrice = type == DialogType::Quotation ? QStringLiteral("3") : QStringLiteral("6");
    if (type == DialogType::Delivery) {
        d.taxRate = d.settlement = false;
        d.priceSources = {QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("7")};
    }
    return d;
}

} // namespace sales
