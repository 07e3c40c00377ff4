#pragma once

#include <vector>

#include "game/core/singleton_component.h"

namespace Common {

class ListSelectWindow;

/// The stack of enabled menu windows. Only the one on top takes input.
class ListSelectWindowManager : public System::SingletonComponent<ListSelectWindowManager> {
public:
    /// Puts a window on top, or just under the pause menu when that is listed. A window is never listed twice.
    void AddList(const Engine::Ref<ListSelectWindow>& selectWindow);
    /// Input goes to whichever window is then on top.
    void RemoveWindow(const Engine::Ref<ListSelectWindow>& window);
    /// Removes the top window.
    void RemoveWindow();
    /// For the top window.
    void SetCanInput(bool val);
    void AllDontInput();
    /// Forgets the windows without touching them.
    void ClearList() { windowList.clear(); }

    /// The top comes last.
    const std::vector<Engine::Ref<ListSelectWindow>>& WindowList() const { return windowList; }

private:
    std::vector<Engine::Ref<ListSelectWindow>> windowList;
};

}  // namespace Common
