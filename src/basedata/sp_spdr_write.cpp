#include "basedata/sp_spdr.h"

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"
#include "admin/sp_jd.h"
#include "platform/db/connection.h"
#include "platform/db/format.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/log.h"
#include "platform/office/cellformat.h"
#include "platform/office/workbook.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/messages.h"
#include "shell/serial_number.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QHash>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>

namespace {

QStringList rowTexts(const QVector<QVariant>& row) {
    QStringList out;
    out.reserve(row.size());
    for (const QVariant& v : row)
        out << office::cellText(v).trimmed();
    return out;
}

// A whole cell as a number; "" counts as 0. Texts like "12元" or "1,000" are no decimals.
std::optional<double> decimal(const QString& text) {
    if (text.isEmpty()) return 0.0;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

void Tsp_spdr_frm::importRows(const office::Sheet& rows, ListDisplayPause& pause) {
    using F = ProductImportColumns;
    QVector<QStringList> head;
    for (int r = 0; r < std::min<qsizetype>(2, rows.size()); ++r)
        head << rowTexts(rows[r]);
    const bool autoNumber = CheckBox1->isChecked();
    const bool askNames = CheckBox2->isChecked();
    const F cols = F::find(head, autoNumber);
    if (!cols.missing.isEmpty()) {
        ui::info(QStringLiteral("Excel表中没有“%1”列,请按系统目录excel文件夹里面的商品信息.xls的格式填写!")
                     .arg(cols.missing.join(QStringLiteral("”、“"))),
                 this);
        return;
    }
    const int last = int(rows.size()) - 1;
    if (last <= cols.headerRow) return;

    db::Query* list = m_list->ADOQuery1;
    db::Connection* conn = db::Connection::defaultConnection();
    if (!conn) {
        qCWarning(lcApp) << "product import: no database connection";
        ui::info(QStringLiteral("导入数据时出现错误!"), this);
        return;
    }
    auto progress = std::make_unique<Tsp_jd_frm>(this);
    progress->show();
    progress->repaint();
    progress->ProgressBar1->setRange(0, last - cols.headerRow);

    const db::DisplayMask quantity = db::parseMask(QuantityMask());
    const db::DisplayMask price = db::parseMask(PriceMask());
    static const F::Field numbers[] = {F::LowerLimit,  F::UpperLimit,        F::CostPrice,      F::PurchasePrice,
                                       F::QuotedPrice, F::LowestQuotedPrice, F::WholesalePrice, F::RetailPrice};
    static const char* const numberNames[] = {"库存下限", "库存上限", "成本价", "进价",
                                              "报价",     "最低报价", "批发价", "零售价"};
    // The list's fields each row fills, found when the first row is written: the texts, the
    // eight numbers, the remark and the in-use flag.
    static const char* const outNames[] = {"spbh",   "spmc",   "sptxm",  "spgg",  "spdwmc", "spflbh",
                                           "spflmc", "spkcxx", "spkcsx", "spcbj", "spjj",   "spbj",
                                           "spzdbj", "sppfj",  "spsj",   "spbz",  "spty"};
    std::vector<db::Field> out;
    // Categories and units do not change while a file is imported.
    QHash<QString, std::optional<QString>> categories;
    QHash<QString, bool> units;

    // The first column of the first row a look-up finds; nothing when it finds none. Each
    // look-up's statement is prepared once for the whole file.
    std::map<QString, db::Statement> lookups;
    auto lookup = [&](const QString& sql, const QString& value) -> std::optional<QString> {
        auto it = lookups.find(sql);
        if (it == lookups.end())
            it = lookups.emplace(sql, db::Statement(conn->handle(), db::jet::translate(sql), true)).first;
        db::Statement& st = it->second;
        st.reset();
        st.bind(1, value);
        std::optional<QString> found;
        if (st.step()) found = st.column(0).toString();
        st.reset();
        return found;
    };

    // TakeSerialNumber's statements, kept for the whole file.
    std::unique_ptr<SerialNumberTaker> numbering;
    // The bar shows whole steps of a thousandth: repainting it for each of thousands of rows
    // would cost more than the rows.
    const int steps = last - cols.headerRow;
    int shown = -1;
    auto advance = [&](int done) {
        const int at = int(qint64(done) * 1000 / std::max(1, steps));
        if (at == shown && done != steps) return;
        shown = at;
        progress->ProgressBar1->setValue(done);
    };
    QString stop;
    bool appending = false;
    try {
        if (!conn->connected()) conn->open(ui::AppPaths::database());
        if (!list->active()) list->open();
        conn->beginTrans();
        for (int r = cols.headerRow + 1; r <= last && stop.isEmpty(); ++r) {
            const QVector<QVariant> row = rows.row(r);
            auto cell = [&](F::Field f) {
                const int c = cols.column[f];
                return c >= 0 && c < row.size() ? office::cellText(row[c]).trimmed() : QString();
            };
            // A number cell is read as the number its text shows, without making the text.
            auto amount = [&](F::Field f) -> std::optional<double> {
                const int c = cols.column[f];
                if (c >= 0 && c < row.size())
                    if (const auto n = office::cellNumber(row[c])) return n;
                return decimal(cell(f));
            };
            QString number = cell(F::Number);
            const QString name = cell(F::Name);
            // The footers the list's export writes below its rows.
            if (name.isEmpty() && number == frames::kRecordCountFooter) break;
            if (number.isEmpty() && name.isEmpty()) {
                advance(r - cols.headerRow);
                continue;
            }
            if (!autoNumber) {
                if (number.isEmpty()) {
                    stop = QStringLiteral("商品名称为:") + name + QStringLiteral("的商品编号不能为空!");
                    break;
                }
                if (lookup(QStringLiteral("select spbh from sp_spb where spbh=:v"), number)) {
                    stop = QStringLiteral("系统已经存在一个商品编号为:") + number + QStringLiteral("的信息了!");
                    break;
                }
            }
            if (name.isEmpty()) {
                stop = QStringLiteral("商品编号为:") + number + QStringLiteral("的商品名称不能为空!");
                break;
            }
            if (askNames && lookup(QStringLiteral("select spmc from sp_spb where spmc=:v"), name) &&
                ui::ask(QStringLiteral("系统已经存在一个商品名称为:") + name +
                            QStringLiteral("的信息了,系统将省略这条商品信息,确定吗?"),
                        this)) {
                advance(r - cols.headerRow);
                continue;
            }
            if (autoNumber) {
                try {
                    if (!numbering)
                        numbering = std::make_unique<SerialNumberTaker>(
                            QStringLiteral("SPBH"), QStringLiteral("SP"), QStringLiteral("商品编号"),
                            QStringLiteral("sp_spb"), QStringLiteral("spbh"));
                    number = numbering->take();
                } catch (const SerialNumberError& e) {
                    qCWarning(lcApp) << "product number not taken:" << e.what();
                    stop = QStringLiteral("生成商品编号时出现错误!");
                    break;
                }
            }
            const QString categoryName = cell(F::Category);
            QString categoryCode;
            if (!categoryName.isEmpty()) {
                auto known = categories.constFind(categoryName);
                if (known == categories.cend())
                    known = categories.insert(
                        categoryName,
                        lookup(QStringLiteral("select top 1 flbh from sp_flb where flmc=:v"), categoryName));
                if (!*known) {
                    stop = QStringLiteral("商品名称为:") + name + QStringLiteral("的分类名称:") + categoryName +
                           QStringLiteral("不存在,请先将此分类名称加到商品分类信息界面中去!");
                    break;
                }
                categoryCode = **known;
            }
            const QString unit = cell(F::Unit);
            if (unit.isEmpty()) {
                stop = QStringLiteral("商品名称为:") + name + QStringLiteral("的单位不能为空!");
                break;
            }
            if (!units.contains(unit))
                units.insert(unit,
                             lookup(QStringLiteral("select dwmc from sp_dwb where dwmc=:v"), unit).has_value());
            if (!units.value(unit)) {
                stop = QStringLiteral("商品名称为:") + name + QStringLiteral("的单位:") + unit +
                       QStringLiteral("不存在,请先将此单位加到商品单位信息界面中去!");
                break;
            }
            double values[8] = {}, stored[8] = {};
            for (int i = 0; i < 8 && stop.isEmpty(); ++i) {
                const auto v = amount(numbers[i]);
                const QString field = QStringLiteral("商品名称为:") + name + QStringLiteral("的") +
                                      QString::fromUtf8(numberNames[i]);
                if (v) stored[i] = db::roundToMask(*v, i < 2 ? quantity : price);
                if (!v)
                    stop = field + QStringLiteral("不是小数类型!");
                else if (*v < 0)
                    stop = field + QStringLiteral("不能小于零!");
                else if (!db::withinFigureLimit(stored[i]))
                    stop = field + QStringLiteral("超出允许范围!");
                else
                    values[i] = *v;
                // 0 as the upper limit means there is none.
                if (i == 1 && stop.isEmpty() && values[0] > values[1] && values[1] > 0)
                    stop = QStringLiteral("商品名称为:") + name + QStringLiteral("的库存下限不能大于库存上限!");
            }
            if (!stop.isEmpty()) break;

            if (out.empty())
                for (const char* f : outNames)
                    out.push_back(list->fieldByName(f));
            list->append();
            appending = true;
            const QString texts[] = {number, name,         cell(F::Barcode), cell(F::Spec),
                                     unit,   categoryCode, categoryName};
            for (int i = 0; i < 7; ++i)
                out[i].setValue(texts[i]);
            for (int i = 0; i < 8; ++i)
                out[7 + i].setValue(stored[i]);
            out[15].setValue(cell(F::Remark));
            out[16].setValue(QStringLiteral("N"));
            list->post();
            appending = false;
            advance(r - cols.headerRow);
        }
        if (stop.isEmpty()) conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "product import failed:" << e.what();
        stop = QStringLiteral("导入数据时出现错误!");
    }
    progress.reset();
    if (stop.isEmpty()) {
        // The list shows its new rows before the message.
        pause.resume();
        ui::info(QStringLiteral("数据导入成功!"), this);
        return;
    }
    try {
        if (appending) list->cancel();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "imported row not cancelled:" << e.what();
    }
    try {
        if (conn->inTransaction()) conn->rollbackTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "product import not rolled back:" << e.what();
    }
    ui::info(stop, this);
    // The rows appended before the refusal leave the list with the transaction.
    try {
        list->close();
        list->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "products list not reopened:" << e.what();
    }
}
