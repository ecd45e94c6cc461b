#pragma once

#include "documents/inventory/count_documents.h"

class Tsp_ckselect_frm;

// A new count: "盘仓库&N" chooses the warehouse and loads a line per stock row of it.
class Tsp_sppdgladd_frm : public inventory::CountEditor {
    Q_OBJECT
public:
    explicit Tsp_sppdgladd_frm(QWidget* parent = nullptr);
    ~Tsp_sppdgladd_frm() override;

    // The choice dialog, kept until the editor closes.
    Tsp_ckselect_frm* warehouseChoice();

protected:
    bool startNew() override;
    void newStarted() override;

private:
    Tsp_ckselect_frm* m_choice = nullptr;
    QString m_chosen;
};

extern Tsp_sppdgladd_frm* sp_sppdgladd_frm;
