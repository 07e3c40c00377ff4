/*
 * Drives the option pages: it creates them all hidden, then swaps them through coroutines.
 * LoadSettingsPrefab must run first, since opening a page looks it up in the table filled there. A
 * page asks for another through OnLoadNextWindow; SwitchPage then blocks input, the leaving
 * coroutine closes the page and remembers its button, and the opening coroutine reveals the next
 * one and lifts the block. The button list belongs to the options window and is refilled for each
 * page.
 */
#include "game/frontend/options/option_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/resource_manager.h"
#include "game/core/save/save_manager.h"
#include "game/frontend/options/option_window_base.h"
#include "game/frontend/options/title_option.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/title_scene_controller.h"
#include "game/menus/generic_cursor.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;
using Page = OptionSettingsType;

namespace {

constexpr std::pair<Page, const char*> settingsFilePathTable[] = {
    {Page::Top, "OptionTop"},
    {Page::Sound, "SoundSettings"},
    {Page::PlayMode, "PlayModeSettings"},
    {Page::ImageQuality, "ImageQualitySettings"},
    {Page::PCImageQuality, "PCImageQualitySettings"},
    {Page::Language, "LanguageSettings"},
    {Page::Subtitles, "SubtitlesSettings"},
};

// PCImageQuality is refused on every platform although the table names it. The two pages dropped
// on Oculus are those whose buttons TopSettings hides, so the two places have to change together.
bool IsOffered(Page type) {
    if (type == Page::PlayMode || type == Page::ImageQuality) return !IsOculus();
    return type != Page::PCImageQuality;
}

}  // namespace

void OptionController::OptionButtonCalcInfo::Describe(Fields& fields) {
    fields("tag", tag);
    fields("num", num);
    fields("spacing", spacing);
}

void OptionController::Describe(Fields& fields) {
    fields("safeArea", safeArea);
    fields("titleOption", titleOption);
    fields("returnButton", returnButton);
    fields("pcReturnButton", pcReturnButton);
    fields("optionButtonCalcInfoList", optionButtonCalcInfoList);
}

std::vector<OptionController::ButtonRef>& OptionController::ButtonList() const {
    return titleOption->ButtonList();
}

void OptionController::LoadSettingsPrefab() {
    // Picks the return button of the top page once, at load: the PC one if it shows, otherwise the
    // authored one, and none if the window shows neither.
    if (IsShown(titleOption->PCReturnButton())) {
        returnButton = pcReturnButton;
    } else if (!IsShown(titleOption->ReturnButton())) {
        isShowReturnButton = false;
    }

    optionWindowTable.clear();
    for (const auto& [type, name] : settingsFilePathTable) {
        if (!IsOffered(type)) continue;
        const auto source =
            Common::ResourceManager::Instance()->LoadResource<Template>(std::string(SettingPrefabPath) + name);
        const auto object = Instantiate(source, safeArea->GetTransform());
        if (!object) continue;
        object->SetActive(false);
        const PageRef page = object->GetComponent<OptionWindowBase>();
        if (!page) continue;

        page->SetReturnButtonActive(true, false);
        // Replaces the default index from the header with the button the page itself starts on.
        optionButtonIndexTable[type] = page->GetCurrentButtonIndex();
        // Has to come before the row is laid out, because buttons hidden here must not take up a
        // place in it.
        ButtonListSettingsByPlatform(page);
        if (page->IsCalc()) OptionButtonSetting(page);
        optionWindowTable[type] = page;
    }
}

void OptionController::ButtonListSettingsByPlatform(const PageRef& optionWindow) {
    if (optionWindow->SettingsType() == Page::Top) TopSettings(optionWindow->ButtonList());
}

void OptionController::TopSettings(const std::vector<ButtonRef>& buttonList) {
    if (!IsOculus()) return;
    // Play mode and image quality.
    SetShown(buttonList.at(1), false);
    SetShown(buttonList.at(2), false);
}

// The spacing goes by the number of shown buttons: the last matching entry wins, and no match
// means 0. Buttons are set one average width plus spacing apart, evenly around 0. Three buttons of
// width 200 with a spacing of 50 make a width of 750 and a step of 250, so they land at -250, 0
// and 250.
void OptionController::OptionButtonSetting(const PageRef& optionWindow) const {
    std::vector<ButtonRef> row;
    std::ranges::copy_if(optionWindow->SetButtonList(), std::back_inserter(row), IsShown<Common::UIButtonComponent>);
    float spacing = 0;
    for (const OptionButtonCalcInfo& info : optionButtonCalcInfoList) {
        if (info.Num() == std::ssize(row)) spacing = info.Spacing();
    }
    float width = 0;
    for (const ButtonRef& button : row) width += button->GetRectTransform()->Size().x + spacing;

    const float count = static_cast<float>(row.size());
    float place = -(count - 1) / 2;
    for (const ButtonRef& button : row) SetLocal(button, Horizontal, width / count * place++);
}

void OptionController::EnableSettingsPrefab(Page loadType, bool fromReturnButton) {
    StartCoroutine(EnableSettingsPrefabCoroutine(loadType, fromReturnButton));
}

Routine OptionController::EnableSettingsPrefabCoroutine(Page loadType, bool fromReturnButton) {
    // Throws for a page that was not loaded. SwitchPage checks this beforehand; other callers have
    // to pass a loaded type.
    const PageRef page = optionWindowTable.at(loadType);
    SetShown(page, true);
    settingsType = loadType;
    currentOptionWindow = page;
    titleOption->SetInputPriority(page->InputPriority());
    titleOption->SetIsMovedMouse(false);
    if (loadType == Page::Top) {
        if (isShowReturnButton) SetShown(returnButton, true);
        top = page;
    }
    page->TitleController = TitleController;
    page->PopupTargetTransform = safeArea->GetTransform();
    page->OnLoadNextWindow = [this, page](Page nextType) { SwitchPage(page, nextType); };
    // Stays set until the page is fully revealed, and is cleared at the end of this coroutine.
    page->SetIsOptionButtonPushed(true);
    co_await page->StartEvent();

    // The index counts in the page's own list, not in the window's, where the return button may
    // come first.
    titleOption->ChangeCurrentButton(page->ButtonList().at(optionButtonIndexTable[loadType]));
    titleOption->SetReturnButton(page->ReturnButton());
    AddButtonList(page);
    if (const auto& cursor = titleOption->Cursor()) cursor->SetButton(titleOption->CurrentButton());

    for (const ButtonRef& button : page->ButtonList()) button->SetIsInitialized(false);
    co_await Reveal(fromReturnButton);

    // Goes through the window's list, so on the top page the return button is set up along with
    // the page's own buttons.
    for (const ButtonRef& button : ButtonList()) {
        button->ButtonSettingAll(titleOption->IsColorAnim());
        button->Initialize();
    }
    page->SetIsOptionButtonPushed(false);
    titleOption->SetIsInitialized(true);
    titleOption->SetInputBlockObjectEnable(false);
}

Routine OptionController::Reveal(bool fromReturnButton) {
    if (OptionAnimator) {
        co_await (fromReturnButton ? TitleController->RaiseCanvasAlpha() : PlayPageAnimation(OptionOpenAnimName));
    }
    // Undoes the zero alpha left by LoadNextWindowCoroutine. Without an animator this is the only
    // step that makes the page visible again.
    TitleController->TitleCanvasGroup()->SetAlpha(1);
}

// The name is taken by value so that the coroutine keeps its own copy while it is suspended.
Routine OptionController::PlayPageAnimation(std::string stateName) {
    if (!OptionAnimator) co_return;
    OptionAnimator->SetEnabled(true);
    co_await PlayToEnd(OptionAnimator, stateName);
    OptionAnimator->SetEnabled(false);
}

void OptionController::AddButtonList(const PageRef& optionWindow) {
    // A reference, so the assignment below refills the window's list itself. The page's list is
    // copied and never gains the return button.
    std::vector<ButtonRef>& buttons = ButtonList();
    buttons = optionWindow->ButtonList();
    if (optionWindow->SettingsType() != Page::Top || !returnButton) return;

    returnButton->SetUpButton(buttons.at(0));
    // Linked before the return button is inserted; otherwise that button would become its own
    // neighbour below.
    for (const ButtonRef& button : buttons) button->SetDownButton(returnButton);
    buttons.insert(buttons.begin(), returnButton);
    titleOption->SetReturnButton(returnButton);
}

void OptionController::SwitchPage(const PageRef& page, Page nextType) {
    // A page that was left out at load ends here. The flag is cleared so that the current page
    // does not stay marked as pushed.
    if (!optionWindowTable.contains(nextType)) return page->SetIsOptionButtonPushed(false);
    titleOption->SetInputBlockObjectEnable(true);
    titleOption->SetIsInitialized(false);
    LoadNextWindow(page, nextType);
    if (const auto& cursor = titleOption->Cursor()) cursor->End();
}

void OptionController::LoadNextWindow(PageRef currentWindow, Page nextWindowType) {
    StartCoroutine(LoadNextWindowCoroutine(std::move(currentWindow), nextWindowType));
}

Routine OptionController::LoadNextWindowCoroutine(PageRef currentWindow, Page nextWindowType) {
    if (currentWindow->IsPlayCloseAnim()) co_await PlayPageAnimation(OptionCloseAnimName);
    // Hides the canvas so that the swap of pages below is not seen.
    TitleController->TitleCanvasGroup()->SetAlpha(0);
    if (nextWindowType == Page::Top && currentWindow->IsParameterChange())
        EngineLibrary::SaveManager::Instance()->Save();

    const bool leavesTop = currentWindow->SettingsType() == Page::Top;
    if (leavesTop) {
        if (isShowReturnButton) SetShown(returnButton, false);
        const ButtonRef& current = titleOption->CurrentButton();
        // Remembers where the cursor stood, so that the top page opens on the same button next
        // time; with no current button it falls back to 0.
        optionButtonIndexTable[Page::Top] = current ? current->Index() : 0;
    } else {
        optionButtonIndexTable[currentWindow->SettingsType()] = currentWindow->GetCurrentButtonIndex();
    }
    // Leaving the top page counts as going forward, and leaving any other page as going back. Top
    // to Sound passes false and plays the opening animation; Sound to Top passes true and raises
    // the canvas alpha instead.
    EnableSettingsPrefab(nextWindowType, !leavesTop);
    SetShown(currentWindow, false);
}

// The top page is recorded when it is first opened, not when it is loaded.
void OptionController::DisableTop() {
    SetShown(top, false);
}

}  // namespace Corvalen
