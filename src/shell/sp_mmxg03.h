#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "修改密码" for the operator chosen in the permission window: the new password is stored
// as a one-way hash.
class Tsp_mmxg03_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_mmxg03_frm(QWidget* parent = nullptr);
    ~Tsp_mmxg03_frm() override;

    void setOperator(const QString& code, const QString& name);

    QLineEdit* Edit1 = nullptr; // 操作员编号
    QLineEdit* Edit2 = nullptr; // 操作员姓名
    QLineEdit* Edit3 = nullptr; // 新密码
    QLineEdit* Edit4 = nullptr; // 确认新密码
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
