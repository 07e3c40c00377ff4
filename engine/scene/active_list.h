#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace Engine {

/// The components that a system steps, in the order of adding: typically added in `OnEnable` and removed in
/// `OnDisable`. Adding and removing are safe during a pass; what is added then waits for the next pass.
template <class T>
class ActiveList {
public:
    void Add(T* item) { items.push_back(item); }

    void Remove(T* item) {
        const auto found = std::find(items.rbegin(), items.rend(), item);
        if (found == items.rend()) return;
        *found = nullptr;
        hasGaps = true;
    }

    /// Calls `step(T&)` for each; what one call throws becomes an error line, and the pass goes on.
    template <class Step>
    void ForEach(Step&& step) {
        if (passes++ == 0 && hasGaps) {
            std::erase(items, nullptr);
            hasGaps = false;
        }
        for (std::size_t i = 0, count = items.size(); i < count; ++i) {
            if (i + PrefetchDistance < count) __builtin_prefetch(items[i + PrefetchDistance]);
            if (T* item = items[i]) Guarded("frame step", [&] { step(*item); });
        }
        --passes;
    }

private:
    std::vector<T*> items;
    int passes = 0;
    bool hasGaps = false;
};

}  // namespace Engine
