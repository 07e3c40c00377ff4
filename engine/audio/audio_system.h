#pragma once

#include <vector>

#include "engine/audio/mixing_desk.h"
#include "engine/scene/active_list.h"

namespace Engine {

class AudioListener;
class AudioSource;
class Host;

/// Joins the sources to the sound device once a frame, so that all of a frame's changes are heard together.
/// Without a device nothing is mixed, and the frame clock moves the sources on.
class AudioSystem {
public:
    static constexpr int OutputRate = 48000;

    AudioSystem();
    ~AudioSystem();

    ActiveList<AudioSource> sources;
    std::vector<AudioListener*> listeners;

private:
    void Step();

    Host& host;
    MixingDesk desk;
    bool hasDevice = false;
};

}  // namespace Engine
