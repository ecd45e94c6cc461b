#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace db {
class Query;
}

// "系统初始设置": decimal places of quantities, unit prices and amounts, and automatic
// numbering, kept in sp_szb and handed to the running program through sp_sz.
class Tsp_xtcssz_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_xtcssz_frm(QWidget* parent = nullptr);
    ~Tsp_xtcssz_frm() override;

    QLineEdit* Edit1 = nullptr; // 数量
    QLineEdit* Edit2 = nullptr; // 单价
    QLineEdit* Edit3 = nullptr; // 金额
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    db::Query* ADOQuery1 = nullptr;

public slots:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openKey(const QString& key);
    bool checkPlaces(QLineEdit* edit, const QString& name, int& places);
    void saveRow(const QString& key, const QString& name, int value);
};

extern Tsp_xtcssz_frm* sp_xtcssz_frm;
