/*
 * Describes the product table once, as a spec, and builds from it both the products list and the
 * product picker. ProductsBrowser adds a stock pane that follows the current row, a delete that
 * also clears two link tables, and modal dialogs whose classes the derived window picks. The
 * picker window wraps the browser in picker mode and decides from the caller's hand-over code what
 * a choice does. That code must therefore be set before the picker is shown, since showEvent
 * derives the visible controls from it.
 */
#include "basedata/sp_sp.h"
#include "basedata/sp_spdr.h"

#include "frames/basedatadialog.h"
#include "frames/codetree.h"
#include "frames/column_catalogue.h"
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
#include "platform/ui/dialogs.h"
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

// Used both as the code reported when no tree node is current and as the root code of the category
// picker, so the two stay in step.
const QString kRoot = QStringLiteral("0000");
const QString kPrintLayout = QStringLiteral("report/sp_spxx.frf");

// Returns the same pointer with its own type, so a new object can be named inside the assignment
// that stores it.
template <class T>
T* named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

// One spec serves both modes; the flag changes only rights, layout file, printing and the column
// chooser. The field names must match the columns of sp_spb, because both list statements select
// every column.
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
    // Starts with at most 100 products that are not stopped. The statement gives no order, so the
    // database decides which 100. A row with a null spty is left out too, because comparing null
    // with 'Y' is not true in SQL.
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

    // The dialogs: labels beside the boxes, two to a row.
    using frames::Box;
    using frames::Match;
    // Fills the spec in place, so the dialog settings must follow it: an assignment made before
    // this call could be overwritten by it.
    frames::numberedRecord(s, QStringLiteral("spbh"), QStringLiteral("spmc"), QStringLiteral("商品编号"),
                           QStringLiteral("SPBH"), QStringLiteral("SP"), QStringLiteral("spty"));
    s.dialogLayout = frames::DialogLayout::PairsToARow;
    s.dialogSize = QSize(470, 262);
    s.emptyMessage = QStringLiteral("商品名称不能为空!");
    s.suggestWidth = 130;
    s.lookupWidth = 220;
    s.number.lookupWidth = 70;
    // The unit box is built once and shared. The query dialog takes it as it is, while add and
    // modify take the red copy made below, so a change to its item statement reaches all three.
    frames::BaseDataField unit = frames::dialogBox(QStringLiteral("spdwmc"), QStringLiteral("单位"),
                                                   QStringLiteral("ComboBox1"), Box::Combo);
    unit.itemsSql = QStringLiteral("select dwmc from sp_dwb order by dwmc");
    // Adds the price mask that the plain decimal box does not carry. Field and widget names are
    // ASCII and go through Latin-1, but the label is Chinese and has to be read as UTF-8.
    const auto price = [](const char* field, const char* label, const char* widget) {
        frames::BaseDataField f = frames::dialogBox(QLatin1String(field), QString::fromUtf8(label),
                                                    QLatin1String(widget), Box::Decimal);
        f.mask = frames::Mask::Price;
        return f;
    };
    frames::BaseDataField required = unit;
    required.red = true;
    s.addBoxes = {
        frames::dialogBox(QStringLiteral("spbh"), QStringLiteral("商品编号"), QStringLiteral("Edit1"), Box::Line,
                          Match::Equals, true),
        frames::dialogBox(QStringLiteral("spmc"), QStringLiteral("商品名称"), QStringLiteral("Edit2"), Box::Line,
                          Match::Equals, true),
        frames::dialogBox(QStringLiteral("spgg"), QStringLiteral("商品规格"), QStringLiteral("Edit4")),
        required,
        frames::dialogBox(QStringLiteral("spflmc"), QStringLiteral("分类名称"), QStringLiteral("Edit12"),
                          Box::Picker),
        frames::dialogBox(QStringLiteral("spty"), QStringLiteral("停用"), QStringLiteral("CheckBox1"), Box::Check),
        price("spjj", "进价", "Edit8"),
        price("spsj", "零售价", "Edit9"),
        frames::dialogBox(QStringLiteral("spbz"), QStringLiteral("备注"), QStringLiteral("Memo1"), Box::Memo),
    };
    // A copy, not a link: a box added to addBoxes after this line would be missing from the modify
    // dialog.
    s.modifyBoxes = s.addBoxes;
    // Name, size and remark match on a part of the text here. The stop flag is a combo instead of
    // the check box of add and modify, and ProductQueryDialog casts it to QComboBox, so both have
    // to change together. Prices are not offered.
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
    // ProductQueryDialog looks for the spbz box as a QLineEdit. If the box were a multi-line
    // editor, that cast would give null and Edit13 would drop out of the tab chain.
    s.queryMemoAsLine = true;
    s.queryDialogSize = QSize(470, 250);
    // The dialog shows the category name in spflmc, but the code goes to spflbh. The check
    // statement stops at the equals sign, so it is complete only once a code has been supplied.
    s.picker.codeField = QStringLiteral("spflbh");
    s.picker.pickerClass = QStringLiteral("Tsp_flselect_frm");
    s.picker.result = &fl_select;
    s.picker.button = QStringLiteral("SpeedButton4");
    s.picker.checkSql = QStringLiteral("select flbh from sp_flb where flbh=");
    s.picker.missingMessage = QStringLiteral("没有这个分类名称!");
    s.picker.rootCode = kRoot;
    s.picker.background = QStringLiteral("#ffffe1");
    return s;
}

// The mode chooses the spec before the base class is built. The widgets and queries used below,
// such as quickEdits, Panel1 and ADOQuery1, belong to the base and exist by the time this body
// runs.
ProductsBrowser::ProductsBrowser(Mode mode, QWidget* parent)
    : BaseDataListFrame(productSpec(mode == Mode::Picker), mode, parent) {
    ADOQuery4 = named(new db::Query(this), "ADOQuery4");
    ADOQuery_temp = named(new db::Query(this), "ADOQuery_temp");
    // The condition 1=2 empties the inner select, so this first statement would list every
    // warehouse with a null quantity. DataSource1DataChange replaces it with the statement for a
    // real product.
    ADOQuery4->sql().add(QStringLiteral(
        "select a.ckmc, b.kcsl from sp_ckb a left join (select ckbh, kcsl from sp_spkcb where 1=2) b "
        "on a.ckbh=b.ckbh order by b.kcsl desc"));
    // Follows the order of quickQuery in productSpec: number first, then name. Reordering the
    // entries there would swap what these two pointers mean.
    Edit1 = quickEdits.value(0);
    Edit2 = quickEdits.value(1);
    radioButtons = statusButtons;

    // Under the tree: the stock of the current product.
    PageControl1 = named(new QTabWidget, "PageControl1");
    DBGridEh4 = named(new grid::DBGrid, "DBGridEh4");
    DBGridEh4->setReadOnly(true);
    DBGridEh4->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    // A warehouse without a stock row arrives with a null quantity from the left join;
    // zeroWhenNull makes it read as 0. The footer sums this column beside the label 总计.
    frames::Column stock = frames::catalogued(QStringLiteral("kcsl")).sized(55).footed(frames::Footer::Sum);
    stock.zeroWhenNull = true;
    DBGridEh4->setColumns(frames::gridColumns(
        {frames::catalogued(QStringLiteral("ckmc")).footed(frames::Footer::None, QStringLiteral("总计")), stock},
        true));
    DBGridEh4->setDataSet(ADOQuery4);
    connect(DBGridEh4, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh4); });
    PageControl1->addTab(DBGridEh4, QStringLiteral("库存信息"));
    addUnderTree(PageControl1, 2);

    if (mode == Mode::Picker) {
        // Each lookup is checked, so a column missing from the grid is passed over. The edits
        // write straight into the column objects, and updateColumns follows once they are all
        // made.
        if (auto* c = DBGridEh1->columnByField(QStringLiteral("spjj"))) c->visible = false;
        if (auto* c = DBGridEh1->columnByField(QStringLiteral("spdwmc"))) c->width = 54;
        if (auto* c = DBGridEh1->columnByField(QStringLiteral("spsj"))) c->width = 45;
    }
    DBGridEh1->updateColumns();
    // Both signals are needed: one follows movement between rows, the other a fresh open, which
    // may bring another first row or an empty list.
    connect(ADOQuery1, &db::DataSet::currentChanged, this, [this](int) { DataSource1DataChange(); });
    connect(ADOQuery1, &db::DataSet::afterOpen, this, [this] { DataSource1DataChange(); });
}

ProductsBrowser::~ProductsBrowser() = default;

// The cast is unchecked, so Panel1 must keep a QHBoxLayout; any other layout type there would make
// the result invalid.
QHBoxLayout* ProductsBrowser::toolBar() const { return static_cast<QHBoxLayout*>(Panel1->layout()); }

QString ProductsBrowser::selectedCategory() const {
    const QTreeWidgetItem* item = TreeView1->currentItem();
    if (!item) return kRoot;
    return frames::nodeCode(item);
}

// Walks the whole tree and stops at the first node with this code. An unknown code leaves the
// selection as it was.
void ProductsBrowser::selectCategory(const QString& code) {
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if (frames::nodeCode(*it) == code) {
            TreeView1->setCurrentItem(*it);
            return;
        }
}

// Rebuilds the stock pane for the current product. The product filter sits inside the subquery, so
// warehouses without stock survive the join: with 5 pieces in warehouse A and no row for B, the
// result is A with 5 and B with null. A filter on the outer select would drop B. An error is only
// logged, so browsing the products goes on.
void ProductsBrowser::DataSource1DataChange() {
    try {
        // The field is read only when there is a row to read from; otherwise the number stays
        // empty.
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

// Deletes the product together with its rows in sp_sp_gysb and sp_sp_khb. The commit comes after
// all three deletes, so an error in any of them goes to the rollback below.
void ProductsBrowser::removeCurrent() {
    db::Connection* conn = db::Connection::defaultConnection();
    // Kept before anything is deleted, because the current row changes once the product is
    // removed, while the log line and the return to the row still need the number.
    const QString number = ADOQuery1->fieldByName("spbh").asString();
    try {
        conn->beginTrans();
        for (const char* table : {"sp_sp_gysb", "sp_sp_khb"}) {
            ADOQuery_temp->close();
            ADOQuery_temp->sql().clear();
            // A table name cannot be a bound parameter, so it is inserted into the text, and only
            // from the fixed pair above. The number is bound.
            ADOQuery_temp->sql().add(QStringLiteral("delete from %1 where spbh=:spbh").arg(QLatin1String(table)));
            ADOQuery_temp->paramByName(QStringLiteral("spbh")).setValue(number);
            ADOQuery_temp->execSql();
        }
        ADOQuery1->remove();
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "products: delete of %s failed: %s", qPrintable(number), e.what());
        // The error may come from beginTrans itself, in which case there is nothing to roll back.
        if (conn->inTransaction()) conn->rollbackTrans();
        // The dataset may have dropped the row before the rollback: show what the table holds.
        try {
            // The inner try keeps a second error, for example from a lost connection, from leaving
            // this handler before the user is told that the delete failed.
            ADOQuery1->close();
            ADOQuery1->open();
            ADOQuery1->locate(QStringLiteral("spbh"), number);
        } catch (const std::exception& e2) {
            qCWarning(lcApp, "products: list not re-read after a failed delete: %s", e2.what());
        }
        ui::info(QStringLiteral("删除数据时出现错误!"), this);
    }
}

// Takes the place of the frame's createDialog, which returns null in this class. Only the creation
// is guarded: an error there is logged and nothing opens. A null dialog is skipped, and the
// unique_ptr frees the dialog when the modal loop ends.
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
    : BaseDataDialog(list, kind, parent), categoryCode(pickedCode()) {
    // Yields null when the spec has no box for the field or the box is another kind of widget, so
    // these pointers depend on addBoxes and modifyBoxes in productSpec.
    const auto line = [this](const char* field) { return qobject_cast<QLineEdit*>(box(QLatin1String(field))); };
    Edit2 = line("spmc");
    Edit4 = line("spgg");
    Edit8 = line("spjj");
    Edit9 = line("spsj");
    Edit12 = line("spflmc");
    ComboBox1 = qobject_cast<QComboBox*>(box(QStringLiteral("spdwmc")));
    SpeedButton4 = pickerButton;
    // The stop flag sits beside the category but is asked after the prices.
    if (CheckBox1 && Edit9 && Memo1) {
        // Moves the check box between the retail price and the remark; the pointers are tested
        // first because setTabOrder needs real widgets.
        setTabOrder(Edit9, CheckBox1);
        setTabOrder(CheckBox1, Memo1);
    }
}

ProductDialog::~ProductDialog() = default;

// ---------------------------------------------------------------------------------------

ProductQueryDialog::ProductQueryDialog(ProductsBrowser* list, bool numberFirst, QWidget* parent)
    : BaseDataDialog(list, Kind::Query, parent), m_numberFirst(numberFirst) {
    // The boxes come from queryBoxes in productSpec. A field missing there, or built as another
    // widget type, gives null here.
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
    // Joins the end of either start to the common rest. With numberFirst the chain is number,
    // name, size, unit, stop flag, remark; without it, size, number, name, and then the same
    // three.
    setTabOrder(numberFirst ? Edit4 : Edit2, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Edit13);
}

ProductQueryDialog::~ProductQueryDialog() = default;

// The base runs first so that the focus set here is the one that remains. The box has to match the
// start of the tab chain built in the constructor.
void ProductQueryDialog::FormShow() {
    BaseDataDialog::FormShow();
    (m_numberFirst ? Edit1 : Edit4)->setFocus();
}

} // namespace basedata

// ---------------------------------------------------------------------------------------

Tsp_sp_frm::Tsp_sp_frm(QWidget* parent) : ProductsBrowser(Mode::List, parent) {
    setObjectName(QStringLiteral("sp_sp_frm"));
    SpeedButtonImport = frames::listToolButton(Panel1, "SpeedButtonImport", QStringLiteral("导入&I"));
    // Placed just before SpeedButton7. Should that button not be in the layout, indexOf gives -1
    // and Qt appends the new one at the end.
    toolBar()->insertWidget(toolBar()->indexOf(SpeedButton7), SpeedButtonImport);
    connect(SpeedButtonImport, &QToolButton::clicked, this, &Tsp_sp_frm::SpeedButtonImportClick);
}

Tsp_sp_frm::~Tsp_sp_frm() = default;

// The template arguments stand in the order add, modify, query, and the last one sets the returned
// type.
QDialog* Tsp_sp_frm::productDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_spadd_frm, Tsp_spupdate_frm, Tsp_spfind_frm, QDialog>(this, kind);
}

// The dialog gets this window twice, as the list it works on and as its parent. It lives only for
// this call; if it cannot be created, the click ends with a log entry.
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

// The layout has to be loaded before the memos are set, since they are filled in the loaded
// report. False means that loading failed and the memos were not touched.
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
    // The hidden state is more than looks: choose and done read it to learn whether continuous
    // choice is on offer. The box stays hidden until showEvent finds a caller that allows it.
    CheckBox1->hide();
    toolBar()->insertWidget(toolBar()->indexOf(SpeedButton7) + 1, CheckBox1);
}

QDialog* ProductPickerList::productDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_spselectadd_frm, Tsp_spselectupdate_frm, Tsp_spselectfind_frm, QDialog>(this,
                                                                                                        kind);
}

namespace {

// Shared by the read in showEvent and the write in done, so the choice returns at the next
// opening.
const QString kPickerIniSection = QStringLiteral("SP");

// 连续选择 is offered to the editors' 商品信息 codes only; the bar-code codes close anyway.
bool offersContinuous(const frames::HandOver& h) { return h.lines() && !h.route().closeAfterOne; }

} // namespace

// The base is built first and holds the list, so list() can already be used for browser. The cast
// is right only because the object passed on here is a ProductPickerList.
Tsp_spselect_frm::Tsp_spselect_frm(QWidget* parent)
    : BaseDataPicker(new ProductPickerList, parent), browser(static_cast<ProductPickerList*>(list())) {
    setObjectName(QStringLiteral("sp_spselect_frm"));
    setWindowTitle(QStringLiteral("商品信息"));
    // Only number and name are copied, so a caller that takes PickedProduct must look up anything
    // else by the code.
    setResult(&PickedProduct.counter, [](const QVariantMap& row) {
        PickedProduct.code = row.value(QStringLiteral("spbh")).toString();
        PickedProduct.name = row.value(QStringLiteral("spmc")).toString();
    });
    setChoiceHandler([this](const QVariantMap& row) { return choose(row); });
}

Tsp_spselect_frm::~Tsp_spselect_frm() = default;

// Code 5 is answered before the stop flag is looked at, so such a caller can also receive a
// stopped product. Without lines to fill, nothing is handed over and the window stays. For an
// editor, a stopped product is refused with a message, and handOverRow then decides whether to
// close.
frames::BaseDataPicker::ChoiceAction Tsp_spselect_frm::choose(const QVariantMap& row) {
    if (handOver().code() == 5) return ChoiceAction::Take;
    if (!handOver().lines()) return ChoiceAction::Stay;
    if (row.value(QStringLiteral("spty")).toString() == QLatin1String("Y")) {
        ui::info(QStringLiteral("此商品信息已停用!"), this);
        return ChoiceAction::Stay;
    }
    // Asks isHidden rather than isVisible, because only the box's own state counts, not whether
    // its window is on screen.
    const bool continuous = !browser->CheckBox1->isHidden() && browser->CheckBox1->isChecked();
    return frames::handOverRow(handOver(), row, continuous, this) ? ChoiceAction::Close : ChoiceAction::Stay;
}

// Replaces the statement of the picker's list, so the matches appear in the normal grid. Stopped
// products are listed too; choose turns them away for editors. The values are bound after the text
// is complete and before the open.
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

// Runs for every way the dialog finishes, so the tick is saved after a cancel as well. A hidden
// box is not written, which keeps the stored choice when the caller never saw it. A failed save is
// logged and the dialog still closes.
void Tsp_spselect_frm::done(int r) {
    if (!browser->CheckBox1->isHidden() &&
        !ui::settings::continuousChoice(kPickerIniSection).write(browser->CheckBox1->isChecked()))
        qCWarning(lcApp, "product picker: 连续选择 not saved");
    BaseDataPicker::done(r);
}

// The window is reused by different callers, so size, buttons and tick are set again at each show.
// A 1920 by 1080 screen gives 1820 by 980.
void Tsp_spselect_frm::showEvent(QShowEvent* e) {
    if (const QScreen* screen = this->screen()) {
        const QSize avail = screen->size();
        resize(avail.width() - 100, avail.height() - 100);
    }
    // Caller code 0 browses and maintains products: nothing to choose.
    browser->SpeedButton10->setVisible(handOver().code() != 0);
    // When the box is not offered its tick is left alone; being hidden already makes choose treat
    // the choice as single.
    const bool continuous = offersContinuous(handOver());
    browser->CheckBox1->setVisible(continuous);
    if (continuous) {
        browser->CheckBox1->setChecked(ui::settings::continuousChoice(kPickerIniSection).read());
    }
    BaseDataPicker::showEvent(e);
    // Every show starts in the name search, not only the first.
    browser->Edit2->setFocus();
}
