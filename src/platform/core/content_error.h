#pragma once
#include <stdexcept>
#include <string>

// A content file that cannot be loaded. Codecs throw it with the detail only; the first
// handler that knows the place (file, object path, field) prefixes it and marks it located.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what, bool located = false)
        : std::runtime_error(what), located_(located) {}
    bool Located() const { return located_; }

private:
    bool located_;
};
