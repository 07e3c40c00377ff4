#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_types.h"

namespace Corvalen::EngineLibrary {

/// Lends out sound sources, the one that has been free the longest first.
class AudioSourcePool : private AudioTypes {
public:
    using Source = Engine::Ref<Engine::AudioSource>;

    void AddPool(const Source& source, AudioType type);
    /// Empty when none of that type is free.
    Source Scoop(AudioType type);
    /// Takes the source back without its clip, and with the spatial blend it was lent with. False if it was not lent.
    bool Sink(const Source& source, AudioType type);

    /// Tells one loan of a source from the next; 0 for a source that is not on loan.
    int LoanNumber(const Source& source) const;
    /// Runs `onReturn` when the present loan of the source ends. Nothing for a source that is not on loan.
    void WhenReturned(const Source& source, std::function<void()> onReturn);

private:
    struct Loan {
        Source source;
        int number = 0;
        float spatialBlend = 0;
        std::function<void()> onReturn;
    };

    std::array<std::vector<Loan>, AudioTypeCount> usedLists;
    std::array<std::vector<Source>, AudioTypeCount> poolLists;
    int loanCount = 0;
};

}  // namespace Corvalen::EngineLibrary
