#pragma once

// Registers the coin counter and its feedback (RegisterGameTypes runs the folders below first).
void RegisterCoinsTypes();
