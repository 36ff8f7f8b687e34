/*
 * Declares the single entry point that registers the canvas UI classes.
 */
#pragma once

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);
