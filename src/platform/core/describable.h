#pragma once

// Base of everything whose fields are described for loading, copying and dumping:
// components, records and the plain structs nested in them.
class Describable {
public:
    virtual ~Describable() = default;
};
