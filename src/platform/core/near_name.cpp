/*
 * Compares a word with known names by edit distance. Hint keeps the strictly smallest count within
 * its allowance, so the earlier of two equally near names wins.
 */
#include "platform/core/near_name.h"

#include <algorithm>
#include <cctype>

size_t NearName::Edits(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    // Three rows of the distance table: two back, one back, this one.
    std::vector<size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) last[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            // Swapped neighbours cost one edit: "ab" to "ba" takes before[0] + 1 = 1 here instead
            // of 2.
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        // The finished row becomes last and the old last becomes before; row gets the oldest
        // buffer, which the next pass overwrites.
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

std::string NearName::Hint(std::string_view word, const std::vector<std::string>& known) {
    const size_t allowed = word.size() >= 5 ? 2 : 1;
    const std::string* best = nullptr;
    size_t bestEdits = allowed + 1;
    for (const std::string& name : known) {
        const size_t edits = Edits(word, name);
        if (edits < bestEdits && name != word) {
            best = &name;
            bestEdits = edits;
        }
    }
    return best ? " (did you mean '" + *best + "'?)" : "";
}
