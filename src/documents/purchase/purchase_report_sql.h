#pragma once

#include "frames/yearly_sql.h"

namespace purchase {

// A statement with its bound parameters, ready to load into a report's query.
using Statement = frames::BoundStatement;

} // namespace purchase
