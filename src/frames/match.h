#pragma once

namespace frames {

// What a filled query box asks of its column: the whole value, a part of it (a pattern where
// the user's % and _ keep their meaning), or its beginning.
enum class Match { Equals, Contains, Prefix };

} // namespace frames
