#include "basedata/sp_spdr.h"

#include <QStringList>
#include <QVector>

namespace {

// The titles a header may give each field: the template's first, then those of the products
// list as its export writes them.
const QVector<QStringList>& fieldTitles() {
    static const QVector<QStringList> titles{
        {QStringLiteral("商品编号")},
        {QStringLiteral("商品名称")},
        {QStringLiteral("商品规格"), QStringLiteral("规格")},
        {QStringLiteral("分类名称"), QStringLiteral("商品分类"), QStringLiteral("商品分类名称")},
        {QStringLiteral("单位"), QStringLiteral("单位名称")},
        {QStringLiteral("库存下限")},
        {QStringLiteral("库存上限")},
        {QStringLiteral("成本价")},
        {QStringLiteral("进价")},
        {QStringLiteral("报价")},
        {QStringLiteral("最低报价")},
        {QStringLiteral("批发价")},
        {QStringLiteral("零售价")},
        {QStringLiteral("条形码")},
        {QStringLiteral("备注")},
    };
    return titles;
}

} // namespace

QString ProductImportColumns::title(Field f) { return fieldTitles().at(f).first(); }

ProductImportColumns ProductImportColumns::find(const QVector<QStringList>& firstRows, bool autoNumber) {
    ProductImportColumns c;
    // The export of the list writes a title row above the column titles.
    for (int r = 0; r < firstRows.size(); ++r) {
        ProductImportColumns byTitle;
        byTitle.headerRow = r;
        int known = 0;
        for (int col = 0; col < firstRows[r].size(); ++col) {
            for (int f = 0; f < FieldCount; ++f) {
                if (byTitle.column[f] < 0 && fieldTitles()[f].contains(firstRows[r][col])) {
                    byTitle.column[f] = col;
                    ++known;
                    break;
                }
            }
        }
        if (known >= 2) {
            c = byTitle;
            break;
        }
    }
    if (c.column[Name] < 0 && c.column[Number] < 0) {
        // A header of titles of its own: the template's order.
        c = ProductImportColumns();
        const int width = firstRows.isEmpty() ? 0 : int(firstRows[0].size());
        for (int f = 0; f < FieldCount; ++f)
            c.column[f] = f;
        for (Field f : {Number, Name, Unit})
            if (f >= width && !(f == Number && autoNumber)) c.missing << title(f);
        return c;
    }
    for (Field f : {Number, Name, Unit})
        if (c.column[f] < 0 && !(f == Number && autoNumber)) c.missing << title(f);
    return c;
}
