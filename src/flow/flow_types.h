#pragma once

// Registers the level manager (RegisterGameTypes runs the folders below first).
void RegisterFlowTypes();
