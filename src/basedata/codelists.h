#pragma once

#include "frames/basedatalist.h"

namespace basedata {

// A code list of names only (units, warehouses, settlement methods, partner sources,
// payment methods): the messages and statements follow from its table, column and label.
frames::BaseDataSpec codeListSpec(const QString& caption, const QString& table, const QString& field,
                                  const QString& label, int listWidth, int suggestWidth,
                                  const frames::BaseDataRights& rights, const QString& listSql);

} // namespace basedata
