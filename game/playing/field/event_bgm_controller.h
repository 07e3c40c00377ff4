#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Corvalen::Field {

/// Starts and stops music at set times after the field has appeared. At most one cue fires in a frame.
class EventBGMController : public Engine::Component {
public:
    class BGMControll {
    public:
        enum class ControllType { Play = 0, Stop = 1 };

        void Describe(Engine::Fields& fields);

        float Time() const { return time; }
        ControllType Controll() const { return controll; }
        const std::string& BgmKey() const { return bgmKey; }
        float FadeTime() const { return fadeTime; }
        bool IsLoop() const { return isLoop; }
        float StartTime() const { return startTime; }

    private:
        float time = 1;  ///< Scaled seconds.
        ControllType controll = ControllType::Play;
        std::string bgmKey;
        float fadeTime = 1;
        bool isLoop = true;
        float startTime = 0;  ///< Seconds into the clip.
    };

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    std::vector<BGMControll> controllList;
    float currentTime = 0;
};

}  // namespace Corvalen::Field
