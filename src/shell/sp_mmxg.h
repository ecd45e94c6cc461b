#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "修改密码": the logged-in operator changes his own password; the old one is verified
// against the stored hash and the new one is stored as a hash.
class Tsp_mmxg_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_mmxg_frm(QWidget* parent = nullptr);
    ~Tsp_mmxg_frm() override;

    QLineEdit* Edit4 = nullptr; // 操作员编号
    QLineEdit* Edit5 = nullptr; // 操作员姓名
    QLineEdit* Edit1 = nullptr; // 旧密码
    QLineEdit* Edit3 = nullptr; // 新密码
    QLineEdit* Edit2 = nullptr; // 确认新密码
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

public slots:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern Tsp_mmxg_frm* sp_mmxg_frm;
