/*
 * Declares the single call that registers the flow code's types.
 */
#pragma once

class TypeRegistry;

void RegisterFlowTypes(TypeRegistry& types);
