/*
 * Declares the registration function, forward-declaring TypeRegistry to spare callers its header.
 */
#pragma once

class TypeRegistry;

void RegisterWorldMapInhabitantsTypes(TypeRegistry& types);
