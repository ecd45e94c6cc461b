#include "pickers/sp_spkcselect.h"

#include "frames/basedatalist.h"
#include "frames/codetree.h"
#include "pickers/sp_spkcselect_find.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/inifile.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

Tsp_spkcselect_frm* sp_spkcselect_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_spkcselect_frm, sp_spkcselect_frm)

namespace {

const QString kLoadFailed = QStringLiteral("加载商品库存信息时出现错误!");
const QString kIniSection = QStringLiteral("SPKC");
const QString kIniKey = QStringLiteral("BS");

QToolButton* barButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap icon) {
    QToolButton* b = frames::listToolButton(parent, name, caption, icon);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

Tsp_spkcselect_frm::Tsp_spkcselect_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sp_spkcselect_frm"));
    setWindowTitle(QStringLiteral("商品库存信息"));
    resize(755, 453);

    ADOQuery2 = new db::Query(this);
    ADOQuery2->setObjectName(QStringLiteral("ADOQuery2"));
    ADOQuery3 = new db::Query(this);
    ADOQuery3->setObjectName(QStringLiteral("ADOQuery3"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(45);
    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    SpeedButton1 = barButton(Panel1, "SpeedButton1", QStringLiteral("全部&A"), QStyle::SP_BrowserReload);
    SpeedButton6 = barButton(Panel1, "SpeedButton6", QStringLiteral("选中&S"), QStyle::SP_DialogApplyButton);
    SpeedButton5 = barButton(Panel1, "SpeedButton5", QStringLiteral("查询&F"), QStyle::SP_FileDialogContentsView);
    SpeedButton7 = barButton(Panel1, "SpeedButton7", QStringLiteral("退出&Q"), QStyle::SP_DialogCloseButton);
    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setStyleSheet(QStringLiteral("color: blue;"));
    CheckBox1->setChecked(true);
    for (QToolButton* b : {SpeedButton1, SpeedButton6, SpeedButton5, SpeedButton7})
        bar->addWidget(b);
    bar->addSpacing(12);
    bar->addWidget(CheckBox1);
    bar->addStretch();

    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedWidth(185);
    auto* side = new QVBoxLayout(Panel4);
    side->setContentsMargins(0, 0, 0, 0);
    TreeView2 = new QTreeWidget(Panel4);
    TreeView2->setObjectName(QStringLiteral("TreeView2"));
    TreeView2->setHeaderHidden(true);
    TreeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView2->setIndentation(19);
    side->addWidget(TreeView2);

    DBGridEh2 = new grid::DBGrid(this);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setFrameShape(QFrame::NoFrame);
    DBGridEh2->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh2->setFooterStyle(Qt::blue, true);
    DBGridEh2->setFindDialogEnabled(true);
    using Column = grid::DBGrid::Column;
    QVector<Column> columns;
    const struct {
        const char* field;
        const char* title;
        int width;
    } design[] = {{"spbh", "商品编号", 60},   {"spmc", "商品名称", 100}, {"spgg", "商品规格", 60},
                  {"spflmc", "分类名称", 60}, {"spdwmc", "单位", 60},    {"sumkcsl", "库存数量", 60},
                  {"ckmc", "仓库名称", 80},   {"spbz", "备注", 150},     {"spty", "停用", 40}};
    for (const auto& d : design) {
        Column c;
        c.fieldName = QString::fromLatin1(d.field);
        c.title = QString::fromUtf8(d.title);
        c.width = d.width;
        columns << c;
    }
    columns[0].footerKind = Column::Text;
    columns[0].footerText = QStringLiteral("记录数");
    columns[0].footerKind2 = Column::Count;
    columns[0].alignment = Qt::AlignLeft | Qt::AlignVCenter;
    columns[5].displayFormat = sp_sz.sn;
    columns[5].zeroNull = true;
    columns[5].bold = true;
    DBGridEh2->setColumns(columns);
    DBGridEh2->setDataSet(ADOQuery2);
    DBGridEh2->setFrozenCols(2);
    DBGridEh2->setRowColorHook([](const db::DataSet& ds, int row) {
        const int col = ds.fieldIndex(QStringLiteral("spty"));
        if (col >= 0 && ds.value(row, col).toString() == QLatin1String("Y")) return QColor(Qt::red);
        return QColor();
    });

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(Panel4);
    body->addWidget(DBGridEh2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addLayout(body, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton1Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton6Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton5Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &Tsp_spkcselect_frm::SpeedButton7Click);
    connect(DBGridEh2, &QAbstractItemView::doubleClicked, this, &Tsp_spkcselect_frm::SpeedButton6Click);
    connect(DBGridEh2, &grid::DBGrid::titleClick, this, &Tsp_spkcselect_frm::DBGridEh2TitleClick);
    connect(DBGridEh2, &grid::DBGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) close();
    });
    connect(TreeView2, &QTreeWidget::itemDoubleClicked, this, &Tsp_spkcselect_frm::TreeView2DblClick);

    // FormCreate: the first 100 rows of the preset warehouse, then the tree; a list that
    // cannot load leaves the tree empty.
    try {
        loadFirst100();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: list not loaded: %s", e.what());
        ui::info(kLoadFailed, this);
        return;
    }
    try {
        ADOQuery3->sql().add(QStringLiteral("select * from sp_flb order by flbh"));
        ADOQuery3->open();
        frames::FillCodeTree(TreeView2, *ADOQuery3, QStringLiteral("商品分类信息"), QStringLiteral("flbh"),
                             QStringLiteral("flmc"));
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: category tree incomplete: %s", e.what());
    }
    if (TreeView2->topLevelItemCount() > 0) TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
    TreeView2->expandAll();
}

Tsp_spkcselect_frm::~Tsp_spkcselect_frm() = default;

void Tsp_spkcselect_frm::addWarehouse(db::Condition& condition) {
    condition.equals(QStringLiteral("c.ckmc"), lszfc.ckmc);
}

void Tsp_spkcselect_frm::loadList(const db::Condition& condition, bool first100) {
    ADOQuery2->close();
    db::SqlText& sql = ADOQuery2->sql();
    sql.clear();
    sql.add(first100 ? QStringLiteral("select top 100 a.spbh,a.kcsl as sumkcsl,")
                     : QStringLiteral("select a.spbh,a.kcsl as sumkcsl,"));
    sql.add(QStringLiteral("b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflbh,b.spflmc,b.spkcxx,"));
    sql.add(QStringLiteral("b.spkcsx,b.spcbj,b.spjj,b.spbj,b.spzdbj,b.sppfj,b.spsj,b.spbz,b.spty,c.ckmc"));
    sql.add(QStringLiteral("from((sp_spkcb as a"));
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

void Tsp_spkcselect_frm::presetChanged() {
    try {
        loadFirst100();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: list of the new warehouse not loaded: %s", e.what());
    }
}

void Tsp_spkcselect_frm::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void Tsp_spkcselect_frm::FormShow() {
    const QString path = ui::AppPaths::iniFile();
    CheckBox1->setChecked(!QFileInfo::exists(path) ||
                          ui::IniFile(path).readString(kIniSection, kIniKey, QStringLiteral("1")) ==
                              QLatin1String("1"));
    if (const QScreen* s = screen()) resize(s->size().width() - 100, s->size().height() - 100);
}

void Tsp_spkcselect_frm::FormCloseQuery() {
    if (!ui::IniFile(ui::AppPaths::iniFile())
             .writeString(kIniSection, kIniKey,
                          CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0")))
        qCWarning(lcApp, "stock picker: 连续选择 not saved to %s", qPrintable(ui::AppPaths::iniFile()));
}

void Tsp_spkcselect_frm::done(int r) {
    FormCloseQuery();
    QDialog::done(r);
}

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

void Tsp_spkcselect_frm::TreeView2DblClick() {
    const QString code = frames::nodeCode(TreeView2->currentItem());
    try {
        db::Condition c;
        addWarehouse(c);
        if (!code.isEmpty() && code != frames::kRootCode)
            c.like(QStringLiteral("b.spflbh"), code, db::Condition::Like::Prefix);
        loadList(c, false);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: category list not loaded: %s", e.what());
        ui::error(QString::fromUtf8(e.what()), this);
    }
}

void Tsp_spkcselect_frm::SpeedButton6Click() {
    if (!ADOQuery2->active() || ADOQuery2->isEmpty()) {
        ui::info(QStringLiteral("没有选中数据!"), this);
        return;
    }
    QVariantMap row;
    for (int i = 0; i < ADOQuery2->fieldCount(); ++i)
        row.insert(ADOQuery2->fieldDef(i).name, ADOQuery2->currentValue(i));
    if (row.value(QStringLiteral("spdwmc")).toString().isEmpty()) {
        ui::info(QStringLiteral("此商品的单位不能为空,可能此商品信息已经删除!"), this);
        return;
    }
    const frames::LineRoute* route = frames::findLineRoute(frames::PickerChannel::Stock, sp_spbs.spkcbs);
    if (!route) return;
    frames::LineTarget* target = frames::openLineTarget(*route);
    if (!target) return;
    try {
        if (frames::addProductLine(*route, *target, row, this) == frames::LineOutcome::Refused) return;
    } catch (const std::exception& e) {
        // The editor refused the line (its own checks); the picker stays open.
        qCWarning(lcApp, "stock picker: line not added: %s", e.what());
        ui::error(QString::fromUtf8(e.what()), this);
        return;
    }
    if (frames::closesAfterAdding(*route, CheckBox1->isChecked())) accept();
}

void Tsp_spkcselect_frm::SpeedButton5Click() {
    try {
        auto dialog = std::make_unique<Tsp_spkcselect_find_frm>(this);
        ui::execModal(dialog.get());
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock picker: query dialog failed: %s", e.what());
    }
}

void Tsp_spkcselect_frm::SpeedButton7Click() { close(); }

void Tsp_spkcselect_frm::DBGridEh2TitleClick(int) { SortGridByTitle(*DBGridEh2); }
