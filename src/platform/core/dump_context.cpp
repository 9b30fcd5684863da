/*
 * Gives JSON null for no record, otherwise the record's asset path.
 */
#include "platform/core/dump_context.h"

#include "platform/core/record.h"

nlohmann::json DumpContext::PathOf(const Record* record) const {
    if (!record) return nullptr;
    return record->assetPath;
}
