#pragma once

#include "frames/yearly_statement.h"

namespace purchase {

// A statement with its bound parameters, ready to load into a report's query.
using Statement = frames::ReportStatement;

} // namespace purchase
