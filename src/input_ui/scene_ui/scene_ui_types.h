#pragma once

class TypeRegistry;

/// The panels and texts of the in-scene kit.
void RegisterSceneUITypes(TypeRegistry& types);
