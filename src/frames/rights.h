#pragma once

#include "shell/rights.h"

// The rights test lives with the shell, whose own windows guard commands too.
namespace frames {

using shell::HasRight;
using shell::kNoRightMessage;
using shell::RequireRight;

} // namespace frames
