/*
 * Holds the fallbacks for resolving references, which refuse every one unless a derived loader
 * overrides them, and builds the place text for errors from file, object path, component and the
 * stack of open fields.
 */
#include "platform/core/load_context.h"

#include "platform/core/content_error.h"
#include "platform/core/object_path.h"

Object* LoadContext::FindObject(const ObjectPath& ref) {
    throw ContentError("'" + ref.text + "': this file cannot refer to objects");
}

const Record* LoadContext::LoadRecord(const std::string& path) {
    throw ContentError("'" + path + "': this file cannot refer to records");
}

std::string LoadContext::Where() const {
    std::string out = file;
    if (!objectPath.empty()) out += ": object '" + objectPath + "'";
    // The separator needs something on both sides, so a context with only a file ends without a
    // colon.
    if (!out.empty() && (!component.empty() || !fields_.empty())) out += ": ";
    out += component;
    // One spelling of a field's place, as the JSON reader gives it: 'Chunks[1].GateLevel1'.
    std::string path;
    for (const auto& f : fields_) path += (path.empty() || f.starts_with('[') ? "" : ".") + f;
    if (!path.empty()) out += (component.empty() ? "" : ".") + std::string("field '") + path + "'";
    return out;
}
