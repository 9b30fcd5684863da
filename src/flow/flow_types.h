#pragma once

// Registers the level manager, after the types of the folders below.
void RegisterFlowTypes();
