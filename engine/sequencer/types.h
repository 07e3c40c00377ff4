/*
 * Declares the registration of sequencer types without including the registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterSequencerTypes(TypeRegistry& types);

}  // namespace Engine
