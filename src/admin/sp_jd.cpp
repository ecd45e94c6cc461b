/*
 * Builds a progress window without work of its own; its caller steps it.
 */
#include "admin/sp_jd.h"

Tsp_jd_frm::Tsp_jd_frm(QWidget* parent) : ProgressFrame(frames::ProgressSpec{{}, false, 70}, parent) {
    setObjectName(QStringLiteral("sp_jd_frm"));
}
