/*
 * Sets up the shared list query dialog for purchase exchanges and registers it under its own
 * global pointer.
 */
#include "documents/purchase/sp_cghhglfind.h"

#include "documents/purchase/purchase_find.h"
#include "shell/form_registry.h"

Tsp_cghhglfind_frm* sp_cghhglfind_frm = nullptr;

Tsp_cghhglfind_frm::Tsp_cghhglfind_frm(QWidget* parent)
    : ListQueryFrame(purchase::listQuerySpec(purchase::DocType::Exchange), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhglfind_frm, sp_cghhglfind_frm)
