/*
 * Asks for the warehouse to count and accepts only a name found in sp_ckb. The constructor fills
 * the box, and the confirm button or Enter leads to SpeedButton1Click, which checks the name
 * against the database. The outcome is kept in m_state and m_chosen. m_state starts at 0 on each
 * showing and grows on a valid choice and on closing, so it tells a confirmed dialog from a
 * cancelled one.
 */
#include "documents/inventory/sp_ckselect.h"

#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtDebug>

Tsp_ckselect_frm* sp_ckselect_frm = nullptr;

Tsp_ckselect_frm::Tsp_ckselect_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sp_ckselect_frm"));
    setWindowTitle(QStringLiteral("选择盘点仓库"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("盘点仓库"), this), 0, 0, 1, 2);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(20);
    // A typed name stays in the edit field and is not added to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(ComboBox1, 1, 0, 1, 2);
    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    for (QPushButton* b : {SpeedButton1, SpeedButton2}) {
        b->setFlat(true);
        b->setAutoDefault(false);
    }
    grid->addWidget(SpeedButton1, 2, 0);
    grid->addWidget(SpeedButton2, 2, 1);
    resize(203, 133);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_ckselect_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    ComboBox1->installEventFilter(this);
    // A failed query is logged and the dialog still opens; a name can then be typed, since the box
    // is editable.
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select ckmc from sp_ckb order by ckmc"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            ComboBox1->addItem(q.field(0).asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "warehouses not listed:" << e.what();
    }
    // Adding the first item to an empty combo box makes it current, so without this the first
    // warehouse would look chosen.
    ComboBox1->setCurrentIndex(-1);
}

Tsp_ckselect_frm::~Tsp_ckselect_frm() {
    // Clears the global pointer only while it refers to this dialog, so that destroying another
    // instance leaves it alone.
    if (sp_ckselect_frm == this) sp_ckselect_frm = nullptr;
}

void Tsp_ckselect_frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Needed when a dialog is shown again: cancelling then ends at 1 and a valid choice at 2, whatever
// happened before. m_chosen is not cleared and may hold an earlier name after a cancel, so look at
// the state first.
void Tsp_ckselect_frm::FormShow() { m_state = 0; }

void Tsp_ckselect_frm::SpeedButton1Click() {
    const QString name = ComboBox1->currentText();
    if (name.isEmpty()) {
        ui::info(QStringLiteral("盘点仓库不能为空!"), this);
        ComboBox1->setFocus();
        return;
    }
    try {
        db::Query q;
        // Only the existence of the row matters, so one is enough.
        q.sql().add(QStringLiteral("select top 1 * from sp_ckb where ckmc=:ckmc"));
        q.paramByName(QStringLiteral("ckmc")).setValue(name);
        q.open();
        if (q.isEmpty()) {
            ui::info(QStringLiteral("盘点仓库不存在!"), this);
            ComboBox1->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        // Without an answer from the database the name is not accepted: the dialog stays open and
        // m_state does not move.
        qCWarning(lcApp) << "warehouse not checked:" << e.what();
        return;
    }
    m_chosen = name;
    // The first of two steps: accept() runs done(), which adds the second and brings the state
    // from 0 to 2.
    ++m_state;
    accept();
}

// Every way of closing counts once, so the state is 2 only after a valid choice.
void Tsp_ckselect_frm::done(int result) {
    ++m_state;
    QDialog::done(result);
}

bool Tsp_ckselect_frm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ComboBox1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter confirms only while the drop-down is closed; with it open the key goes on to the
        // normal handling. Returning true after the click keeps the same key press from being
        // handled again.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ComboBox1->view()->isVisible()) {
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

INVFREE_REGISTER_FORM(Tsp_ckselect_frm, sp_ckselect_frm)
