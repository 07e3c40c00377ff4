#pragma once

#include <string>

#include "engine/scene/routine.h"

/// The title, spoken in two lines. Once the day has been played to its end in this run, another voice speaks them.
namespace Corvalen::TitleCall {

std::string GetTitleCallVoiceID();
std::string GetSubTitleCallVoiceID();

/// Ends with the second line. A line that does not load is left out.
Engine::Routine Play();

}  // namespace Corvalen::TitleCall
