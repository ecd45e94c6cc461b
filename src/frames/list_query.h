#pragma once

#include "frames/query_dialog.h"

#include <functional>

namespace frames {

struct ListQuerySpec : QueryDialogSpec {
    QString targetClass; // "Tsp_cgzhgl_frm": the window whose ADOQuery1 the dialog replaces
    QString select;      // "select * from sp_cgzhb "
    QString order;       // " order by djbh desc "
    // Pieces every run starts with, before the boxes' own (a picker's fixed supplier).
    std::function<void(db::Condition& condition)> start;
};

// The list query dialog: the boxes make a condition with every value bound, and OK replaces
// the target window's header query with select, condition and order. It stays open.
class ListQueryFrame : public QueryDialogFrame {
    Q_OBJECT
public:
    explicit ListQueryFrame(ListQuerySpec descriptor, QWidget* parent = nullptr);
    ~ListQueryFrame() override;

    const ListQuerySpec& descriptor() const { return m_spec; }
    // The target window's ADOQuery1, or null while that window does not exist.
    db::Query* target() const;

protected:
    void runQuery() override;

private:
    ListQuerySpec m_spec;
};

} // namespace frames
