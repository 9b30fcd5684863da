#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// An append-only file of JSON lines shared by the outside-service stand-ins on desktop. Where a
// sink is set (the web page, which has no files to keep), the lines go to it instead.
class ReportFile {
public:
    using Sink = std::function<void(const nlohmann::json& line)>;

    // Both are kept by the running engine.
    static void SetPath(const std::string& path);
    static void SetSink(Sink sink);
    static void Append(const nlohmann::json& line);
};
