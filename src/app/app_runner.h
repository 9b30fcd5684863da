#pragma once
#include "app/command_line.h"

// Wires the backends into the engine, loads the content and runs the frames.
// Returns the process exit code.
int RunApp(const Options& options);
