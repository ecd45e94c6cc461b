/*
 * Lets the user pick one warehouse from a combo box and keeps the outcome as a state number and a
 * name, which the new-count editor reads once the modal run has ended.
 */
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "选择盘点仓库": the warehouse a new count loads. state() reads 2 only after a valid 确定.
class Tsp_ckselect_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_ckselect_frm(QWidget* parent = nullptr);
    ~Tsp_ckselect_frm() override;

    QComboBox* ComboBox1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    int state() const { return m_state; }
    // Read this only after state() has given 2.
    QString chosen() const { return m_chosen; }

public slots:
    void FormShow();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int m_state = 0;
    QString m_chosen;
};

extern Tsp_ckselect_frm* sp_ckselect_frm;
