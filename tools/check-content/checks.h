#pragma once

#include <fmt/format.h>

#include <set>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/sequencer/timeline.h"

/// The game trusts its content: a broken rule stalls it or leaves the screen blank, with no error. These checks find
/// the faults that can be read from the data, and report each as an error line.
namespace ContentCheck {

/// Loads every asset of the catalogue, builds every template that is not part of another, and checks it all.
void CheckCatalogue();

/// A template that has been built and left asleep.
struct Tree {
    std::string path;
    Engine::Ref<Engine::GameObject> root;
    /// Every timeline that its fields name.
    std::set<Engine::AssetRef<Engine::Timeline>> timelines;

    template <class T>
    std::vector<Engine::Ref<T>> All() const {
        return root->GetComponentsInChildren<T>(true);
    }

    /// Reports `rule` unless it holds.
    void Require(bool holds, const Engine::Ref<Engine::GameObject>& where, std::string_view rule) const {
        if (!holds) Engine::LogError(fmt::format("{}: {}: {}", path, where->Path(), rule));
    }
};

/// The value of a declared field.
template <class T, class Described>
const T& FieldOf(Described& object, std::string_view name) {
    const auto fields = Engine::Fields::Of(object);
    const auto* field = fields.Find(name);
    if (!field || !field->template As<T>()) throw std::logic_error(fmt::format("no such field as {}", name));
    return *field->template As<T>();
}

/// The clips of one kind, such as "FadeScreen", on all of a timeline's tracks.
std::vector<Engine::TimelineClip> ClipsOf(const Engine::Timeline& timeline, std::string_view kind);

void CheckMenus(const Tree& tree);
void CheckGazeTargets(const Tree& tree);
void CheckField(const Tree& tree, int sceneNo);
void CheckTimeline(const Engine::Timeline& timeline, std::string_view name);

}  // namespace ContentCheck
