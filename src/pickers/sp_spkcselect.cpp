/*
 * Lists stock rows per product and warehouse and hands the chosen one to the calling editor. Every
 * load ends in loadList, which rewrites and reopens ADOQuery2. The loads started here first add
 * the preset warehouse through addWarehouse, while the query dialog brings complete conditions of
 * its own. loadList throws on failure, so each path from the window catches, logs and, except
 * after a preset change, tells the user.
 */
#include "pickers/sp_spkcselect.h"

#include "frames/codetree.h"
#include "frames/column_catalogue.h"
#include "pickers/sp_spkcselect_find.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

Tsp_spkcselect_frm* sp_spkcselect_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_spkcselect_frm, sp_spkcselect_frm)

namespace {

const QString kLoadFailed = QStringLiteral("加载商品库存信息时出现错误!");

// The names agree with the aliases in the header: here ADOQuery2 is the list and ADOQuery3 the
// category tree.
pickers::ProductPickSpec stockPickSpec() {
    pickers::ProductPickSpec s(QStringLiteral("商品库存信息"), QStringLiteral("SPKC"));
    s.parts = {"Panel1", "Panel4", "TreeView2", "DBGridEh2", "ADOQuery2", "ADOQuery3"};
    s.checkRowFirst = true;
    return s;
}

} // namespace

Tsp_spkcselect_frm::Tsp_spkcselect_frm(QWidget* parent) : ProductPickDialog(stockPickSpec(), parent) {
    setObjectName(QStringLiteral("sp_spkcselect_frm"));
    resize(755, 453);

    SpeedButton1 = addToolButton("SpeedButton1", QStringLiteral("全部&A"));
    SpeedButton6 = addToolButton("SpeedButton6", QStringLiteral("选中&S"));
    SpeedButton5 = addToolButton("SpeedButton5", QStringLiteral("查询&F"));
    SpeedButton7 = addToolButton("SpeedButton7", QStringLiteral("退出&Q"));
    for (QToolButton* b : {SpeedButton1, SpeedButton6, SpeedButton5, SpeedButton7})
        b->setCursor(Qt::PointingHandCursor);
    addContinuousBox();
    CheckBox1->setStyleSheet(QStringLiteral("color: blue;"));
    barLayout()->addStretch();
    TreeView2->setIndentation(19);
    sideLayout()->addWidget(TreeView2);

    DBGridEh2->setFrameShape(QFrame::NoFrame);
    DBGridEh2->setFooterStyle(Qt::blue, true);
    // The look of this list: codes to the left, the stock in bold.
    frames::Column code = frames::catalogued(QStringLiteral("spbh"));
    code.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The list holds one row per warehouse; this column gets no footer, and a missing quantity
    // shows as 0.
    frames::Column stock = frames::catalogued(QStringLiteral("sumkcsl")).footed(frames::Footer::None);
    stock.zeroWhenNull = true;
    stock.bold = true;
    QList<frames::Column> columns{code};
    columns << frames::catalogued({"spmc", "spgg", "spflmc", "spdwmc"}) << stock
            << frames::catalogued({"ckmc", "spbz", "spty"});
    setListColumns(columns);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton1Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton6Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton5Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton7Click);
    connect(DBGridEh2, &QAbstractItemView::doubleClicked, this, &Tsp_spkcselect_frm::SpeedButton6Click);
    connect(TreeView2, &QTreeWidget::itemDoubleClicked, this, &Tsp_spkcselect_frm::TreeView2DblClick);
    closeOnEscape();

    // FormCreate: the first 100 rows of the preset warehouse, then the tree; a list that
    // cannot load leaves the tree empty.
    try {
        // m_warehouse is still empty during construction, so this load covers all warehouses. The
        // hand-over brings the editor's warehouse later.
        loadFirst100();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: list not loaded: %s", e.what());
        ui::info(kLoadFailed, this);
        return;
    }
    buildTree();
}

Tsp_spkcselect_frm::~Tsp_spkcselect_frm() = default;

QString Tsp_spkcselect_frm::warehouse() const { return m_warehouse; }

// Compares the warehouse's name, not its code, so the statement must keep sp_ckb joined as c.
void Tsp_spkcselect_frm::addWarehouse(db::Condition& condition) const {
    condition.equals(QStringLiteral("c.ckmc"), warehouse());
}

// The old warehouse is remembered before the hand-over, and m_warehouse is set before
// presetChanged, which reads it through loadFirst100. Going from "" to "A" reloads; a second
// hand-over with "A" keeps the rows as they are, including the result of an earlier query.
void Tsp_spkcselect_frm::takeHandOver(const frames::HandOver& h) {
    const QString listed = warehouse();
    ProductPickDialog::takeHandOver(h);
    m_warehouse = h.headerText(frames::HeaderTarget::Field::Warehouse);
    if (m_warehouse != listed) presetChanged();
}

// Conditions must use this statement's aliases: a for stock, b for the product, c for the
// warehouse. The where has to come before the order by, and the values are bound once the text is
// complete. The list is closed first, so after a failure it stays closed.
void Tsp_spkcselect_frm::loadList(const db::Condition& condition, bool first100) {
    ADOQuery2->close();
    db::SqlText& sql = ADOQuery2->sql();
    sql.clear();
    // Nothing is summed here: kcsl is only named sumkcsl to fit the catalogue column. A product
    // with 3 in one warehouse and 4 in another gives two rows, not one with 7.
    sql.add(first100 ? QStringLiteral("select top 100 a.spbh,a.kcsl as sumkcsl,")
                     : QStringLiteral("select a.spbh,a.kcsl as sumkcsl,"));
    sql.add(QStringLiteral("b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflbh,b.spflmc,b.spkcxx,"));
    sql.add(QStringLiteral("b.spkcsx,b.spcbj,b.spjj,b.spbj,b.spzdbj,b.sppfj,b.spsj,b.spbz,b.spty,c.ckmc"));
    sql.add(QStringLiteral("from((sp_spkcb as a"));
    // Left joins keep stock rows whose product or warehouse record is gone; their b or c columns
    // are then null. refusesRow relies on this.
    sql.add(QStringLiteral("left join sp_spb as b on a.spbh=b.spbh)"));
    sql.add(QStringLiteral("left join sp_ckb as c on a.ckbh=c.ckbh)"));
    if (!condition.isEmpty()) sql.add(condition.where());
    sql.add(QStringLiteral("order by c.ckmc,a.spbh"));
    condition.bind(*ADOQuery2);
    ADOQuery2->open();
}

void Tsp_spkcselect_frm::loadFirst100() {
    db::Condition c;
    addWarehouse(c);
    loadList(c, true);
}

// A failure is logged but not shown, and it does not leave this method, so the hand-over can
// finish.
void Tsp_spkcselect_frm::presetChanged() {
    try {
        loadFirst100();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: list of the new warehouse not loaded: %s", e.what());
    }
}

// Lifts the limit of 100 and any category or query, but not the warehouse: all rows means all rows
// of the preset one.
void Tsp_spkcselect_frm::SpeedButton1Click() {
    try {
        db::Condition c;
        addWarehouse(c);
        loadList(c, false);
        if (TreeView2->topLevelItemCount() > 0) TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: all rows not loaded: %s", e.what());
        ui::info(kLoadFailed, this);
    }
}

// Combines the category with the preset warehouse. A code of 01 also takes 0102, and the root adds
// nothing, which gives the same rows as SpeedButton1Click.
void Tsp_spkcselect_frm::TreeView2DblClick() {
    const QString code = treeCode();
    try {
        db::Condition c;
        addWarehouse(c);
        if (code != frames::kRootCode) c.like(QStringLiteral("b.spflbh"), code, db::Condition::Like::Prefix);
        loadList(c, false);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: category list not loaded: %s", e.what());
        ui::error(QString::fromUtf8(e.what()), this);
    }
}

// A stock row without a product record has a null spdwmc from the left join, which reads as an
// empty string and is refused with a message. An existing product with an empty unit is refused as
// well.
bool Tsp_spkcselect_frm::refusesRow(const QVariantMap& row) {
    if (!row.value(QStringLiteral("spdwmc")).toString().isEmpty()) return false;
    ui::info(QStringLiteral("此商品的单位不能为空,可能此商品信息已经删除!"), this);
    return true;
}

void Tsp_spkcselect_frm::SpeedButton6Click() { addCurrentToCaller(); }

void Tsp_spkcselect_frm::SpeedButton5Click() {
    try {
        // Only the query target is passed; the parent stays null, so the unique_ptr alone deletes
        // the dialog.
        auto dialog = std::make_unique<Tsp_spkcselect_find_frm>(this);
        ui::execModal(dialog.get());
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: query dialog failed: %s", e.what());
    }
}

void Tsp_spkcselect_frm::SpeedButton7Click() { close(); }
