#pragma once

#include "tools/autoplay/driver.h"

/// Each route starts from the boot or from anywhere in the title, and ends at the title's menu.
namespace Autoplay {

/// To the menu, the play-mode switch once, into the options and out again.
void VisitTitle(Driver& driver);
/// Every window, option page and pop-up of the title, from the boot only. It fails on a text that overflows, lacks a
/// glyph or shows its id.
void VisitMenus(Driver& driver);
/// Start, everything there is to see, the credits, and the title again.
void PlayDay(Driver& driver);
/// Random touches, looks, view switches, pauses and long frames; then back to the title, into play and back again.
void Wander(Driver& driver);

}  // namespace Autoplay
