/*
 * Runs the game frame by frame in this process and plays it through simulated mouse and key input.
 * Waiting, pressing and turning the head all come down to Step, which also turns logged errors and
 * a quitting game into a Failure, records the fields visited and takes pictures of new screens.
 * Buttons are pressed only where a touch would really reach them, so the driver waits for what a
 * player would wait for.
 */
#include "tools/autoplay/driver.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/devices/xr_touch_input_module.h"
#include "game/gaze/reticle_pointer.h"
#include "game/menus/list_select_window.h"
#include "game/menus/list_select_window_manager.h"
#include "game/playing/player/player_controller.h"
#include "game/start.h"

namespace Autoplay {

using namespace Engine;
using namespace Corvalen;
using Common::FadeManager;
using Player::PlayerController;

namespace {

// Texts must be unchanged between two checks to count as settled, so this is also the least time a
// screen stands before its picture is taken.
constexpr float ScreenCheckInterval = 0.5f;
// After this long a settled screen is taken again even with the same texts, as the view may have
// changed without them.
constexpr float LongestTimeWithoutShot = 8;

int CurrentField() {
    return ParameterManager::Instance().GetGameSceneParameter().CurrentSceneNo();
}

}  // namespace

// Returns the host so that it can run inside the constructor's initialiser list: the settings must
// be in the host before the application is created from it.
TestHost& Driver::Prepare(TestHost& host, const Settings& settings) {
    host.frameTime = 1.0f / static_cast<float>(settings.fps);
    host.randomSeed = settings.seed;
    host.screenSize = settings.screenSize;
    host.hasSoundDevice = settings.hasSoundDevice;
    host.language = EnvironmentLanguage();
    // Without a date or a data folder the host keeps its own values.
    if (settings.date) host.localTime = *settings.date;
    if (!settings.data.empty()) host.dataFolder = settings.data;
    // Graphics are needed only for taking pictures or drawing each frame; a run without either
    // goes without them.
    if (!settings.shots.empty() || settings.drawsEveryFrame) host.EnableGraphics();
    return host;
}

Driver::Driver(Settings wanted) : settings(std::move(wanted)), application(Prepare(host, settings)) {
    StartGame(InstallFolder() / "assets");
    Graphics::SetDrawsFrames(settings.drawsEveryFrame);
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The hook receives the frame as a function and has to call it, or the game does not
        // advance.
        if (aroundFrame)
            aroundFrame([this] { application.Step(); });
        else
            application.Step();

        // All errors of the frame are counted, but the first one becomes the failure. This comes
        // before the check for quitting, so a frame with both is reported by its error.
        if (const auto lines = TakeErrors(); !lines.empty()) {
            errors += static_cast<int>(lines.size());
            throw Failure(lines.front());
        }
        if (Application::IsQuitRequested()) throw Failure("the game quit");
        // Only changes are recorded, so staying in 3, going to 5 and returning gives 3, 5, 3.
        // Field 0, which stands for the title, is left out.
        if (PlayerController::Instance() && CurrentField() != 0 && (fields.empty() || fields.back() != CurrentField()))
            fields.push_back(CurrentField());
        if (!settings.shots.empty()) ShootNewScreen();
    }
}

// The condition is tested before the time, so one that comes true in the last frame still counts,
// and a limit of 0 tests once without advancing the game. Unscaled time keeps the limit running
// while the game is paused or slowed.
bool Driver::TryWaitUntil(const std::function<bool()>& condition, float limit) {
    for (const double end = Time::UnscaledNow() + limit; !condition(); Step())
        if (Time::UnscaledNow() >= end) return false;
    return true;
}

void Driver::Wait(float seconds) {
    TryWaitUntil([] { return false; }, seconds);
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float limit) {
    if (!TryWaitUntil(condition, limit)) throw Failure(fmt::format("waited in vain for {}", what));
}

void Driver::Tap(Vector2 position) {
    Drag(MouseButton::Left, position, position, 0.05f);
}

// The press gets a frame of its own before the pointer moves, and the release comes only after a
// frame at the end point, so the game sees each stage separately.
void Driver::Drag(MouseButton button, Vector2 from, Vector2 to, float seconds) {
    host.MoveMouse(from);
    host.SetMouseButton(button, true);
    Step();
    // Fractions are dropped, but at least one frame remains: a tap of 0.05 seconds at 30 frames a
    // second gives 1.5 and so 1.
    const int frames = std::max(1, static_cast<int>(seconds / host.frameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        host.MoveMouse(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    host.SetMouseButton(button, false);
    Step();
}

void Driver::PressBack() {
    host.PressKey(KeyCode::Escape);
    Step(2);
}

Ref<Button> Driver::ButtonAt(Vector2 position) {
    const auto touch = FindObjectOfType<EngineLibrary::XR::XRTouchInputModule>();
    return touch ? touch->ButtonAt(position) : nullptr;
}

// Gives the centre of the button on the screen, or nothing while a press would have no effect.
std::optional<Vector2> Driver::PlaceToPress(const Ref<Button>& button) {
    if (!button || !button->IsActiveAndEnabled() || !button->Interactable()) return std::nullopt;
    const auto window = button->GetComponentInParent<Common::ListSelectWindow>();
    // A button in a list window must also wait until the window is enabled and initialised, and it
    // is refused once something there has been pushed.
    if (window && (!window->Enabled() || !window->IsInitialized() || window->IsPushed())) return std::nullopt;
    const auto rect = button->GetComponent<RectTransform>();
    const auto place = rect ? rect->LocalToScreenPoint(rect->GetRect().Center()) : std::nullopt;
    // The hit test must return this very button, which rules out one that lies beneath another.
    return place && Screen::SafeArea().Contains(*place) && ButtonAt(*place) == button ? place : std::nullopt;
}

std::vector<Ref<Button>> Driver::PressableButtons() {
    auto buttons = FindObjectsOfType<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) { return !PlaceToPress(button); });
    return buttons;
}

// Matches any part of a wired call and takes the first pressable button, so the text must be
// distinctive enough to fit one button alone.
Ref<Button> Driver::FindButton(std::string_view call) {
    for (const Ref<Button>& button : FindObjectsOfType<Button>())
        for (const std::string& wired : button->OnClick().WiredCalls())
            if (wired.find(call) != std::string::npos && PlaceToPress(button)) return button;
    return {};
}

void Driver::Press(const Ref<Button>& button) {
    WaitUntil("the button " + button->GetGameObject()->Path(), [&] { return PlaceToPress(button).has_value(); });
    // The place is worked out anew, but no frame has run since the wait succeeded, so it is still
    // there.
    Tap(*PlaceToPress(button));
}

void Driver::Press(std::string_view call) {
    WaitUntil(fmt::format("a button that calls {}", call), [&] { return static_cast<bool>(FindButton(call)); });
    Press(FindButton(call));
}

void Driver::TurnHead(float yaw, float pitch, float degreesPerSecond) {
    Turn(HeadTurn::To(yaw, pitch), degreesPerSecond);
}

void Driver::LookAt(Vector3 point) {
    Turn(HeadTurn::Towards(point), UsualHeadSpeed);
}

void Driver::Turn(const HeadTurn& turn, float degreesPerSecond) {
    // The angle and the speed set the length of the drag: 90 degrees at 180 a second take half a
    // second.
    Drag(turn.button, turn.from, turn.to, turn.degrees / degreesPerSecond);
}

void Driver::Shot(std::string_view name) {
    if (settings.shots.empty()) return;
    // Pictures asked for by name count here too, and so put off the next one due by time alone.
    lastShotTime = Time::UnscaledNow();
    const std::string place = CurrentField() == 0 ? "title" : fmt::format("field{:03}", CurrentField());
    // The running number keeps the files in order of capture, as in 0007-field012-Door.png;
    // without a name the last hyphen is dropped.
    const auto path =
        settings.shots / fmt::format("{:04}-{}{}{}.png", ++shotCount, place, name.empty() ? "" : "-", name);
    FileSystem files;
    if (!files.CreateFolders(settings.shots) || !files.Replace(path, Graphics::CaptureScreen()->EncodeToPNG()))
        throw Failure("cannot write " + path.string());
}

void Driver::ShootNewScreen() {
    if (Time::UnscaledNow() < nextScreenCheck) return;
    nextScreenCheck = Time::UnscaledNow() + ScreenCheckInterval;

    // The field number and all enabled texts together serve as the mark by which one screen is
    // told from another.
    std::string texts = std::to_string(CurrentField());
    for (const Ref<Text>& text : FindObjectsOfType<Text>())
        if (text->Enabled()) texts += text->GetText();
    // The exchange stands first so that the texts are remembered at each check, even during a
    // fade; behind the fade test it would be skipped and the next comparison would use old texts.
    const bool isSettled = std::exchange(lastSeenTexts, texts) == texts && !FadeManager::Instance()->IsFading();
    const bool isNew = texts != lastShotTexts || Time::UnscaledNow() - lastShotTime > LongestTimeWithoutShot;
    if (!isSettled || !isNew || FadeManager::Instance()->IsEnableFrontFade()) return;
    // Set only when a picture is really taken, so a screen passed over during a fade is still new
    // at the next check.
    lastShotTexts = texts;
    Shot("");
}

// Puts the state into one line for messages. The player is absent in some scenes, and the newest
// window may be null, so those parts are added only when they exist.
std::string Driver::WhereItStands() {
    const auto scenes = Common::GameSceneManager::Instance();
    std::string state = fmt::format("frame {}, scene {} ({})", Time::FrameCount(), EnumName(scenes->CurrentSceneType()),
                                    EnumName(scenes->SceneState()));
    if (const auto player = PlayerController::Instance()) {
        state +=
            fmt::format(", field {}, player {}, action {}, gaze {}", CurrentField(), EnumName(player->PlayerState()),
                        EnumName(player->ActionState()), player->GetReticlePointer()->IsAvailable() ? "on" : "off");
        if (const auto hit = ReticlePointer::CurrentRaycastResult().gameObject) state += " at " + hit->Path();
    }
    if (const auto& windows = Common::ListSelectWindowManager::Instance()->WindowList();
        !windows.empty() && windows.back())
        state += ", window " + windows.back()->Name();
    if (EngineLibrary::PauseManager::Instance()->IsPause()) state += ", paused";
    if (FadeManager::Instance()->IsEnableFade()) state += ", screen faded";
    return state;
}

}  // namespace Autoplay
