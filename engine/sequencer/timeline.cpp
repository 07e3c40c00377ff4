/*
 * Derives the playable form of a timeline, its tracks, duration and named parts, from the authored
 * nodes whenever the fields change.
 */
#include "engine/sequencer/timeline.h"

#include "engine/assets/fields.h"
#include "engine/sequencer/timeline_reader.h"

namespace Engine {

AssetRef<Asset> Timeline::Part(std::string_view name) {
    const auto found = parts.find(std::string(name));
    return found == parts.end() ? nullptr : found->second;
}

void Timeline::Describe(Fields& fields) {
    fields("clips", authoredClips);
    fields("parts", authoredParts);
}

void Timeline::OnFieldsChanged() {
    // When the reader throws, the old tracks and duration stay.
    tracks = TimelineReader(authoredClips).TakeTracks();
    duration = 0;
    for (const auto& track : tracks)
        for (const TimelineClip& clip : track->Clips()) duration = std::max(duration, clip.end);

    for (const Node::Entry& entry : authoredParts.Entries()) {
        // A part is given clips but no parts of its own, so the recursion ends one level down.
        const AssetRef<Timeline> part = parts[entry.key] = MakeAsset<Timeline>();
        part->SetName(entry.key);
        part->authoredClips = entry.value;
        part->OnFieldsChanged();
    }
}

}  // namespace Engine
