#pragma once

// Registers the coin counter and its feedback, after the types of the folders below.
void RegisterCoinsTypes();
