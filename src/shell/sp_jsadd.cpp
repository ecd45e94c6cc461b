/*
 * Asks for a role name and is accepted only after the name was checked against the table; it
 * writes nothing to the database itself. F1 lays a list of matching names over the buttons, filled
 * through ADOQuery1, while the keyboard focus stays in the field. The event filter on field and
 * list handles the keys: Enter in the field takes the listed name while the list is visible and
 * confirms the dialog otherwise.
 */
#include "shell/sp_jsadd.h"

#include "platform/log.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/messages.h"
#include "platform/ui/nul_filter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtDebug>

Tsp_jsadd_frm::Tsp_jsadd_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sp_jsadd_frm"));
    setWindowTitle(QStringLiteral("添加角色"));
    setFixedSize(300, 150);

    Label1 = new QLabel(QStringLiteral("角色名称"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 24, 60, 22);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(84, 24, 190, 22);
    // As long as sp_jsqxb.jsmc holds.
    Edit1->setMaxLength(100);
    ui::dropNuls(Edit1);
    Edit1->installEventFilter(this);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->addColumn(QStringLiteral("jsmc"), QStringLiteral("角色名称"), 170);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setDataSet(ADOQuery1);
    DBGridEh1->setGeometry(84, 46, 190, 96);
    DBGridEh1->installEventFilter(this);
    DBGridEh1->hide();
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &Tsp_jsadd_frm::TakeListedName);

    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(110, 104, 76, 28);
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(198, 104, 76, 28);
    // Otherwise a button could answer Enter as the dialog's default, or take the focus from Edit1,
    // which hides the list.
    for (QPushButton* b : {SpeedButton1, SpeedButton2}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The list reaches from y 46 to 142 and the buttons start at 104; created later, they would
    // lie on top of it.
    DBGridEh1->raise();
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_jsadd_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_jsadd_frm::SpeedButton2Click);
}

Tsp_jsadd_frm::~Tsp_jsadd_frm() = default;

void Tsp_jsadd_frm::SpeedButton1Click() {
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        ui::info(QStringLiteral("角色名称不能为空!"), this);
        Edit1->setFocus();
        return;
    }
    try {
        // This name is refused without a look into the table.
        bool exists = name.compare(QStringLiteral("管理员"), Qt::CaseInsensitive) == 0;
        if (!exists) {
            // A query of its own on the same connection leaves the rows behind the list untouched.
            db::Query q(nullptr, ADOQuery1->connection());
            q.sql().add(QStringLiteral("select jsmc from sp_jsqxb where jsmc=:jsmc"));
            q.paramByName(QStringLiteral("jsmc")).setAsString(name);
            q.open();
            exists = !q.isEmpty();
        }
        if (exists) {
            ui::info(QStringLiteral("已经存在这个角色了,请输入另外一个!"), this);
            Edit1->setFocus();
            return;
        }
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "role names could not be checked:" << e.text();
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return;
    }
    // A failed lookup has returned above, so an unchecked name is never accepted.
    m_name = name;
    accept();
}

void Tsp_jsadd_frm::SpeedButton2Click() { reject(); }

void Tsp_jsadd_frm::ShowNameList() {
    const QString text = Edit1->text();
    if (text.isEmpty()) {
        HideNameList();
        return;
    }
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(QStringLiteral("select top 5 jsmc from sp_jsqxb where jsmc like :jsmc"));
        // The text is used untrimmed, unlike on confirming: 管理 becomes %管理% and matches anywhere
        // in a name.
        ADOQuery1->paramByName(QStringLiteral("jsmc")).setAsString(QLatin1Char('%') + text + QLatin1Char('%'));
        ADOQuery1->open();
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "role names could not be listed:" << e.text();
        HideNameList();
        return;
    }
    // Without a match the list is hidden, so Enter confirms the typed name.
    DBGridEh1->setVisible(!ADOQuery1->isEmpty());
}

void Tsp_jsadd_frm::HideNameList() { DBGridEh1->hide(); }

void Tsp_jsadd_frm::TakeListedName() {
    if (!DBGridEh1->isVisible() || ADOQuery1->isEmpty()) return;
    Edit1->setText(ADOQuery1->fieldByName("jsmc").asString());
    HideNameList();
    Edit1->setFocus();
}

// A press on the dialog's bare area does not move the focus, so FocusOut alone would leave the
// list open.
void Tsp_jsadd_frm::mousePressEvent(QMouseEvent* e) {
    HideNameList();
    QDialog::mousePressEvent(e);
}

bool Tsp_jsadd_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key();
        // Escape leaves the whole dialog even while the list is open; F2 closes just the list.
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (watched == Edit1) {
            if (key == Qt::Key_F1) {
                ShowNameList();
                return true;
            }
            if (key == Qt::Key_F2) {
                HideNameList();
                return true;
            }
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (DBGridEh1->isVisible() && (enter || key == Qt::Key_Up || key == Qt::Key_Down)) {
                if (enter) {
                    TakeListedName();
                } else {
                    // The grid gets an event of its own, so its row moves while typing stays in
                    // Edit1. The event passes this filter again with the grid as watched, where
                    // arrow keys match no branch and go through.
                    QKeyEvent copy(QEvent::KeyPress, key, k->modifiers());
                    QApplication::sendEvent(DBGridEh1, &copy);
                }
                return true;
            }
            if (enter) {
                SpeedButton1Click();
                return true;
            }
        } else if (watched == DBGridEh1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            TakeListedName();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == Edit1) {
        // The focus widget is already the new one when FocusOut arrives. A click into the list
        // must keep it open, or the double click could not take a name.
        if (QApplication::focusWidget() != DBGridEh1) HideNameList();
    }
    return QDialog::eventFilter(watched, event);
}
