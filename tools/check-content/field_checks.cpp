/*
 * Checks a field template, its gaze targets and the timelines it names. CheckField looks up the
 * FieldController on the root and stops without one, since the first-event, binding and choice
 * checks that follow need it; it then goes on to the conditions, colliders and camera actions.
 * CheckTimeline needs no tree and judges one timeline by the times and fields of its clips. A
 * broken rule is logged and the checks go on, so one run can list many faults.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/sequencer/playable_director.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_trigger.h"
#include "game/core/game_define.h"
#include "game/gaze/camera/camera_cancel_action_component.h"
#include "game/gaze/decisions/choice_action_component.h"
#include "game/gaze/decisions/scene_change_action_component.h"
#include "game/gaze/decisions/timeline_pause_target_component.h"
#include "game/gaze/decisions/to_ui_event_component.h"
#include "game/gaze/targets/active_object_condition.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/playing/field/field_controller.h"
#include "tools/check-content/checks.h"

namespace ContentCheck {

using namespace Engine;
using namespace Corvalen;
using namespace Corvalen::ModelController;
using Field::FieldController;

namespace {

/// The ambient sounds fade for this long, and the last three fields must not cut that short.
constexpr float AmbientFadeTime = 0.5f;

// Reads the timeline component only when the decision type is Timeline. For another kind the
// result is an empty reference, which Has answers with false, so callers can pass an action
// without testing its kind.
AssetRef<Timeline> TimelineOf(ObjectAction action) {
    if (action.DecisionType() != ObjectAction::DecisionActionType::Timeline) return {};
    return FieldOf<AssetRef<Timeline>>(action.TimelineComponent(), "playableTimeline");
}

// No timeline and a timeline without such clips both give false; the first test keeps an empty
// reference from being dereferenced.
bool Has(const AssetRef<Timeline>& timeline, std::string_view kind) {
    return timeline && !ClipsOf(*timeline, kind).empty();
}

/// The place of the first call that starts with `prefix`; the number of calls when there is none.
std::size_t PlaceOfCall(EventTrigger& trigger, EventTriggerType type, std::string_view prefix) {
    // Returning the number of calls for a missing one lets callers compare places with a plain
    // less-than: a missing call lies behind those that are there.
    const auto calls = trigger.Entry(type).WiredCalls();
    return std::ranges::find_if(calls, [&](const std::string& call) { return call.starts_with(prefix); }) -
           calls.begin();
}

// Both calls must be wired, each on its own event type, with the argument as written here. The
// lambda dereferences the trigger, so the test for a missing trigger has to stay first in the
// return expression.
bool IsWired(const Ref<Collider>& collider) {
    const auto trigger = collider->GetComponentInParent<EventTrigger>();
    const auto calls = [&](EventTriggerType type, std::string_view call) {
        return PlaceOfCall(*trigger, type, call) < trigger->Entry(type).WiredCalls().size();
    };
    return trigger && calls(EventTriggerType::PointerEnter, "SetGazedAt(true)") &&
           calls(EventTriggerType::PointerExit, "SetGazedAt(false)");
}

// Climbs from the object to the root of its template. A null parent ends the climb with true, and
// one inactive object on the way makes the answer false, even when the object itself is active.
bool StartsActive(const GameObject* object) {
    return !object || (object->ActiveSelf() && StartsActive(object->ParentObject()));
}

// Compares three lists that have to agree: the answers' timelines, the buttons, and the calls
// wired on the triggers below the choice.
void CheckChoice(const Tree& tree, ChoiceActionComponent& choice) {
    const Ref<GameObject> object = choice.GetGameObject();
    const auto& canvas = FieldOf<Ref<Canvas>>(choice, "canvas");
    tree.Require(canvas && canvas->GetGameObject() != object && canvas->GetComponent<Animator>(), object,
                 "a choice's canvas is a child with an animator");
    const auto& answers = FieldOf<std::vector<AssetRef<Timeline>>>(choice, "timelineList");
    // The sizes must match exactly: three buttons with two timelines are reported. An empty entry
    // in the list passes this count but fails the next rule, because Has is false for it.
    tree.Require(answers.size() == choice.ButtonList().size(), object, "a choice has one sequence for each button");
    for (const auto& answer : answers) tree.Require(Has(answer, "ViewChoice"), object, "each answer closes the window");
    for (const auto& trigger : choice.GetComponentsInChildren<EventTrigger>(true)) {
        const auto placeOf = [&](const char* call) {
            return PlaceOfCall(*trigger, EventTriggerType::PointerEnter, call);
        };
        // With the calls SetSelectIndex(1) and SetGazedAt(true) the places are 0 and 1, and the
        // rule holds. Swapped, they are 1 and 0. If SetSelectIndex is missing, its place is the
        // number of calls, which is never less than the other place, so that is reported too.
        tree.Require(placeOf("SetSelectIndex") < placeOf("SetGazedAt"), trigger->GetGameObject(),
                     "wires SetSelectIndex before SetGazedAt");
    }
}

// Starts from what GameDefine says of the scene: when the scene change already fades in, no first
// event has to. Otherwise a single action among all the first events is enough, so the result is
// gathered across both loops and judged once after them.
void CheckFirstEvents(const Tree& tree, FieldController& field, int sceneNo) {
    bool showsTheField = GameDefine::IsSceneChangeFadeInNeeded(sceneNo);
    for (const auto& target : FieldOf<std::vector<Ref<GazedAtObjectAction>>>(field, "firstEventAction")) {
        tree.Require(StartsActive(target->GetGameObject().Get()), target->GetGameObject(),
                     "a first event starts active");
        for (const ObjectAction& action : target->ActionList()) {
            const AssetRef<Timeline> timeline = TimelineOf(action);
            tree.Require(!Has(timeline, "PauseAndResume") && !Has(timeline, "ViewChoice"), target->GetGameObject(),
                         "a first event holds no pause and no choice");
            // A decision component, such as the opening chat, brings its own fades.
            showsTheField |= Has(timeline, "FadeScreen") || action.DecisionScriptComponent();
        }
    }
    tree.Require(showsTheField, tree.root, "this field must fade itself in from a first event");
}

// Needs the director for its lookups, so it returns early without one. As the root has a director
// and the count must be one, a second director further down the tree is reported.
void CheckBindings(const Tree& tree) {
    const auto director = tree.root->GetComponent<PlayableDirector>();
    tree.Require(director && tree.All<PlayableDirector>().size() == 1, tree.root,
                 "a field has one director, on its root");
    if (!director) return;

    // A sequence in the player's view plays on that template's own director.
    std::set<AssetRef<Timeline>> elsewhere;
    // These timelines are gathered before the main loop, which skips them: their tracks are not
    // bound on this field's director.
    for (const auto& event : tree.All<ToUIEventComponent>()) {
        const auto& timeline = FieldOf<AssetRef<Timeline>>(*event, "timelineAsset");
        elsewhere.insert(timeline);
    }
    for (const AssetRef<Timeline>& timeline : tree.timelines) {
        if (elsewhere.contains(timeline)) continue;
        for (const auto& track : timeline->Tracks()) {
            // Each track is guarded by itself. The binding is looked up for each track, but
            // compared with the root only for a pause track.
            Guarded(tree.path, [&] {
                const Ref<GameObject> bound = director->FindBinding(*track);
                if (track->TypeName() == "PauseAndResumeTrack")
                    tree.Require(bound == tree.root, tree.root,
                                 timeline->Name() + ": a pause binds the field's director");
            });
        }
    }
}

// Clips that just touch, or share less than a thousandth of a second, do not count as overlapping.
// A clip from 0 to 2 and one from 2 to 3 fail the second test, as 2 is not less than 1.999; if the
// other starts at 1.9, both tests hold.
bool Overlap(const TimelineClip& a, const TimelineClip& b) {
    constexpr float Rounding = 1e-3f;
    return a.start < b.end - Rounding && b.start < a.end - Rounding;
}

}  // namespace

// Matches the whole type name, so "FadeScreen" finds FadeScreenTrack but not FadeBackScreenTrack.
// The clips come out track by track, not in order of time; a caller that compares neighbours has
// to sort them first.
std::vector<TimelineClip> ClipsOf(const Timeline& timeline, std::string_view kind) {
    std::vector<TimelineClip> clips;
    for (const auto& track : timeline.Tracks())
        if (track->TypeName() == fmt::format("{}Track", kind))
            clips.insert(clips.end(), track->Clips().begin(), track->Clips().end());
    return clips;
}

// Looks at the colliders a target has, inactive ones included. A target with none passes here;
// CheckField decides whether it may do without.
void CheckGazeTargets(const Tree& tree) {
    for (const auto& target : tree.All<GazedAtObjectAction>()) {
        for (const auto& collider : target->GetComponentsInChildren<Collider>(true))
            tree.Require(IsWired(collider), collider->GetGameObject(),
                         "a target's collider needs enter and exit wiring");
        if (target->GetComponent<CameraCancelActionComponent>())
            tree.Require(!target->CameraActionList().empty(), target->GetGameObject(),
                         "the cancel target has a camera action");
    }
}

void CheckField(const Tree& tree, int sceneNo) {
    const auto field = tree.root->GetComponent<FieldController>();
    // A missing controller ends the check below, but a missing player's spot is only reported.
    tree.Require(field && field->PlayerRootTransform(), tree.root,
                 "a field's root has a FieldController with the player's spot");
    if (!field) return;
    CheckFirstEvents(tree, *field, sceneNo);
    CheckBindings(tree);
    for (const auto& choice : tree.All<ChoiceActionComponent>()) CheckChoice(tree, *choice);
    // Tests the object's own flag only, unlike StartsActive, which also asks its parents.
    for (const auto& condition : tree.All<ActiveObjectCondition>())
        tree.Require(condition->GetGameObject()->ActiveSelf(), condition->GetGameObject(),
                     "an object that conditions switch starts active");

    const auto& firstEvents = FieldOf<std::vector<Ref<GazedAtObjectAction>>>(*field, "firstEventAction");
    for (const auto& target : tree.All<GazedAtObjectAction>()) {
        const Ref<GameObject> object = target->GetGameObject();
        // A first event may do without a collider, so the list of first events is searched for the
        // target before it is reported.
        tree.Require(target->GetComponentInChildren<Collider>(true) || std::ranges::count(firstEvents, target) > 0,
                     object, "a target that is no first event needs a collider");
        for (const ObjectAction& action : target->CameraActionList()) {
            const auto& script = action.DecisionScriptComponent();
            const AssetRef<Timeline> timeline = TimelineOf(action);
            // Either the action's timeline holds a capture or scene change clip, or its script is
            // one of three component types. An action of type None passes without them.
            const bool movesOn = Has(timeline, "CameraCapture") || Has(timeline, "SceneChange") ||
                                 script.As<CameraCancelActionComponent>() || script.As<SceneChangeActionComponent>() ||
                                 script.As<TimelinePauseTargetComponent>();
            tree.Require(movesOn || action.DecisionType() == ObjectAction::DecisionActionType::None, object,
                         "a camera action captures, cancels or changes the field");
        }
    }
}

void CheckTimeline(const Timeline& timeline, std::string_view name) {
    const auto report = [&](const TimelineClip& clip, std::string_view rule) {
        LogError(fmt::format("{}: at {:.2f} s: {}", name, clip.start, rule));
    };

    // Both kinds of fade go into one list sorted by start, because a fade of one kind can also
    // follow too closely on one of the other.
    std::vector<TimelineClip> fades = ClipsOf(timeline, "FadeScreen");
    std::ranges::copy(ClipsOf(timeline, "FadeBackScreen"), std::back_inserter(fades));
    std::ranges::sort(fades, {}, &TimelineClip::start);
    // Starting at 1 leaves lists of no or one fade alone. Touching is already a fault: after a
    // fade that ends at 2.0, one that starts at 2.0 is reported and one at 2.1 is not.
    for (std::size_t i = 1; i < fades.size(); ++i)
        if (fades[i].start <= fades[i - 1].end)
            report(fades[i], "a fade is refused unless a gap follows the one before");

    // The time in the report is the pause's start, and each overlapped clip gives its own line.
    for (const TimelineClip& pause : ClipsOf(timeline, "PauseAndResume"))
        for (const char* kind : {"CameraCapture", "ViewChoice", "SceneChange", "PlayAudio", "LipSync"})
            for (const TimelineClip& clip : ClipsOf(timeline, kind))
                if (Overlap(pause, clip))
                    report(pause, fmt::format("a pause overlaps a {} clip, which would start twice", kind));

    // The fade-out counts only when it is switched on. A wait of 0.2 with a fade-out of 0.4 makes
    // 0.6 and passes; without the fade-out, 0.2 is reported. The comparison with Ending2 relies on
    // the order of SceneType, so moving its values changes which scenes the rule covers.
    for (const TimelineClip& clip : ClipsOf(timeline, "SceneChange")) {
        ClipAsset& change = *clip.asset;
        const float time = FieldOf<float>(change, "waitTime") +
                           (FieldOf<bool>(change, "isFadeout") ? FieldOf<float>(change, "fadeoutTime") : 0);
        if (FieldOf<int>(change, "nextSceneNo") >= static_cast<int>(GameDefine::SceneType::Ending2) &&
            time < AmbientFadeTime)
            report(clip, "a change into the last fields takes half a second or more");
    }
}

}  // namespace ContentCheck
