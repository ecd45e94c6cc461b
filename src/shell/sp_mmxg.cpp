/*
 * Lets the logged-in operator replace his own password. The constructor builds the fields and
 * fills them through FormShow(); the first button hands the new password to
 * shell::changeOperatorPassword() together with a check that can refuse the change. Enter and
 * Escape in the fields are caught by the event filter and lead to the same two outcomes as the
 * buttons.
 */
#include "shell/sp_mmxg.h"

#include "shell/form_registry.h"
#include "shell/password_dialog.h"
#include "shell/sp_public_unit.h"

#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/office/password.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

Tsp_mmxg_frm* sp_mmxg_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_mmxg_frm, sp_mmxg_frm)

Tsp_mmxg_frm::Tsp_mmxg_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sp_mmxg_frm"));
    setWindowTitle(QStringLiteral("修改密码"));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(12);
    // The rows hold addresses of the members, so the loop can create each field and store it.
    // Their order is the order on screen, where Edit3, the new password, comes before Edit2, its
    // confirmation.
    const struct {
        QLineEdit** edit;
        const char* name;
        QString label;
    } rows[] = {{&Edit4, "Edit4", QStringLiteral("操作员编号")},
                {&Edit5, "Edit5", QStringLiteral("操作员姓名")},
                {&Edit1, "Edit1", QStringLiteral("旧密码")},
                {&Edit3, "Edit3", QStringLiteral("新密码")},
                {&Edit2, "Edit2", QStringLiteral("确认新密码")}};
    int r = 0;
    for (const auto& row : rows) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(row.name));
        e->installEventFilter(this);
        grid->addWidget(new QLabel(row.label, this), r, 0, Qt::AlignRight);
        grid->addWidget(e, r, 1);
        *row.edit = e;
        ++r;
    }
    for (QLineEdit* e : {Edit4, Edit5}) {
        // Code and name are for display; without a focus policy Tab skips them and starts at the
        // old password.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; }"));
    }
    for (QLineEdit* e : {Edit1, Edit3, Edit2})
        shell::makePasswordEdit(e);
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { color: red; lineedit-password-character: 42; }"));
    setTabOrder(Edit1, Edit3);
    setTabOrder(Edit3, Edit2);

    auto* buttons = shell::okQuitButtons(this, SpeedButton1, SpeedButton2);
    buttons->addStretch();
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmxg_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_mmxg_frm::SpeedButton2Click);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(251, 264);
    // Created for each showing, so showing and creating are one moment.
    FormShow();
}

Tsp_mmxg_frm::~Tsp_mmxg_frm() = default;

void Tsp_mmxg_frm::FormShow() {
    // Needs the edits to exist, so the constructor calls this method last.
    Edit4->setText(sp_user.czybh);
    Edit5->setText(sp_user.czyxm);
    Edit1->setFocus();
}

void Tsp_mmxg_frm::SpeedButton1Click() {
    const QString oldPassword = Edit1->text();
    const QString newPassword = Edit3->text();
    // The check captures local variables by reference, so it has to run before this method
    // returns. Returning false refuses the new password.
    shell::changeOperatorPassword(this, sp_user.czybh, newPassword, [&](db::Query& row) {
        if (!office::verifyPassword(oldPassword, row.fieldByName("czymm").asString())) {
            ui::info(QStringLiteral("输入的旧密码不正确!"), this);
            Edit1->setFocus();
            return false;
        }
        if (!shell::acceptableNewPassword(newPassword, Edit2->text(), this)) return false;
        // By now oldPassword has been verified against the stored hash, so comparing the typed
        // texts is enough to tell that the password would not change.
        if (newPassword == oldPassword) {
            ui::info(QStringLiteral("新密码与旧密码不能相同!"), this);
            return false;
        }
        return true;
    });
}

void Tsp_mmxg_frm::SpeedButton2Click() { reject(); }

bool Tsp_mmxg_frm::eventFilter(QObject* watched, QEvent* event) {
    if (OkOrCloseKey(this, event, [this] { SpeedButton1Click(); })) return true;
    return QDialog::eventFilter(watched, event);
}
