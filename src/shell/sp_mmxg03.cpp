/*
 * Sets a new password for the operator given to setOperator(), without asking for the old one. The
 * first button compares that operator with the logged-in one, then passes the new password and a
 * check of its two entries to shell::changeOperatorPassword().
 */
#include "shell/sp_mmxg03.h"

#include "shell/password_dialog.h"
#include "shell/sp_public_unit.h"

#include "platform/log.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/office/password.h"
#include "platform/ui/messages.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

Tsp_mmxg03_frm::Tsp_mmxg03_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sp_mmxg03_frm"));
    setWindowTitle(QStringLiteral("修改密码"));
    auto* form = new QFormLayout;
    // edits and labels run in parallel: index 0 is Edit1, the operator code, and index 3 is Edit4,
    // the confirmation. The numbering differs from Tsp_mmxg_frm, where Edit1 is the old password.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    const QString labels[] = {QStringLiteral("操作员编号"), QStringLiteral("操作员姓名"), QStringLiteral("新密码"),
                              QStringLiteral("确认新密码")};
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->installEventFilter(this);
        form->addRow(labels[i], e);
        *edits[i] = e;
    }
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    for (QLineEdit* e : {Edit3, Edit4})
        shell::makePasswordEdit(e);

    auto* buttons = shell::okQuitButtons(this, SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmxg03_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_mmxg03_frm::SpeedButton2Click);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    Edit3->setFocus();
}

Tsp_mmxg03_frm::~Tsp_mmxg03_frm() = default;

void Tsp_mmxg03_frm::setOperator(const QString& code, const QString& name) {
    // The code shown in Edit1 is also the key that SpeedButton1Click() reads back, so this must be
    // called before the dialog is used.
    Edit1->setText(code);
    Edit2->setText(name);
    Edit3->setFocus();
}

void Tsp_mmxg03_frm::SpeedButton1Click() {
    // Operators are administered by the administrator alone: the permission window guards
    // itself with no right of the catalogue, so setting someone else's password asks for him.
    if (Edit1->text() != sp_user.czybh && sp_user.czybh != QLatin1String("00000")) {
        qCWarning(lcApp) << "password change refused for" << Edit1->text() << "by" << sp_user.czybh;
        ui::info(QStringLiteral("您没有此项操作的权限!"), this);
        return;
    }
    // The row is ignored because there is no old password to verify; just the two new entries are
    // checked.
    shell::changeOperatorPassword(this, Edit1->text(), Edit3->text(), [this](db::Query&) {
        return shell::acceptableNewPassword(Edit3->text(), Edit4->text(), this);
    });
}

void Tsp_mmxg03_frm::SpeedButton2Click() { reject(); }

bool Tsp_mmxg03_frm::eventFilter(QObject* watched, QEvent* event) {
    if (OkOrCloseKey(this, event, [this] { SpeedButton1Click(); })) return true;
    return QDialog::eventFilter(watched, event);
}
