#pragma once

#include "frames/document_types.h"
#include "frames/list_query.h"

namespace gifts {

// The query dialog "查询" of requisitions or their returns: the department in place of a partner,
// matched with the departments under it.
frames::ListQuerySpec requisitionListQuery(const frames::DocumentTypeRow& row);

} // namespace gifts

class Tsp_lydglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_lydglfind_frm(QWidget* parent = nullptr);
};

class Tsp_lyghdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_lydglfind_frm* sp_lydglfind_frm;
extern Tsp_lyghdglfind_frm* sp_lyghdglfind_frm;
