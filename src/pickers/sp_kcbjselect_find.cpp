/*
 * Describes the alarm query dialog as data, picks up the widgets the base frame makes from it, and
 * on each query copies their contents into an AlarmFilter for the picker. The widget names link
 * the steps: the strings in the spec are the ones the constructor searches for.
 */
#include "pickers/sp_kcbjselect_find.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

frames::QueryDialogSpec alarmQuerySpec() {
    using namespace frames;
    auto text = [](const char* widget, const QString& label) {
        QueryInput in;
        in.label = label;
        in.widget = QString::fromLatin1(widget);
        return in;
    };
    // The product and category boxes each have a picker, and the button named here opens it.
    QueryInput code = text("Edit21", QStringLiteral("商品编号"));
    code.picker = Picker::Product;
    code.button = QStringLiteral("SpeedButton6");
    QueryInput category = text("Edit25", QStringLiteral("分类名称"));
    category.kind = InputKind::Category;
    category.picker = Picker::Category;
    category.button = QStringLiteral("SpeedButton8");
    QueryInput unit = text("ComboBox1", QStringLiteral("单位"));
    unit.kind = InputKind::Combo;
    unit.itemsSql = QStringLiteral("select * from sp_dwb order by dwmc");
    unit.fill = Fill::OnCreate;
    QueryInput stopped = text("ComboBox2", QStringLiteral("停用"));
    stopped.kind = InputKind::Combo;
    stopped.items = {QStringLiteral("Y"), QStringLiteral("N")};
    // The boxes make no condition of their own: the alarm statement takes their values.
    QueryDialogSpec s;
    s.className = QStringLiteral("Tsp_kcbjselect_find_frm");
    s.inputs = {code,
                text("Edit22", QStringLiteral("商品名称%")),
                text("Edit23", QStringLiteral("条形码%")),
                text("Edit24", QStringLiteral("商品规格%")),
                category,
                unit,
                stopped,
                text("Edit1", QStringLiteral("备注%"))};
    return s;
}

} // namespace

// The base constructor has to have built the boxes by the time this body runs. findChild gives
// null for a name it does not find, and runQuery uses the boxes unchecked, so rename a box here
// and in the spec together. The picker is only pointed to and must outlive the dialog.
Tsp_kcbjselect_find_frm::Tsp_kcbjselect_find_frm(pickers::AlarmQueryTarget* picker, QWidget* parent)
    : QueryDialogFrame(alarmQuerySpec(), parent), m_picker(picker) {
    Edit21 = findChild<QLineEdit*>(QStringLiteral("Edit21"));
    Edit22 = findChild<QLineEdit*>(QStringLiteral("Edit22"));
    Edit23 = findChild<QLineEdit*>(QStringLiteral("Edit23"));
    Edit24 = findChild<QLineEdit*>(QStringLiteral("Edit24"));
    Edit25 = findChild<QLineEdit*>(QStringLiteral("Edit25"));
    ComboBox1 = findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ComboBox2 = findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    Edit1 = findChild<QLineEdit*>(QStringLiteral("Edit1"));
    SpeedButton6 = findChild<QPushButton*>(QStringLiteral("SpeedButton6"));
    SpeedButton8 = findChild<QPushButton*>(QStringLiteral("SpeedButton8"));
}

Tsp_kcbjselect_find_frm::~Tsp_kcbjselect_find_frm() = default;

// Builds a new filter each time, so a box emptied since the last query stops narrowing the list.
void Tsp_kcbjselect_find_frm::runQuery() {
    pickers::AlarmFilter f;
    f.spbh = Edit21->text();
    f.spmc = Edit22->text();
    f.sptxm = Edit23->text();
    f.spgg = Edit24->text();
    // The box shows the category's name, while the statement compares codes, so the code kept for
    // the box is taken instead of its text. With an empty box categoryCode stays empty.
    if (!Edit25->text().isEmpty()) f.categoryCode = code(QStringLiteral("Edit25"));
    f.spdwmc = ComboBox1->currentText();
    f.spty = ComboBox2->currentText();
    f.spbz = Edit1->text();
    // first100 keeps its default of false, so every match is listed.
    m_picker->requeryAlarms(f);
}
