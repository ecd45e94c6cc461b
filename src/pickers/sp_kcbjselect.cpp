/*
 * Runs the stock alarm list, which joins products whose summed stock is under spkcxx with products
 * that have no stock row. The opening load, the buttons, the category tree and the query dialog
 * all reach requeryAlarms, which has alarmStatement turn an AlarmFilter into one statement with
 * two conditions and passes these to the inherited requery. Each call starts from its own filter,
 * so filters replace each other and do not add up.
 */
#include "pickers/sp_kcbjselect.h"

#include "frames/codetree.h"
#include "frames/column_catalogue.h"
#include "frames/line_target.h"
#include "pickers/sp_kcbjselect_find.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QtDebug>

#include <exception>
#include <memory>

Tsp_kcbjselect_frm* sp_kcbjselect_frm = nullptr;

namespace pickers {

namespace {

// Both halves of the union select this list, which keeps their columns equal in number and order.
// spbh and sumkcsl are left out because each half writes them first by itself. The list is split
// at the commas, so a space after one would end up between prefix and name.
const char* const kProductColumns =
    "spmc,spcbj,spjj,spbj,spzdbj,sppfj,spsj,spgg,spdwmc,sptxm,spflbh,spflmc,spkcxx,"
    "spkcsx,spbz,spty";

// Puts the prefix before each name: with "b." the list starts "b.spmc,b.spcbj".
QString prefixed(const QString& prefix) {
    QStringList out;
    for (const QString& c : QString::fromLatin1(kProductColumns).split(QLatin1Char(',')))
        out << prefix + c;
    return out.join(QLatin1Char(','));
}

// Adds the same conditions to either half; only the prefix p differs. The first half sees just the
// columns its subquery p gives out, so a column filtered here must also stand in kProductColumns,
// spbh aside.
void addFilter(db::Condition& c, const AlarmFilter& f, const QString& p) {
    const auto pattern = db::Condition::Like::ContainsWildcards;
    c.equals(p + QStringLiteral("spbh"), f.spbh);
    c.like(p + QStringLiteral("spmc"), f.spmc, pattern);
    c.like(p + QStringLiteral("sptxm"), f.sptxm, pattern);
    c.like(p + QStringLiteral("spgg"), f.spgg, pattern);
    // A prefix match takes the subcategories too: 01 also finds products filed under 0102.
    c.like(p + QStringLiteral("spflbh"), f.categoryCode, db::Condition::Like::Prefix);
    c.equals(p + QStringLiteral("spdwmc"), f.spdwmc);
    c.equals(p + QStringLiteral("spty"), f.spty);
    c.like(p + QStringLiteral("spbz"), f.spbz, pattern);
}

} // namespace

// Both conditions are filled first because their text is built into the statement; the caller then
// needs the same two objects to bind the values. Stock is summed over warehouses before it is
// compared: 3 in one and 4 in another make 7, which is an alarm for a limit of 8 but not for 7.
QString alarmStatement(const AlarmFilter& filter, bool first100, db::Condition& stocked,
                       db::Condition& unstocked) {
    addFilter(stocked, filter, QStringLiteral("p."));
    addFilter(unstocked, filter, QString());
    const QString b = prefixed(QStringLiteral("b."));
    // The first half starts from sp_spkcb, so a product without a stock row can only come from the
    // second, which reports it with 0. Every b column selected must also be in the group by, hence
    // b in both places. Each half already has a where, so the filters are appended with andText.
    const QString alarms =
        QStringLiteral("select p.* from  (select a.spbh,sum(a.kcsl)as sumkcsl,  ") + b +
        QStringLiteral("  from  (sp_spkcb as a  left join sp_spb as b on a.spbh=b.spbh  )  group by a.spbh,  ") +
        b + QStringLiteral("  )  as p  where (p.sumkcsl<p.spkcxx) ") + stocked.andText() +
        QStringLiteral(" union ") + QStringLiteral(" select spbh, 0 as sumkcsl,") +
        QString::fromLatin1(kProductColumns) + QStringLiteral(" ") +
        QStringLiteral(" from sp_spb where spkcxx>0 and spbh not in (select spbh from sp_spkcb) ") +
        unstocked.andText();
    // The limit counts alarms, so a product below its limit is never crowded out by stocked
    // products that are not.
    if (first100)
        return QStringLiteral("select top 100 * from (") + alarms + QStringLiteral(") as q order by q.spbh ");
    return alarms + QStringLiteral(" order by p.spbh ");
}

QList<frames::Column> alarmColumns() {
    QList<frames::Column> c = frames::catalogued({"spbh", "spmc"});
    c << frames::catalogued("spgg").sized(71) << frames::catalogued("spflmc").sized(74)
      << frames::catalogued("spdwmc").sized(56) << frames::catalogued("sumkcsl").sized(55)
      << frames::catalogued({"spkcxx", "spkcsx"}) << frames::catalogued("sptxm").sized(96)
      << frames::catalogued({"spbz", "spty"});
    return c;
}

// The picker is asked for by class name, so this string has to change together with the
// registration at the end.
void openAlarmPicker(const frames::HandOver& handOver) {
    frames::showPicker(QStringLiteral("Tsp_kcbjselect_frm"), handOver);
}

} // namespace pickers

// The list columns and PageControl1 have to be in place before FormCreate, which uses the page and
// runs the first query.
Tsp_kcbjselect_frm::Tsp_kcbjselect_frm(QWidget* parent)
    : ProductPickDialog({QStringLiteral("库存报警信息"), QStringLiteral("KCBJ")}, parent) {
    setObjectName(QStringLiteral("sp_kcbjselect_frm"));
    SpeedButton1 = addToolButton("SpeedButton1", QStringLiteral("全部&A"));
    SpeedButton3 = addToolButton("SpeedButton3", QStringLiteral("选中&S"));
    SpeedButton2 = addToolButton("SpeedButton2", QStringLiteral("查询&F"));
    SpeedButton6 = addToolButton("SpeedButton6", QStringLiteral("退出&Q"));
    barLayout()->addSpacing(24);
    addContinuousBox();
    barLayout()->addStretch();
    sideLayout()->addWidget(TreeView1);
    PageControl1 = putInPage(QStringLiteral("     库存数量小于库存下限     "));

    setListColumns(pickers::alarmColumns());
    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton2Click);
    // The exit button is SpeedButton6, but its slot is SpeedButton7Click.
    connect(SpeedButton6, &QToolButton::clicked, this, &Tsp_kcbjselect_frm::SpeedButton7Click);
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &Tsp_kcbjselect_frm::SpeedButton3Click);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &Tsp_kcbjselect_frm::TreeView1DblClick);
    closeOnEscape();
    FormCreate();
}

Tsp_kcbjselect_frm::~Tsp_kcbjselect_frm() {
    // Cleared only when it points to this window, so destroying another instance leaves the
    // pointer alone.
    if (sp_kcbjselect_frm == this) sp_kcbjselect_frm = nullptr;
}

// The conditions are named s and u because both end up in one statement. They live only as long as
// this call.
bool Tsp_kcbjselect_frm::requeryAlarms(const pickers::AlarmFilter& filter, bool first100) {
    db::Condition stocked(QStringLiteral("s")), unstocked(QStringLiteral("u"));
    const QString sql = pickers::alarmStatement(filter, first100, stocked, unstocked);
    return requery(sql, {&stocked, &unstocked});
}

// Only this first load is limited to 100 alarms. The result is not looked at, so the tree is built
// even when requery returns false.
void Tsp_kcbjselect_frm::FormCreate() {
    PageControl1->setCurrentIndex(0);
    requeryAlarms({}, true);
    buildTree();
}

// Making the first item current only moves the mark in the tree; a category is queried on double
// click.
void Tsp_kcbjselect_frm::SpeedButton1Click() {
    requeryAlarms({});
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

void Tsp_kcbjselect_frm::SpeedButton3Click() { addCurrentToCaller(); }

// The window is passed twice, as the list to narrow and as the parent. The dialog is deleted when
// the modal run ends.
void Tsp_kcbjselect_frm::SpeedButton2Click() {
    auto dialog = std::make_unique<Tsp_kcbjselect_find_frm>(this, this);
    ui::execModal(dialog.get());
}

void Tsp_kcbjselect_frm::SpeedButton7Click() { close(); }

// Starts from an empty filter, so what the query dialog asked before no longer applies. The root
// stands for all categories and adds no condition.
void Tsp_kcbjselect_frm::TreeView1DblClick() {
    pickers::AlarmFilter f;
    const QString code = treeCode();
    if (code != frames::kRootCode) f.categoryCode = code;
    requeryAlarms(f);
}

INVFREE_REGISTER_FORM(Tsp_kcbjselect_frm, sp_kcbjselect_frm)
