#include "frames/codetreeframe.h"

#include "frames/codetree.h"
#include "frames/rights.h"
#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/messages.h"
#include "platform/ui/nul_filter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace frames {

namespace {

const QString kSaveFailed = QStringLiteral("保存数据时出现错误!");
const QString kDeleteFailed = QStringLiteral("删除数据时出现错误!");
const QString kLevelFull = QStringLiteral("这一级的编号已经用完(最多9999项),本次操作失败!");

QString fourDigits(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

// Depth of a node in the tree: the root is 0.
int nodeDepth(const QTreeWidgetItem* node) {
    int depth = 0;
    for (auto* p = node->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

bool codeExists(db::Connection* c, const CodeTreeSpec& descriptor, const QString& code) {
    db::Query q(nullptr, c);
    q.sql().add(
        QStringLiteral("select top 1 * from %1 where %2=:code").arg(descriptor.table, descriptor.codeField));
    q.paramByName(QStringLiteral("code")).setAsString(code);
    q.open();
    return !q.isEmpty();
}

} // namespace

QString NextChildCode(db::Connection* c, const CodeTreeSpec& descriptor, const QString& prefix) {
    const int length = int(prefix.size()) + kCodeStep;
    db::Query q(nullptr, c);
    q.sql().add(QStringLiteral("select top 1 * from %1 where len(%2)=:n and left(%2,:m)=:p order by %2 desc ")
                    .arg(descriptor.table, descriptor.codeField));
    q.paramByName(QStringLiteral("n")).setAsInteger(length);
    q.paramByName(QStringLiteral("m")).setAsInteger(prefix.size());
    q.paramByName(QStringLiteral("p")).setAsString(prefix);
    q.open();
    if (q.isEmpty()) return prefix + fourDigits(1);

    int next = q.fieldByName(descriptor.codeField).asString().right(kCodeStep).toInt() + 1;
    while (next < 10000) {
        const QString candidate = prefix + fourDigits(next);
        if (!codeExists(c, descriptor, candidate)) return candidate;
        ++next;
    }
    // "9999" is in use: the first free number from "0001", found in one read of the siblings.
    q.close();
    q.sql().clear();
    q.sql().add(QStringLiteral("select %2 from %1 where len(%2)=:n and left(%2,:m)=:p order by %2")
                    .arg(descriptor.table, descriptor.codeField));
    q.paramByName(QStringLiteral("n")).setAsInteger(length);
    q.paramByName(QStringLiteral("m")).setAsInteger(prefix.size());
    q.paramByName(QStringLiteral("p")).setAsString(prefix);
    q.open();
    const int column = q.fieldIndex(descriptor.codeField);
    int wanted = 1;
    for (int row = 0, n = q.recordCount(); row < n && wanted < 10000; ++row) {
        bool ok = false;
        const int used = q.value(row, column).toString().right(kCodeStep).toInt(&ok);
        if (!ok || used < wanted) continue;
        if (used > wanted) break;
        ++wanted;
    }
    return wanted < 10000 ? prefix + fourDigits(wanted) : QString();
}

CodeTreeFrame::CodeTreeFrame(CodeTreeSpec descriptor, Tsp_fl* pickerResult, QWidget* parent)
    : QDialog(parent), m_spec(std::move(descriptor)), m_result(pickerResult) {
    setWindowTitle(m_spec.caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setupQueries();
    setupTreeAndButtons();
    setupLookupList();
    connectHandlers();
    setTabOrder(Edit1, TreeView1);
    resize(520, 460);
    setFixedSize(sizeHint().expandedTo(QSize(520, 460)));

    if (isPicker()) FillTree();
}

void CodeTreeFrame::setupQueries() {
    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery2 = new db::Query(this);
    ADOQuery2->setObjectName(QStringLiteral("ADOQuery2"));
    ADOQuery_temp = new db::Query(this);
    ADOQuery_temp->setObjectName(QStringLiteral("ADOQuery_temp"));
}

// The tree on the left; the name box and the buttons beside it.
void CodeTreeFrame::setupTreeAndButtons() {
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setMinimumWidth(300);

    Label2 = new QLabel(m_spec.nameLabel, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(100);
    ui::dropNuls(Edit1);
    Label2->setBuddy(Edit1);

    auto makeButton = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        return b;
    };
    SpeedButton1 = makeButton("SpeedButton1", QStringLiteral("添加同极&J"));
    SpeedButton2 = makeButton("SpeedButton2", QStringLiteral("添加子极&K"));
    SpeedButton3 = makeButton("SpeedButton3", QStringLiteral("修改&E"));
    SpeedButton4 = makeButton("SpeedButton4", QStringLiteral("删除&D"));
    if (isPicker()) SpeedButton6 = makeButton("SpeedButton6", QStringLiteral("选中&S"));
    SpeedButton5 = makeButton("SpeedButton5", QStringLiteral("退出&Q"));

    auto* side = new QVBoxLayout;
    side->addWidget(Label2);
    side->addWidget(Edit1);
    side->addSpacing(12);
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6, SpeedButton5})
        if (b) side->addWidget(b);
    side->addStretch();
    auto* main = new QHBoxLayout(this);
    main->addWidget(TreeView1, 1);
    main->addLayout(side);
}

void CodeTreeFrame::setupLookupList() {
    // The look-up list floats under the name box, over the buttons.
    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->setDataSet(ADOQuery2);
    DBGridEh1->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh1->addColumn(m_spec.nameField, m_spec.nameLabel, 120);
    DBGridEh1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGridEh1->hide();
}

void CodeTreeFrame::connectHandlers() {
    connect(SpeedButton1, &QPushButton::clicked, this, &CodeTreeFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &CodeTreeFrame::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &CodeTreeFrame::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &CodeTreeFrame::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &CodeTreeFrame::SpeedButton5Click);
    if (SpeedButton6) {
        connect(SpeedButton6, &QPushButton::clicked, this, &CodeTreeFrame::SpeedButton6Click);
        connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &CodeTreeFrame::SpeedButton6Click);
    }
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &CodeTreeFrame::DBGridEh1DblClick);
    Edit1->installEventFilter(this);
    DBGridEh1->installEventFilter(this);
}

CodeTreeFrame::~CodeTreeFrame() = default;

db::Connection* CodeTreeFrame::connection() const { return ADOQuery_temp->connection(); }

void CodeTreeFrame::openRows() {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(QStringLiteral("select * from %1 order by %2").arg(m_spec.table, m_spec.codeField));
    ADOQuery1->open();
}

void CodeTreeFrame::FillTree() {
    try {
        openRows();
        FillCodeTree(TreeView1, *ADOQuery1, m_spec.caption, m_spec.codeField, m_spec.nameField);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "code tree %s: %s", qPrintable(m_spec.table), e.what());
        if (!TreeView1->topLevelItemCount()) {
            auto* root = new QTreeWidgetItem(TreeView1, QStringList{m_spec.caption});
            setNodeCode(root, kRootCode);
        }
    }
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    TreeView1->expandAll();
}

void CodeTreeFrame::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void CodeTreeFrame::FormShow() {
    applyRights();
    if (isPicker()) {
        m_result->close_count = 0;
        if (m_spec.expandOnShow) TreeView1->expandAll();
    } else {
        FillTree();
    }
    TreeView1->setFocus();
    Edit1->setFocus();
}

void CodeTreeFrame::applyRights() {
    SpeedButton1->setEnabled(HasRight(m_spec.addRight));
    SpeedButton2->setEnabled(HasRight(m_spec.addRight));
    SpeedButton3->setEnabled(HasRight(m_spec.renameRight));
    SpeedButton4->setEnabled(HasRight(m_spec.deleteRight));
}

int CodeTreeFrame::rowCount() {
    ADOQuery_temp->close();
    ADOQuery_temp->sql().clear();
    ADOQuery_temp->sql().add(
        QStringLiteral("select count(%1) as count_%1 from %2").arg(m_spec.codeField, m_spec.table));
    ADOQuery_temp->open();
    return int(ADOQuery_temp->fieldByName(QStringLiteral("count_") + m_spec.codeField).asInteger());
}

bool CodeTreeFrame::rowExists(const QString& code) { return codeExists(connection(), m_spec, code); }

void CodeTreeFrame::SpeedButton1Click() { addNode(false); }

void CodeTreeFrame::SpeedButton2Click() { addNode(true); }

void CodeTreeFrame::addNode(bool below) {
    if (!HasRight(m_spec.addRight)) return;
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node) return;
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        ui::info(m_spec.emptyName, this);
        Edit1->setFocus();
        return;
    }
    const int depth = nodeDepth(node);
    if (depth >= (below ? kMaxCodeDepth : kMaxCodeDepth + 1)) {
        ui::info(m_spec.tooDeep, this);
        return;
    }
    try {
        if (rowCount() >= kMaxCodeRows) {
            ui::info(m_spec.tooMany, this);
            return;
        }
        const QString code = nodeCode(node);
        if (code == kRootCode && !below) {
            ui::info(QStringLiteral("第一项只能添加子极!"), this);
            return;
        }
        if (code != kRootCode && !rowExists(code)) {
            ui::info(m_spec.gone, this);
            return;
        }
        const QString prefix = below ? code : code.left(code.size() - kCodeStep);
        const QString newCode = NextChildCode(connection(), m_spec, prefix);
        if (newCode.isEmpty()) {
            ui::info(kLevelFull, this);
            return;
        }
        // Refilling the tree here would free the selected node; the rows alone will do.
        if (!ADOQuery1->active()) openRows();
        ADOQuery1->append();
        ADOQuery1->fieldByName(m_spec.codeField).setValue(newCode);
        ADOQuery1->fieldByName(m_spec.nameField).setValue(name);
        ADOQuery1->post();

        QTreeWidgetItem* parent = below ? node : node->parent();
        auto* added = new QTreeWidgetItem(parent, QStringList{name});
        setNodeCode(added, newCode);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "code tree add %s: %s", qPrintable(m_spec.table), e.what());
        if (ADOQuery1->state() != db::DataSet::State::Browse) ADOQuery1->cancel();
        ui::info(kSaveFailed, this);
        return;
    }
    TreeView1->expandAll();
    Edit1->clear();
    Edit1->setFocus();
}

void CodeTreeFrame::SpeedButton3Click() {
    if (!HasRight(m_spec.renameRight)) return;
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node) return;
    const QString code = nodeCode(node);
    if (code == kRootCode) {
        ui::info(QStringLiteral("第一项不能修改!"), this);
        Edit1->setFocus();
        return;
    }
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        ui::info(m_spec.emptyName, this);
        Edit1->setFocus();
        return;
    }
    if (name != node->text(0)) {
        db::Connection* c = connection();
        try {
            c->beginTrans();
            for (const auto& [table, nameField, codeField] :
                 {std::tuple{m_spec.usedTable, m_spec.usedNameField, m_spec.usedCodeField},
                  std::tuple{m_spec.table, m_spec.nameField, m_spec.codeField}}) {
                ADOQuery_temp->close();
                ADOQuery_temp->sql().clear();
                ADOQuery_temp->sql().add(
                    QStringLiteral("update %1 set %2=:name where %3=:code").arg(table, nameField, codeField));
                ADOQuery_temp->paramByName(QStringLiteral("name")).setAsString(name);
                ADOQuery_temp->paramByName(QStringLiteral("code")).setAsString(code);
                ADOQuery_temp->execSql();
            }
            c->commitTrans();
        } catch (const std::exception& e) {
            qCWarning(lcApp, "code tree rename %s: %s", qPrintable(m_spec.table), e.what());
            if (c->inTransaction()) c->rollbackTrans();
            ui::info(kSaveFailed, this);
            return;
        }
    }
    node->setText(0, name);
    Edit1->clear();
    Edit1->setFocus();
}

void CodeTreeFrame::SpeedButton4Click() {
    if (!HasRight(m_spec.deleteRight)) return;
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node) return;
    const QString code = nodeCode(node);
    db::Connection* c = connection();
    try {
        db::Condition used;
        used.like(m_spec.usedCodeField, code, db::Condition::Like::Prefix);
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("select top 1 * from %1").arg(m_spec.usedTable) + used.where());
        used.bind(*ADOQuery_temp);
        ADOQuery_temp->open();
        if (!ADOQuery_temp->isEmpty()) {
            ui::info(m_spec.inUse, this);
            return;
        }
        if (!ui::ask(QStringLiteral("指定的数据与它的子极都将被删除,真的要删除吗?"), this)) return;

        // The node and its subtree go together or not at all.
        db::Condition subtree;
        subtree.like(m_spec.codeField, code, db::Condition::Like::Prefix);
        c->beginTrans();
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("delete from %1").arg(m_spec.table) + subtree.where());
        subtree.bind(*ADOQuery_temp);
        ADOQuery_temp->execSql();
        c->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "code tree delete %s: %s", qPrintable(m_spec.table), e.what());
        if (c->inTransaction()) c->rollbackTrans();
        ui::info(kDeleteFailed, this);
        return;
    }
    if (code == kRootCode)
        qDeleteAll(node->takeChildren());
    else
        delete node;
}

void CodeTreeFrame::SpeedButton5Click() { reject(); }

void CodeTreeFrame::SpeedButton6Click() {
    if (!m_result) return;
    QTreeWidgetItem* node = TreeView1->currentItem();
    const QString code = nodeCode(node);
    if (node && code != kRootCode) {
        m_result->code = code;
        m_result->name = node->text(0);
    } else {
        m_result->code.clear();
        m_result->name.clear();
    }
    ++m_result->close_count;
    accept();
}

void CodeTreeFrame::done(int r) {
    // Every request to close the picker counts; a choice has counted once already.
    if (m_result) ++m_result->close_count;
    hideList();
    QDialog::done(r);
}

void CodeTreeFrame::hideList() { DBGridEh1->hide(); }

void CodeTreeFrame::fillList() {
    const QString text = Edit1->text();
    if (text.isEmpty()) {
        hideList();
        return;
    }
    try {
        db::Condition c;
        c.like(m_spec.nameField, text, db::Condition::Like::ContainsWildcards);
        ADOQuery2->close();
        ADOQuery2->sql().clear();
        ADOQuery2->sql().add(QStringLiteral("select top 5 %1 from %2").arg(m_spec.nameField, m_spec.table) +
                             c.where());
        c.bind(*ADOQuery2);
        ADOQuery2->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "code tree look-up %s: %s", qPrintable(m_spec.table), e.what());
        hideList();
        return;
    }
    if (ADOQuery2->isEmpty()) {
        hideList();
        return;
    }
    const QRect box = Edit1->geometry();
    // Over the add, rename and delete buttons, which the operator does not need meanwhile.
    const int bottom = std::max(SpeedButton4->geometry().bottom(), box.bottom() + 120);
    DBGridEh1->setGeometry(box.left(), box.bottom() + 2, box.width(), bottom - box.bottom() - 1);
    DBGridEh1->columns()[0].width = box.width() - 2 * DBGridEh1->frameWidth() - 2;
    DBGridEh1->updateColumns();
    DBGridEh1->raise();
    DBGridEh1->show();
}

void CodeTreeFrame::Edit1KeyDown(int key) {
    if (key == Qt::Key_F1)
        fillList();
    else if (key == Qt::Key_F2)
        hideList();
}

void CodeTreeFrame::DBGridEh1DblClick() {
    if (ADOQuery2->active() && !ADOQuery2->isEmpty())
        Edit1->setText(ADOQuery2->fieldByName(m_spec.nameField).asString());
    hideList();
    Edit1->setFocus();
}

bool CodeTreeFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key();
        if (key == Qt::Key_F1 || key == Qt::Key_F2) {
            Edit1KeyDown(key);
            return true;
        }
        if (DBGridEh1->isVisible() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            DBGridEh1DblClick();
            return true;
        }
        if (DBGridEh1->isVisible() && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            const int row = ADOQuery2->currentRow() + (key == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && row < ADOQuery2->recordCount()) ADOQuery2->moveTo(row);
            return true;
        }
    } else if (watched == Edit1 && event->type() == QEvent::FocusOut) {
        // The focus has not moved yet; look once it has.
        QTimer::singleShot(0, this, [this] {
            QWidget* f = QApplication::focusWidget();
            if (f != DBGridEh1 && !DBGridEh1->isAncestorOf(f)) hideList();
        });
    } else if (watched == DBGridEh1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGridEh1DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CodeTreeFrame::mousePressEvent(QMouseEvent* e) {
    hideList();
    QDialog::mousePressEvent(e);
}

} // namespace frames
