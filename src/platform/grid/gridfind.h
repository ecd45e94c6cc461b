#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace grid {

class DBGrid;

// The grid's own search (Ctrl+F): finds the next row whose cell shows the typed text.
// It stays open so "查找下一个" can be pressed again.
class GridFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit GridFindDialog(DBGrid* grid);

    QLineEdit* Edit1 = nullptr;          // text to find
    QComboBox* ComboBox1 = nullptr;      // "全部列" or one column
    QCheckBox* CheckBox1 = nullptr;      // whole cell
    QCheckBox* CheckBox2 = nullptr;      // case
    QPushButton* SpeedButton1 = nullptr; // find next
    QPushButton* SpeedButton2 = nullptr; // close

public slots:
    void SpeedButton1Click();

private:
    DBGrid* m_grid;
};

} // namespace grid
