#pragma once

#include "documents/inventory/count_documents.h"

// A saved, unapproved count changed: its counted quantities, prices and lines.
class Tsp_sppdglupdate_frm : public inventory::CountEditor {
    Q_OBJECT
public:
    explicit Tsp_sppdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdglupdate_frm* sp_sppdglupdate_frm;
