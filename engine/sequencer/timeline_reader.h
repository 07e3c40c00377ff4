#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/sequencer/track_asset.h"

namespace Engine {

/// Turns a timeline's authored list of clips into tracks, and the clips' placing into seconds. Throws ContentError.
class TimelineReader {
public:
    explicit TimelineReader(const Node& clipList);

    std::vector<std::shared_ptr<TrackAsset>> TakeTracks() { return std::move(tracks); }

private:
    struct Entry {
        Node placing;       ///< The keys that are the same for every kind.
        int previous = -1;  ///< The last entry of the main line above this one.
        TrackAsset* track = nullptr;
        std::shared_ptr<ClipAsset> asset;
        std::optional<float> start;
        std::optional<float> end;
        bool isFindingStart = false;
        bool isFindingEnd = false;
    };

    void AddEntry(const std::string& kind, Node keys, const Node& placing);
    void AddClip(const std::string& kind, const Node& keys, const Node& placing);
    TrackAsset* FindTrack(const std::string& kind, const Node& keys);

    int Find(const Entry& from, const Node& name) const;
    float StartOf(int index);
    float EndOf(int index);
    float EndOfTimeline();

    std::vector<Entry> entries;
    std::map<std::string, int> names;
    int lastOfMainLine = -1;
    std::vector<std::shared_ptr<TrackAsset>> tracks;
};

}  // namespace Engine
