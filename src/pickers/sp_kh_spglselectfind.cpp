/*
 * Gives the shared link query dialog the object name of the customer version.
 */
#include "pickers/sp_kh_spglselectfind.h"

Tsp_kh_spglselectfind_frm::Tsp_kh_spglselectfind_frm(pickers::LinkPickerFrame* picker, QWidget* parent)
    : LinkPickerFindFrame(picker, parent) {
    setObjectName(QStringLiteral("sp_kh_spglselectfind_frm"));
}
