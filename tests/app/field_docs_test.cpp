// A field's meaning and unit are written once: by the Doc that follows it in its type's field
// list, which content errors quote. This reads every Describe of src/ to hold both halves: each
// field has its Doc, and the member a field reads carries no comment of its own in its class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(GR_SOURCE_CONTENT).parent_path();

struct Source {
    std::string path;  // relative to the repository
    std::string text;
};

std::vector<Source> SourceFiles() {
    std::vector<Source> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), kSourceRoot).string(), text.str()});
    }
    return files;
}

// The text from `open` (just past a '{') to its matching '}'.
std::string BodyFrom(const std::string& text, size_t open) {
    int depth = 1;
    size_t at = open;
    while (depth > 0 && at < text.size()) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}') --depth;
        ++at;
    }
    return text.substr(open, at - open);
}

int LineOf(const std::string& text, size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

struct Member {
    std::string where;    // file:line of the declaration
    std::string line;     // the declaration's line
    std::string above;    // the line before it, trimmed
};

// The declaration of `name` at the top level of a class body, if any.
bool FindMember(const std::string& body, const std::string& name, Member& out) {
    const std::regex decl("[\\w>\\]*&,]\\s*\\b" + name + "\\s*(=|;|\\{|\\[|,)");
    std::istringstream lines(body);
    std::string line, previous;
    int depth = 0;
    for (int number = 0; std::getline(lines, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        std::smatch m;
        if (depth == 0 && std::regex_search(code, m, decl) &&
            code.substr(0, static_cast<size_t>(m.position(0))).find('(') == std::string::npos) {
            out.line = line;
            out.where = std::to_string(number);
            out.above = previous.substr(std::min(previous.size(), previous.find_first_not_of(" \t")));
            return true;
        }
        for (char c : code) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        if (depth < 0) return false;
        previous = line;
    }
    return false;
}

TEST(FieldDocs, EachFieldIsDocumentedOnceInItsFieldList) {
    const auto files = SourceFiles();
    // Class name -> its body and where that body starts.
    struct Body {
        const Source* file;
        size_t open;
        std::string text;
    };
    std::multimap<std::string, Body> classes;
    const std::regex classHead(R"(\b(?:class|struct)\s+(\w+)\b[^;{()]*\{)");
    for (const auto& f : files)
        for (std::sregex_iterator it(f.text.begin(), f.text.end(), classHead), end; it != end; ++it) {
            const size_t open = static_cast<size_t>(it->position(0) + it->length(0));
            classes.insert({(*it)[1], {&f, open, BodyFrom(f.text, open)}});
        }

    const std::regex describe(R"(Describe\(Fields& \w+\)\s*\{)");
    const std::regex field(R"re(\.(Add|Show|Property|ShowValue)\b\s*(<\s*(\w+)[^()]*>)?\s*\(\s*"([^"]+)"\s*(,\s*&(\w+)::(\w+))?)re");
    std::vector<std::string> faults;
    size_t fields = 0;
    for (const auto& f : files)
        for (std::sregex_iterator d(f.text.begin(), f.text.end(), describe), end; d != end; ++d) {
            const size_t open = static_cast<size_t>(d->position(0) + d->length(0));
            const std::string body = BodyFrom(f.text, open);
            std::vector<std::smatch> calls;
            for (std::sregex_iterator c(body.begin(), body.end(), field); c != end; ++c) calls.push_back(*c);
            for (size_t i = 0; i < calls.size(); ++i) {
                ++fields;
                const auto& c = calls[i];
                const size_t from = static_cast<size_t>(c.position(0));
                const size_t to = i + 1 < calls.size() ? static_cast<size_t>(calls[i + 1].position(0)) : body.size();
                const std::string where = f.path + ":" + std::to_string(LineOf(f.text, open + from)) + " '" +
                                          c[4].str() + "'";
                const std::string refinements = body.substr(from, to - from);
                size_t docs = 0;
                for (size_t at = refinements.find(".Doc("); at != std::string::npos; at = refinements.find(".Doc(", at + 1))
                    ++docs;
                if (docs != 1) faults.push_back(where + ": " + std::to_string(docs) + " Docs, want 1");
                if (!c[6].matched) continue;  // no data member: a property or a computed value
                const auto [first, last] = classes.equal_range(c[6]);
                bool found = false;
                for (auto it = first; it != last && !found; ++it) {
                    Member m;
                    if (!FindMember(it->second.text, c[7], m)) continue;
                    found = true;
                    const int line = LineOf(it->second.file->text, it->second.open) + std::stoi(m.where);
                    const std::string decl = it->second.file->path + ":" + std::to_string(line);
                    if (m.line.find("//") != std::string::npos || m.above.rfind("//", 0) == 0)
                        faults.push_back(decl + ": " + c[6].str() + "::" + c[7].str() +
                                         " has a comment; its meaning belongs in the Doc at " + where);
                }
                if (!found) faults.push_back(where + ": no declaration of " + c[6].str() + "::" + c[7].str() + " found");
            }
        }
    EXPECT_GT(fields, 100u) << "the field lists were not found under " << kSourceRoot;
    for (const auto& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
