/*
 * Holds the steps that password dialogs have in common: the masked edit, the button row, the test
 * of a new password and the storing of its hash. acceptableNewPassword and changeOperatorPassword
 * do not call each other, so a dialog has to run the first before the second.
 */
#include "shell/password_dialog.h"

#include "shell/sp_public_unit.h"

#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/office/password.h"
#include "platform/ui/messages.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtDebug>

namespace shell {

namespace {

constexpr int kMaxPasswordBytes = 20;

} // namespace

void makePasswordEdit(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
}

QHBoxLayout* okQuitButtons(QDialog* dialog, QPushButton*& ok, QPushButton*& quit) {
    ok = new QPushButton(QStringLiteral("确定&Y"), dialog);
    ok->setObjectName(QStringLiteral("SpeedButton1"));
    quit = new QPushButton(QStringLiteral("退出&Q"), dialog);
    quit->setObjectName(QStringLiteral("SpeedButton2"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {ok, quit}) {
        // Qt makes push buttons in a dialog auto-default, and Enter would then press one besides
        // reaching the dialog's key filter.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    return row;
}

bool acceptableNewPassword(const QString& password, const QString& confirmation, QWidget* parent) {
    if (password != confirmation) {
        ui::info(QStringLiteral("新密码与确认新密码不相同!"), parent);
        return false;
    }
    // Counts code page bytes, not characters: where a Chinese character takes two bytes, ten of
    // them make 20 and pass, eleven make 22 and are refused.
    if (CodePageLength(password) > kMaxPasswordBytes) {
        ui::info(QStringLiteral("新密码太长!"), parent);
        return false;
    }
    return true;
}

void changeOperatorPassword(QDialog* dialog, const QString& code, const QString& password,
                            const std::function<bool(db::Query& row)>& checks) {
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select * from sp_czyb where czybh=:czybh"));
        q.paramByName(QStringLiteral("czybh")).setAsString(code);
        q.open();
        if (q.isEmpty()) {
            qCWarning(lcApp) << "password change: no operator" << code;
            dialog->reject();
            return;
        }
        // Runs before edit(), so a refusal leaves the row untouched. Nothing is shown on this
        // path; telling the user is up to checks.
        if (!checks(q)) return;
        q.edit();
        q.fieldByName("czymm").setValue(office::hashPassword(password));
        q.post();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "password change failed:" << e.what();
        ui::info(QStringLiteral("修改密码时出现错误!"), dialog);
        return;
    }
    // Reached only when post() has returned without throwing.
    ui::info(QStringLiteral("修改密码成功!"), dialog);
    dialog->accept();
}

} // namespace shell
