#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/routine.h"

namespace Engine {

enum class LoadStatus { Pending = 0, Succeeded = 1, Failed = 2 };

/// The state that the copies of one handle share.
struct LoadOperation {
    LoadStatus status = LoadStatus::Pending;
    bool isReleased = false;
    std::vector<AssetRef<Asset>> assets;
    std::vector<std::function<void()>> callbacks;
};

/// A load that completes in a later frame, whatever the time scale. It holds its assets until `Release`, or until its
/// last copy is gone. Awaiting it waits until it is done. An empty or released handle counts as done and failed.
class LoadHandleBase {
public:
    LoadHandleBase() = default;
    explicit LoadHandleBase(std::shared_ptr<LoadOperation> operation) : operation(std::move(operation)) {}

    bool IsValid() const { return operation && !operation->isReleased; }
    LoadStatus Status() const { return IsValid() ? operation->status : LoadStatus::Failed; }
    bool IsDone() const { return Status() != LoadStatus::Pending; }
    bool Succeeded() const { return Status() == LoadStatus::Succeeded; }

    /// Lets go of the assets, for every copy of the handle, and drops the callbacks. A second release does nothing.
    void Release() const;

    /// Runs when the load is done, well or not, unless `owner` has been destroyed by then; at once if it is done
    /// already. The callback may hold a copy of the handle.
    void OnCompleted(Ref<Object> owner, std::function<void()> callback) const;

    auto operator co_await() const {
        return WaitUntil([handle = *this] { return handle.IsDone(); });
    }

protected:
    std::shared_ptr<LoadOperation> operation;
};

template <class T>
class LoadHandle : public LoadHandleBase {
public:
    using LoadHandleBase::LoadHandleBase;

    /// Empty unless the load has succeeded.
    AssetRef<T> Result() const { return Succeeded() ? operation->assets.front().template As<T>() : AssetRef<T>(); }
};

class LabelHandle : public LoadHandleBase {
public:
    using LoadHandleBase::LoadHandleBase;

    /// In the order of their paths; empty unless the load has succeeded.
    std::vector<AssetRef<Asset>> Result() const {
        return Succeeded() ? operation->assets : std::vector<AssetRef<Asset>>();
    }
};

}  // namespace Engine
