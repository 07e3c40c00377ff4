/*
 * Numbers the scene types, with UNKNOWN standing for no scene.
 */
#pragma once

namespace Common {

enum class GameSceneType { UNKNOWN = 0, BOOT = 1, TITLE = 2, TITLE3D = 3, PLAYING = 4, SELECT_VRMODE = 5 };

}  // namespace Common
