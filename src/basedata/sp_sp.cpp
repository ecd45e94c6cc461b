#include "basedata/sp_sp.h"
#include "basedata/sp_spdr.h"

#include "frames/basedatadialog.h"
#include "frames/codetree.h"
#include "frames/grid_window.h"
#include "frames/line_target.h"
#include "frames/namelookup.h"
#include "frames/picker.h"
#include "frames/rights.h"
#include "frames/text_limits.h"
#include "platform/db/condition.h"
#include "platform/db/connection.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/log.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/inifile.h"
#include "platform/ui/settings.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/form_registry.h"
#include "shell/report_memos.h"
#include "shell/serial_number.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "shell/sp_xslsz.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>
#include <memory>

Tsp_sp_frm* sp_sp_frm = nullptr;
Tsp_spselect_frm* sp_spselect_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_sp_frm, sp_sp_frm)
INVFREE_REGISTER_FORM(Tsp_spselect_frm, sp_spselect_frm)

namespace basedata {

namespace {

const QString kRoot = QStringLiteral("0000");
const QString kQueryFailed = QStringLiteral("查询过程中出现错误!");
const QString kPrintLayout = QStringLiteral("report/sp_spxx.frf");

using frames::dialogButton;

bool isEnter(int key) { return frames::isEnterKey(key); }

QLabel* fieldLabel(QWidget* parent, const char* name, const QString& text, bool required) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setStyleSheet(required ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
    return l;
}

template <class T>
T* named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

void fillUnits(QComboBox* box) {
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select * from sp_dwb order by dwmc"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            box->addItem(q.fieldByName("dwmc").asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp, "product dialog: unit list not read: %s", e.what());
    }
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// The category picker; true with code and name when a node was chosen.
bool pickCategory(QString& code, QString& name) {
    try {
        if (!frames::runPicker(QStringLiteral("Tsp_flselect_frm"), fl_select.close_count)) return false;
        code = fl_select.code;
        name = fl_select.name;
        if (code == kRoot) code.clear(), name.clear();
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp, "category picker failed: %s", e.what());
        return false;
    }
}

// The read-only category name with its picker button beside it.
QHBoxLayout* categoryField(QWidget* parent, QLineEdit*& edit, QToolButton*& button) {
    edit = named(new QLineEdit(parent), "Edit12");
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus); // read-only boxes and their buttons are no tab stops
    edit->setStyleSheet(QStringLiteral("background: #ffffe1;"));
    button = named(new QToolButton(parent), "SpeedButton4");
    ui::stylePickerButton(button);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(button);
    return row;
}

// "确定" and "退出" centred under the fields.
QHBoxLayout* okExitRow(QWidget* parent, QToolButton*& ok, QToolButton*& exit) {
    ok = dialogButton(parent, "SpeedButton1", QStringLiteral("确定&Y"));
    exit = dialogButton(parent, "SpeedButton2", QStringLiteral("退出&Q"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addSpacing(30);
    row->addWidget(exit);
    row->addStretch();
    return row;
}

// Lets the user pick a category; the code is kept and its name shown.
void chooseCategory(QString& code, QLineEdit* edit) {
    QString chosen, name;
    if (!pickCategory(chosen, name)) return;
    code = chosen;
    edit->setText(name);
}

} // namespace

frames::BaseDataSpec productSpec(bool picker) {
    frames::BaseDataSpec s;
    s.caption = QStringLiteral("商品信息");
    s.addCaption = QStringLiteral("添加商品信息");
    s.modifyCaption = QStringLiteral("修改商品信息");
    s.queryCaption = QStringLiteral("查询商品信息");
    s.table = QStringLiteral("sp_spb");
    const frames::Mask q = frames::Mask::Quantity, p = frames::Mask::Price;
    s.fields = {{QStringLiteral("spbh"), QStringLiteral("商品编号"), 56},
                {QStringLiteral("spmc"), QStringLiteral("商品名称"), 200},
                {QStringLiteral("spgg"), QStringLiteral("商品规格"), 63},
                {QStringLiteral("spflmc"), QStringLiteral("分类名称"), 63},
                {QStringLiteral("spdwmc"), QStringLiteral("单位"), 56},
                {QStringLiteral("spjj"), QStringLiteral("进价"), 50, false, p},
                {QStringLiteral("spsj"), QStringLiteral("零售价"), 50, false, p},
                {QStringLiteral("spty"), QStringLiteral("停用"), 40},
                {QStringLiteral("spbz"), QStringLiteral("备注"), 150, true},
                {QStringLiteral("sptxm"), QStringLiteral("条形码")},
                {QStringLiteral("spflbh"), QStringLiteral("商品分类编号")},
                {QStringLiteral("spkcxx"), QStringLiteral("库存下限"), 0, false, q},
                {QStringLiteral("spkcsx"), QStringLiteral("库存上限"), 0, false, q},
                {QStringLiteral("spcbj"), QStringLiteral("成本价"), 0, false, p},
                {QStringLiteral("spbj"), QStringLiteral("报价"), 0, false, p},
                {QStringLiteral("spzdbj"), QStringLiteral("最低报价"), 0, false, p},
                {QStringLiteral("sppfj"), QStringLiteral("批发价"), 0, false, p}};
    // Prices and limits the import left empty read as 0, as everywhere else.
    for (frames::BaseDataField& f : s.fields)
        f.zeroWhenNull = f.mask != frames::Mask::Plain;
    s.listSql = QStringLiteral("select top 100 * from sp_spb where spty<>'Y' ");
    s.allSql = QStringLiteral("select * from sp_spb");
    s.rights = frames::BaseDataRights::of(QStringLiteral("03b6f1z"), QStringLiteral("03b6f2z"),
                                          QStringLiteral("03b6f3z"), QStringLiteral("03b6f4z"));
    s.statusField = QStringLiteral("spty");
    s.tree = {QStringLiteral("select * from sp_flb order by flbh"), QStringLiteral("商品分类信息"),
              QStringLiteral("flbh"), QStringLiteral("flmc"), QStringLiteral("spflbh")};
    s.quickQuery = {{QStringLiteral("spbh"), QStringLiteral("商品编号%"), 110},
                    {QStringLiteral("spmc"), QStringLiteral("商品名称%"), 150}};
    s.frozenCols = 2;
    // The picker guards only its maintenance commands and keeps no layout.
    if (picker) {
        s.rights.all.clear(), s.rights.query.clear();
    } else {
        s.layoutFile = QStringLiteral("table/spxx");
        s.print = {kPrintLayout, QStringLiteral("商品打印"), QStringLiteral("商品设计"), QStringLiteral("03b6f5z"),
                   QStringLiteral("03b6f6z")};
        s.columnChooser = true;
    }
    s.listSize = QSize(900, 560);

    // The query dialog: labels beside the boxes, two to a row.
    using frames::Box;
    using frames::Match;
    s.dialogLayout = frames::DialogLayout::PairsToARow;
    frames::BaseDataField unit = frames::dialogBox(QStringLiteral("spdwmc"), QStringLiteral("单位"),
                                                   QStringLiteral("ComboBox1"), Box::Combo);
    unit.itemsSql = QStringLiteral("select dwmc from sp_dwb order by dwmc");
    s.queryBoxes = {
        frames::dialogBox(QStringLiteral("spbh"), QStringLiteral("商品编号"), QStringLiteral("Edit1")),
        frames::dialogBox(QStringLiteral("spmc"), QStringLiteral("商品名称"), QStringLiteral("Edit2"), Box::Line,
                          Match::Contains),
        frames::dialogBox(QStringLiteral("spgg"), QStringLiteral("商品规格"), QStringLiteral("Edit4"), Box::Line,
                          Match::Contains),
        unit,
        frames::dialogBox(QStringLiteral("spflmc"), QStringLiteral("分类名称"), QStringLiteral("Edit12"),
                          Box::Picker),
        frames::dialogBox(QStringLiteral("spty"), QStringLiteral("停用"), QStringLiteral("ComboBox2"), Box::Combo),
        frames::dialogBox(QStringLiteral("spbz"), QStringLiteral("备注"), QStringLiteral("Edit13"), Box::Memo,
                          Match::Contains),
    };
    s.queryMemoAsLine = true;
    s.queryDialogSize = QSize(470, 250);
    s.queryByName = false;
    s.queryFailedMessage = kQueryFailed;
    s.picker.codeField = QStringLiteral("spflbh");
    s.picker.pickerClass = QStringLiteral("Tsp_flselect_frm");
    s.picker.result = &fl_select;
    s.picker.button = QStringLiteral("SpeedButton4");
    s.picker.rootCode = kRoot;
    s.picker.background = QStringLiteral("#ffffe1");
    return s;
}

ProductsBrowser::ProductsBrowser(Mode mode, QWidget* parent)
    : BaseDataListFrame(productSpec(mode == Mode::Picker), mode, parent) {
    ADOQuery4 = named(new db::Query(this), "ADOQuery4");
    ADOQuery_temp = named(new db::Query(this), "ADOQuery_temp");
    ADOQuery4->sql().add(QStringLiteral(
        "select a.ckmc, b.kcsl from sp_ckb a left join (select ckbh, kcsl from sp_spkcb where 1=2) b "
        "on a.ckbh=b.ckbh order by b.kcsl desc"));
    Edit1 = quickEdits.value(0);
    Edit2 = quickEdits.value(1);
    radioButtons = statusButtons;

    // Under the tree: the stock of the current product.
    PageControl1 = named(new QTabWidget, "PageControl1");
    DBGridEh4 = named(new grid::DBGrid, "DBGridEh4");
    DBGridEh4->setReadOnly(true);
    DBGridEh4->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    frames::Column stock = frames::column(QStringLiteral("kcsl"), QStringLiteral("库存数量"), 55,
                                          frames::Mask::Quantity, frames::Footer::Sum);
    stock.zeroWhenNull = true;
    DBGridEh4->setColumns(
        frames::gridColumns({frames::column(QStringLiteral("ckmc"), QStringLiteral("仓库名称"), 80,
                                            frames::Mask::Plain, frames::Footer::None, QStringLiteral("总计")),
                             stock},
                            true));
    DBGridEh4->setDataSet(ADOQuery4);
    connect(DBGridEh4, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh4); });
    PageControl1->addTab(DBGridEh4, QStringLiteral("库存信息"));
    addUnderTree(PageControl1, 2);

    if (mode == Mode::Picker) {
        if (auto* c = DBGridEh1->columnByField(QStringLiteral("spjj"))) c->visible = false;
        if (auto* c = DBGridEh1->columnByField(QStringLiteral("spdwmc"))) c->width = 54;
        if (auto* c = DBGridEh1->columnByField(QStringLiteral("spsj"))) c->width = 45;
    }
    DBGridEh1->updateColumns();
    connect(ADOQuery1, &db::DataSet::currentChanged, this, [this](int) { DataSource1DataChange(); });
    connect(ADOQuery1, &db::DataSet::afterOpen, this, [this] { DataSource1DataChange(); });
}

ProductsBrowser::~ProductsBrowser() = default;

QHBoxLayout* ProductsBrowser::toolBar() const { return static_cast<QHBoxLayout*>(Panel1->layout()); }

QString ProductsBrowser::selectedCategory() const {
    const QTreeWidgetItem* item = TreeView1->currentItem();
    if (!item) return kRoot;
    return frames::nodeCode(item);
}

void ProductsBrowser::selectCategory(const QString& code) {
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if (frames::nodeCode(*it) == code) {
            TreeView1->setCurrentItem(*it);
            return;
        }
}

void ProductsBrowser::DataSource1DataChange() {
    try {
        const QString number = ADOQuery1->active() && !ADOQuery1->isEmpty()
                                   ? ADOQuery1->fieldByName("spbh").asString()
                                   : QString();
        ADOQuery4->close();
        ADOQuery4->sql().clear();
        ADOQuery4->sql().add(QStringLiteral(
            "select a.ckmc, b.kcsl from sp_ckb a left join (select ckbh, kcsl from sp_spkcb where spbh=:spbh) b "
            "on a.ckbh=b.ckbh order by b.kcsl desc"));
        ADOQuery4->paramByName(QStringLiteral("spbh")).setValue(number);
        ADOQuery4->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "products: stock pane not read: %s", e.what());
    }
}

void ProductsBrowser::removeCurrent() {
    db::Connection* conn = db::Connection::defaultConnection();
    const QString number = ADOQuery1->fieldByName("spbh").asString();
    try {
        conn->beginTrans();
        for (const char* table : {"sp_sp_gysb", "sp_sp_khb"}) {
            ADOQuery_temp->close();
            ADOQuery_temp->sql().clear();
            ADOQuery_temp->sql().add(QStringLiteral("delete from %1 where spbh=:spbh").arg(QLatin1String(table)));
            ADOQuery_temp->paramByName(QStringLiteral("spbh")).setValue(number);
            ADOQuery_temp->execSql();
        }
        ADOQuery1->remove();
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "products: delete of %s failed: %s", qPrintable(number), e.what());
        if (conn->inTransaction()) conn->rollbackTrans();
        // The dataset may have dropped the row before the rollback: show what the table holds.
        try {
            ADOQuery1->close();
            ADOQuery1->open();
            ADOQuery1->locate(QStringLiteral("spbh"), number);
        } catch (const std::exception& e2) {
            qCWarning(lcApp, "products: list not re-read after a failed delete: %s", e2.what());
        }
        ui::info(QStringLiteral("删除数据时出现错误!"), this);
    }
}

void ProductsBrowser::openDialog(DialogKind kind) {
    std::unique_ptr<QDialog> dialog;
    try {
        dialog.reset(productDialog(kind));
    } catch (const std::exception& e) {
        qCWarning(lcApp, "products: dialog not created: %s", e.what());
        return;
    }
    if (dialog) ui::execModal(dialog.get());
}

// ---------------------------------------------------------------------------------------

ProductDialog::ProductDialog(ProductsBrowser* list, Kind kind, QWidget* parent)
    : ListDialog(kind, parent), m_list(list) {
    setWindowTitle(kind == Kind::Add ? QStringLiteral("添加商品信息") : QStringLiteral("修改商品信息"));
    setFixedSize(470, 262);
    ADOQuery1 = named(new db::Query(this), "ADOQuery1");

    auto* g = new QGridLayout(this);
    g->setContentsMargins(16, 14, 16, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(8);
    Label1 = fieldLabel(this, "Label1", QStringLiteral("商品编号"), true);
    Label2 = fieldLabel(this, "Label2", QStringLiteral("商品名称"), true);
    Label3 = fieldLabel(this, "Label3", QStringLiteral("单位"), true);
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit4 = named(new QLineEdit(this), "Edit4");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    QHBoxLayout* category = categoryField(this, Edit12, SpeedButton4);
    Edit8 = named(new QLineEdit(this), "Edit8");
    Edit9 = named(new QLineEdit(this), "Edit9");
    CheckBox1 = named(new QCheckBox(QStringLiteral("停用"), this), "CheckBox1");
    CheckBox1->setVisible(kind == Kind::Modify);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setFixedHeight(60);

    g->addWidget(Label1, 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(Label2, 0, 2);
    g->addWidget(Edit2, 0, 3);
    g->addWidget(fieldLabel(this, "Label4", QStringLiteral("商品规格"), false), 1, 0);
    g->addWidget(Edit4, 1, 1);
    g->addWidget(Label3, 1, 2);
    g->addWidget(ComboBox1, 1, 3);
    g->addWidget(fieldLabel(this, "Label12", QStringLiteral("分类名称"), false), 2, 0);
    g->addLayout(category, 2, 1);
    g->addWidget(CheckBox1, 2, 3);
    g->addWidget(fieldLabel(this, "Label8", QStringLiteral("进价"), false), 3, 0);
    g->addWidget(Edit8, 3, 1);
    g->addWidget(fieldLabel(this, "Label9", QStringLiteral("零售价"), false), 3, 2);
    g->addWidget(Edit9, 3, 3);
    g->addWidget(fieldLabel(this, "Label13", QStringLiteral("备注"), false), 4, 0, Qt::AlignTop);
    g->addWidget(Memo1, 4, 1, 1, 3);
    QHBoxLayout* buttons = okExitRow(this, SpeedButton1, SpeedButton2);
    g->addLayout(buttons, 5, 0, 1, 4);
    g->setRowStretch(6, 1);

    // The suggestion list floats under the name field; a typed % or _ keeps its like meaning.
    grid::DBGrid::Column n, b;
    n.fieldName = QStringLiteral("spmc");
    n.title = QStringLiteral("商品名称");
    n.width = 130;
    b.fieldName = QStringLiteral("spbh");
    b.title = QStringLiteral("商品编号");
    b.width = 70;
    setLookup(
        new frames::NameLookup(this, Edit2, QStringLiteral("sp_spb"), {n, b}, QStringLiteral("ADOQuery2"), true));
    ADOQuery2 = nameLookup()->query();

    fillUnits(ComboBox1);
    frames::limitToColumns(QStringLiteral("sp_spb"), {{QStringLiteral("spbh"), Edit1},
                                                      {QStringLiteral("spmc"), Edit2},
                                                      {QStringLiteral("spgg"), Edit4},
                                                      {QStringLiteral("spdwmc"), ComboBox1},
                                                      {QStringLiteral("spbz"), Memo1}});

    connect(SpeedButton1, &QToolButton::clicked, this, &ProductDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &ProductDialog::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &ProductDialog::SpeedButton4Click);
    for (QWidget* w :
         {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit4),
          static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Edit12), static_cast<QWidget*>(Edit8),
          static_cast<QWidget*>(Edit9), static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(Memo1)})
        w->installEventFilter(this);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit4);
    setTabOrder(Edit4, ComboBox1);
    setTabOrder(ComboBox1, Edit12);
    setTabOrder(Edit12, Edit8);
    setTabOrder(Edit8, Edit9);
    setTabOrder(Edit9, CheckBox1);
    setTabOrder(CheckBox1, Memo1);
}

ProductDialog::~ProductDialog() = default;

bool ProductDialog::autoNumber() const { return kind() == Kind::Add && sp_sz.bh == 1; }

void ProductDialog::FormShow() {
    if (kind() == Kind::Add) {
        categoryCode.clear();
        if (autoNumber()) {
            Label1->setStyleSheet(QStringLiteral("color: blue;"));
            Edit1->setStyleSheet(QStringLiteral("background: aqua;"));
            Edit1->setReadOnly(true);
            Edit1->setFocusPolicy(Qt::NoFocus);
            Edit2->setFocus();
        } else {
            Edit1->setFocus();
        }
        return;
    }
    Edit1->setEnabled(false);
    Label1->setEnabled(false);
    db::Query* q = m_list->ADOQuery1;
    Edit1->setText(q->fieldByName("spbh").asString());
    Edit2->setText(q->fieldByName("spmc").asString());
    Edit4->setText(q->fieldByName("spgg").asString());
    Edit8->setText(db::formatNumber(q->fieldByName("spjj").asFloat(), PriceMask()));
    Edit9->setText(db::formatNumber(q->fieldByName("spsj").asFloat(), PriceMask()));
    ComboBox1->setEditText(q->fieldByName("spdwmc").asString());
    categoryCode = q->fieldByName("spflbh").asString();
    Edit12->setText(q->fieldByName("spflmc").asString());
    Memo1->setPlainText(q->fieldByName("spbz").asString());
    CheckBox1->setChecked(q->fieldByName("spty").asString() == QLatin1String("Y"));
    Edit2->setFocus();
}

bool ProductDialog::refuse(const QString& message, QWidget* focus) {
    ui::info(message, this);
    if (focus) focus->setFocus();
    return false;
}

bool ProductDialog::exists(const QString& sql, const QString& value) {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(sql);
    ADOQuery1->paramByName(QStringLiteral("v")).setValue(value);
    ADOQuery1->open();
    const bool found = !ADOQuery1->isEmpty();
    ADOQuery1->close();
    return found;
}

bool ProductDialog::validPrice(QLineEdit* edit, const QString& notDecimal, const QString& negative,
                               double& value) {
    if (edit->text().trimmed().isEmpty()) edit->setText(QStringLiteral("0"));
    // Digits with at most one point: the number reader alone would also take "inf", "nan" and
    // exponents, and store them as infinite or empty prices.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString text = edit->text().trimmed();
    bool ok = plain.match(text).hasMatch();
    value = ok ? text.toDouble(&ok) : 0;
    if (!ok) return refuse(notDecimal, edit);
    if (value < 0) return refuse(negative, edit);
    // Stored as the unit-price mask shows it.
    value = db::formatNumber(value, PriceMask()).remove(QLatin1Char(',')).toDouble();
    return true;
}

void ProductDialog::save() {
    const QString unit = ComboBox1->currentText();
    try {
        if (kind() == Kind::Add && !autoNumber()) {
            if (Edit1->text().isEmpty()) {
                refuse(QStringLiteral("商品编号不能为空!"), Edit1);
                return;
            }
            if (exists(QStringLiteral("select spbh from sp_spb where spbh=:v"), Edit1->text())) {
                refuse(QStringLiteral("已经存在这个商品编号,请输入另外一个!"), Edit1);
                return;
            }
        }
        if (Edit2->text().isEmpty()) {
            refuse(QStringLiteral("商品名称不能为空!"), Edit2);
            return;
        }
        if (unit.isEmpty()) {
            refuse(QStringLiteral("单位不能为空!"), ComboBox1);
            return;
        }
        if (ComboBox1->findText(unit, Qt::MatchFixedString) < 0) {
            refuse(QStringLiteral("没有这个单位,请从下拉框中选择!"), ComboBox1);
            return;
        }
        if (!Edit12->text().isEmpty() &&
            !exists(QStringLiteral("select flbh from sp_flb where flbh=:v"), categoryCode)) {
            refuse(QStringLiteral("没有这个分类名称!"), Edit12);
            return;
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp, "product dialog: check failed: %s", e.what());
        ui::info(frames::saveFailedMessage(), this);
        return;
    }
    double jj = 0, sj = 0;
    if (!validPrice(Edit8, QStringLiteral("您输入的不是小数类型的进价!"), QStringLiteral("进价不能小于零!"), jj))
        return;
    if (!validPrice(Edit9, QStringLiteral("您输入的不是小数类型的零售价!"), QStringLiteral("零售价不能小于零!"),
                    sj))
        return;

    db::Connection* conn = db::Connection::defaultConnection();
    db::Query* q = m_list->ADOQuery1;
    bool editing = false;
    try {
        conn->beginTrans();
        if (autoNumber()) {
            try {
                Edit1->setText(TakeSerialNumber(QStringLiteral("SPBH"), QStringLiteral("SP"),
                                                QStringLiteral("商品编号"), QStringLiteral("sp_spb"),
                                                QStringLiteral("spbh")));
            } catch (const SerialNumberError& e) {
                qCWarning(lcApp, "product number not taken: %s", e.what());
                conn->rollbackTrans();
                Edit1->clear();
                ui::info(QStringLiteral("生成商品编号时出现错误!"), this);
                return;
            }
        }
        q->disableControls();
        if (kind() == Kind::Add)
            q->append();
        else
            q->edit();
        editing = true;
        q->fieldByName("spbh").setValue(Edit1->text());
        q->fieldByName("spmc").setValue(Edit2->text());
        q->fieldByName("spgg").setValue(Edit4->text());
        q->fieldByName("spdwmc").setValue(unit);
        q->fieldByName("spflbh").setValue(categoryCode);
        q->fieldByName("spflmc").setValue(Edit12->text());
        q->fieldByName("spjj").setValue(jj);
        q->fieldByName("spsj").setValue(sj);
        q->fieldByName("spbz").setValue(Memo1->toPlainText());
        q->fieldByName("spty").setValue(kind() == Kind::Modify && CheckBox1->isChecked() ? QStringLiteral("Y")
                                                                                         : QStringLiteral("N"));
        q->post();
        editing = false;
        q->enableControls();
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "product not saved: %s", e.what());
        if (editing) {
            try {
                q->cancel();
            } catch (const std::exception& e2) {
                qCWarning(lcApp, "product row not cancelled: %s", e2.what());
            }
        }
        q->enableControls();
        if (conn->inTransaction()) conn->rollbackTrans();
        if (autoNumber()) Edit1->clear();
        ui::info(frames::saveFailedMessage(), this);
        return;
    }
    if (kind() == Kind::Modify) {
        accept();
        return;
    }
    if (frames::askAddAnother(this))
        clearForNext();
    else
        accept();
}

void ProductDialog::clearForNext() {
    for (QLineEdit* e : {Edit1, Edit2, Edit4, Edit8, Edit9, Edit12})
        e->clear();
    categoryCode.clear();
    ComboBox1->setEditText(QString());
    Memo1->clear();
    (autoNumber() ? Edit2 : Edit1)->setFocus();
}

void ProductDialog::SpeedButton4Click() { chooseCategory(categoryCode, Edit12); }

void ProductDialog::placeLookup() {
    // Under the name box, moved left as far as needed to show both columns inside the dialog.
    const QRect r = Edit2->geometry();
    const int w = 220;
    DBGridEh1->setGeometry(qMax(0, qMin(r.left(), width() - w - 4)), r.bottom() + 1, w,
                           nameLookup()->gridHeight());
}

bool ProductDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit2 && event->type() == QEvent::FocusOut) nameLookup()->nameLeft(event);
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const int key = k->key();
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (watched == Memo1) return false;
    if (watched == Edit2) {
        if (key == Qt::Key_F1) {
            showLookup();
            return true;
        }
        if (nameLookup()->nameKey(k)) return true;
    }
    if (watched == ComboBox1 && ComboBox1->view()->isVisible()) return false;
    if (isEnter(key)) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ProductDialog::closeEvent(QCloseEvent* e) {
    frames::freePickers({QStringLiteral("Tsp_flselect_frm")});
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------------------------------

ProductQueryDialog::ProductQueryDialog(ProductsBrowser* list, bool numberFirst, QWidget* parent)
    : BaseDataDialog(list, Kind::Query, parent), m_numberFirst(numberFirst) {
    const auto line = [this](const char* field) { return qobject_cast<QLineEdit*>(box(QLatin1String(field))); };
    const auto combo = [this](const char* field) { return qobject_cast<QComboBox*>(box(QLatin1String(field))); };
    Edit2 = line("spmc");
    Edit4 = line("spgg");
    Edit12 = line("spflmc");
    Edit13 = line("spbz");
    ComboBox1 = combo("spdwmc");
    ComboBox2 = combo("spty");
    SpeedButton4 = pickerButton;
    // The product picker's query starts at the number, the list's at the size.
    if (numberFirst) {
        setTabOrder(Edit1, Edit2);
        setTabOrder(Edit2, Edit4);
    } else {
        setTabOrder(Edit4, Edit1);
        setTabOrder(Edit1, Edit2);
    }
    setTabOrder(numberFirst ? Edit4 : Edit2, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Edit13);
}

ProductQueryDialog::~ProductQueryDialog() = default;

void ProductQueryDialog::FormShow() {
    BaseDataDialog::FormShow();
    (m_numberFirst ? Edit1 : Edit4)->setFocus();
}

} // namespace basedata

// ---------------------------------------------------------------------------------------

Tsp_sp_frm::Tsp_sp_frm(QWidget* parent) : ProductsBrowser(Mode::List, parent) {
    setObjectName(QStringLiteral("sp_sp_frm"));
    SpeedButtonImport = frames::listToolButton(Panel1, "SpeedButtonImport", QStringLiteral("导入&I"));
    toolBar()->insertWidget(toolBar()->indexOf(SpeedButton7), SpeedButtonImport);
    connect(SpeedButtonImport, &QToolButton::clicked, this, &Tsp_sp_frm::SpeedButtonImportClick);
}

Tsp_sp_frm::~Tsp_sp_frm() = default;

QDialog* Tsp_sp_frm::productDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_spadd_frm, Tsp_spupdate_frm, Tsp_spfind_frm, QDialog>(this, kind);
}

void Tsp_sp_frm::SpeedButtonImportClick() {
    std::unique_ptr<Tsp_spdr_frm> dialog;
    try {
        dialog = std::make_unique<Tsp_spdr_frm>(this, this);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "products: import dialog not created: %s", e.what());
        return;
    }
    ui::execModal(dialog.get());
}

bool Tsp_sp_frm::prepareReport() {
    if (!frames::loadPrintLayout(*frReport1, basedata::kPrintLayout, this)) return false;
    frames::setListMemos(*frReport1);
    return true;
}

ProductPickerList::ProductPickerList(QWidget* parent) : ProductsBrowser(Mode::Picker, parent) {
    setObjectName(QStringLiteral("ProductPickerList"));
    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setStyleSheet(QStringLiteral("color: blue;"));
    CheckBox1->setChecked(true);
    CheckBox1->hide();
    toolBar()->insertWidget(toolBar()->indexOf(SpeedButton7) + 1, CheckBox1);
}

QDialog* ProductPickerList::productDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_spselectadd_frm, Tsp_spselectupdate_frm, Tsp_spselectfind_frm, QDialog>(this,
                                                                                                        kind);
}

namespace {

const QString kPickerIniSection = QStringLiteral("SP");

// 连续选择 is offered to the editors' 商品信息 codes only; the bar-code codes close anyway.
bool offersContinuous(const frames::HandOver& h) { return h.lines() && !h.route().closeAfterOne; }

} // namespace

Tsp_spselect_frm::Tsp_spselect_frm(QWidget* parent)
    : BaseDataPicker(new ProductPickerList, parent), browser(static_cast<ProductPickerList*>(list())) {
    setObjectName(QStringLiteral("sp_spselect_frm"));
    setWindowTitle(QStringLiteral("商品信息"));
    setResult(&PickedProduct.counter, [](const QVariantMap& row) {
        PickedProduct.code = row.value(QStringLiteral("spbh")).toString();
        PickedProduct.name = row.value(QStringLiteral("spmc")).toString();
    });
    setChoiceHandler([this](const QVariantMap& row) { return choose(row); });
}

Tsp_spselect_frm::~Tsp_spselect_frm() = default;

frames::BaseDataPicker::ChoiceAction Tsp_spselect_frm::choose(const QVariantMap& row) {
    if (handOver().code() == 5) return ChoiceAction::Take;
    if (!handOver().lines()) return ChoiceAction::Stay;
    if (row.value(QStringLiteral("spty")).toString() == QLatin1String("Y")) {
        ui::info(QStringLiteral("此商品信息已停用!"), this);
        return ChoiceAction::Stay;
    }
    const bool continuous = !browser->CheckBox1->isHidden() && browser->CheckBox1->isChecked();
    return frames::handOverRow(handOver(), row, continuous, this) ? ChoiceAction::Close : ChoiceAction::Stay;
}

void Tsp_spselect_frm::listBarcodeMatches(const QString& fragment) {
    db::Condition c;
    c.like(QStringLiteral("sptxm"), fragment, db::Condition::Like::ContainsWildcards);
    db::Query* list = browser->ADOQuery1;
    list->close();
    list->sql().clear();
    list->sql().add(QStringLiteral("select * from sp_spb") + c.where() + QStringLiteral(" order by spbh"));
    c.bind(*list);
    list->open();
}

void Tsp_spselect_frm::done(int r) {
    if (!browser->CheckBox1->isHidden() &&
        !ui::IniFile(ui::AppPaths::iniFile())
             .write(ui::settings::continuousChoice(kPickerIniSection), browser->CheckBox1->isChecked())) {
        qCWarning(lcApp, "product picker: 连续选择 not saved");
        ui::info(ui::settings::continuousChoiceNotSaved(), this);
    }
    BaseDataPicker::done(r);
}

void Tsp_spselect_frm::showEvent(QShowEvent* e) {
    if (const QScreen* screen = this->screen()) {
        const QSize avail = screen->size();
        resize(avail.width() - 100, avail.height() - 100);
    }
    // Caller code 0 browses and maintains products: nothing to choose.
    browser->SpeedButton10->setVisible(handOver().code() != 0);
    const bool continuous = offersContinuous(handOver());
    browser->CheckBox1->setVisible(continuous);
    if (continuous) {
        browser->CheckBox1->setChecked(
            ui::IniFile(ui::AppPaths::iniFile()).read(ui::settings::continuousChoice(kPickerIniSection)));
    }
    BaseDataPicker::showEvent(e);
    // Every show starts in the name search, not only the first.
    browser->Edit2->setFocus();
}
