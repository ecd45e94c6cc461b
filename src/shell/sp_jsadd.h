#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace db {
class Query;
}
namespace grid {
class DBGrid;
}

// "添加角色": names a new role of the permission window, with the F1 list of existing names.
// Accepted, it hands the checked name back through roleName(); the rights window adds the role.
class Tsp_jsadd_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_jsadd_frm(QWidget* parent);
    ~Tsp_jsadd_frm() override;

    // The new role's name once the dialog was accepted.
    QString roleName() const { return m_name; }

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    grid::DBGrid* DBGridEh1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    db::Query* ADOQuery1 = nullptr; // the name lookup

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    // F1: up to five existing names that contain the typed text.
    void ShowNameList();
    void HideNameList();
    // Enter or a double click in the list: its name into the field.
    void TakeListedName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString m_name;
};
