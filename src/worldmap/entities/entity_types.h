#pragma once

class TypeRegistry;

/// The entities, their components and the grid they walk on.
void RegisterEntityTypes(TypeRegistry& types);
