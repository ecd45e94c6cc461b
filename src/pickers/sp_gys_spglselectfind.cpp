/*
 * Gives the supplier's query dialog its object name; LinkPickerFindFrame does the rest.
 */
#include "pickers/sp_gys_spglselectfind.h"

Tsp_gys_spglselectfind_frm::Tsp_gys_spglselectfind_frm(pickers::LinkPickerFrame* picker, QWidget* parent)
    : LinkPickerFindFrame(picker, parent) {
    setObjectName(QStringLiteral("sp_gys_spglselectfind_frm"));
}
