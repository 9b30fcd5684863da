#pragma once

// Registers the engine's own authored types (colliders, materials, ...).
void RegisterPlatformTypes();
