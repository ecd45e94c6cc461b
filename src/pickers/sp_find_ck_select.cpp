/*
 * Lets the user gather warehouse names from a database list into an in-memory list and returns
 * them as one delimited text. The left grid shows ADOQuery1 and the right one ClientDataSet1; the
 * buttons and double clicks move names between them by way of chosen, appendChosen and
 * emptyChosen. The result travels through the global ck_select: its name holds the text, and its
 * close_count tells a confirmed choice from a cancelled one. The count is reset on each show, so a
 * caller has to read it after the dialog has closed.
 */
#include "pickers/sp_find_ck_select.h"

#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/log.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QtDebug>

#include <exception>

Tsp_find_ck_select_frm* sp_find_ck_select_frm = nullptr;

namespace {

// Field name shared by the database list and the chosen list, so both grids and both loops use the
// same key.
const QString kName = QStringLiteral("ckmc");

grid::DBGrid* nameGrid(QWidget* parent, const char* name, db::DataSet* rows) {
    auto* g = new grid::DBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataSet(rows);
    // The column has to exist before the minimum width below can ask for the width of column 0.
    g->addColumn(kName, QStringLiteral("仓库名称"), 100);
    g->updateColumns();
    g->setReadOnly(true);
    g->setFindDialogEnabled(true);
    g->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // Wide enough for its column beside a vertical scroll bar: never a horizontal one.
    g->setMinimumWidth(g->columnWidth(0) + 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width());
    return g;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in a grid could then press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

// "操作时出现错误!" for a failed step; the lists stay as they are.
template <class Work>
void guarded(QWidget* parent, Work&& work) {
    // The steps run inside Qt slots, and Qt does not support exceptions thrown through its signal
    // delivery, so they have to be stopped here.
    try {
        work();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "warehouse picker:" << e.what();
        ui::info(QStringLiteral("操作时出现错误!"), parent);
    }
}

} // namespace

Tsp_find_ck_select_frm::Tsp_find_ck_select_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sp_find_ck_select_frm"));
    setWindowTitle(QStringLiteral("仓库信息"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ClientDataSet1 = new db::MemTable(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));
    // The field is defined before createDataSet builds the table from it. emptyChosen later calls
    // createDataSet without defining it again, relying on the definition to outlast the close.
    ClientDataSet1->addField(kName, db::FieldType::Text, 100, QStringLiteral("仓库名称"));
    ClientDataSet1->createDataSet();

    DBGridEh1 = nameGrid(this, "DBGridEh1", ADOQuery1);
    DBGridEh2 = nameGrid(this, "DBGridEh2", ClientDataSet1);

    SpeedButton6 = button(this, "SpeedButton6", QStringLiteral("选中>"));
    SpeedButton6->setToolTip(QStringLiteral("选中"));
    SpeedButton3 = button(this, "SpeedButton3", QStringLiteral("全选>>"));
    SpeedButton4 = button(this, "SpeedButton4", QStringLiteral("删除<"));
    SpeedButton5 = button(this, "SpeedButton5", QStringLiteral("全删<<"));
    SpeedButton1 = button(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = button(this, "SpeedButton2", QStringLiteral("退出&Q"));

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    radioButtons = new QButtonGroup(RadioGroup1);
    auto* radios = new QHBoxLayout(RadioGroup1);
    radios->setContentsMargins(6, 2, 6, 2);
    // The ids follow the order of the captions: 0 for 包含, 1 for 不包含. listText picks the separator
    // by id 0, so reordering the captions would reverse the meaning of the result.
    int id = 0;
    for (const QString& caption : {QStringLiteral("包含"), QStringLiteral("不包含")}) {
        auto* r = new QRadioButton(caption, RadioGroup1);
        radioButtons->addButton(r, id++);
        radios->addWidget(r);
    }
    radioButtons->button(0)->setChecked(true);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* b : {SpeedButton6, SpeedButton3, SpeedButton4, SpeedButton5})
        middle->addWidget(b);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(RadioGroup1);
    right->addWidget(DBGridEh2, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(DBGridEh1, 1);
    lists->addLayout(middle);
    lists->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(SpeedButton1);
    bottom->addWidget(SpeedButton2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(lists, 1);
    main->addLayout(bottom);
    resize(333, 252);

    connect(SpeedButton6, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton6Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton5Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton2Click);
    // A double click does the same as the button between the lists: on the left it adds the
    // current name, on the right it removes it.
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &Tsp_find_ck_select_frm::SpeedButton6Click);
    connect(DBGridEh2, &QAbstractItemView::doubleClicked, this, &Tsp_find_ck_select_frm::SpeedButton4Click);
    connect(DBGridEh1, &grid::DBGrid::titleClick, this, &Tsp_find_ck_select_frm::DBGridEh1TitleClick);
    for (grid::DBGrid* g : {DBGridEh1, DBGridEh2})
        connect(g, &grid::DBGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Escape) close();
        });
    // Runs last, when the query, the grids and the connections it relies on exist.
    FormCreate();
}

Tsp_find_ck_select_frm::~Tsp_find_ck_select_frm() {
    // Clears the global only if it points to this dialog, so destroying another instance leaves it
    // alone.
    if (sp_find_ck_select_frm == this) sp_find_ck_select_frm = nullptr;
}

// A failure leaves the query inactive and the dialog open. The two adding handlers test active()
// for that reason and then do nothing.
void Tsp_find_ck_select_frm::FormCreate() {
    try {
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(QStringLiteral("select * from sp_ckb order by ckmc"));
        ADOQuery1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "warehouse list not opened:" << e.what();
    }
}

void Tsp_find_ck_select_frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

// Reset on show and not in the constructor, so an instance shown again also starts from 0.
void Tsp_find_ck_select_frm::FormShow() { ck_select.close_count = 0; }

bool Tsp_find_ck_select_frm::chosen(const QString& name) const {
    // Exact match: two warehouses whose names differ only in case are both choosable.
    const int col = ClientDataSet1->fieldIndex(kName);
    // Reads by row index and does not move the current record, so looking for a name leaves the
    // user's selection where it was.
    for (int row = 0; row < ClientDataSet1->recordCount(); ++row)
        if (ClientDataSet1->value(row, col).toString() == name) return true;
    return false;
}

// The row becomes part of the list only with post; the name has to be set between append and post.
void Tsp_find_ck_select_frm::appendChosen(const QString& name) {
    ClientDataSet1->append();
    ClientDataSet1->fieldByName(kName).setAsString(name);
    ClientDataSet1->post();
}

void Tsp_find_ck_select_frm::emptyChosen() {
    ClientDataSet1->emptyDataSet();
    ClientDataSet1->close();
    ClientDataSet1->createDataSet();
}

// A name already chosen is skipped without a message, so repeated double clicks add it once.
void Tsp_find_ck_select_frm::SpeedButton6Click() {
    guarded(this, [this] {
        if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return;
        const QString name = ADOQuery1->fieldByName(kName).asString();
        if (!chosen(name)) appendChosen(name);
    });
}

// Replaces the earlier choice, so the names end up in the order of the left list. Equal names in
// the table are taken once. Each name is compared with those already added: 200 different names
// take 0 + 1 + ... + 199 = 19900 comparisons.
void Tsp_find_ck_select_frm::SpeedButton3Click() {
    guarded(this, [this] {
        if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return;
        emptyChosen();
        const int col = ADOQuery1->fieldIndex(kName);
        for (int row = 0; row < ADOQuery1->recordCount(); ++row) {
            const QString name = ADOQuery1->value(row, col).toString();
            if (!chosen(name)) appendChosen(name);
        }
        // Appending leaves the last row current; this returns to the top, where a following 删除<
        // starts.
        ClientDataSet1->first();
    });
}

void Tsp_find_ck_select_frm::SpeedButton4Click() {
    guarded(this, [this] {
        // Removes the current row only. The check is needed because an empty list has no current
        // row to delete.
        if (!ClientDataSet1->isEmpty()) ClientDataSet1->remove();
    });
}

void Tsp_find_ck_select_frm::SpeedButton5Click() {
    guarded(this, [this] { emptyChosen(); });
}

// The separator stands before, between and after the names, so n names give n + 1 separators. With
// A and AB chosen under 包含 the text is /A/AB/, and searching for /A/ finds the whole name A and
// not the start of AB. An empty choice returns an empty text, which carries no trace of the radio
// setting.
QString Tsp_find_ck_select_frm::listText() const {
    if (ClientDataSet1->isEmpty()) return {};
    const QString sep = radioButtons->checkedId() == 0 ? QStringLiteral("/") : QStringLiteral("\\");
    const int col = ClientDataSet1->fieldIndex(kName);
    QString text = sep;
    for (int row = 0; row < ClientDataSet1->recordCount(); ++row)
        text += ClientDataSet1->value(row, col).toString() + sep;
    return text;
}

// Stores the text before accept, because the caller may go on as soon as the dialog ends. The
// count goes from 0 to 1 here and to 2 in done, while a cancelled dialog ends at 1.
void Tsp_find_ck_select_frm::SpeedButton1Click() {
    ck_select.name = listText();
    ++ck_select.close_count;
    accept();
}

// Leaves ck_select.name untouched, so it still holds the text of an earlier choice; the caller has
// to look at close_count first.
void Tsp_find_ck_select_frm::SpeedButton2Click() { reject(); }

void Tsp_find_ck_select_frm::done(int r) {
    // Every close counts; a choice has counted once already.
    ++ck_select.close_count;
    QDialog::done(r);
}

// The column index is not passed on; SortGridByTitle gets the grid alone.
void Tsp_find_ck_select_frm::DBGridEh1TitleClick(int) { SortGridByTitle(*DBGridEh1); }

INVFREE_REGISTER_FORM(Tsp_find_ck_select_frm, sp_find_ck_select_frm)
