/*
 * Opens the document list frame with the quotation spec and registers the window with its global
 * pointer.
 */
#include "documents/sales/sp_xsbjgl.h"

#include "documents/sales/sales_lists.h"
#include "shell/form_registry.h"

Tsp_xsbjgl_frm* sp_xsbjgl_frm = nullptr;

Tsp_xsbjgl_frm::Tsp_xsbjgl_frm(QWidget* parent)
    : DocumentListFrame(sales::documentListSpec(sales::ListType::Quotation), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjgl_frm, sp_xsbjgl_frm)
