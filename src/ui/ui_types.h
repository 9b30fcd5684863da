#pragma once

// Registers the screens, popups and texts (RegisterGameTypes runs the folders below first).
void RegisterUiTypes();
// Registers all of the engine's and the game's authored types: the one list of every folder's
// register function, lowest layer first. Registering again changes nothing.
void RegisterGameTypes();
// A program's start-up: every type registered, then the list frozen (registering a new type
// afterwards is an error).
void FreezeGameTypes();
