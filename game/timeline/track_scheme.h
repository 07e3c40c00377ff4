#pragma once

#include <memory>

#include "engine/assets/fields.h"
#include "engine/scene/routine.h"
#include "engine/sequencer/track_asset.h"

/// What the game's kinds of track have in common. A kind is a track, a clip and a behaviour; a parameter record when
/// its clips carry data; and a mixer when it acts on a bound object.
namespace Corvalen::TimelineAction {

/// The behaviour of a clip. It also serves as the mixer of a kind that has none of its own, and is then not
/// initialised and does no work.
class ActionBehaviour : public Engine::PlayableBehaviour {
public:
    void Initialize() { isInitialized = true; }

    void OnClipStart(Engine::Playable& playable, const Engine::FrameData&) override {
        if (isInitialized) Act(playable);
    }

protected:
    /// The clip's work. A director that resumes inside the clip asks for it again.
    virtual void Act(Engine::Playable&) {}

    /// Runs a routine that may outlive the clip and the sequence. Nothing runs once the application is quitting.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);

    bool isInitialized = false;
};

/// A behaviour that shares its clip's record with those of every other run.
template <class Record>
class ParameterBehaviour : public ActionBehaviour {
public:
    using ParameterType = Record;

    void Initialize(std::shared_ptr<Record> record) {
        parameter = std::move(record);
        ActionBehaviour::Initialize();
    }

protected:
    std::shared_ptr<Record> parameter;
};

/// Writes a value once in each run: when its clip starts or, failing that, when the sequence stops.
template <class Record>
class WriteOnceBehaviour : public ParameterBehaviour<Record> {
public:
    void OnGraphStop(Engine::Playable& playable) override {
        if (this->isInitialized) Act(playable);
    }

private:
    /// Returns whether there was anything to write to.
    virtual bool Write() = 0;

    void Act(Engine::Playable&) override {
        if (!isSetEnd) isSetEnd = Write();
    }

    bool isSetEnd = false;
};

/// The part of a behaviour or mixer that holds the track's object. It is empty when the track is bound to nothing that
/// has a `T`, and once that is destroyed.
template <class T>
class Bound {
public:
    using BoundType = T;

    void SetBound(const Engine::Ref<T>& object) { bound = object; }

protected:
    Engine::Ref<T> bound;
};

/// Hands the track's object to its clips when the graph starts.
template <class Behaviour>
class BindingMixer : public Engine::PlayableBehaviour, public Bound<typename Behaviour::BoundType> {
public:
    void OnGraphStart(Engine::Playable& playable) override {
        for (Engine::Playable& input : playable.Inputs()) input.Behaviour<Behaviour>().SetBound(this->bound);
    }
};

/// A clip whose authored data is its kind's parameter record.
template <class Behaviour>
class ParameterClip : public Engine::ClipAsset {
public:
    using Record = typename Behaviour::ParameterType;

    void Describe(Engine::Fields& fields) override { parameter->Describe(fields); }

    std::shared_ptr<Engine::PlayableBehaviour> CreateBehaviour() override {
        const auto behaviour = std::make_shared<Behaviour>();
        behaviour->Initialize(parameter);
        return behaviour;
    }

    const std::shared_ptr<Record> parameter = std::make_shared<Record>();
};

/// A clip of a kind without a record: it keeps its authored fields in a behaviour, which each run copies.
template <class Behaviour>
class TemplateClip : public Engine::ClipAsset {
public:
    void Describe(Engine::Fields& fields) override {
        if constexpr (requires { templateBehaviour.Describe(fields); }) templateBehaviour.Describe(fields);
    }

    std::shared_ptr<Engine::PlayableBehaviour> CreateBehaviour() override {
        const auto behaviour = std::make_shared<Behaviour>(templateBehaviour);
        if constexpr (std::derived_from<Behaviour, ActionBehaviour>) behaviour->Initialize();
        return behaviour;
    }

protected:
    Behaviour templateBehaviour;
};

template <class Clip, class Mixer>
class ActionTrack : public Engine::TrackAsset {
public:
    std::shared_ptr<Engine::ClipAsset> NewClip() const override { return std::make_shared<Clip>(); }

    std::shared_ptr<Engine::PlayableBehaviour> CreateMixer(const Engine::Ref<Engine::GameObject>& binding) override {
        const auto mixer = std::make_shared<Mixer>();
        if constexpr (requires { typename Mixer::BoundType; })
            mixer->SetBound(Engine::BoundComponent<typename Mixer::BoundType>(binding));
        return mixer;
    }
};

}  // namespace Corvalen::TimelineAction
