#pragma once

#include "frames/query_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace db {
class Condition;
}

namespace pickers {

// The list the stock query reloads.
class StockQueryTarget {
public:
    // The editor's warehouse the list keeps to ("" = all).
    virtual QString warehouse() const = 0;
    // Replaces the list's statement by the stock select with these conditions; throws on failure.
    virtual void loadList(const db::Condition& condition, bool first100) = 0;

protected:
    ~StockQueryTarget() = default;
};

} // namespace pickers

// The stock picker's query: each 确定 reloads the picker's whole list with the boxes'
// conditions, the typed values bound; the dialog stays open for the next query.
class Tsp_spkcselect_find_frm : public frames::QueryDialogFrame {
    Q_OBJECT
public:
    // The picker whose list the query replaces; null means the one that exists.
    explicit Tsp_spkcselect_find_frm(pickers::StockQueryTarget* picker = nullptr, QWidget* parent = nullptr);
    ~Tsp_spkcselect_find_frm() override;

    QLineEdit* Edit21 = nullptr;         // 商品编号
    QPushButton* SpeedButton6 = nullptr; // ▼ product
    QLineEdit* Edit22 = nullptr;         // 商品名称%
    QLineEdit* Edit24 = nullptr;         // 商品规格%
    QLineEdit* Edit1 = nullptr;          // 备注%
    QLineEdit* Edit25 = nullptr;         // 分类名称
    QPushButton* SpeedButton8 = nullptr; // ▼ category
    QComboBox* ComboBox1 = nullptr;      // 单位
    QComboBox* ComboBox2 = nullptr;      // 仓库名称
    QComboBox* ComboBox3 = nullptr;      // 停用

protected:
    void runQuery() override;

private:
    pickers::StockQueryTarget* m_picker;
};

extern Tsp_spkcselect_find_frm* sp_spkcselect_find_frm;
