#pragma once

// Registers every authored type of the engine and the game, once.
void RegisterAllTypes();
