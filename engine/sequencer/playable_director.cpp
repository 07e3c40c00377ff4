/*
 * Plays a timeline for a component. A graph exists from Play until Stop, also while paused, and
 * most calls are passed on to it. While the director is enabled, the sequencer step advances it
 * each frame, and it stops itself when the graph reports its end. Without a graph, SetTime is
 * remembered as the start of the next Play.
 */
#include "engine/sequencer/playable_director.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/active_list.h"
#include "engine/scene/application.h"
#include "engine/sequencer/playable_graph.h"

namespace Engine {

class DirectorSystem {
public:
    DirectorSystem() {
        // The step holds `this`, so the system must stay in place for as long as the step can run.
        Application::AddStep(Phase::Sequencer, [this] {
            directors.ForEach([](PlayableDirector& director) { director.Advance(Time::DeltaTime()); });
        });
    }

    ActiveList<PlayableDirector> directors;
};

void PlayableDirector::Describe(Fields& fields) {
    fields("timeline", timeline);
    fields("playOnAwake", playOnAwake);
    fields("bindings", bindings);
    fields.Operation("Play", this, static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play));
    fields.Operation("Stop", this, &PlayableDirector::Stop);
}

void PlayableDirector::OnEnable() {
    RunWide<DirectorSystem>().directors.Add(this);
}

// Not on waking: behaviours look for things that their maker registers only after instantiating.
void PlayableDirector::Start() {
    // A graph is here already if Play was called before Start.
    if (playOnAwake && !graph) Play();
}

void PlayableDirector::OnDisable() {
    RunWide<DirectorSystem>().directors.Remove(this);
    // Disabling ends the run and forgets its position; it is no pause.
    Stop();
}

void PlayableDirector::OnDestroy() {
    Stop();
}

void PlayableDirector::SetTimeline(AssetRef<Timeline> newTimeline) {
    Stop();
    timeline = std::move(newTimeline);
}

void PlayableDirector::Play(AssetRef<Timeline> newTimeline) {
    SetTimeline(std::move(newTimeline));
    Play();
}

void PlayableDirector::Play() {
    // With a graph this only resumes. Play with a timeline stops the old run first and so begins
    // anew.
    if (graph) return Resume();
    if (!timeline) return;
    // The member is set before Start, so behaviours find the director playing. The local copy
    // keeps the graph alive if one of them calls Stop.
    const auto started = graph = std::make_shared<PlayableGraph>(timeline, *this);
    started->SetTime(startTime);
    started->Start();
}

void PlayableDirector::Pause() {
    if (const auto running = graph) running->Pause();
}

void PlayableDirector::Resume() {
    if (graph) graph->Resume();
}

void PlayableDirector::Stop() {
    startTime = 0;
    // The member is emptied first, so a Stop from a behaviour's callback finds nothing left to
    // end.
    if (const auto ended = std::exchange(graph, nullptr)) ended->Stop();
}

bool PlayableDirector::IsPlaying() const {
    return graph && !graph->IsPaused();
}

void PlayableDirector::SetRootSpeed(float speed) {
    // Without a graph the speed is dropped, not remembered as SetTime does with the time.
    if (graph) graph->SetSpeed(speed);
}

double PlayableDirector::Time() const {
    return graph ? graph->Time() : startTime;
}

void PlayableDirector::SetTime(double seconds) {
    if (graph)
        graph->SetTime(seconds);
    else
        startTime = seconds;
}

Ref<GameObject> PlayableDirector::FindBinding(const TrackAsset& track) const {
    const Node& name = track.Binding();
    if (name.IsNull()) return {};
    // A listed name wins even if its object is empty; only an unlisted one is looked up from this
    // object.
    if (const auto listed = bindings.find(name.AsString()); listed != bindings.end()) return listed->second;
    return ReadContext{.origin = GetGameObject()}.FindObject(name.AsString(), name);
}

void PlayableDirector::Advance(float seconds) {
    if (const auto running = graph; running && running->Advance(seconds)) Stop();
}

Routine WaitWhilePlaying(Ref<PlayableDirector> director) {
    // Waits one frame even if nothing plays. A pause ends the wait too, as does the loss of the
    // director.
    do {
        co_await NextFrame();
    } while (director && director->IsPlaying());
}

}  // namespace Engine
