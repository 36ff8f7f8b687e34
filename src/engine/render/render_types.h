/*
 * Declares the call that sets up render components and draw steps.
 */
#pragma once

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);
