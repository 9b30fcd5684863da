/*
 * Fills a temporary folder's content subfolder recursively; root_ is built from temp_, so temp_
 * must be declared first.
 */
#include "fuzz/content_copy.h"

#include "platform/core/log.h"
#include "ui/ui_types.h"

ContentCopy::ContentCopy(const std::filesystem::path& source) : root_(temp_.Path() / "content") {
    std::filesystem::copy(source, root_, std::filesystem::copy_options::recursive);
    Log::SetEcho(false);
    FreezeGameTypes();
}
