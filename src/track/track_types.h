#pragma once

// Registers the track pieces, the finish and the level controller, after the types of the folders below.
void RegisterTrackTypes();
