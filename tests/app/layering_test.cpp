// The folders of src/ form a one-way chain, written in the README's layout section: a file may
// include its own folder and the folders after it, never one before it. The engine's layer
// folders (src/platform/*) form a chain of their own, which its libraries follow too; inside
// the scene layer, only the object core may still include itself round in a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The content folder must lie directly in the repository root, because src/ and README.md are
// looked up beside it.
const fs::path kSourceRoot = fs::path(GR_SOURCE_CONTENT).parent_path();

// A file that cannot be opened yields "", which the tests catch by asserting that the chain or
// library text is not empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Empty parts between and after separators are kept, so "a;;b" gives three parts and a library
// line ending in a tab still has its third column. Empty text gives no parts at all, not one empty
// part.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (size_t at = 0;;) {
        size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string::npos ? next : next - at));
        if (next == std::string::npos) return parts;
        at = next + separator.size();
    }
}

// The chain from the README line "    <first> -> ... -> <last>".
std::vector<std::string> ChainFrom(const std::string& readme, const std::string& first, const std::string& last) {
    // The line must be indented by at least one space and hold nothing after the last folder. Both
    // ends are pasted into the pattern, so a caller may pass an expression instead of a name. No
    // match gives an empty chain.
    std::smatch line;
    if (!std::regex_search(readme, line, std::regex("\n +(" + first + "( -> [a-z]+)* -> " + last + ")\n"))) return {};
    return Split(line[1], " -> ");
}

std::vector<std::string> FolderChain() { return ChainFrom(ReadFile(kSourceRoot / "README.md"), "app", "platform"); }
// The top layer is left open as "[a-z]+", so the final "core" is what picks out this line of the
// README.
std::vector<std::string> LayerChain() { return ChainFrom(ReadFile(kSourceRoot / "README.md"), "[a-z]+", "core"); }

// A smaller rank is higher in the chain. An unknown folder gets chain.size(), one past the lowest,
// which callers use as the test for "not in the chain".
size_t Rank(const std::vector<std::string>& chain, const std::string& folder) {
    return static_cast<size_t>(std::find(chain.begin(), chain.end(), folder) - chain.begin());
}

// "file:line includes folder" for every include that points up the chain. A file's folder is
// the first part of its path under `root`; an include's is the part after `prefix`.
std::vector<std::string> UpwardIncludes(const fs::path& root, const std::vector<std::string>& chain,
                                        const std::string& prefix = "") {
    // The match is anchored at the line start and allows spaces around the hash, so an include
    // behind a comment sign is ignored, as are includes in angle brackets.
    const std::regex include("^\\s*#\\s*include\\s+\"" + prefix + "([a-z_]+)/[^\"]+\"");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // For a file lying directly in the root this is its file name, which ranks below the whole
        // chain, so its includes of chain folders are reported.
        const std::string folder = fs::relative(entry.path(), root).begin()->string();
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            const std::string target = m[1];
            if (Rank(chain, target) == chain.size()) continue;  // not a source folder
            // With the chain app, ui, platform, a platform file (2) including ui (1) is a fault,
            // while ui including platform or its own folder passes.
            if (Rank(chain, target) < Rank(chain, folder))
                faults.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + " includes " +
                                 target);
        }
    }
    // Directory order is unspecified, so sorting makes the report the same on each run.
    std::sort(faults.begin(), faults.end());
    return faults;
}

// The first circle of header includes found under `src` ("a.h -> b.h -> a.h"), or "".
std::string IncludeCircle(const fs::path& src) {
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+\.h)")re");
    std::map<std::string, std::vector<std::string>> includes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        auto& list = includes[fs::relative(entry.path(), src).string()];
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            // Paths are resolved against `src` alone; a header that does not exist there, such as
            // a library's, cannot be part of a circle and is dropped.
            if (std::regex_search(text, m, include) && fs::exists(src / m[1].str())) list.push_back(m[1]);
        }
    }
    std::map<std::string, int> state;  // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::string circle;
    // A lambda cannot name itself, so it receives itself as `self` to recurse. This is a
    // depth-first walk in which `path` holds the headers from the start to the current one.
    auto visit = [&](auto& self, const std::string& header) -> void {
        state[header] = 1;
        path.push_back(header);
        for (const auto& next : includes[header]) {
            if (!circle.empty()) break;
            if (state[next] == 1) {
                // A header already on the path closes a circle. With the path base.h, right.h and
                // an include of base.h, the text becomes "base.h -> right.h -> base.h"; headers
                // that merely led to the circle come before `next` and are left out.
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) circle += *it + " -> ";
                circle += next;
            } else if (state[next] == 0) {
                self(self, next);
            }
        }
        path.pop_back();
        // A finished header is neither walked again nor taken for a circle, which is why two paths
        // to one header are accepted.
        state[header] = 2;
    };
    // The walk starts from each header not yet reached, in name order, until one circle is found.
    for (const auto& [header, list] : includes)
        if (circle.empty() && state[header] == 0) visit(visit, header);
    return circle;
}

// The includes between the units under `src`/`folder` (a unit is a header and its source, named
// by the path without its extension), so what a source includes counts for its header too.
std::map<std::string, std::set<std::string>> UnitIncludes(const fs::path& src, const std::string& folder) {
    const std::regex include("^\\s*#\\s*include\\s+\"(" + folder + "/[^\"]+)\\.(h|cpp)\"");
    std::map<std::string, std::set<std::string>> includes;
    for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string unit = fs::relative(entry.path(), src).replace_extension().string();
        // The header and the source share this entry, so object.h and object.cpp both add to
        // "s/object". The entry is made even when a unit includes nothing.
        auto& list = includes[unit];
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            // A source including its own header would otherwise make the unit point to itself.
            // Files that do not exist under `src` are dropped too.
            if (std::regex_search(text, m, include) && m[1] != unit && fs::exists(src / (m[1].str() + "." + m[2].str())))
                list.insert(m[1]);
        }
    }
    return includes;
}

// The groups of units that reach each other through includes (strongly connected parts of more
// than one unit), each sorted, by their first unit.
std::vector<std::vector<std::string>> UnitCircles(const std::map<std::string, std::set<std::string>>& includes) {
    // This is Tarjan's algorithm: one depth-first walk numbers the units and keeps on `stack`
    // those whose group is not complete yet.
    std::map<std::string, int> order, low;  // visit order, lowest order reachable back
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> circles;
    auto visit = [&](auto& self, const std::string& unit) -> void {
        // The right side is evaluated before `order[unit]` inserts its entry, so the numbers start
        // at 0 and rise by one.
        order[unit] = low[unit] = static_cast<int>(order.size());
        stack.push_back(unit);
        onStack.insert(unit);
        if (auto it = includes.find(unit); it != includes.end())
            for (const auto& next : it->second) {
                // A new unit is walked first and passes up the lowest number it reached. One still
                // on the stack lends its own number. One already taken off belongs to a finished
                // group that cannot lead back here, so it is ignored.
                if (!order.contains(next)) {
                    self(self, next);
                    low[unit] = std::min(low[unit], low[next]);
                } else if (onStack.contains(next)) {
                    low[unit] = std::min(low[unit], order[next]);
                }
            }
        // A lower number means that this unit reaches back to an earlier one, so it stays on the
        // stack for that unit to collect.
        if (low[unit] != order[unit]) return;
        std::vector<std::string> group;
        // Everything above the unit on the stack belongs to its group. If engine (1) includes
        // object (2) and object includes engine, object's low becomes 1, and engine pops object
        // and then itself.
        do {
            group.push_back(stack.back());
            onStack.erase(stack.back());
            stack.pop_back();
        } while (group.back() != unit);
        std::sort(group.begin(), group.end());
        // A unit alone in its group is in no circle.
        if (group.size() > 1) circles.push_back(group);
    };
    for (const auto& [unit, list] : includes)
        if (!order.contains(unit)) visit(visit, unit);
    std::sort(circles.begin(), circles.end());
    return circles;
}

// The faults of the build's libraries ("name<TAB>sources<TAB>links" lines) against the engine's
// layers: a library compiles the files of one layer folder, or of the game's folders, or of
// src/app, never a mix; an engine library links its own layer and layers below only; every
// engine source but those of `programsOnly` is compiled by exactly one library.
std::vector<std::string> LibraryFaults(const std::string& libraries, const std::vector<std::string>& layers,
                                       const std::vector<std::string>& engineSources,
                                       const std::set<std::string>& programsOnly) {
    // "src/platform/core/log.cpp" gives "platform/core", "src/ui/menu.cpp" gives "game", and a
    // file lying directly in src/platform gives "platform/" with no layer name. Paths outside the
    // folders of src/ give "other".
    auto groupOf = [](const std::string& source) -> std::string {
        const std::vector<std::string> parts = Split(source, "/");
        if (parts.size() < 3 || parts[0] != "src") return "other";
        if (parts[1] == "platform") return parts.size() > 3 ? "platform/" + parts[2] : "platform/";
        return parts[1] == "app" ? "app" : "game";
    };
    std::map<std::string, std::string> layerOf;  // engine library -> its layer
    std::map<std::string, std::vector<std::string>> linksOf;
    std::map<std::string, int> compiled;
    std::vector<std::string> faults;
    for (const auto& line : Split(libraries, "\n")) {
        const std::vector<std::string> columns = Split(line, "\t");
        // This also skips the empty part that follows the final newline.
        if (columns.size() != 3) continue;
        const std::string& name = columns[0];
        std::set<std::string> groups;
        for (const auto& source : Split(columns[1], ";")) {
            // Headers may be listed among the sources but are not compiled, so they neither set
            // the group nor count.
            if (source.ends_with(".h")) continue;
            groups.insert(groupOf(source));
            if (source.starts_with("src/platform/")) ++compiled[source];
        }
        // Files outside the source folders may join a library without making it a mix.
        groups.erase("other");
        if (groups.size() > 1) {
            std::string listed;
            for (const auto& g : groups) listed += " " + g;
            faults.push_back(name + " compiles files of" + listed);
        }
        // Libraries of the game, the app or a mix get no layer, so their links are not compared
        // below. The 9 is the length of "platform/".
        if (groups.size() == 1 && groups.begin()->starts_with("platform/")) {
            const std::string layer = groups.begin()->substr(9);
            // An unknown or empty layer name ranks below the chain. The library is still recorded,
            // so its links to known layers are reported as well.
            if (Rank(layers, layer) == layers.size()) faults.push_back(name + " compiles files outside the layers");
            layerOf[name] = layer;
        }
        linksOf[name] = Split(columns[2], ";");
    }
    // Links are compared after the last line is read, because a library may link one that is
    // listed later. Names without a layer, such as glm, are passed over.
    for (const auto& [name, layer] : layerOf)
        for (const auto& link : linksOf[name])
            if (layerOf.contains(link) && Rank(layers, layerOf[link]) < Rank(layers, layer))
                faults.push_back(name + " (" + layer + ") links " + link + " (" + layerOf[link] + ")");
    for (const auto& source : engineSources) {
        // A source that no library lists gets its count of 0 here. The paths must be spelled as in
        // the library list, relative to the repository.
        const int times = compiled[source];
        // Sources in `programsOnly` must be in no library at all, so even one is a fault for them.
        if (programsOnly.contains(source) ? times != 0 : times != 1)
            faults.push_back(source + " is compiled by " + std::to_string(times) + " libraries");
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string listed;
    for (const auto& f : faults) listed += f + "\n";
    return listed;
}

std::vector<std::string> SubfolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LayeringTest, TheReadmeNamesEverySourceFolderOnceInItsChain) {
    std::vector<std::string> chain = FolderChain();
    ASSERT_FALSE(chain.empty()) << "no 'app -> ... -> platform' line in README.md";
    // Order does not matter in this comparison, only the names; a missing, extra or repeated
    // folder makes the two sorted lists differ.
    std::sort(chain.begin(), chain.end());
    EXPECT_EQ(chain, SubfolderNames(kSourceRoot / "src"));
}

TEST(LayeringTest, TheReadmeNamesEveryEngineLayerOnceInItsChainAndEveryEngineFileSitsInOne) {
    std::vector<std::string> chain = LayerChain();
    ASSERT_FALSE(chain.empty()) << "no '... -> core' line of the engine's layers in README.md";
    std::sort(chain.begin(), chain.end());
    EXPECT_EQ(chain, SubfolderNames(kSourceRoot / "src" / "platform"));
    for (const auto& entry : fs::directory_iterator(kSourceRoot / "src" / "platform"))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " is in no layer";
}

TEST(LayeringTest, NoSourceFileIncludesAFolderAboveItsOwn) {
    std::vector<std::string> chain = FolderChain();
    // With an empty chain each folder would rank 0, equal to the size, so all includes would be
    // skipped and the test would pass without checking anything.
    ASSERT_FALSE(chain.empty());
    std::vector<std::string> faults = UpwardIncludes(kSourceRoot / "src", chain);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(LayeringTest, NoEngineFileIncludesALayerAboveItsOwn) {
    std::vector<std::string> chain = LayerChain();
    ASSERT_FALSE(chain.empty());
    // Paths are taken relative to src/platform while includes are written from src/, hence the
    // prefix. Includes of game folders do not match it and are left to the test above.
    std::vector<std::string> faults = UpwardIncludes(kSourceRoot / "src" / "platform", chain, "platform/");
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(LayeringTest, NoHeadersIncludeEachOtherInACircle) {
    EXPECT_EQ(IncludeCircle(kSourceRoot / "src"), "");
}

TEST(LayeringTest, TheEngineIsInNoCallCircleAndOnlyTheObjectCoreRemainsOne) {
    // A game object owns its transform and components, and each of them reaches back to it;
    // routines and their scheduler, and the type registration that makes components, are knit
    // into that core. Everything else of the scene, the engine
    // first, must stay out: objects see the engine that drives them only as a World.
    const std::set<std::string> objectCore = {
        "platform/scene/component",         "platform/scene/game_object",
        "platform/scene/game_object_impl",
        "platform/scene/routine",
        "platform/scene/scheduler",         "platform/scene/transform",
        "platform/scene/type_registration"};
    // The check runs one way: a unit outside the list must be in no circle, but a listed unit that
    // leaves the core does not fail the test.
    for (const auto& circle : UnitCircles(UnitIncludes(kSourceRoot / "src", "platform/scene")))
        for (const auto& unit : circle)
            EXPECT_TRUE(objectCore.contains(unit)) << unit << " is in a circle of:\n" << Lines(circle);
}

TEST(LayeringTest, ACallCircleThroughASourceFileIsFound) {
    const fs::path src = fs::path(::testing::TempDir()) / "unit_fixture";
    // A folder left by an interrupted run would add its files to the result.
    fs::remove_all(src);
    fs::create_directories(src / "s" / "deep");
    std::ofstream(src / "s" / "engine.h") << "#include \"s/object.h\"\n";
    std::ofstream(src / "s" / "object.h") << "#include <vector>\n";
    std::ofstream(src / "s" / "deep" / "leaf.h") << "#include \"s/missing.h\"\n#include \"other/x.h\"\n";
    std::ofstream(src / "s" / "object.cpp") << "#include \"s/object.h\"\n#include \"s/deep/leaf.h\"\n";
    const auto apart = UnitCircles(UnitIncludes(src, "s"));
    // Appending keeps the earlier includes, so the one new line closes the circle from engine.h to
    // object and back through object.cpp. The headers alone form none.
    std::ofstream(src / "s" / "object.cpp", std::ios::app) << "#include \"s/engine.h\"\n";
    const auto circle = UnitCircles(UnitIncludes(src, "s"));
    fs::remove_all(src);
    EXPECT_TRUE(apart.empty()) << "a unit including its own header or one below is no circle";
    EXPECT_EQ(circle, (std::vector<std::vector<std::string>>{{"s/engine", "s/object"}}));
}

TEST(LayeringTest, TheEngineLibrariesFollowTheLayerFolders) {
    const std::vector<std::string> chain = LayerChain();
    ASSERT_FALSE(chain.empty());
    const std::string libraries = ReadFile(GR_LIBRARIES_FILE);
    ASSERT_FALSE(libraries.empty()) << GR_LIBRARIES_FILE;
    std::vector<std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / "src" / "platform"))
        if (entry.path().extension() == ".cpp") sources.push_back(fs::relative(entry.path(), kSourceRoot).string());
    // The one file named here is expected in no library; all other engine sources need exactly
    // one.
    const std::vector<std::string> faults =
        LibraryFaults(libraries, chain, sources, {"src/platform/core/allocation_counter.cpp"});
    EXPECT_TRUE(faults.empty()) << Lines(faults);
    // Each layer is a library of its own.
    for (const auto& layer : chain) EXPECT_NE(libraries.find("gr_" + layer + "\t"), std::string::npos) << layer;
}

TEST(LayeringTest, AnUpwardIncludeIsReportedWithItsFileAndLine) {
    const fs::path src = fs::path(::testing::TempDir()) / "layering_fixture";
    fs::remove_all(src);
    for (const char* folder : {"app", "ui", "platform/core", "platform/scene"}) fs::create_directories(src / folder);
    std::ofstream(src / "app" / "main.cpp") << "#include \"ui/screen.h\"\n#include \"platform/x.h\"\n";
    std::ofstream(src / "ui" / "screen.h") << "#pragma once\n#include <vector>\n#include \"ui/other.h\"\n";
    std::ofstream(src / "platform" / "core" / "engine.cpp")
        << "#include \"platform/core/engine.h\"\n"
        << "#include \"glm/glm.hpp\"\n"  // not a source folder
        << "  #include \"ui/screen.h\"\n"
        << "#include \"platform/scene/object.h\"\n";
    std::ofstream(src / "platform" / "scene" / "object.h") << "#include \"platform/core/engine.h\"\n";
    std::ofstream(src / "platform" / "log.h") << "// #include \"app/main.h\" is only a comment\n";
    const std::vector<std::string> folders = UpwardIncludes(src, {"app", "ui", "platform"});
    const std::vector<std::string> layers = UpwardIncludes(src / "platform", {"scene", "core"}, "platform/");
    fs::remove_all(src);
    EXPECT_EQ(folders, std::vector<std::string>{"platform/core/engine.cpp:3 includes ui"});
    EXPECT_EQ(layers, std::vector<std::string>{"core/engine.cpp:4 includes scene"});
}

TEST(LayeringTest, AnIncludeCircleIsFoundAndNamed) {
    const fs::path src = fs::path(::testing::TempDir()) / "circle_fixture";
    fs::remove_all(src);
    fs::create_directories(src / "a");
    std::ofstream(src / "a" / "top.h") << "#include \"a/left.h\"\n#include \"a/right.h\"\n";
    std::ofstream(src / "a" / "left.h") << "#include \"a/base.h\"\n";
    std::ofstream(src / "a" / "base.h") << "#include <vector>\n#include \"a/missing.h\"\n";
    std::ofstream(src / "a" / "right.h") << "#include \"a/base.h\"\n";
    const std::string diamond = IncludeCircle(src);
    // This overwrites base.h, so base.h and right.h now include each other. The walk starts at
    // base.h, first in name order, which fixes how the circle is written.
    std::ofstream(src / "a" / "base.h") << "#include \"a/right.h\"\n";
    const std::string circle = IncludeCircle(src);
    fs::remove_all(src);
    EXPECT_EQ(diamond, "") << "two paths to one header are no circle";
    EXPECT_EQ(circle, "a/base.h -> a/right.h -> a/base.h");
}

TEST(LayeringTest, LibrariesThatBreakTheLayersAreNamed) {
    const std::vector<std::string> layers = {"scene", "render", "core"};
    const std::vector<std::string> sources = {"src/platform/core/log.cpp", "src/platform/render/mesh.cpp",
                                              "src/platform/scene/engine.cpp", "src/platform/core/counter.cpp"};
    // Each line holds name, sources and links separated by tabs. These three libraries are without
    // fault, so the cases that append to them show the faults of the added library alone.
    const std::string base =
        "gr_core\tsrc/platform/core/log.cpp\tglm\n"
        "gr_render\tsrc/platform/render/mesh.cpp;src/platform/render/mesh.h\tgr_core\n"
        "gr_scene\tsrc/platform/scene/engine.cpp\tgr_render;gr_core\n";
    struct Case {
        const char* name;
        std::string libraries;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"layers as they should be", base + "gr_game\tsrc/ui/menu.cpp;src/data/level.cpp\tgr_scene\n", {}},
        {"a layer linking one above",
         base + "gr_low\tsrc/platform/core/x.cpp\tgr_scene\n",
         {"gr_low (core) links gr_scene (scene)"}},
        {"a library of two layers",
         "gr_core\tsrc/platform/core/log.cpp;src/platform/render/mesh.cpp\t\n"
         "gr_scene\tsrc/platform/scene/engine.cpp\t\n",
         {"gr_core compiles files of platform/core platform/render"}},
        {"the game compiling the app's files",
         base + "gr_game\tsrc/ui/menu.cpp;src/app/session.cpp\tgr_scene\n",
         {"gr_game compiles files of app game"}},
        {"an engine file compiled twice or never",
         base + "gr_extra\tsrc/platform/scene/engine.cpp;src/platform/core/counter.cpp\t\n",
         {"src/platform/core/counter.cpp is compiled by 1 libraries", "gr_extra compiles files of platform/core platform/scene",
          "src/platform/scene/engine.cpp is compiled by 2 libraries"}},
        {"an engine file in no library", "gr_core\tsrc/platform/core/log.cpp\t\n",
         {"src/platform/render/mesh.cpp is compiled by 0 libraries",
          "src/platform/scene/engine.cpp is compiled by 0 libraries"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected = c.faults;
        // LibraryFaults returns its faults sorted, so the expected ones are sorted too and can be
        // listed in any order above.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(LibraryFaults(c.libraries, layers, sources, {"src/platform/core/counter.cpp"}), expected) << c.name;
    }
}

}  // namespace
