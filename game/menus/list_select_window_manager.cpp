/*
 * Maintains a stack of windows in which the last entry takes input. Adding or removing a window
 * first withdraws input from the windows concerned, then hands it to whichever has ended up last,
 * so closing one gives input back to the window beneath it.
 */
#include "game/menus/list_select_window_manager.h"

#include "game/menus/list_select_window.h"

using Engine::Ref;

namespace Common {

void ListSelectWindowManager::AddList(const Ref<ListSelectWindow>& selectWindow) {
    std::erase(windowList, selectWindow);
    AllDontInput();
    selectWindow->SetCanInput(false);

    Ref<ListSelectWindow> pauseWindow;
    // With A and a pause menu P listed as A, P, adding B gives A, B, P: P regains input and B
    // waits.
    for (const auto& window : windowList) {
        if (window && window->IsPauseMenuWindow()) pauseWindow = window;
    }
    windowList.push_back(selectWindow);
    if (pauseWindow) {
        std::erase(windowList, pauseWindow);
        windowList.push_back(pauseWindow);
    }
    SetCanInput(true);
}

void ListSelectWindowManager::RemoveWindow(const Ref<ListSelectWindow>& window) {
    if (window) window->SetCanInput(false);
    std::erase(windowList, window);
    SetCanInput(true);
}

void ListSelectWindowManager::RemoveWindow() {
    // Passes a copy, because a reference to the list's own element would change while the callee
    // erases from that list.
    if (!windowList.empty()) RemoveWindow(Ref<ListSelectWindow>(windowList.back()));
}

void ListSelectWindowManager::SetCanInput(bool val) {
    std::erase_if(windowList, [](const auto& window) { return !window; });
    if (!windowList.empty()) windowList.back()->SetCanInput(val);
}

void ListSelectWindowManager::AllDontInput() {
    for (const auto& window : windowList) {
        if (window) window->SetCanInput(false);
    }
}

}  // namespace Common
