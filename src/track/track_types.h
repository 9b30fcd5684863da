#pragma once

// Registers the track pieces, the finish and the level controller (RegisterGameTypes runs the folders below first).
void RegisterTrackTypes();
