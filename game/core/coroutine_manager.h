#pragma once

#include "game/core/singleton_component.h"

namespace Common {

/// Hosts routines for objects that cannot run their own, or that the routine must outlive:
/// `CoroutineManager::Instance()->StartCoroutine(...)` and `StopCoroutine(handle)`.
class CoroutineManager : public System::SingletonComponent<CoroutineManager> {};

}  // namespace Common
