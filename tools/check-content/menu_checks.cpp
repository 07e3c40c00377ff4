/*
 * Checks the windows, event triggers and pop-ups of one template. CheckMenus makes five separate
 * passes, each over one type of component, so a template without that type passes it untouched.
 */
#include "engine/animation/animator.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/image.h"
#include "game/frontend/title_window_base.h"
#include "game/menus/generic_pop_up.h"
#include "game/playing/pause/pause_menu_window.h"
#include "tools/check-content/checks.h"

namespace ContentCheck {

using namespace Engine;
using namespace Corvalen;

void CheckMenus(const Tree& tree) {
    for (const auto& window : tree.All<Common::ListSelectWindow>()) {
        int place = 0;
        for (const auto& button : window->ButtonList()) {
            // An empty entry is skipped but still takes up a place: in a list of button, nothing,
            // button, the last must have index 2.
            if (button)
                tree.Require(button->Index() == place, button->GetGameObject(),
                             "a button's index is its place in its list");
            ++place;
        }
    }
    for (const auto& trigger : tree.All<EventTrigger>()) {
        // The rule runs one way only: a pointerUp without a pointerDown passes.
        const bool isPaired = trigger->Entry(EventTriggerType::PointerDown).IsEmpty() ||
                              !trigger->Entry(EventTriggerType::PointerUp).IsEmpty();
        tree.Require(isPaired, trigger->GetGameObject(), "pointerDown needs its pointerUp");
    }
    for (const auto& popUp : tree.All<GenericPopUp>()) {
        tree.Require(popUp->OutAreaImage() && popUp->OutAreaImage()->GetComponent<EventTrigger>(),
                     popUp->GetGameObject(), "a pop-up needs an outside image with an event trigger");
    }
    for (const auto& menu : tree.All<PauseMenuWindow>())
        for (const auto& animator : menu->GetComponentsInChildren<Animator>(true))
            tree.Require(FieldOf<bool>(*animator, "unscaledTime"), animator->GetGameObject(),
                         "the pause menu animates on unscaled time");

    for (const auto& window : tree.All<TitleWindowBase>()) {
        const Ref<GameObject> object = window->GetGameObject();
        tree.Require(object->ActiveSelf(), object, "title windows are active in their template");
        // Only these two window types go on to the last rule; the others are done once they are
        // known to be active.
        if (window->WindowType() != TitleWindowType::Precautions && window->WindowType() != TitleWindowType::Top)
            continue;
        // The component is recognised by its type name, and only among those on the window's own
        // object.
        const auto movesOn = [](const auto& component) { return component->TypeName() == "FullScreenTouchWindow"; };
        tree.Require(std::ranges::any_of(object->Components(), movesOn), object,
                     "needs a FullScreenTouchWindow to move on");
    }
}

}  // namespace ContentCheck
