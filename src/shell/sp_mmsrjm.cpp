/*
 * Asks for a password twice and hands its hash to the caller through a reference. Enter in either
 * field acts like the first button and Escape cancels, both by way of the event filter; accepting
 * and cancelling alike pass through done(), where the counter takes its closing step.
 */
#include "shell/sp_mmsrjm.h"

#include "shell/password_dialog.h"
#include "shell/sp_public_unit.h"

#include "platform/office/password.h"
#include "platform/ui/messages.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Both arguments are kept as references and written later, so the caller's variables must outlive
// the dialog.
Tsp_mmsrjm_frm::Tsp_mmsrjm_frm(QString& passwordHash, int& counter, QWidget* parent)
    : QDialog(parent), m_hash(passwordHash), m_counter(counter) {
    setObjectName(QStringLiteral("sp_mmsrjm_frm"));
    setWindowTitle(QStringLiteral("输入选中的操作员密码"));
    m_counter = 0;
    auto* form = new QFormLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (QLineEdit* e : {Edit1, Edit2}) {
        shell::makePasswordEdit(e);
        e->setMinimumWidth(160);
        e->installEventFilter(this);
    }
    form->addRow(QStringLiteral("密码"), Edit1);
    form->addRow(QStringLiteral("确认密码"), Edit2);

    auto* buttons = shell::okQuitButtons(this, SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmsrjm_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_mmsrjm_frm::SpeedButton2Click);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    Edit1->setFocus();
}

Tsp_mmsrjm_frm::~Tsp_mmsrjm_frm() = default;

void Tsp_mmsrjm_frm::showEvent(QShowEvent* e) {
    m_counter = 0;
    QDialog::showEvent(e);
}

void Tsp_mmsrjm_frm::SpeedButton1Click() {
    // On a mismatch neither the hash nor the counter changes and the dialog stays open.
    if (Edit1->text() != Edit2->text()) {
        ui::info(QStringLiteral("两次输入的密码不符合!"), this);
        return;
    }
    m_hash = office::hashPassword(Edit1->text());
    // Counted before accept(), which calls done() for the second step: 0, 1, 2. Cancelling goes
    // through done() alone and ends at 1.
    ++m_counter;
    accept();
}

void Tsp_mmsrjm_frm::SpeedButton2Click() { reject(); }

void Tsp_mmsrjm_frm::done(int r) {
    ++m_counter;
    QDialog::done(r);
}

bool Tsp_mmsrjm_frm::eventFilter(QObject* watched, QEvent* event) {
    if (OkOrCloseKey(this, event, [this] { SpeedButton1Click(); })) return true;
    return QDialog::eventFilter(watched, event);
}
