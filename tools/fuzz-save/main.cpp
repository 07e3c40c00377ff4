// libFuzzer target for the save-file reader. Run it as `qesta-fuzz-save CORPUS tests/fixtures/saves`: the inputs it
// finds go to the first folder, and the samples in the second seed it.

#include <cstdlib>

#include "game/core/save/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace Corvalen;

    auto data = EngineLibrary::DeserializeSaveData({bytes, size});
    if (!data) return 0;

    // Whatever is accepted must be safe to play on, and must survive being saved again.
    if (const auto& options = data->optionParameter) {
        for (const float volume : {options->MasterVolume(), options->BgmVolume(), options->AmbientVolume(),
                                   options->SeVolume(), options->VoiceVolume(), options->PlayerVoiceVolume()})
            if (!(volume >= 0 && volume <= 1)) std::abort();
    }
    if (auto& flags = data->gameFlagParameter) {
        using Parameter::GameFlag;
        for (const auto& event : GameFlag::eventConditions) flags->SetEventFlag(event.flagName, event.id, true);
        for (const auto name : GameFlag::photoNames) flags->SetPhotoFlag(name, true);
        for (const auto name : GameFlag::generalValueNames) flags->AddGeneralValue(name, 1);
    }
    if (EngineLibrary::DeserializeSaveData(EngineLibrary::SerializeSaveData(*data)) != data) std::abort();
    return 0;
}
