#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/test_host.h"
#include "engine/scene/application.h"

/// An application on a test host, driven frame by frame. It has the engine's types and an empty catalogue and scene.
/// Any error line that the test has not taken with `Engine::TakeErrors` fails it.
class EngineTest : public testing::Test {
protected:
    /// Starts the application. Set up `host` (graphics, language, loader) in the fixture's constructor, or change it in
    /// the test and call `Restart`.
    void SetUp() override;
    void TearDown() override;
    /// Ends the running application and starts another on the same host and data folder.
    void Restart();

    /// Runs in every new application: registers types and fills the catalogue.
    virtual void Prepare();
    /// Adds the game's baked assets to the catalogue.
    static void MountContent();
    static Engine::TypeRegistry& Types() { return Engine::RunWide<Engine::TypeRegistry>(); }
    /// A file in tests/fixtures.
    static std::filesystem::path Fixture(const std::string& name);

    void Step(int frames = 1);
    /// Unscaled seconds.
    void StepSeconds(float seconds);
    /// False when the condition still fails after `limit` unscaled seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limit = 30);

    /// Instantiates a template given as text; its `type` line may be left out.
    static Engine::Ref<Engine::GameObject> Spawn(std::string_view yaml,
                                                 const Engine::Ref<Engine::Transform>& parent = {});
    /// Starts a routine on an object of its own, which scene loads keep.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);

    Engine::TestHost host;
    std::optional<Engine::Application> application;

private:
    void Stop();
};

/// Matches a Vector2, Vector3 or Vector4.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {
template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm
