#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace grid {
class DBGrid;
}

// "网格列": ticks which columns of a grid are shown.
class Tsp_xslsz_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_xslsz_frm(QWidget* parent = nullptr);
    ~Tsp_xslsz_frm() override;

    // Distance between the columns of check boxes; a caller may widen it before showing.
    int ColumnChooserColumnWidth = 125;

    QGroupBox* GroupBox1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton_ok = nullptr;
    QPushButton* SpeedButton_cancel = nullptr;

    static constexpr int MaxColumns = 51;
    static constexpr int BoxesPerColumn = 13;

public slots:
    void FormCreate();
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton_okClick();
    void SpeedButton_cancelClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern Tsp_xslsz_frm* sp_xslsz_frm;
// The grid the chooser works on; the caller sets it before showing the dialog.
extern grid::DBGrid* ColumnChooserGrid;
// One check box per grid column, filled when the dialog is shown.
extern QCheckBox* ColumnChooserBoxes[Tsp_xslsz_frm::MaxColumns];

// The callers' routine: create the chooser, optionally widen it, show it modally over grid, free it.
void showColumnChooser(grid::DBGrid* grid, int columnWidth = 0, QWidget* parent = nullptr);
