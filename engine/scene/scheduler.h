#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// A started routine with all that it is awaiting.
struct RoutineTask {
    Routine root;
    Routine::Handle innermost;
    Wait* wait = nullptr;  ///< Lives in the innermost routine's frame.
    Ref<Component> host;
    std::uint32_t hostGeneration = 0;
    std::int64_t suspendedFrame = 0;
    bool isOver = false;

    bool IsLive() const { return !isOver && host && host->routineGeneration == hostGeneration; }
};

/// Steps the run's routines. A stopped routine is only marked; its frames are freed between passes, when none of them
/// can be on the stack.
class Scheduler {
public:
    RoutineHandle Start(Routine routine, Component& host, std::uint32_t hostGeneration);
    void RunFrameStep();
    void RunEndOfFrame();
    void FreeEnded();
    /// To be called whenever a routine may have stopped other than by finishing: a stop, or the end of its host.
    void NoteStop() { mayHaveEnded = true; }

private:
    void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::vector<std::shared_ptr<RoutineTask>> ended;
    // With many routines a pass over all of them costs more than its work, so the passes that usually find nothing
    // to do are skipped while these say so.
    bool mayHaveEnded = false;
    bool mayWaitForEndOfFrame = false;
};

}  // namespace Engine
