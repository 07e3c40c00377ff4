#pragma once

#include "game/frontend/title_window_base.h"

namespace Corvalen {

/// Shows the controls. Its button on the menu is hidden in this edition, which has no device pages to load.
class TitleInstructions : public TitleWindowBase {
public:
    static constexpr char PrefabPath[] = "Prefabs/UI/Instructions/";
    static constexpr int MenuNum = 0;

    void Describe(Engine::Fields& fields) override;

    void PushReturnButton();
    void SetActiveMenu(bool) {}
    static void SetActiveMenu(const Engine::Ref<Engine::GameObject>& menu, bool isActive);
    void ResourceLoad() { loadMenuCount = 0; }
    /// Ends once no device page is left to load.
    Engine::Routine ActivateCoroutine();

private:
    void Start() override { ResourceLoad(); }
    void OnEnable() override;
    Engine::Routine StartOnEnableCoroutine() override;
    Engine::Routine StartChangeNextWindowCoroutine() override;

    Engine::Ref<TitleWindowBase> titleMenu;
    Engine::Ref<Engine::Transform> contentRoot;
    // The other editions' pages; this one leaves them as they are.
    Engine::Ref<Engine::GameObject> menuPS4VR;
    Engine::Ref<Engine::GameObject> menuPS4NonVR;
    Engine::Ref<Engine::GameObject> menuSwitchVR;
    Engine::Ref<Engine::GameObject> menuSwitchGyro;
    Engine::Ref<Engine::GameObject> menuSwitchNonVR;
    Engine::Ref<Engine::GameObject> menuPCRift;
    Engine::Ref<Engine::GameObject> menuPCVive;
    Engine::Ref<Engine::GameObject> menuPCKeyboardMouse;
    Engine::Ref<Engine::GameObject> menuQuest;
    int loadMenuCount = MenuNum;
};

/// On a text that names the console's enter button, which differs by region. This edition keeps the original.
class TitlePS4InstructionReplaceEnterButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    std::string originalTextID;
    std::string replaceTextID;
};

}  // namespace Corvalen
