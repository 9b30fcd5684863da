/*
 * Each mutant is a name, a relative file path and a closure that edits parsed JSON. Make lists
 * fixed edits first, then reads the source folder to draw random ones as a JSON pointer plus a
 * replacement or a removal; it changes nothing on disk. Write then copies the folder, runs one
 * closure on the parsed file and saves the result. The closures own their data, so a mutant can be
 * written long after Make returns and more than once, into a fresh folder each time.
 */
#include "app/content_mutants.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Every value of a document with its JSON pointer, depth first.
void Pointers(const json& node, const std::string& at, std::vector<std::string>& out) {
    // The node is listed before its children, so the first pointer is "", the whole document, and
    // even a bare scalar yields one entry to pick from.
    out.push_back(at);
    if (node.is_object())
        for (const auto& [key, value] : node.items()) Pointers(value, at + "/" + key, out);
    else if (node.is_array())
        for (size_t i = 0; i < node.size(); ++i) Pointers(node[i], at + "/" + std::to_string(i), out);
}

// The first component of `type` in an object tree.
json* FindComponent(json& node, const std::string& type) {
    // A node's own components are tried before its children, and the returned pointer reaches into
    // the tree, so a write through it changes the document.
    if (node.contains("components"))
        for (json& c : node["components"])
            if (c["type"] == type) return &c;
    if (node.contains("children"))
        for (json& child : node["children"])
            if (json* found = FindComponent(child, type)) return found;
    return nullptr;
}

// Wraps every gate of a gate piece in one more object, the paths that name them kept right.
void NestGates(json& doc) {
    // The piece needs a direct child named GateGroup, because the search result is dereferenced
    // without a test.
    json& group = *std::find_if(doc["children"].begin(), doc["children"].end(), [](const json& c) { return c["name"] == "GateGroup"; });
    json holder = {{"name", "Holder"}, {"children", json::array()}};
    json kept = json::array();
    for (json& child : group["children"]) {
        if (child["name"].get<std::string>().starts_with("Gate")) holder["children"].push_back(child);
        else kept.push_back(child);
    }
    kept.push_back(holder);
    group["children"] = kept;
    std::string text = doc.dump();
    // Replacing the nine characters of "GateGroup" turns "GateGroup/GateA" into
    // "GateGroup/Holder/GateA". The new text no longer matches the search, so no path is rewritten
    // twice.
    for (size_t at = 0; (at = text.find("GateGroup/Gate", at)) != std::string::npos; at += 7) text.replace(at, 9, "GateGroup/Holder");
    doc = json::parse(text);
}

void Speed(json& doc, double speed) { doc["_speedPlayer"] = speed; }

}  // namespace

std::vector<ContentMutants::Mutant> ContentMutants::Make(const fs::path& source, int random, unsigned seed) {
    std::vector<Mutant> out = {
        {"nested_gates", "prefabs/track/gate2.json", NestGates},
        {"nested_gates_of_three", "prefabs/track/gate3.json", NestGates},
        {"speed_0", "records/gameplay_data.json", [](json& d) { Speed(d, 0); }},
        {"speed_minus_5", "records/gameplay_data.json", [](json& d) { Speed(d, -5); }},
        {"speed_1e-300", "records/gameplay_data.json", [](json& d) { Speed(d, 1e-300); }},
        {"speed_3.4e38", "records/gameplay_data.json", [](json& d) { Speed(d, 3.4e38); }},
        {"speed_1.8e19", "records/gameplay_data.json", [](json& d) { Speed(d, 1.8e19); }},
        {"speed_1", "records/gameplay_data.json", [](json& d) { Speed(d, 1); }},
        {"speed_50", "records/gameplay_data.json", [](json& d) { Speed(d, 50); }},
        {"empty_play_order", "records/levels_data.json", [](json& d) { d["_levelsToPlay"] = json::array(); }},
        {"unused_material_broken", "materials/spare.json", [](json& d) { d = {{"type", "Material"}, {"shading", "Shiny"}}; }},
        {"unused_material_unknown_field", "materials/spare.json", [](json& d) { d = {{"type", "Material"}, {"glow", 1}}; }},
        {"scene_listed_100000_times", "scenes.json", [](json& d) { d["scenes"] = json::array(); for (int i = 0; i < 100000; ++i) d["scenes"].push_back("scenes/main.json"); }},
        {"level_of_1000_pieces", "records/levels/level_01.json", [](json& d) {
             json pieces = json::array();
             // The existing pieces repeat in order, so three of them give 0, 1, 2, 0 and so on.
             // The level needs at least one, or the modulo divides by zero.
             for (int i = 0; i < 1000; ++i) pieces.push_back(d["Chunks"][static_cast<size_t>(i) % d["Chunks"].size()]);
             d["Chunks"] = pieces;
         }},
        {"runner_without_level", "prefabs/runner.json", [](json& d) { d["components"][0].erase("playerLevel"); }},
        {"finish_count_huge", "prefabs/track/finish_steps_05.json", [](json& d) { (*FindComponent(d, "FinishLine"))["count"] = 1000000000; }},
    };
    // One value of one file, replaced by a value players' mistakes produce.
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(source))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(fs::relative(e.path(), source).generic_string());
    // Directory iteration has no defined order; sorting makes the same seed pick the same files on
    // each machine.
    std::sort(files.begin(), files.end());
    std::mt19937 pick(seed);
    const json replacements[] = {0, -5, 1e-300, 3.4e38, 1.5, "", "x", nullptr, json::array(), json::object(), true};
    for (int i = 0; i < random; ++i) {
        const std::string file = files[pick() % files.size()];
        json doc = json::parse(std::ifstream(source / file));
        std::vector<std::string> pointers;
        Pointers(doc, "", pointers);
        const std::string at = pointers[pick() % pointers.size()];
        // Eleven replacements give draws from 0 to 11, and 11 stands for removal.
        const size_t how = pick() % (std::size(replacements) + 1);
        const json value = how < std::size(replacements) ? replacements[how] : json();
        // The root has no parent to be erased from, so a removal drawn for "" writes null instead.
        const bool remove = how == std::size(replacements);
        out.push_back({"random_" + std::to_string(i) + " " + file + (at.empty() ? "/" : at) + (remove ? " removed" : " = " + value.dump()),
                       file, [at, value, remove](json& d) {
                           if (at.empty()) d = value;
                           else if (remove) {
                               json& parent = d[json::json_pointer(at).parent_pointer()];
                               const std::string last = json::json_pointer(at).back();
                               if (parent.is_array()) parent.erase(std::stoul(last));
                               else parent.erase(last);
                           }
                           else d[json::json_pointer(at)] = value;
                       }});
    }
    return out;
}

void ContentMutants::Write(const fs::path& source, const fs::path& into, const Mutant& mutant) {
    // Without an overwrite option the copy throws when a file already exists in the target.
    fs::copy(source, into, fs::copy_options::recursive);
    const fs::path file = into / mutant.file;
    // A mutant may name a file the content lacks; its edit then starts from an empty object.
    json doc = fs::exists(file) ? json::parse(std::ifstream(file)) : json::object();
    mutant.edit(doc);
    // The temporary stream closes at the end of this statement, so the file is complete when Write
    // returns.
    std::ofstream(file) << doc.dump(1);
}
