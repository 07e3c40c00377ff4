#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/assets/asset.h"
#include "engine/base/node.h"

namespace Engine {

/// The keys of one value of one object.
struct AnimationChannel {
    /// How the keys meet the value that lies beneath the clip.
    enum class Mode { Replace = 0, Add = 1, Multiply = 2 };

    std::string path;
    std::string property;
    int element = -1;  ///< The one element that is animated; -1 for all.
    int width = 1;     ///< The numbers authored per key; a single number fills all four.
    Mode mode = Mode::Replace;
    bool isQuaternion = false;
    std::vector<float> times;
    std::vector<Vector4> values;
    std::vector<Ease> eases;  ///< Of the way to each key; empty for straight lines.
    /// The "file:line" of a hand-written channel; empty for a model's, whose target may be missing.
    std::string where;

    /// Holds the end values outside the keys.
    Vector4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    Node call;
};

/// Values over time for an object and those below it (docs/animation.md).
class AnimationClip : public Asset {
public:
    /// Seconds; 0 for a clip that is a single pose.
    float Length() const { return length; }
    bool IsLooping() const { return loop; }
    const std::vector<AnimationChannel>& Channels() const { return channels; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// For model loaders, before the clip is first played. `path` leads from the animator to the object ("" is the
    /// animator's own). `times` rise and match `values`; keys are joined by straight lines unless `isStepped`. The
    /// clip grows to its last key. A transform that is animated this way is a bone: it is rewritten in every frame.
    void AddPosition(std::string path, std::vector<float> times, const std::vector<Vector3>& values,
                     bool isStepped = false);
    void AddRotation(std::string path, std::vector<float> times, const std::vector<Quaternion>& values,
                     bool isStepped = false);
    void AddScale(std::string path, std::vector<float> times, const std::vector<Vector3>& values,
                  bool isStepped = false);
    /// `property` is such as "blendShape.Smile".
    void AddFloat(std::string path, std::string property, std::vector<float> times, const std::vector<float>& values,
                  bool isStepped = false);
    void SetLooping(bool isLooping) { loop = isLooping; }
    void SetLength(float seconds) { length = seconds; }

    /// The keys of a hand-written clip, for whatever holds one in place.
    struct Description {
        Node curves;
        Node events;
        Ease ease = Ease::InOut;

        void Describe(Fields& fields);
        bool IsEmpty() const { return curves.IsNull() && events.IsNull(); }
    };
    /// Throws ContentError.
    void Add(const Description& description);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void AddImported(AnimationChannel channel, bool isStepped);
    void AddChannel(AnimationChannel channel);

    Description authored;
    float length = 0;
    bool loop = false;
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;
};

}  // namespace Engine
