/*
 * Describes the stock query dialog as boxes tied to columns, lets the base frame turn the filled
 * ones into a condition and has the picker reload its list with it. The column names carry the
 * aliases a, b and c of the statement in the picker's loadList, so the two must change together.
 * The picker is the one given to the constructor or, failing that, the existing one found through
 * the form registry.
 */
#include "pickers/sp_spkcselect_find.h"

#include "platform/db/condition.h"
#include "platform/log.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <stdexcept>

Tsp_spkcselect_find_frm* sp_spkcselect_find_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_spkcselect_find_frm, sp_spkcselect_find_frm)

namespace {

frames::QueryDialogSpec stockQuerySpec() {
    using namespace frames;
    // Unlike the alarm query, each box names its column and match here, so buildCondition can work
    // without further code. Equals is used where no match is given.
    auto box = [](const char* widget, const QString& label, const char* column, Match match = Match::Equals) {
        QueryInput in;
        in.label = label;
        in.widget = QString::fromLatin1(widget);
        in.column = QString::fromLatin1(column);
        in.match = match;
        return in;
    };
    auto list = [&box](const char* widget, const QString& label, const char* column) {
        QueryInput in = box(widget, label, column);
        in.kind = InputKind::Combo;
        return in;
    };
    QueryInput code = box("Edit21", QStringLiteral("商品编号"), "a.spbh");
    code.picker = Picker::Product;
    code.button = QStringLiteral("SpeedButton6");
    // The prefix match brings in subcategories: 01 also finds 0102.
    QueryInput category = box("Edit25", QStringLiteral("分类名称"), "b.spflbh", Match::Prefix);
    category.kind = InputKind::Category;
    category.picker = Picker::Category;
    category.button = QStringLiteral("SpeedButton8");
    QueryInput unit = list("ComboBox1", QStringLiteral("单位"), "b.spdwmc");
    unit.itemsSql = QStringLiteral("select * from sp_dwb order by dwmc");
    unit.fill = Fill::OnCreate;
    // This box takes the place of the picker's preset. runQuery does not add the preset itself, so
    // emptying the box searches all warehouses.
    QueryInput warehouse = list("ComboBox2", QStringLiteral("仓库名称"), "c.ckmc");
    warehouse.itemsSql = QStringLiteral("select ckmc from sp_ckb order by ckmc");
    warehouse.fill = Fill::OnCreate;
    QueryInput stopped = list("ComboBox3", QStringLiteral("停用"), "b.spty");
    stopped.items = {QStringLiteral("Y"), QStringLiteral("N")};
    QueryDialogSpec s;
    s.className = QStringLiteral("Tsp_spkcselect_find_frm");
    // Conditions follow this order, the category after the boxes above it.
    s.inputs = {code,
                box("Edit22", QStringLiteral("商品名称%"), "b.spmc", Match::Contains),
                box("Edit24", QStringLiteral("商品规格%"), "b.spgg", Match::Contains),
                category,
                unit,
                warehouse,
                stopped,
                box("Edit1", QStringLiteral("备注%"), "b.spbz", Match::Contains)};
    // Tabbing goes through the text boxes first, so Edit1 follows Edit24 although its condition
    // comes last.
    s.tabOrder = {"Edit21", "Edit22", "Edit24", "Edit1", "Edit25", "ComboBox1", "ComboBox2", "ComboBox3"};
    s.labelsAbove = true;
    s.dropOnTyping = true;
    s.size = QSize(289, 216);
    return s;
}

// The stock picker that exists, when none was given.
pickers::StockQueryTarget* openPicker() {
    // Gives null when the form is not registered, has no current instance or is not a stock query
    // target. The cast has to be dynamic because StockQueryTarget is a separate base of the
    // picker, not of the widget.
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_spkcselect_frm"));
    return f && f->current ? dynamic_cast<pickers::StockQueryTarget*>(f->current()) : nullptr;
}

} // namespace

// The base has built the boxes by now, and the names must match those in the spec. The combo box
// is filled with the picker's warehouse as editable text, so a first query stays in the editor's
// warehouse unless the user changes it. Without a picker the box is left as it is.
Tsp_spkcselect_find_frm::Tsp_spkcselect_find_frm(pickers::StockQueryTarget* picker, QWidget* parent)
    : QueryDialogFrame(stockQuerySpec(), parent), m_picker(picker) {
    Edit21 = findChild<QLineEdit*>(QStringLiteral("Edit21"));
    SpeedButton6 = findChild<QPushButton*>(QStringLiteral("SpeedButton6"));
    Edit22 = findChild<QLineEdit*>(QStringLiteral("Edit22"));
    Edit24 = findChild<QLineEdit*>(QStringLiteral("Edit24"));
    Edit1 = findChild<QLineEdit*>(QStringLiteral("Edit1"));
    Edit25 = findChild<QLineEdit*>(QStringLiteral("Edit25"));
    SpeedButton8 = findChild<QPushButton*>(QStringLiteral("SpeedButton8"));
    ComboBox1 = findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ComboBox2 = findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    ComboBox3 = findChild<QComboBox*>(QStringLiteral("ComboBox3"));
    // Created for each query, so this is its showing: the warehouse starts at the picker's.
    if (pickers::StockQueryTarget* p = m_picker ? m_picker : openPicker()) ComboBox2->setEditText(p->warehouse());
}

Tsp_spkcselect_find_frm::~Tsp_spkcselect_find_frm() = default;

void Tsp_spkcselect_find_frm::runQuery() {
    // Looked up again for each query, so without a given picker the dialog follows whichever one
    // exists at that moment.
    pickers::StockQueryTarget* picker = m_picker ? m_picker : openPicker();
    try {
        // Thrown so that a missing picker ends in the same log entry and message as a failed load.
        if (!picker) throw std::runtime_error("no stock picker open");
        db::Condition c;
        // When buildCondition returns false the list stays as it was. Otherwise all matching rows
        // are loaded, without the limit of 100.
        if (buildCondition(c)) picker->loadList(c, false);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock query failed: %s", e.what());
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}
