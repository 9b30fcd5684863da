#pragma once
#include <stdexcept>
#include <string>

// Thrown when code reads through a reference whose target is empty or destroyed.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};
