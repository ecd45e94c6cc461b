/*
 * Builds the query window for the purchase receipt list by handing ListQueryFrame the spec for
 * DocType::Receipt.
 */
#include "documents/purchase/sp_cgzhglfind.h"

#include "documents/purchase/purchase_find.h"
#include "shell/form_registry.h"

Tsp_cgzhglfind_frm* sp_cgzhglfind_frm = nullptr;

Tsp_cgzhglfind_frm::Tsp_cgzhglfind_frm(QWidget* parent)
    : ListQueryFrame(purchase::listQuerySpec(purchase::DocType::Receipt), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhglfind_frm, sp_cgzhglfind_frm)
