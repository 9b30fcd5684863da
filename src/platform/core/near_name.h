#pragma once
// The known name a misspelt one was probably meant to be, for a "did you mean" in a fault.
#include <string>
#include <string_view>
#include <vector>

class NearName {
public:
    // " (did you mean 'x'?)" for the known name fewest edits from `word` (ignoring case), when it
    // is a slip of the pen: at most one edit in a short word, two in one of five letters or more.
    // Empty when no known name is that near.
    static std::string Hint(std::string_view word, const std::vector<std::string>& known);
    // Insertions, deletions, substitutions and swaps of neighbours turning `a` into `b`, ignoring case.
    static size_t Edits(std::string_view a, std::string_view b);
};
