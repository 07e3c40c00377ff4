#include <fmt/format.h>

#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/fade/fade_manager.h"
#include "game/frontend/title_window_base.h"
#include "game/menus/generic_pop_up.h"
#include "game/menus/list_select_window_manager.h"
#include "tools/autoplay/routes.h"
#include "tools/autoplay/title_walk.h"

namespace Autoplay {

using namespace Engine;
using namespace Corvalen;

namespace {

/// Long enough for a page to come to rest and have its shot taken.
constexpr float LookingTime = 1.2f;
/// The share of the list's height that one drag through the credits covers, about its middle.
constexpr float ScrollingDrag = 0.6f;

/// The window that takes input, once it has opened.
Ref<Common::ListSelectWindow> ListeningWindow() {
    const auto& windows = Common::ListSelectWindowManager::Instance()->WindowList();
    if (windows.empty() || !windows.back() || Common::FadeManager::Instance()->IsEnableFade()) return {};
    const auto window = windows.back();
    return window->IsInitialized() && !window->IsPushed() ? window : nullptr;
}

bool IsListening(TitleWindowType type) {
    const auto window = ListeningWindow().As<TitleWindowBase>();
    return window && window->WindowType() == type;
}

void WaitFor(Driver& driver, TitleWindowType type) {
    driver.WaitUntil(fmt::format("the {} window", EnumName(type)), [&] { return IsListening(type); });
}

/// No sentence has an underscore, so one betrays the id of a text that is missing.
bool IsRawTextID(const std::string& text) {
    return text.find('_') != std::string::npos;
}

/// Lets the screen settle, then fails on any text that a player could not read.
void Read(Driver& driver) {
    driver.WaitUntil("a window to open", [] { return static_cast<bool>(ListeningWindow()); });
    driver.Wait(LookingTime);
    for (const Ref<Text>& text : FindObjectsOfType<Text>()) {
        if (!text->Enabled() || text->GetText().empty()) continue;
        const auto fail = [&](std::string_view fault) {
            throw Failure(fmt::format("{} {}: \"{}\"", text->GetGameObject()->Path(), fault, text->GetText()));
        };
        if (!text->Font()) fail("has no font");
        if (IsRawTextID(text->GetText())) fail("shows a text id");
        if (const std::string missing = text->MissingCharacters(); !missing.empty())
            fail("lacks the glyphs " + missing);
        if (text->IsOverflowing()) fail("overflows");
    }
}

void PressAndRead(Driver& driver, std::string_view call) {
    driver.Press(call);
    Read(driver);
}

void GoBack(Driver& driver) {
    driver.PressBack();
    Read(driver);
}

void TapAndRead(Driver& driver) {
    driver.Tap(Screen::Size() * Vector2(0.5f, 0.99f));
    Read(driver);
}

void DeclineToQuit(Driver& driver) {
    GoBack(driver);
    const auto popUp = ListeningWindow().As<GenericPopUp>();
    if (!popUp) throw Failure("the back key did not ask whether to quit");
    driver.Press(popUp->CancelButton());
    Read(driver);
}

void VisitFrontPages(Driver& driver) {
    WaitFor(driver, TitleWindowType::Precautions);
    Read(driver);
    DeclineToQuit(driver);
    while (IsListening(TitleWindowType::Precautions)) TapAndRead(driver);
    while (IsListening(TitleWindowType::BirthdayEvent)) {
        driver.Shot("birthday");
        driver.Press("PushBirthdayButton");
        driver.WaitUntil("the greeting to end", [] { return !ListeningWindow(); });
        Read(driver);
    }
    WaitFor(driver, TitleWindowType::Top);
    DeclineToQuit(driver);
    TapAndRead(driver);
    WaitFor(driver, TitleWindowType::Menu);
    DeclineToQuit(driver);
}

void VisitCredits(Driver& driver) {
    PressAndRead(driver, "PushCreditButton");
    const auto list = FindObjectOfType<ScrollRect>();
    // On a tall window the list takes little of the height, so the drag is measured on the list as it shows, and
    // starts and ends inside it.
    const RectTransform& viewport = *list->Viewport();
    const Vector2 bottom = viewport.LocalToScreenPoint(viewport.GetRect().Min()).value();
    const Vector2 top = viewport.LocalToScreenPoint(viewport.GetRect().Max()).value();
    const Vector2 middle = (bottom + top) / 2.0f;
    const Vector2 reach(0, (top.y - bottom.y) * ScrollingDrag / 2);
    while (list->VerticalNormalizedPosition() > 0.001f) {
        const float before = list->VerticalNormalizedPosition();
        driver.Drag(MouseButton::Left, middle - reach, middle + reach, 0.6f);
        driver.Wait(LookingTime);
        if (list->VerticalNormalizedPosition() >= before) throw Failure("the credits do not scroll");
        driver.Shot("credits");
    }
    driver.Press("PushPolicyButton");
    if (driver.Host().openedURLs.empty()) throw Failure("the privacy policy did not open");
    GoBack(driver);
}

/// Shows every pop-up too, and leaves every option as it was.
void VisitOptions(Driver& driver) {
    PressAndRead(driver, "PushOptionButton");

    PressAndRead(driver, "PushSoundSettingsButton");
    for (int press = 0; press < 2; ++press) {
        PressAndRead(driver, "PushVoiceButton");
        if (ListeningWindow().As<GenericPopUp>()) GoBack(driver);
    }
    GoBack(driver);

    for (const char* page :
         {"PushPlayModeSettingsButton", "PushImageQualitySettingsButton", "PushSubtitlesSettingsButton"}) {
        PressAndRead(driver, page);
        GoBack(driver);
    }

    PressAndRead(driver, "PushLanguageSettingsButton");
    for (const char* language : {"JaJp", "EnUs", "ZhHans", "ZhHant", "KoKr", "FrFr"}) {
        PressAndRead(driver, fmt::format("Push{}Button", language));
        if (ListeningWindow().As<GenericPopUp>()) GoBack(driver);
    }
    GoBack(driver);
    GoBack(driver);
}

/// The guidance comes only in the viewer mode, after the opening chat. The pause menu leads back from it.
void VisitGuidance(Driver& driver) {
    const PlayMode saved = ParameterManager::Instance().GetPlayMode();
    ChooseMode(driver, PlayMode::VR);
    driver.Press("PushStartButton");
    driver.WaitUntil("the guidance", [] { return IsListening(TitleWindowType::VRGuidance); }, 180);
    Read(driver);
    GoBack(driver);
    ReachMenu(driver);
    ChooseMode(driver, driver.GetSettings().mode.value_or(saved));
}

}  // namespace

void VisitTitle(Driver& driver) {
    ReachMenu(driver);
    driver.Press("PlayModeChange");
    driver.Wait(LookingTime);
    driver.Press("PushOptionButton");
    WaitFor(driver, TitleWindowType::Option);
    driver.Wait(LookingTime);
    driver.Press("PushReturnButton");
    WaitFor(driver, TitleWindowType::Menu);
}

void VisitMenus(Driver& driver) {
    VisitFrontPages(driver);
    VisitGuidance(driver);
    // Leaving the menu saves the mode that the switch has just returned to.
    PressAndRead(driver, "PushSceneSelctButton");
    GoBack(driver);
    for (int press = 0; press < 3; ++press) PressAndRead(driver, "PlayModeChange");
    VisitOptions(driver);
    VisitCredits(driver);
    WaitFor(driver, TitleWindowType::Menu);
}

}  // namespace Autoplay
