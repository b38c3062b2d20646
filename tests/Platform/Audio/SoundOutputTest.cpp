#include <cstdlib>
#include <thread>

#include "Engine/Audio/AudioPlayback.h"
#include "Platform/Audio/SoundOutput.h"
#include "Support/AudioTest.h"

namespace Vellamir::Platform {
namespace {

using namespace std::chrono_literals;

class SoundOutputTest : public Testing::AudioTest {
protected:
    ~SoundOutputTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void PlayOn(const char* driver, float seconds) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        StartSoundOutput();
        voice_ = Engine::AudioPlayback::Shared()->Start(*Steady(0.5F, seconds)->Data(), {});
    }

    std::optional<float> Time() const { return Engine::AudioPlayback::Shared()->PlaybackTime(voice_); }

    bool MovesInRealTime(std::chrono::milliseconds patience) const {
        const auto before = Time();
        for (auto waited = 0ms; waited < patience && Time() == before; waited += 5ms) std::this_thread::sleep_for(5ms);
        return Time() != before;
    }

private:
    Engine::VoiceId voice_{};
};

TEST_F(SoundOutputTest, TheDevicePullsTheMixExceptDuringAPause) {
    PlayOn("dummy", 60);
    EXPECT_TRUE(MovesInRealTime(10s));
    runtime->SetPaused(true);
    EXPECT_FALSE(MovesInRealTime(100ms));
    runtime->SetPaused(false);
    EXPECT_TRUE(MovesInRealTime(10s));
}

TEST_F(SoundOutputTest, WithoutADeviceSoundsStillComeToTheirEnd) {
    PlayOn("none-such", 0.5F);
    EXPECT_EQ(log.Take("No sound device"), 1);
    RunFor(0.6);
    EXPECT_FALSE(Time());
}

TEST_F(SoundOutputTest, AMissingSoundCardMakesNoNoiseOnTheTerminal) {
    setenv("AUDIODEV", "none-such", 1);
    testing::internal::CaptureStderr();
    PlayOn("alsa", 0.5F);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(log.Take("No sound device"), 1);
    unsetenv("AUDIODEV");
}

}  // namespace
}  // namespace Vellamir::Platform
