/*
 * Forward-declares the registry, so including this header pulls in nothing else.
 */
#pragma once

class TypeRegistry;

void RegisterAdsTypes(TypeRegistry& types);
