/*
 * Converts JSON numbers, colours and rotations into floats and glm types, and throws ContentError
 * for what it cannot convert. Number handles one value, Numbers builds on it for arrays of a fixed
 * size, and the quaternion loader builds on Numbers. The errors carry no place, so a caller that
 * knows the field has to add it.
 */
#include "platform/core/field_codecs.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/json_file.h"

namespace codec {

void WrongType(const char* expected, const nlohmann::json& j) {
    throw ContentError(std::string("expected ") + expected + ", found " + j.type_name() + " " + JsonFile::Quote(j));
}

float Number(const nlohmann::json& j) {
    if (!j.is_number()) WrongType("a number", j);
    const double x = j.get<double>();
    // Converting a double beyond the float range is undefined; such a value is a typo.
    if (std::abs(x) > std::numeric_limits<float>::max())
        throw ContentError("value " + JsonFile::Quote(j) + " does not fit a 32-bit float");
    return static_cast<float>(x);
}

void Numbers(const nlohmann::json& j, float* out, int count) {
    // Text is taken only where four numbers are wanted, and ends here as a colour or an error; for
    // other counts it falls through to the list error.
    if (count == 4 && j.is_string()) {
        std::string s = j.get<std::string>();
        // Hex digits only: the number parser would also take a sign, spaces or "0x".
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            char* end = nullptr;
            unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
            if (*end == '\0') {
                // Six digits get full alpha: #FF8000 becomes 0xFF8000FF, and its bytes from the
                // top down give 1, 128/255, 0 and 1.
                if (s.size() == 7) bits = (bits << 8) | 0xFF;
                for (int i = 0; i < 4; ++i) out[i] = static_cast<float>((bits >> (24 - 8 * i)) & 0xFF) / 255.0f;
                return;
            }
        }
        throw ContentError("colour '" + s + "' is not #RRGGBB or #RRGGBBAA");
    }
    if (!j.is_array() || static_cast<int>(j.size()) != count)
        WrongType(count == 2 ? "a list of 2 numbers" : count == 3 ? "a list of 3 numbers" : "a list of 4 numbers", j);
    // A bad item throws after those before it were written to `out`.
    for (int i = 0; i < count; ++i) out[i] = Number(j[i]);
}

nlohmann::json Array(const float* v, int count) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < count; ++i) out.push_back(v[i]);
    return out;
}

}  // namespace codec

void FieldCodec<glm::quat>::Load(glm::quat& q, const nlohmann::json& j, LoadContext&) {
    if (j.is_array() && j.size() == 3) {
        float e[3];
        codec::Numbers(j, e, 3);
        glm::vec3 r = glm::radians(glm::vec3(e[0], e[1], e[2]));
        // Applied z first, then x, then y (yaw last), the usual order for authored angles.
        q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
            glm::angleAxis(r.z, glm::vec3(0, 0, 1));
        return;
    }
    if (j.is_array() && j.size() == 4) {
        float v[4];
        codec::Numbers(j, v, 4);
        // The constructor takes w first while content has it last. Normalising lets hand-typed
        // values such as [0, 1, 0, 1] serve as rotations.
        q = glm::normalize(glm::quat(v[3], v[0], v[1], v[2]));
        return;
    }
    codec::WrongType("Euler angles [x, y, z] or a quaternion [x, y, z, w]", j);
}
