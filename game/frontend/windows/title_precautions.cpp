/*
 * Shows the notice pages one after another and ends the window after the last. Update decides when
 * to turn, SetNextText swaps the pages or sets the end flag, and the change routine rewinds the
 * counters and shows nextWindow.
 */
#include "game/frontend/windows/title_precautions.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/windows/title_top.h"
#include "game/menus/generic_pop_up.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void TitlePrecautions::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("nextWindow", nextWindow);
    fields("birthdayWindow", birthdayWindow);
    fields("textList", textList);
    fields("nextTextTime", nextTextTime);
}

void TitlePrecautions::Rewind() {
    currentTextNo = 0;
    currentTime = nextTextTime;
}

Routine TitlePrecautions::StartOnEnableCoroutine() {
    co_await NextFrame();
    textMax = static_cast<int>(textList.size());
    Rewind();
}

void TitlePrecautions::Update() {
    TitleWindowBase::Update();
    if (!IsInitialized() || !CanInput()) return;

    const auto input = EngineLibrary::InputManager::Instance();
    // A press goes straight to the turn, whatever time is left. Without one, the back key is
    // looked at first, and only then does the clock run.
    if (!input->GetMouseLButtonDown() && !input->IsDown(EngineLibrary::AliasInputKey::Decision)) {
        if (IsBackKeyDown() && currentTextNo < textMax) {
            popup = CreateQuitPopup([this] { StartCoroutine(ClosePopupCoroutine()); });
            return;
        }
        currentTime -= Time::DeltaTime();
        if (currentTime > 0) return;
    }
    SetNextText();
    currentTime = nextTextTime;
}

void TitlePrecautions::SetNextText() {
    // With 3 pages, the first two turns give 1 and 2 and swap pages; the third gives 3, so the
    // window ends with its last page still active. An empty list ends at the first turn.
    if (++currentTextNo >= textMax) return SetIsEnd(true);
    textList[currentTextNo - 1]->SetActive(false);
    textList[currentTextNo]->SetActive(true);
}

Routine TitlePrecautions::ClosePopupCoroutine() {
    co_await popup->PlayCloseAnimationCoroutine();
}

Routine TitlePrecautions::StartChangeNextWindowCoroutine() {
    co_await NextFrame();
    Rewind();
    nextWindow->Show();
}

}  // namespace Corvalen
