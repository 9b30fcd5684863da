#pragma once

// Registers the screens, popups and texts after every folder below: all of the engine's
// and the game's authored types. Registering again changes nothing.
void RegisterGameTypes();
