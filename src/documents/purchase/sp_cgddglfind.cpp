/*
 * Sets up the shared list query dialog for purchase orders and registers it under its own global
 * pointer.
 */
#include "documents/purchase/sp_cgddglfind.h"

#include "documents/purchase/purchase_find.h"
#include "shell/form_registry.h"

Tsp_cgddglfind_frm* sp_cgddglfind_frm = nullptr;

Tsp_cgddglfind_frm::Tsp_cgddglfind_frm(QWidget* parent)
    : ListQueryFrame(purchase::listQuerySpec(purchase::DocType::Order), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddglfind_frm, sp_cgddglfind_frm)
