#pragma once
// Forward declarations shared by the field codecs and the contexts they use.
#include <nlohmann/json.hpp>

class LoadContext;
class DumpContext;
class RemapTable;
