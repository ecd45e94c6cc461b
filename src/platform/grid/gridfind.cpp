/*
 * Builds the search window of a grid and passes what was typed to DBGrid::findNext, which does the
 * matching and moves the current row. The dialog keeps no search position: each press goes on from
 * the grid's current row.
 */
#include "platform/grid/gridfind.h"

#include "platform/grid/dbgrid.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace grid {

// The grid is also the Qt parent, so it deletes the dialog with itself and m_grid needs no null
// check.
GridFindDialog::GridFindDialog(DBGrid* grid) : QDialog(grid), m_grid(grid) {
    setWindowTitle(QStringLiteral("查找"));
    setObjectName(QStringLiteral("GridFindDialog"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The item data is findNext's column argument; -1 searches any visible column.
    ComboBox1->addItem(QStringLiteral("全部列"), -1);
    const auto& cols = grid->columns();
    for (int i = 0; i < cols.size(); ++i) {
        // Skipping hidden columns makes list positions differ from column indexes, so the index
        // travels as item data: with column 1 of 0 to 2 hidden, the entries hold -1, 0, 2.
        if (!cols[i].visible) continue;
        QString title = cols[i].title;
        title.replace(QLatin1Char('|'), QLatin1Char(' '));
        ComboBox1->addItem(title, i);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("整个单元格匹配"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("区分大小写"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    SpeedButton1 = new QPushButton(QStringLiteral("查找下一个&N"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);
    SpeedButton2 = new QPushButton(QStringLiteral("关闭&C"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    // Otherwise Enter would close the dialog while this button has the focus.
    SpeedButton2->setAutoDefault(false);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("查找内容:"), this), 0, 0);
    form->addWidget(Edit1, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("查找范围:"), this), 1, 0);
    form->addWidget(ComboBox1, 1, 1);
    form->addWidget(CheckBox1, 2, 1);
    form->addWidget(CheckBox2, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttons);
    setMinimumWidth(320);

    connect(SpeedButton1, &QPushButton::clicked, this, &GridFindDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
}

void GridFindDialog::SpeedButton1Click() {
    const QString text = Edit1->text();
    // An empty text neither searches nor shows a message.
    if (text.isEmpty()) return;
    if (!m_grid->findNext(text, ComboBox1->currentData().toInt(), CheckBox1->isChecked(), CheckBox2->isChecked()))
        ui::info(QStringLiteral("没有找到“%1”。").arg(text), this);
}

} // namespace grid
