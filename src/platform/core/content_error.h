#pragma once
#include <stdexcept>
#include <string>
#include <utility>

// A content file that cannot be loaded. Codecs throw it with the detail only; the first
// handler that knows the place (file, object path, field) prefixes it and marks it located.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what, bool located = false, std::string doc = {})
        : std::runtime_error(what), located_(located), doc_(std::move(doc)) {}
    bool Located() const { return located_; }
    // What the faulty field holds, from its field list; shown on request, not in the message.
    const std::string& Doc() const { return doc_; }

    // Runs `load`; a content error from it that does not know its place yet goes on with the
    // place `where()` names in front (asked only then, since it is built from a string).
    template <class Load, class Where>
    static void Locate(Load&& load, Where&& where) {
        try {
            load();
        } catch (const ContentError& e) {
            if (e.Located()) throw;
            throw ContentError(where() + ": " + e.what(), true, e.Doc());
        }
    }

private:
    bool located_;
    std::string doc_;
};
