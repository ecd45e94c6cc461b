#include "shell/sp_qxsz.h"

#include "shell/form_registry.h"
#include "shell/rights_tree.h"
#include "shell/sp_qxsz_nodes.h"

#include "platform/log.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtDebug>

Tsp_qxsz_frm* sp_qxsz_frm = nullptr;

namespace {

QPushButton* toolButton(QWidget* parent, QHBoxLayout* row, int number, const QString& caption) {
    QPushButton* b = ui::barButton(parent, QStringLiteral("SpeedButton%1").arg(number), caption);
    row->addWidget(b);
    return b;
}

QTreeWidget* listTree(QWidget* parent, const char* name) {
    auto* t = new QTreeWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHeaderHidden(true);
    t->setRootIsDecorated(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Captions fit the box (a long one is elided) rather than scrolling sideways.
    t->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

QGroupBox* box(QWidget* parent, const char* name, const QString& caption, QWidget* content) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(content);
    return g;
}

} // namespace

using namespace qxsz;

Tsp_qxsz_frm::Tsp_qxsz_frm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sp_qxsz_frm"));
    setWindowTitle(QStringLiteral("权限设置"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowState(Qt::WindowMaximized);
    resize(1000, 640);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("     操作员权限设置     "));
    PageControl1->addTab(TabSheet2, QStringLiteral("     角色权限设置     "));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(PageControl1);

    // Operator tab.
    {
        auto* bar = new QHBoxLayout;
        SpeedButton1 = toolButton(TabSheet1, bar, 1, QStringLiteral("添加&N"));
        SpeedButton2 = toolButton(TabSheet1, bar, 2, QStringLiteral("修改&E"));
        SpeedButton3 = toolButton(TabSheet1, bar, 3, QStringLiteral("删除&D"));
        SpeedButton4 = toolButton(TabSheet1, bar, 4, QStringLiteral("保存&S"));
        SpeedButton5 = toolButton(TabSheet1, bar, 5, QStringLiteral("取消&C"));
        SpeedButton6 = toolButton(TabSheet1, bar, 6, QStringLiteral("全选&T"));
        SpeedButton7 = toolButton(TabSheet1, bar, 7, QStringLiteral("全空&W"));
        SpeedButton8 = toolButton(TabSheet1, bar, 8, QStringLiteral("修改密码&T"));
        SpeedButton9 = toolButton(TabSheet1, bar, 9, QStringLiteral("展开&R"));
        SpeedButton10 = toolButton(TabSheet1, bar, 10, QStringLiteral("收缩&M"));
        SpeedButton11 = toolButton(TabSheet1, bar, 11, QStringLiteral("退出&Q"));
        bar->addStretch();

        TreeView1 = listTree(TabSheet1, "TreeView1");
        TreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
        TreeView2 = new RightsTree(TabSheet1);
        TreeView2->setObjectName(QStringLiteral("TreeView2"));
        TreeView3 = listTree(TabSheet1, "TreeView3");
        TreeView4 = new RightsTree(TabSheet1);
        TreeView4->setObjectName(QStringLiteral("TreeView4"));

        SpeedButton22 = new QPushButton(QStringLiteral("分配"), TabSheet1);
        SpeedButton22->setObjectName(QStringLiteral("SpeedButton22"));
        QFont bold = SpeedButton22->font();
        bold.setBold(true);
        SpeedButton22->setFont(bold);
        SpeedButton22->setFixedWidth(48);
        auto* assign = new QWidget(TabSheet1);
        auto* assignLayout = new QVBoxLayout(assign);
        assignLayout->setContentsMargins(0, 0, 0, 0);
        assignLayout->addStretch();
        assignLayout->addWidget(SpeedButton22);
        assignLayout->addStretch();

        GroupBox1 = box(TabSheet1, "GroupBox1", kOperatorCaption, TreeView1);
        auto* g2 = box(TabSheet1, "GroupBox2", QStringLiteral("操作员权限列表:"), TreeView2);
        auto* g3 = box(TabSheet1, "GroupBox3", QString(), assign);
        g3->setFixedWidth(64);
        GroupBox4 = box(TabSheet1, "GroupBox4", kRoleCaption, TreeView3);
        auto* g5 = box(TabSheet1, "GroupBox5", QStringLiteral("角色权限列表:"), TreeView4);

        auto* row = new QHBoxLayout;
        row->addWidget(GroupBox1, 3);
        row->addWidget(g2, 4);
        row->addWidget(g3);
        row->addWidget(GroupBox4, 3);
        row->addWidget(g5, 4);
        auto* l = new QVBoxLayout(TabSheet1);
        l->addLayout(bar);
        l->addLayout(row, 1);
    }

    // Role tab.
    {
        auto* bar = new QHBoxLayout;
        SpeedButton12 = toolButton(TabSheet2, bar, 12, QStringLiteral("添加&N"));
        SpeedButton13 = toolButton(TabSheet2, bar, 13, QStringLiteral("修改&E"));
        SpeedButton14 = toolButton(TabSheet2, bar, 14, QStringLiteral("删除&D"));
        SpeedButton15 = toolButton(TabSheet2, bar, 15, QStringLiteral("保存&S"));
        SpeedButton16 = toolButton(TabSheet2, bar, 16, QStringLiteral("取消&C"));
        SpeedButton17 = toolButton(TabSheet2, bar, 17, QStringLiteral("全选&T"));
        SpeedButton18 = toolButton(TabSheet2, bar, 18, QStringLiteral("全空&W"));
        SpeedButton19 = toolButton(TabSheet2, bar, 19, QStringLiteral("展开&R"));
        SpeedButton20 = toolButton(TabSheet2, bar, 20, QStringLiteral("收缩&M"));
        SpeedButton21 = toolButton(TabSheet2, bar, 21, QStringLiteral("退出&Q"));
        bar->addStretch();

        TreeView5 = listTree(TabSheet2, "TreeView5");
        TreeView6 = new RightsTree(TabSheet2);
        TreeView6->setObjectName(QStringLiteral("TreeView6"));
        GroupBox6 = box(TabSheet2, "GroupBox6", kRoleCaption, TreeView5);
        auto* g7 = box(TabSheet2, "GroupBox7", QStringLiteral("角色权限列表:"), TreeView6);
        auto* row = new QHBoxLayout;
        row->addWidget(GroupBox6, 1);
        row->addWidget(g7, 3);
        auto* l = new QVBoxLayout(TabSheet2);
        l->addLayout(bar);
        l->addLayout(row, 1);
    }

    QPushButton* const buttons[] = {SpeedButton1,  SpeedButton2,  SpeedButton3,  SpeedButton4,  SpeedButton5,
                                    SpeedButton6,  SpeedButton7,  SpeedButton8,  SpeedButton9,  SpeedButton10,
                                    SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14, SpeedButton15,
                                    SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19, SpeedButton20,
                                    SpeedButton21, SpeedButton22};
    void (Tsp_qxsz_frm::*const handlers[])() = {
        &Tsp_qxsz_frm::SpeedButton1Click,  &Tsp_qxsz_frm::SpeedButton2Click,  &Tsp_qxsz_frm::SpeedButton3Click,
        &Tsp_qxsz_frm::SpeedButton4Click,  &Tsp_qxsz_frm::SpeedButton5Click,  &Tsp_qxsz_frm::SpeedButton6Click,
        &Tsp_qxsz_frm::SpeedButton7Click,  &Tsp_qxsz_frm::SpeedButton8Click,  &Tsp_qxsz_frm::SpeedButton9Click,
        &Tsp_qxsz_frm::SpeedButton10Click, &Tsp_qxsz_frm::SpeedButton11Click, &Tsp_qxsz_frm::SpeedButton12Click,
        &Tsp_qxsz_frm::SpeedButton13Click, &Tsp_qxsz_frm::SpeedButton14Click, &Tsp_qxsz_frm::SpeedButton15Click,
        &Tsp_qxsz_frm::SpeedButton16Click, &Tsp_qxsz_frm::SpeedButton17Click, &Tsp_qxsz_frm::SpeedButton18Click,
        &Tsp_qxsz_frm::SpeedButton19Click, &Tsp_qxsz_frm::SpeedButton20Click, &Tsp_qxsz_frm::SpeedButton21Click,
        &Tsp_qxsz_frm::SpeedButton22Click};
    for (int i = 0; i < 22; ++i)
        connect(buttons[i], &QPushButton::clicked, this, handlers[i]);

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
    connect(TreeView3, &QTreeWidget::currentItemChanged, this, [this] { TreeView3Change(); });
    connect(TreeView5, &QTreeWidget::currentItemChanged, this, [this] { TreeView5Change(); });
    connect(TreeView2, &RightsTree::statePictureClicked, this, &Tsp_qxsz_frm::TreeView2StateClick);
    connect(TreeView6, &RightsTree::statePictureClicked, this, &Tsp_qxsz_frm::TreeView6StateClick);
    for (QTreeWidget* t : {TreeView1, static_cast<QTreeWidget*>(TreeView2), TreeView3,
                           static_cast<QTreeWidget*>(TreeView4), TreeView5, static_cast<QTreeWidget*>(TreeView6)})
        t->installEventFilter(this);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery2 = new db::Query(this);
    ADOQuery2->setObjectName(QStringLiteral("ADOQuery2"));
    ADOQuery3 = new db::Query(this);
    ADOQuery3->setObjectName(QStringLiteral("ADOQuery3"));
    ADOQuery4 = new db::Query(this);
    ADOQuery4->setObjectName(QStringLiteral("ADOQuery4"));

    setOperatorEditing(false);
    setRoleEditing(false);
    FormCreate();
}

Tsp_qxsz_frm::~Tsp_qxsz_frm() = default;

void Tsp_qxsz_frm::FormCreate() {
    PageControl1->setCurrentIndex(0);
    const QSignalBlocker b1(TreeView1), b3(TreeView3), b5(TreeView5);
    TreeView1->clear();
    TreeView3->clear();
    TreeView5->clear();
    addNode(TreeView1, kAdminNode, kAdminCode);
    addNode(TreeView3, kAdminRole);
    addNode(TreeView5, kAdminRole);
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(QStringLiteral("select czybh,czyxm,czymm from sp_czyb"));
        ADOQuery1->sql().add(QStringLiteral("where czybh<>'00000' order by czyxm,czybh"));
        ADOQuery1->open();
        for (ADOQuery1->first(); !ADOQuery1->eof(); ADOQuery1->next()) {
            const QString code = ADOQuery1->fieldByName("czybh").asString();
            addNode(TreeView1,
                    QLatin1Char('[') + code + QLatin1Char(']') + ADOQuery1->fieldByName("czyxm").asString(), code);
        }
        fillCatalogue();
        ADOQuery2->close();
        ADOQuery2->sql().clear();
        ADOQuery2->sql().add(QStringLiteral("select jsmc from sp_jsqxb"));
        ADOQuery2->sql().add(QStringLiteral("where jsmc<>'管理员' order by jsmc"));
        ADOQuery2->open();
        for (ADOQuery2->first(); !ADOQuery2->eof(); ADOQuery2->next()) {
            const QString name = ADOQuery2->fieldByName("jsmc").asString();
            addNode(TreeView3, name);
            addNode(TreeView5, name);
        }
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "rights window could not read its tables:" << e.text();
        ui::info(QStringLiteral("读取权限数据时出现错误!"), this);
    }
    GroupBox1->setTitle(kOperatorCaption + kAdminNode);
    GroupBox4->setTitle(kRoleCaption + kAdminRole);
    GroupBox6->setTitle(kRoleCaption + kAdminRole);
}

void Tsp_qxsz_frm::fillCatalogue() {
    ADOQuery3->close();
    ADOQuery3->sql().clear();
    ADOQuery3->sql().add(QStringLiteral("select * from sp_xtqxb order by px"));
    ADOQuery3->open();
    for (RightsTree* t : {TreeView2, TreeView4, TreeView6})
        t->fill(*ADOQuery3);
}

bool Tsp_qxsz_frm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            if (!sub->isMaximized()) sub->showMaximized();
    return QWidget::event(e);
}

void Tsp_qxsz_frm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (!sub->isMaximized()) sub->showMaximized();
    if (m_shownOnce) return;
    m_shownOnce = true;
    for (QTreeWidget* t : {TreeView1, TreeView3, TreeView5}) {
        if (t->topLevelItemCount() == 0) continue;
        // Selecting shows the administrator's and the built-in role's rights.
        if (t->currentItem() == t->topLevelItem(0)) t->setCurrentItem(nullptr);
        t->setCurrentItem(t->topLevelItem(0));
    }
}

void Tsp_qxsz_frm::closeEvent(QCloseEvent* e) {
    // The staff window of the operator tab lives as long as this window.
    if (const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_ryselect02_frm")))
        if (QWidget* w = f->current()) w->deleteLater();
    e->accept();
}

bool Tsp_qxsz_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

INVFREE_REGISTER_FORM(Tsp_qxsz_frm, sp_qxsz_frm)
