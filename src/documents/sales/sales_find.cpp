/*
 * Fills the frame's general query and settings descriptors for each sales type, starting from the
 * type's row in the document type table and then overriding what differs. Nothing is opened and no
 * state is kept here, so a new sales type has to be checked against each type test in both
 * functions.
 */
#include "documents/sales/sales_find.h"

namespace sales {

frames::ListQuerySpec listQuerySpec(DialogType type) {
    frames::DocumentBoxes b;
    b.settlement = type != DialogType::Delivery;
    b.partnerNumber = type == DialogType::Order || type == DialogType::Return || type == DialogType::Exchange;
    if (type == DialogType::Order) b.dueTitle = QStringLiteral("收款期限");
    frames::ListQuerySpec s = frames::documentListQuery(typeRow(type), b);
    // The customer's number is tabbed to after the settlement, and the warehouse of returns and
    // exchanges after the clerk, while their conditions keep their own place in the statement.
    if (type == DialogType::Order || type == DialogType::Return || type == DialogType::Exchange) {
        // Quotations and deliveries skip this block and add nothing to the order the frame gave
        // them.
        for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
            s.tabOrder << QString::fromLatin1(box);
        if (type != DialogType::Order) s.tabOrder << QStringLiteral("ComboBox120");
        s.tabOrder << QStringLiteral("ComboBox92") << QStringLiteral("Edit77") << QStringLiteral("ComboBox1")
                   << QStringLiteral("ComboBox2");
    }
    s.dropOnTyping = type == DialogType::Return || type == DialogType::Exchange;
    return s;
}

frames::EntrySettingsDescriptor entrySettingsDescriptor(DialogType type) {
    frames::EntrySettingsDescriptor d;
    const frames::DocumentTypeRow& row = typeRow(type);
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    d.warehouseLabel = row.warehouseCaption();
    // The error text is made from the label, so a type without a warehouse caption gets neither.
    if (!d.warehouseLabel.isEmpty())
        d.warehouseError = QStringLiteral("没有这个%1,请从下拉框中选择!").arg(d.warehouseLabel);
    d.partnerLabel = QStringLiteral("客户");
    d.partnerNotFound = QStringLiteral("客户信息中没有这个客户编号!");
    d.partnerDisabled = QStringLiteral("这个客户编号已经被停用,不能再用!");
    d.defaultPrice = type == DialogType::Quotation ? frames::PriceKind::Quote : frames::PriceKind::Retail;
    if (type == DialogType::Delivery) {
        // Deliveries switch off both tax rate and settlement and limit the price sources to these
        // three; other types keep the descriptor's defaults.
        d.taxRate = d.settlement = false;
        d.priceSources = {frames::PriceKind::Purchase, frames::PriceKind::Retail, frames::PriceKind::Zero};
    }
    return d;
}

} // namespace sales
