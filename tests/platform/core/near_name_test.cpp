// "Did you mean": the known name a slip of the pen was meant to be, and none for a different word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/near_name.h"

namespace near_name_test {

TEST(NearName, HintsOnlyASlipOfThePen) {
    const std::vector<std::string> known = {"GateLevel1", "GateLevel2", "Type1", "ChunkObject", "gateSize", "GateGroup", "Gate"};
    struct Case {
        const char* word;
        const char* hint;  // the name suggested, "" for none
    };
    const Case cases[] = {
        {"GateLevl1", "GateLevel1"},    // a letter dropped
        {"GateLevel11", "GateLevel1"},  // one too many
        {"GaetLevel2", "GateLevel2"},   // two letters swapped: one edit
        {"gatesize", "gateSize"},       // the case alone
        {"GateGrup", "GateGroup"},
        {"ChnukObjet", "ChunkObject"},  // two edits in a long word
        {"Typ1", "Type1"},
        {"Gaet", "Gate"},               // a swap in a short word
        {"Goat", ""},                   // two edits in a short word: another word
        {"Speed", ""},
        {"Gate", ""},                   // known already: nothing to suggest
    };
    for (const Case& c : cases) {
        const std::string hint = NearName::Hint(c.word, known);
        EXPECT_EQ(hint, *c.hint ? " (did you mean '" + std::string(c.hint) + "'?)" : "") << c.word;
    }
    EXPECT_EQ(NearName::Hint("anything", {}), "");
}

}  // namespace near_name_test
