#pragma once

// Registers the runner, its body, weapons, upgrades and the gates (RegisterGameTypes runs the folders below first).
void RegisterRunnerTypes();
