/*
 * Keeps one list of free sources and one list of loans for each type, and moves a source between
 * them. `Scoop` takes from the front of the free list and `Sink` puts back at its end, which makes
 * the lending order a rotation. A loan remembers what must be restored or called when it ends.
 */
#include "game/core/audio/audio_source_pool.h"

#include <algorithm>

namespace Corvalen::EngineLibrary {

void AudioSourcePool::AddPool(const Source& source, AudioType type) {
    if (!IsPlayable(type)) return;
    std::vector<Source>& pool = poolLists[static_cast<int>(type)];
    pool.push_back(source);
    // If a pool is filled before anything is lent, its loan list never has to grow while sounds
    // are playing.
    usedLists[static_cast<int>(type)].reserve(pool.capacity());
}

AudioSourcePool::Source AudioSourcePool::Scoop(AudioType type) {
    if (!IsPlayable(type)) return {};
    std::vector<Source>& pool = poolLists[static_cast<int>(type)];
    if (pool.empty()) return {};
    const Source source = pool.front();
    pool.erase(pool.begin());
    // The count is raised first, so loans are numbered from 1 across all types and 0 stays free
    // for "not on loan".
    usedLists[static_cast<int>(type)].push_back({source, ++loanCount, source->SpatialBlend()});
    return source;
}

bool AudioSourcePool::Sink(const Source& source, AudioType type) {
    if (!IsPlayable(type) || !source) return false;
    std::vector<Loan>& used = usedLists[static_cast<int>(type)];
    const auto found = std::ranges::find(used, source, &Loan::source);
    if (found == used.end()) return false;
    // Moved out before the erase, which would destroy the blend and the callback that are still
    // needed.
    const Loan loan = std::move(*found);
    used.erase(found);
    loan.source->SetClip({});
    loan.source->SetSpatialBlend(loan.spatialBlend);
    poolLists[static_cast<int>(type)].push_back(loan.source);
    // Called last, when both lists are settled, so the callback can borrow again and may even get
    // this same source.
    if (loan.onReturn) loan.onReturn();
    return true;
}

int AudioSourcePool::LoanNumber(const Source& source) const {
    for (const std::vector<Loan>& used : usedLists) {
        if (const auto loan = std::ranges::find(used, source, &Loan::source); loan != used.end()) return loan->number;
    }
    return 0;
}

// A loan holds one callback, so a second call replaces the first.
void AudioSourcePool::WhenReturned(const Source& source, std::function<void()> onReturn) {
    for (std::vector<Loan>& used : usedLists) {
        if (const auto loan = std::ranges::find(used, source, &Loan::source); loan != used.end()) {
            loan->onReturn = std::move(onReturn);
            return;
        }
    }
}

}  // namespace Corvalen::EngineLibrary
