#pragma once

#include "frames/document_list.h"

namespace gifts {

// "领用部门" or "归还部门": the department that takes goods out or brings them back.
QString departmentCaption(const frames::DocumentTypeRow& row);

// The list of requisitions or their returns: department and warehouse, quantities only.
frames::DocumentListSpec requisitionListSpec(const frames::DocumentTypeRow& row);

} // namespace gifts

// "领用单管理": approval takes the goods a department uses out of stock.
class Tsp_lydgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_lydgl_frm(QWidget* parent = nullptr);
};

extern Tsp_lydgl_frm* sp_lydgl_frm;
