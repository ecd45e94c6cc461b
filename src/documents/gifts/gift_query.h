#pragma once

#include "frames/list_query.h"

// The query dialogs "查询" of gifts received and given.
class Tsp_hzdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdglfind_frm(QWidget* parent = nullptr);
};

class Tsp_zsdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_hzdglfind_frm* sp_hzdglfind_frm;
extern Tsp_zsdglfind_frm* sp_zsdglfind_frm;
