#pragma once

#include <iterator>
#include <type_traits>
#include <vector>

// The members of a table that a parameterised case applies to, so that a suite is instantiated
// only for them instead of skipping itself for the others.
template <class Range, class Pred>
auto membersWhere(const Range& all, Pred applies) {
    std::vector<std::decay_t<decltype(*std::begin(all))>> out;
    for (const auto& m : all)
        if (applies(m)) out.push_back(m);
    return out;
}
