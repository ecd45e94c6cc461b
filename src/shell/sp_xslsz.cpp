/*
 * Builds a modal dialog of check boxes from a grid's columns and writes the ticks back as column
 * visibility. showColumnChooser sets the shared grid pointer and the spacing before showing,
 * because the boxes are laid out in the show event. Nothing reaches the grid until the OK handler
 * accepts the ticks; cancelling leaves it untouched.
 */
#include "shell/sp_xslsz.h"

#include "platform/grid/dbgrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include <memory>

Tsp_xslsz_frm* sp_xslsz_frm = nullptr;
grid::DBGrid* ColumnChooserGrid = nullptr;
QCheckBox* ColumnChooserBoxes[Tsp_xslsz_frm::MaxColumns] = {};

Tsp_xslsz_frm::Tsp_xslsz_frm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("网格列"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(597, 374);

    GroupBox1 = new QGroupBox(QStringLiteral("列"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 597, 337);

    auto button = [this](QPushButton*& b, const char* name, const QString& caption, int left) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, 343, 90, 26);
        // Dialog buttons are auto-default otherwise, and Enter would press one of them.
        b->setAutoDefault(false);
    };
    button(SpeedButton1, "SpeedButton1", QStringLiteral("全选&B"), 112);
    button(SpeedButton2, "SpeedButton2", QStringLiteral("反选&F"), 208);
    button(SpeedButton_ok, "SpeedButton_ok", QStringLiteral("確定&Y"), 304);
    button(SpeedButton_cancel, "SpeedButton_cancel", QStringLiteral("退出Q"), 400);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_xslsz_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_xslsz_frm::SpeedButton2Click);
    connect(SpeedButton_ok, &QPushButton::clicked, this, &Tsp_xslsz_frm::SpeedButton_okClick);
    connect(SpeedButton_cancel, &QPushButton::clicked, this, &Tsp_xslsz_frm::SpeedButton_cancelClick);
    FormCreate();
}

Tsp_xslsz_frm::~Tsp_xslsz_frm() {
    // Only the pointers are cleared: the boxes are children of GroupBox1, and Qt deletes them with
    // the dialog.
    for (auto& box : ColumnChooserBoxes)
        box = nullptr;
    if (sp_xslsz_frm == this) sp_xslsz_frm = nullptr;
}

void Tsp_xslsz_frm::FormCreate() { ColumnChooserColumnWidth = 125; }

void Tsp_xslsz_frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as on restoring a minimized
    // window; rebuilding the boxes then would lose the user's ticks.
    if (!e->spontaneous()) FormShow();
}

void Tsp_xslsz_frm::FormShow() {
    // Boxes from an earlier showing go first, so showing the dialog again does not stack a second
    // set on them.
    for (auto& box : ColumnChooserBoxes) {
        delete box;
        box = nullptr;
    }
    if (!ColumnChooserGrid) return;
    const auto& cols = ColumnChooserGrid->columns();
    const int n = std::min<int>(int(cols.size()), MaxColumns);
    int right = 0;
    for (int i = 0; i < n; ++i) {
        auto* box = new QCheckBox(cols[i].title, GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Fills downwards, 13 boxes to a column: at spacing 125, i = 14 gives column 1, row 1, so
        // x = 133 and y = 42.
        box->setGeometry((i / BoxesPerColumn) * ColumnChooserColumnWidth + 8, (i % BoxesPerColumn) * 22 + 20,
                         ColumnChooserColumnWidth + 25, 17);
        box->setChecked(cols[i].visible);
        box->installEventFilter(this);
        box->show();
        ColumnChooserBoxes[i] = box;
        right = std::max(right, box->geometry().right() + 8);
    }
    // A wider spacing may need more room than the design size.
    if (right > GroupBox1->width()) {
        // With 51 boxes at spacing 160 the last column starts at 488 and is 185 wide, so right is
        // 680 and the dialog grows from 597 to that.
        setFixedWidth(right);
        GroupBox1->resize(right, GroupBox1->height());
    }
}

bool Tsp_xslsz_frm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        qobject_cast<QCheckBox*>(watched)) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void Tsp_xslsz_frm::SpeedButton1Click() {
    for (auto* box : ColumnChooserBoxes)
        if (box) box->setChecked(true);
}

void Tsp_xslsz_frm::SpeedButton2Click() {
    for (auto* box : ColumnChooserBoxes)
        if (box) box->setChecked(!box->isChecked());
}

void Tsp_xslsz_frm::SpeedButton_okClick() {
    int checked = 0;
    for (auto* box : ColumnChooserBoxes)
        if (box && box->isChecked()) ++checked;
    // Checked before the grid is touched; with two ticks or fewer the dialog stays open and the
    // ticks are kept.
    if (checked <= 2) {
        ui::info(QStringLiteral("显示的列至少要3项!"), this);
        return;
    }
    if (ColumnChooserGrid) {
        // No column is frozen while visibility changes; afterwards the count is 2, whatever it was
        // before.
        ColumnChooserGrid->setFrozenCols(0);
        auto& cols = ColumnChooserGrid->columns();
        for (int i = 0; i < cols.size() && i < MaxColumns; ++i)
            if (ColumnChooserBoxes[i]) cols[i].visible = ColumnChooserBoxes[i]->isChecked();
        ColumnChooserGrid->setFrozenCols(2);
    }
    accept();
}

void Tsp_xslsz_frm::SpeedButton_cancelClick() { reject(); }

void showColumnChooser(grid::DBGrid* grid, int columnWidth, QWidget* parent) {
    ColumnChooserGrid = grid;
    // Freed when it closes, also when showing it fails; its destructor clears the variable.
    const std::unique_ptr<Tsp_xslsz_frm> dialog(sp_xslsz_frm ? sp_xslsz_frm : new Tsp_xslsz_frm(parent));
    sp_xslsz_frm = dialog.get();
    // Must follow construction, where FormCreate resets the spacing to 125, and precede execModal;
    // zero or a negative width keeps 125.
    if (columnWidth > 0) dialog->ColumnChooserColumnWidth = columnWidth;
    ui::execModal(dialog.get());
}
