#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace db {
class MemTable;
class Query;
}
namespace grid {
class DBGrid;
}

// The warehouse picker of the query dialogs: the user composes a list of warehouses to keep
// ("包含", "/A/B/") or to drop ("不包含", "\A\B\"), handed back through ck_select.
class Tsp_find_ck_select_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_find_ck_select_frm(QWidget* parent = nullptr);
    ~Tsp_find_ck_select_frm() override;

    db::Query* ADOQuery1 = nullptr;         // all warehouses by name
    db::MemTable* ClientDataSet1 = nullptr; // the chosen names, in the order of choosing
    grid::DBGrid* DBGridEh1 = nullptr;
    grid::DBGrid* DBGridEh2 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* radioButtons = nullptr; // 0 包含, 1 不包含
    QPushButton* SpeedButton6 = nullptr;  // 选中>
    QPushButton* SpeedButton3 = nullptr;  // 全选>>
    QPushButton* SpeedButton4 = nullptr;  // 删除<
    QPushButton* SpeedButton5 = nullptr;  // 全删<<
    QPushButton* SpeedButton1 = nullptr;  // 确定&Y
    QPushButton* SpeedButton2 = nullptr;  // 退出&Q

    // The list text of the chosen names under the radio choice ("" when none).
    QString listText() const;

public slots:
    void FormCreate();
    void FormShow();
    void SpeedButton6Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void DBGridEh1TitleClick(int column);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool chosen(const QString& name) const;
    void appendChosen(const QString& name);
    void emptyChosen();
};

extern Tsp_find_ck_select_frm* sp_find_ck_select_frm;
