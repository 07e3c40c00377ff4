#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "game/core/audio/audio_manager.h"

namespace Corvalen::EngineLibrary {

/// Loads effects into the audio manager's cache for the rest of the run, so that they play without a frame's delay.
class AudioSECache : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("keyNameList", keyNameList); }

protected:
    void Start() override {
        for (const std::string& key : keyNameList) AudioManager::Instance()->LoadSE(key, {}, true);
    }

private:
    std::vector<std::string> keyNameList;
};

}  // namespace Corvalen::EngineLibrary
