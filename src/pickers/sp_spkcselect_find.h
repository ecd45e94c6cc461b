#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QToolButton;
class Tsp_spkcselect_frm;

namespace db {
class Condition;
}

// The stock picker's query: each 确定 reloads the picker's whole list with the boxes'
// conditions, the typed values bound; the dialog stays open for the next query.
class Tsp_spkcselect_find_frm : public QDialog {
    Q_OBJECT
public:
    // The picker whose list the query replaces; null means the one that exists.
    explicit Tsp_spkcselect_find_frm(Tsp_spkcselect_frm* picker = nullptr, QWidget* parent = nullptr);
    ~Tsp_spkcselect_find_frm() override;

    QLineEdit* Edit21 = nullptr; // 商品编号
    QToolButton* SpeedButton6 = nullptr;
    QLineEdit* Edit22 = nullptr; // 商品名称%
    QLineEdit* Edit24 = nullptr; // 商品规格%
    QLineEdit* Edit1 = nullptr;  // 备注%
    QLineEdit* Edit25 = nullptr; // 分类名称
    QToolButton* SpeedButton8 = nullptr;
    QComboBox* ComboBox1 = nullptr;      // 单位
    QComboBox* ComboBox2 = nullptr;      // 仓库名称
    QComboBox* ComboBox3 = nullptr;      // 停用
    QToolButton* SpeedButton1 = nullptr; // 确定
    QToolButton* SpeedButton2 = nullptr; // 退出

    // The code of the category chosen with SpeedButton8 (Edit25 shows its name).
    QString categoryCode;

    // The conditions the boxes make, in their order.
    db::Condition condition() const;

public slots:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void FormCloseQuery();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tsp_spkcselect_frm* m_picker;
};

extern Tsp_spkcselect_find_frm* sp_spkcselect_find_frm;
