#pragma once
#include <string>

#include "platform/core/describable.h"

// An authored configuration record (a record file in content/). Read-only at run time:
// the game holds records through const pointers.
class Record : public Describable {
public:
    // The file it was loaded from, relative to the content folder.
    std::string assetPath;
};
