/*
 * Builds the location text for load messages, such as "a.json: object 'Car': Mover.field
 * 'speed'[2]".
 */
#include "platform/load_context.h"

std::string LoadContext::Where() const {
    std::string out = file;
    if (!objectPath.empty()) out += ": object '" + objectPath + "'";
    if (!component.empty() || !fields_.empty()) out += ": ";
    out += component;
    for (const auto& f : fields_) {
        // Index entries starting with '[' attach directly; names get a dot unless they follow the
        // ": " separator.
        if (f.empty() || f[0] != '[') {
            if (!out.empty() && out.back() != ' ') out += '.';
            out += "field '" + f + "'";
        } else {
            out += f;
        }
    }
    return out;
}
