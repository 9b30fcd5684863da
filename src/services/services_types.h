#pragma once

// Registers the analytics and social services, after the types of the folders below.
void RegisterServicesTypes();
