#include "pickers/product_pick.h"

#include "frames/basedatalist.h"
#include "frames/codetree.h"
#include "frames/line_target.h"
#include "platform/db/condition.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <exception>

namespace pickers {

grid::DBGrid::Column listColumn(const QString& field, const QString& title, int width, const QString& mask) {
    grid::DBGrid::Column c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.displayFormat = mask;
    return c;
}

ProductPickDialog::ProductPickDialog(const QString& caption, const QString& iniSection, QWidget* parent)
    : QDialog(parent), m_iniSection(iniSection) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery2 = new db::Query(this);
    ADOQuery2->setObjectName(QStringLiteral("ADOQuery2"));

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(45);
    m_bar = new QHBoxLayout(ToolBar1);
    m_bar->setContentsMargins(0, 0, 0, 0);
    m_bar->setSpacing(0);

    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), ToolBar1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setFindDialogEnabled(true);
    DBGridEh1->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh1->setRowColorHook([](const db::DataSet& ds, int row) {
        const int col = ds.fieldIndex("spty");
        if (col >= 0 && ds.value(row, col).toString() == QLatin1String("Y")) return QColor(Qt::red);
        return QColor();
    });
    connect(DBGridEh1, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh1); });

    m_content = new QWidget(this);
    auto* side = new QWidget(m_content);
    side->setFixedWidth(185);
    m_side = new QVBoxLayout(side);
    m_side->setContentsMargins(0, 0, 0, 0);
    auto* body = new QHBoxLayout;
    body->addWidget(side);
    body->addWidget(DBGridEh1, 1);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(ToolBar1);
    content->addLayout(body, 1);
    m_main = new QVBoxLayout(this);
    m_main->setContentsMargins(2, 2, 2, 2);
    m_main->addWidget(m_content, 1);
}

QTabWidget* ProductPickDialog::putInPage(const QString& tabCaption) {
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    m_main->removeWidget(m_content);
    pages->addTab(m_content, tabCaption);
    m_main->addWidget(pages, 1);
    return pages;
}

QToolButton* ProductPickDialog::addToolButton(const char* name, const QString& caption,
                                              QStyle::StandardPixmap icon) {
    QToolButton* b = frames::listToolButton(ToolBar1, name, caption, icon);
    b->setFixedWidth(qMax(56, b->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) + 16));
    m_bar->addWidget(b);
    return b;
}

void ProductPickDialog::addContinuousBox() {
    m_bar->addSpacing(12);
    m_bar->addWidget(CheckBox1);
    m_bar->addSpacing(12);
}

void ProductPickDialog::setListColumns(const QVector<grid::DBGrid::Column>& columns) {
    QVector<grid::DBGrid::Column> cs = columns;
    if (!cs.isEmpty()) {
        cs[0].footerKind = grid::DBGrid::Column::Text;
        cs[0].footerText = QStringLiteral("记录数");
        cs[0].footerKind2 = grid::DBGrid::Column::Count;
    }
    DBGridEh1->setDataSet(ADOQuery1);
    DBGridEh1->setColumns(cs);
    DBGridEh1->setFrozenCols(2);
}

void ProductPickDialog::buildTree() {
    try {
        ADOQuery2->close();
        ADOQuery2->sql().clear();
        ADOQuery2->sql().add(QStringLiteral("select * from sp_flb order by flbh"));
        ADOQuery2->open();
        frames::FillCodeTree(TreeView1, *ADOQuery2, QStringLiteral("商品分类"), QStringLiteral("flbh"),
                             QStringLiteral("flmc"));
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "category tree:" << e.what();
    }
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    TreeView1->expandAll();
}

QString ProductPickDialog::treeCode() const {
    const QString code = frames::nodeCode(TreeView1->currentItem());
    return code.isEmpty() ? frames::kRootCode : code;
}

bool ProductPickDialog::requery(const QString& sql, const QList<const db::Condition*>& conditions) {
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(sql);
        for (const db::Condition* c : conditions)
            c->bind(*ADOQuery1);
        ADOQuery1->open();
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "list query:" << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
        return false;
    }
}

void ProductPickDialog::reopenList() {
    try {
        ADOQuery1->close();
        ADOQuery1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "list reopen:" << e.what();
    }
}

QVariantMap ProductPickDialog::currentRow() const {
    QVariantMap row;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return row;
    const int r = ADOQuery1->currentRow();
    for (int c = 0; c < ADOQuery1->fieldCount(); ++c)
        row.insert(ADOQuery1->fieldDef(c).name, ADOQuery1->value(r, c));
    return row;
}

void ProductPickDialog::addCurrentToCaller(const frames::LineRoute* route) {
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有选中数据!"), this);
        return;
    }
    if (!route) return;
    const QVariantMap row = currentRow();
    if (row.value(QStringLiteral("spty")).toString() == QLatin1String("Y")) {
        ui::info(QStringLiteral("此商品信息已停用!"), this);
        return;
    }
    frames::LineTarget* target = frames::openLineTarget(*route);
    if (!target) return;
    try {
        if (frames::addProductLine(*route, *target, row, this) != frames::LineOutcome::Added) return;
    } catch (const db::Abort&) {
        return; // the editor said why
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "line not added:" << e.what();
        ui::error(QString::fromUtf8(e.what()), this);
        return;
    }
    if (frames::closesAfterAdding(*route, CheckBox1->isChecked())) close();
}

void ProductPickDialog::restoreContinuous() {
    if (m_iniSection.isEmpty()) return;
    const QString path = ui::AppPaths::iniFile();
    if (!QFileInfo::exists(path)) {
        CheckBox1->setChecked(true);
        return;
    }
    CheckBox1->setChecked(ui::IniFile(path).readString(m_iniSection, QStringLiteral("BS"), QStringLiteral("1")) ==
                          QLatin1String("1"));
}

void ProductPickDialog::storeContinuous() {
    if (m_iniSection.isEmpty()) return;
    ui::IniFile ini(ui::AppPaths::iniFile());
    if (!ini.writeString(m_iniSection, QStringLiteral("BS"),
                         CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0")))
        qCWarning(lcApp) << windowTitle() << "连续选择 not stored in" << ui::AppPaths::iniFile();
}

void ProductPickDialog::sizeToScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    resize(area.width() - 100, area.height() - 100);
    move(area.center() - rect().center());
}

void ProductPickDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    restoreContinuous();
    sizeToScreen();
    FormShowOwn();
}

void ProductPickDialog::done(int r) {
    storeContinuous();
    QDialog::done(r);
}

} // namespace pickers
