#pragma once
#include <optional>
#include <string>
#include <string_view>

// One report line, a JSON object written straight into a kept buffer: events are sent on the
// frames that matter most (the finish), where a JSON tree would cost allocations per value.
// Keys go in the order given; callers give them sorted, as the journal's trees keep them.
class EventLine {
public:
    // Clears `out` and opens the object; `out` keeps its storage from line to line.
    explicit EventLine(std::string& out);

    EventLine& Text(std::string_view key, std::string_view value);
    EventLine& Int(std::string_view key, long long value);
    EventLine& Bool(std::string_view key, bool value);
    // null when empty or not a finite number.
    EventLine& Number(std::string_view key, std::optional<double> value);
    // A nested object; its members follow until Close.
    EventLine& Open(std::string_view key);
    EventLine& Close();
    // Closes the object and ends the line with a newline.
    const std::string& End();

private:
    void Key(std::string_view key);
    void Quoted(std::string_view text);

    std::string& out_;
    bool first_ = true;  // no member yet in the innermost open object
};
