#pragma once

// Registers the runner, its body, weapons, upgrades and the gates, after the types of the folders below.
void RegisterRunnerTypes();
