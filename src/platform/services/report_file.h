#pragma once
#include <string>

#include <nlohmann/json.hpp>

// An append-only file of JSON lines shared by the outside-service stand-ins on desktop.
class ReportFile {
public:
    static void SetPath(const std::string& path) { Path() = path; }
    static void Append(const nlohmann::json& line);

private:
    static std::string& Path();
};
