/*
 * Adds the audio types to the registry and has `.ogg` files loaded as `AudioClip` assets, made
 * from the file's moved bytes.
 */
#include "engine/audio/types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixer, AudioSource>();
    types.AddFileLoader(".ogg",
                        [](AssetFile& file) -> AssetRef<Asset> { return MakeAsset<AudioClip>(std::move(file.bytes)); });
}

}  // namespace Engine
