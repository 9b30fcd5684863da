#pragma once
#include "app/command_line.h"

class GameSession;
class ScriptRunner;

// Runs the frames in a desktop window until it closes (or --frames runs out).
// Returns the process exit code.
int RunWindow(GameSession& session, ScriptRunner& script, const Options& options);
