/*
 * Carries out the steps that the title tests are written in: enter the scene, find an object by
 * its path, touch it and wait. The waiting rests on Listening, which gives the top window only
 * when it can really be used, and on Await, which steps the game until a condition holds.
 */
#include "tests/game/frontend/title_test.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/save/save_format.h"
#include "game/core/text/text_manager.h"
#include "game/menus/list_select_window_manager.h"

using namespace Engine;
using namespace Common;
using namespace Corvalen;
using EngineLibrary::AudioManager;

namespace {

// Checks IsPlaying first, so a clip left on a stopped source is not reported.
std::string ClipName(const Ref<AudioSource>& source) {
    return source->IsPlaying() ? source->Clip()->Name() : "";
}

}  // namespace

void TitleTest::EnterTitleScene(WindowType start) {
    // The window to start with has to be set before the scene change that leads to it.
    RunValues().SetStartTitleType(start);
    GameSceneManager::Instance()->ChangeScene(GameSceneType::TITLE);
    Await("the title",
          [] { return GameSceneManager::Instance()->SceneState() == GameSceneManager::SceneStateType::DEFAULT; });
}

void TitleTest::OpenTitle(WindowType start) {
    EnterTitleScene(start);
    AwaitWindow(start);
}

Ref<TitleSceneController> TitleTest::Controller() {
    return FindObjectOfType<TitleSceneController>();
}

Ref<ListSelectWindow> TitleTest::Listening() {
    const auto& windows = ListSelectWindowManager::Instance()->WindowList();
    if (windows.empty() || FadeManager::Instance()->IsEnableFade()) return {};
    const auto window = windows.back();
    // A window that is still opening, or whose choice is already pushed, counts as none, so
    // callers simply keep waiting.
    return window && window->CanInput() && window->IsInitialized() && !window->IsPushed() ? window : nullptr;
}

void TitleTest::Await(const std::string& what, const std::function<bool()>& condition) {
    // Throwing ends the test here, where a mere recorded failure would let it go on without the
    // window.
    if (!StepUntil(condition, 90)) throw std::runtime_error("waited in vain for " + what);
}

void TitleTest::AwaitWindow(WindowType type) {
    Await(std::string(EnumName(type)), [type] {
        // The cast gives null when the top window is no TitleWindowBase, and the wait goes on.
        const auto window = Listening().As<TitleWindowBase>();
        return window && window->WindowType() == type;
    });
    Step(2);
}

void TitleTest::AwaitListening() {
    Await("a window", [] { return static_cast<bool>(Listening()); });
    Step(3);
}

void TitleTest::AwaitPlayRequest() {
    Await("play", [] { return GameSceneManager::Instance()->NextSceneType() == GameSceneType::PLAYING; });
}

Ref<GameObject> TitleTest::Find(const std::string& path) {
    for (const auto& object : AllGameObjects()) {
        // The added slash makes the match begin at a whole name: "Card/OK" fits "Canvas/Card/OK"
        // but not "Canvas/BigCard/OK". The first match wins.
        if (object->ActiveInHierarchy() && object->Path().ends_with("/" + path)) return object.get();
    }
    return {};
}

std::string TitleTest::TextAt(const std::string& path) {
    return Find(path)->GetComponentInChildren<Text>()->GetText();
}

std::string TitleTest::TextOf(std::string_view textID) {
    return TextManager::Instance().GetText(textID);
}

void TitleTest::Press(const std::string& path) {
    SCOPED_TRACE(path);
    Touch(Find(path));
    AwaitListening();
}

void TitleTest::GoBack() {
    PressBack();
    AwaitListening();
}

bool TitleTest::TakeSave() {
    // remove returns whether there was a file, so asking also resets the answer.
    return std::filesystem::remove(SaveFile());
}

Parameter::OptionParameter TitleTest::SavedOptions() const {
    // value() throws when there is nothing to read, so a save must have been made and not yet
    // taken.
    const std::string bytes = ReadWholeFile(SaveFile()).value();
    return EngineLibrary::DeserializeSaveData(std::vector<uint8_t>(bytes.begin(), bytes.end()))
        .value()
        .optionParameter.value();
}

std::string TitleTest::PlayingVoice() {
    return ClipName(AudioManager::Instance()->SourceManager()->AudioSource2DVoice());
}

std::string TitleTest::PlayingMusic() {
    return ClipName(AudioManager::Instance()->SourceManager()->AudioSourceBGM());
}
