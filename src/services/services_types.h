#pragma once

// Registers the analytics and social services (RegisterGameTypes runs the folders below first).
void RegisterServicesTypes();
