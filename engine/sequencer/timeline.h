#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/sequencer/track_asset.h"

namespace Engine {

/// An authored sequence (docs/timelines.md).
class Timeline : public Asset {
public:
    /// Seconds of a clip that has no length of its own and is given none.
    static constexpr float DefaultClipLength = 5;

    const std::vector<std::shared_ptr<TrackAsset>>& Tracks() const { return tracks; }
    /// The end of the last clip.
    float Duration() const { return duration; }
    /// The other timelines of the same file, by name.
    const std::map<std::string, AssetRef<Timeline>>& Parts() const { return parts; }

    AssetRef<Asset> Part(std::string_view name) override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    Node authoredClips;
    Node authoredParts;
    std::map<std::string, AssetRef<Timeline>> parts;
    std::vector<std::shared_ptr<TrackAsset>> tracks;
    float duration = 0;
};

}  // namespace Engine
