#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"

namespace Engine {

/// The state machines of an animator, one for each layer, and their parameters (docs/animation.md).
class AnimatorController : public Asset {
public:
    struct Parameter {
        std::string name;
        double initial = 0;  ///< Holds a switch, an int or a float alike.
    };

    struct Condition {
        enum class Comparison { Equal = 0, NotEqual = 1, Less = 2, AtMost = 3, Greater = 4, AtLeast = 5 };

        int parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        double operand = 0;

        bool Holds(double value) const;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float blend = 0;
    };

    struct State {
        std::string name;
        int hash = 0;
        AssetRef<AnimationClip> clip;  ///< Empty for an empty state.
        float length = 1;              ///< Seconds at speed 1; above 0.
        float speed = 1;
        bool loop = false;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateMachineBehaviour>> hooks;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        float blend = 0;
        std::vector<State> states;  ///< Never empty; the first is the default.

        /// -1 when there is none.
        int FindState(int hash) const;
    };

    const std::vector<Parameter>& Parameters() const { return parameters; }
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    const std::vector<Layer>& Layers() const { return layers; }
    bool KeepsValues() const { return keepValues; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    struct LayerDescription {
        std::string name;
        float weight = 1;
        float blend = 0;
        Node states;

        void Describe(Fields& fields);
    };

    Layer BuildLayer(const LayerDescription& description) const;
    State BuildState(const Node::Entry& entry, const Layer& layer) const;
    std::vector<Transition> ReadTransitions(const Node& list, const Layer& layer) const;
    Condition ReadCondition(const Node& node) const;

    std::string clipSource;
    Node authoredParameters;
    LayerDescription baseLayer;
    std::vector<LayerDescription> upperLayers;
    bool keepValues = false;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace Engine
