#pragma once

// Registers the records and the data manager, after the types of the folders below.
void RegisterDataTypes();
