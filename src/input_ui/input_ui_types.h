/*
 * Declares the one call that takes a TypeRegistry for the input UI's types.
 */
#pragma once

class TypeRegistry;

void RegisterInputUITypes(TypeRegistry& types);
