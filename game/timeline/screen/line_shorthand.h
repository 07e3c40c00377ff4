#pragma once

#include "engine/sequencer/track_asset.h"

namespace Corvalen::TimelineAction {

/// `Line`: a voice with its subtitle. It is a `LipSync` clip when it is bound to a character, and otherwise a
/// `PlayAudio` clip in the player's voice.
class LineShorthand final : public Engine::ClipShorthand {
public:
    std::vector<Engine::Node::Entry> Expand(const Engine::Node& keys) const override;
};

}  // namespace Corvalen::TimelineAction
