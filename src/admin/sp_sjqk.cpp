/*
 * Shows the clearing catalogue as a tree with tick states and clears what is ticked. The
 * constructor builds the toolbar, the notice and the tree, connects them and finally fills the
 * tree from sp_sjqkb. The clear button collects the ticked nodes as ClearingItems, asks for
 * confirmation and hands them to a modal Tsp_scjd_frm, which does the deleting. The tick states
 * live only in the tree; the catalogue is just read here.
 */
#include "admin/sp_sjqk.h"

#include "frames/basedatalist.h"
#include "admin/data_clearing.h"
#include "frames/rights.h"
#include "admin/sp_scjd.h"

#include "shell/form_registry.h"
#include "shell/rights_tree.h"

#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

Tsp_sjqk_frm* sp_sjqk_frm = nullptr;

namespace {

// The right of "清空&A" itself; the window opens for everyone.
const QString kClearRight = QStringLiteral("09a1f1z");

// Adding content to the layout makes the group box its parent, so the box owns and deletes it,
// whatever parent it was created with.
QGroupBox* box(QWidget* parent, const char* name, const QString& caption, QWidget* content) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(content);
    return g;
}

} // namespace

Tsp_sjqk_frm::Tsp_sjqk_frm(QWidget* parent) : FormWindow(parent) {
    setObjectName(QStringLiteral("sp_sjqk_frm"));
    setWindowTitle(QStringLiteral("数据清空设置"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    // Closing deletes the window, so it must be created with new, and a pointer to it must not be
    // used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Sized first: a resize afterwards would take the maximised state back.
    resize(800, 560);
    setWindowState(Qt::WindowMaximized);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(2);
    SpeedButton1 = frames::listToolButton(Panel1, "SpeedButton1", QStringLiteral("全选&T"));
    SpeedButton2 = frames::listToolButton(Panel1, "SpeedButton2", QStringLiteral("全空&W"));
    SpeedButton3 = frames::listToolButton(Panel1, "SpeedButton3", QStringLiteral("展开&R"));
    SpeedButton4 = frames::listToolButton(Panel1, "SpeedButton4", QStringLiteral("收缩&M"));
    SpeedButton5 = frames::listToolButton(Panel1, "SpeedButton5", QStringLiteral("清空&A"));
    SpeedButton6 = frames::listToolButton(Panel1, "SpeedButton6", QStringLiteral("退出&Q"));
    // The order of this list is the order of the buttons on the bar.
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6})
        bar->addWidget(b);
    bar->addStretch();
    layout->addWidget(Panel1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QStringList notice{QStringLiteral("注意:请在右边的清空列表中打勾选择对应要"),
                             QStringLiteral("清空的项目,一旦执行清空操作后,系统将会"),
                             QStringLiteral("删除带勾的对应项目,数据将不能恢复,请在"),
                             QStringLiteral("清空前备份好数据库,以防不小心清掉有用的"),
                             QStringLiteral("数据时可以恢复!")};
    Memo1->setPlainText(notice.join(QLatin1Char('\n')));
    // No line can be scrolled sideways, so the width worked out below has to hold the longest one.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GroupBox1 = box(this, "GroupBox1", QStringLiteral("注意事项:"), Memo1);
    // The notice's lines are broken where they are: the box is as wide as the longest, in any font.
    int noticeWidth = 0;
    for (const QString& line : notice)
        noticeWidth = std::max(noticeWidth, Memo1->fontMetrics().horizontalAdvance(line));
    // Around the text come the document margin and the frame on both sides, the vertical scroll
    // bar and 16 pixels more. With a longest line of 240, margin 4, frame 1 and scroll bar 14 that
    // is 240 + 8 + 2 + 14 + 16 = 280. The group box's own margins of 4 left and right also come
    // out of this width.
    noticeWidth += int(2 * Memo1->document()->documentMargin()) + 2 * Memo1->frameWidth() +
                   Memo1->verticalScrollBar()->sizeHint().width() + 16;
    GroupBox1->setFixedWidth(noticeWidth);

    TreeView1 = new RightsTree(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    // The code field comes first, then the caption field. SpeedButton5Click relies on it: codeOf
    // has to give the table names and text(0) the caption. It must be set before the tree is
    // filled.
    TreeView1->setFields(QStringLiteral("bm"), QStringLiteral("qkmc"));
    GroupBox2 = box(this, "GroupBox2", QStringLiteral("清空列表:"), TreeView1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(4, 4, 4, 4);
    body->addWidget(GroupBox1);
    // Only the tree's box has a stretch factor, so it takes the width the fixed notice leaves.
    body->addWidget(GroupBox2, 1);
    layout->addLayout(body, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_sjqk_frm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsp_sjqk_frm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tsp_sjqk_frm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tsp_sjqk_frm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tsp_sjqk_frm::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tsp_sjqk_frm::SpeedButton6Click);
    connect(TreeView1, &RightsTree::statePictureClicked, this, &Tsp_sjqk_frm::TreeView1StateClick);
    closeOnEscape(Memo1);
    closeOnEscape(TreeView1);

    // Must stay last: it fills the tree, which needs the query and the tree's fields in place, and
    // may show a message over this window.
    FormCreate();
}

Tsp_sjqk_frm::~Tsp_sjqk_frm() = default;

void Tsp_sjqk_frm::FormCreate() { FillClearingTree(); }

// The query is closed and its text cleared first, so the same object can serve a repeated fill. A
// db::Error goes to the log in full while the user sees a general message, and the window stays
// open.
void Tsp_sjqk_frm::FillClearingTree() {
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(QStringLiteral("select * from sp_sjqkb order by px"));
        ADOQuery1->open();
        TreeView1->fill(*ADOQuery1);
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "the clearing catalogue could not be read:" << e.text();
        ui::info(QStringLiteral("读取清空项目时出现错误!"), this);
    }
}

void Tsp_sjqk_frm::FormShow() {}

void Tsp_sjqk_frm::FormActivate() {
    // The cast gives null when the window has no parent or does not sit in an MDI subwindow; then
    // nothing is maximised.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (!sub->isMaximized()) sub->showMaximized();
}

void Tsp_sjqk_frm::FormClose() {}

// Granted and NotGranted are the rights tree's names for its states; here they mean ticked and not
// ticked for clearing and change nobody's rights.
void Tsp_sjqk_frm::SpeedButton1Click() { TreeView1->setAll(RightsTree::Granted); }
void Tsp_sjqk_frm::SpeedButton2Click() { TreeView1->setAll(RightsTree::NotGranted); }
void Tsp_sjqk_frm::SpeedButton3Click() { TreeView1->expandAll(); }
void Tsp_sjqk_frm::SpeedButton4Click() { TreeView1->collapseAll(); }
void Tsp_sjqk_frm::SpeedButton6Click() { close(); }

void Tsp_sjqk_frm::TreeView1StateClick(QTreeWidgetItem* node) { TreeView1->toggle(node); }

// The right is checked before anything is collected, and the confirmation comes only once there is
// something to clear. Each of these exits leaves the database untouched.
void Tsp_sjqk_frm::SpeedButton5Click() {
    if (!frames::RequireRight(kClearRight, this)) return;
    // Partly ticked groups run nothing of their own; their ticked children do.
    QList<admin::ClearingItem> items;
    // The braces follow ClearingItem's field order, caption then tables. A fully ticked group is
    // added along with its children; if it names no tables it usually brings no statements but
    // still counts as a step, so a group with two children makes a bar of three.
    for (const QTreeWidgetItem* n : TreeView1->nodes())
        if (RightsTree::stateOf(n) == RightsTree::Granted) items.append({n->text(0), RightsTree::codeOf(n)});
    if (items.isEmpty()) {
        ui::info(QStringLiteral("至少要选择一项要清空的项目!"), this);
        return;
    }
    if (!ui::ask(QStringLiteral("清空后数据将不能恢复,真的要清空选择的项目吗?"), this)) return;
    bool failed = false;
    {
        // The inner scope destroys the progress window before the closing message appears, so its
        // outcome is copied into failed first.
        auto progress = std::make_unique<Tsp_scjd_frm>(items, window());
        progress->setLabel(QStringLiteral("正在清空数据"));
        ui::execModal(progress.get());
        // A window that closed before its run cleared nothing.
        failed = progress->failed() || !progress->workDone();
    }
    // The user learns only whether it worked; the cause of a failure is in the log that
    // Tsp_scjd_frm::run writes.
    ui::info(failed ? QStringLiteral("数据清空时出现错误!") : QStringLiteral("数据清空完毕!"), this);
}

INVFREE_REGISTER_FORM(Tsp_sjqk_frm, sp_sjqk_frm)
