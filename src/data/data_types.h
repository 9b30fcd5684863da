#pragma once

// Registers the records and the data manager (RegisterGameTypes runs the folders below first).
void RegisterDataTypes();
