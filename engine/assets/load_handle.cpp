#include "engine/assets/load_handle.h"

namespace Engine {

void LoadHandleBase::Release() const {
    if (!operation) return;
    // A callback may hold the last copy of this very handle.
    const auto released = operation;
    released->isReleased = true;
    released->assets.clear();
    std::exchange(released->callbacks, {});
}

void LoadHandleBase::OnCompleted(Ref<Object> owner, std::function<void()> callback) const {
    auto guarded = [owner = std::move(owner), callback = std::move(callback)] {
        if (owner) callback();
    };
    if (IsDone())
        guarded();
    else
        operation->callbacks.emplace_back(std::move(guarded));
}

}  // namespace Engine
