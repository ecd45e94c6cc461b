#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "输入选中的操作员密码": the first password of a new operator, typed twice. It hands back the
// password's hash and counts: 0 when shown, +1 when accepted, +1 at every close request, so
// the counter reads 2 exactly after an accepted password.
class Tsp_mmsrjm_frm : public QDialog {
    Q_OBJECT
public:
    Tsp_mmsrjm_frm(QString& passwordHash, int& counter, QWidget* parent = nullptr);
    ~Tsp_mmsrjm_frm() override;

    QLineEdit* Edit1 = nullptr; // 密码
    QLineEdit* Edit2 = nullptr; // 确认密码
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    void done(int r) override;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString& m_hash;
    int& m_counter;
};
