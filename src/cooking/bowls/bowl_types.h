/*
 * Declares the single call that adds the bowl types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterBowlTypes(TypeRegistry& types);
