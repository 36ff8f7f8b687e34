/*
 * Declares the call that makes the bowl transfer types known.
 */
#pragma once

class TypeRegistry;

void RegisterTransferStepTypes(TypeRegistry& types);
