#include "basedata/sp_spdr.h"

#include "basedata/sp_sp.h"
#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"
#include "admin/sp_jd.h"
#include "frames/rights.h"
#include "platform/db/connection.h"
#include "platform/db/format.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/log.h"
#include "platform/office/cellformat.h"
#include "platform/office/workbook.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/serial_number.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>

Tsp_spdr_frm* sp_spdr_frm = nullptr;

ListDisplayPause::ListDisplayPause(db::DataSet* list) : m_list(list) { m_list->disableControls(); }

ListDisplayPause::~ListDisplayPause() { resume(); }

void ListDisplayPause::resume() {
    if (m_list) m_list->enableControls();
    m_list = nullptr;
}

namespace {

const QString kTemplateName = QStringLiteral("商品信息");

template <class T>
T* named(T* o, const char* name) {
    o->setObjectName(QLatin1String(name));
    return o;
}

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

Tsp_spdr_frm::Tsp_spdr_frm(Tsp_sp_frm* list, QWidget* parent) : QDialog(parent), m_list(list) {
    setObjectName(QStringLiteral("sp_spdr_frm"));
    sp_spdr_frm = this;
    setWindowTitle(QStringLiteral("导入商品信息"));
    setFixedSize(420, 350);
    ADOQuery1 = named(new db::Query(this), "ADOQuery1");
    ADOQuery3 = named(new db::Query(this), "ADOQuery3");
    openDialogTitle = QStringLiteral("打开");
    openDialogFilter = filter();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(6);
    Label1 = named(new QLabel(QStringLiteral("文件所在路径(Excel格式)"), this), "Label1");
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(Label1);
    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(2);
    Edit20 = named(new QLineEdit(this), "Edit20");
    SpeedButton4 = named(new QToolButton(this), "SpeedButton4");
    ui::stylePickerButton(SpeedButton4);
    SpeedButton4->setFixedHeight(Edit20->sizeHint().height());
    pathRow->addWidget(Edit20);
    pathRow->addWidget(SpeedButton4);
    layout->addLayout(pathRow);

    GroupBox1 = named(new QGroupBox(QStringLiteral("选项"), this), "GroupBox1");
    auto* options = new QHBoxLayout(GroupBox1);
    CheckBox1 = named(new QCheckBox(QStringLiteral("自动生成编号"), GroupBox1), "CheckBox1");
    CheckBox2 = named(new QCheckBox(QStringLiteral("名称重复提示"), GroupBox1), "CheckBox2");
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    options->addStretch();
    layout->addWidget(GroupBox1);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringList{
        QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名"),
        QStringLiteral("称为:商品信息.xls,请按里面格式填写相关信息。"),
        QStringLiteral("2.选择自动生成编号,商品编号将由系统自动产生。"),
        QStringLiteral("3.选择名称重复提示,已经存在相同名称时系统将提示"), QStringLiteral("是否导入。"),
        QStringLiteral("4.部分没有导入进来的资料可以用系统的修改功能来修"), QStringLiteral("改。")}
                            .join(QLatin1Char('\n')));
    layout->addWidget(Memo1, 1);

    auto* buttons = new QHBoxLayout;
    SpeedButton1 = frames::dialogButton(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = frames::dialogButton(this, "SpeedButton2", QStringLiteral("退出&Q"));
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addSpacing(24);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_spdr_frm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsp_spdr_frm::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tsp_spdr_frm::SpeedButton4Click);
    for (QWidget* w :
         {static_cast<QWidget*>(Edit20), static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2)})
        w->installEventFilter(this);

    // The help text sends the user to the template: it is there in both forms.
    templatePath(QStringLiteral("xls"));
    templatePath(QStringLiteral("xlsx"));
}

Tsp_spdr_frm::~Tsp_spdr_frm() {
    if (sp_spdr_frm == this) sp_spdr_frm = nullptr;
}

QString Tsp_spdr_frm::filter() {
    return QStringLiteral("Microsoft Excel(*.xls)|*.xls|Microsoft Excel 2007(*.xlsx)|*.xlsx");
}

QString Tsp_spdr_frm::templatePath(const QString& suffix) {
    const QString path = QDir(ui::AppPaths::excelDir()).filePath(kTemplateName + QLatin1Char('.') + suffix);
    if (!QFileInfo::exists(path)) {
        const QString builtIn = QStringLiteral(":/excel/") + kTemplateName + QLatin1Char('.') + suffix;
        if (!QFile::copy(builtIn, path))
            qCWarning(lcApp) << "import template not written to" << path;
        else
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
    return path;
}

bool Tsp_spdr_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && frames::isEnterKey(static_cast<QKeyEvent*>(event)->key()) &&
        (watched == Edit20 || watched == CheckBox1 || watched == CheckBox2)) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tsp_spdr_frm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter elsewhere does not close the dialog.
    if (frames::isEnterKey(event->key())) return;
    QDialog::keyPressEvent(event);
}

void Tsp_spdr_frm::SpeedButton2Click() { reject(); }

void Tsp_spdr_frm::SpeedButton4Click() {
    const QString chosen = ui::openFileDialog(openDialogFilter, QFileInfo(Edit20->text()).path(), openDialogTitle,
                                              this);
    if (!chosen.isEmpty()) Edit20->setText(QDir::toNativeSeparators(chosen));
}

bool Tsp_spdr_frm::checkPath() {
    const QString path = Edit20->text();
    if (path.isEmpty()) {
        ui::info(QStringLiteral("文件所在路径不能为空!"), this);
        Edit20->setFocus();
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        ui::info(QStringLiteral("路径所指向的文件不存在!"), this);
        return false;
    }
    // The program's own export writes .xlsx: both forms come back.
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        ui::info(QStringLiteral("路径所指向的文件不是Excel表!"), this);
        return false;
    }
    return true;
}

void Tsp_spdr_frm::SpeedButton1Click() {
    if (!m_list) return;
    // The import adds products: it asks for the right the list's 添加 asks for.
    if (!frames::RequireRight(m_list->descriptor().rights.add, this)) return;
    ListDisplayPause pause(m_list->ADOQuery1);
    if (!checkPath()) return;
    bool ok = false;
    QString why;
    const office::Sheet rows = office::readWorkbook(Edit20->text(), &ok, &why);
    if (!ok) {
        ui::info(QStringLiteral("路径所指向的文件无法作为Excel表读取:%1!").arg(why), this);
        return;
    }
    if (rows.isEmpty()) {
        ui::info(QStringLiteral("Excel表的第一个工作表是空的,没有可导入的商品信息!"), this);
        return;
    }
    importRows(rows, pause);
}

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
