/*
 * Writes a JSON object member by member into the caller's string. Members start with Key, which
 * places the comma and colon, and first_ carries the comma state into and out of nested objects.
 * End closes only the outermost object, so each Open needs its Close before it, and End is called
 * once per line.
 */
#include "platform/scene/services/event_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

EventLine::EventLine(std::string& out) : out_(out) {
    out_.clear();
    out_ += '{';
}

void EventLine::Key(std::string_view key) {
    if (!first_) out_ += ',';
    first_ = false;
    Quoted(key);
    out_ += ':';
}

void EventLine::Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[byte >> 4];
                    out_ += kHex[byte & 15];
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

EventLine& EventLine::Text(std::string_view key, std::string_view value) {
    Key(key);
    Quoted(value);
    return *this;
}

EventLine& EventLine::Int(std::string_view key, long long value) {
    Key(key);
    // Room for a 64-bit value, at most 19 digits and a sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    return *this;
}

EventLine& EventLine::Bool(std::string_view key, bool value) {
    Key(key);
    out_ += value ? "true" : "false";
    return *this;
}

EventLine& EventLine::Number(std::string_view key, std::optional<double> value) {
    Key(key);
    if (!value || !std::isfinite(*value)) {
        out_ += "null";
        return *this;
    }
    // The fewest digits that read back as the same number (the web's C++ library has no
    // to_chars for fractions).
    char digits[32];
    int length = 0;
    // 17 significant digits identify any finite double, so the last try is exact at worst. 0.1
    // stops at precision 1, and 100 becomes "1e+02".
    for (int precision = 1; precision <= 17; ++precision) {
        length = std::snprintf(digits, sizeof digits, "%.*g", precision, *value);
        if (std::strtod(digits, nullptr) == *value) break;
    }
    const std::string_view written(digits, static_cast<size_t>(length));
    out_ += written;
    // A whole number still reads back as a fraction ("2.0"), as the journal's trees write it.
    if (written.find_first_of(".e") == std::string_view::npos) out_ += ".0";
    return *this;
}

EventLine& EventLine::Open(std::string_view key) {
    Key(key);
    out_ += '{';
    first_ = true;
    return *this;
}

EventLine& EventLine::Close() {
    out_ += '}';
    // The closed object is itself a member of its parent, so the next key needs a comma even if
    // nothing was written inside.
    first_ = false;
    return *this;
}

const std::string& EventLine::End() {
    out_ += "}\n";
    return out_;
}
