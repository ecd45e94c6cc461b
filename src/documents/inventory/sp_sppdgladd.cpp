/*
 * Starts a new stock count. startNew() has the user choose a warehouse and may refuse, and
 * newStarted() then loads that warehouse's lines into the editor. m_chosen carries the name
 * between them, so newStarted() relies on a startNew() that returned true.
 */
#include "documents/inventory/sp_sppdgladd.h"

#include "documents/inventory/sp_ckselect.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtDebug>

Tsp_sppdgladd_frm* sp_sppdgladd_frm = nullptr;

Tsp_sppdgladd_frm::Tsp_sppdgladd_frm(QWidget* parent) : CountEditor(frames::EditorMode::New, parent) {}

Tsp_sppdgladd_frm::~Tsp_sppdgladd_frm() = default;

Tsp_ckselect_frm* Tsp_sppdgladd_frm::warehouseChoice() {
    // Created on first use and parented to the editor, so Qt deletes it along with the editor.
    if (!m_choice) m_choice = new Tsp_ckselect_frm(this);
    return m_choice;
}

bool Tsp_sppdgladd_frm::startNew() {
    // The question is put only while SpeedButton2 is enabled; answering no keeps the current
    // count.
    if (SpeedButton2->isEnabled() && !ui::ask(QStringLiteral("此次盘点的数据没有保存,是否要盘点?"), this))
        return false;
    Tsp_ckselect_frm* choice = warehouseChoice();
    choice->FormShow();
    ui::execModal(choice);
    // Returning before the assignment leaves m_chosen at the previous count's warehouse.
    if (choice->state() != 2) return false;
    m_chosen = choice->chosen();
    return true;
}

void Tsp_sppdgladd_frm::newStarted() {
    setHeaderText(HeaderTarget::Field::Warehouse, m_chosen);
    // A failed load is logged, not passed on, so the buttons and the focus are still set
    // afterwards.
    try {
        db::Query q;
        q.sql().add(inventory::countLoadStatement(priceKind()));
        q.paramByName(QStringLiteral("ckmc")).setValue(m_chosen);
        q.open();
        ClientDataSet1->loadFrom(q);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "warehouse not loaded:" << m_chosen << e.what();
    }
    setLineButtons();
    // Another warehouse can be counted at once; the question guards the unsaved lines.
    SpeedButton1->setEnabled(true);
    Edit5->setFocus();
}

INVFREE_REGISTER_FORM(Tsp_sppdgladd_frm, sp_sppdgladd_frm)
