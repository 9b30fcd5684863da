#pragma once
// Content folders with one fault or oddity written into one file, for the tests that hold the
// game and the validator to the same verdict and play whatever both accept.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ContentMutants {
public:
    struct Mutant {
        std::string name;
        std::string file;  // relative to the content folder
        std::function<void(nlohmann::json&)> edit;
    };

    // The faults players met (nested gates, freezing speeds, huge counts) and `random` more:
    // one value of one shipped file replaced, removed or emptied, chosen by `seed`.
    static std::vector<Mutant> Make(const std::filesystem::path& source, int random, unsigned seed);
    // A copy of `source` in `into` with the mutant written into its file.
    static void Write(const std::filesystem::path& source, const std::filesystem::path& into, const Mutant& mutant);
};
