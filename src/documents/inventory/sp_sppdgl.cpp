/*
 * Builds the list window of stock counts by passing countListSpec() to the generic document list,
 * and registers it.
 */
#include "documents/inventory/sp_sppdgl.h"

#include "documents/inventory/count_documents.h"
#include "shell/form_registry.h"

Tsp_sppdgl_frm* sp_sppdgl_frm = nullptr;

Tsp_sppdgl_frm::Tsp_sppdgl_frm(QWidget* parent) : DocumentListFrame(inventory::countListSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdgl_frm, sp_sppdgl_frm)
