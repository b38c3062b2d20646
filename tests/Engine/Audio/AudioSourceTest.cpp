/*
 * Plays clips of a constant level and checks the stereo frames that come out, left in x and right
 * in y. The steady level makes gains, pans, gaps and clicks readable as plain numbers. Other tests
 * follow only whether a source is still playing, with no sound taken, or feed it broken files.
 */
#include <fstream>
#include <map>
#include <utility>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Support/AudioTest.h"

namespace Vellamir::Engine {
namespace {

class AudioSourceTest : public Testing::AudioTest {
protected:
    // The settings go in before Play, so the voice starts with them. The scene object keeps the
    // source, and the caller gets only a reference.
    static AudioSource& Play(std::shared_ptr<AudioClip> clip, VoiceSettings settings = {}) {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.clip = std::move(clip);
        source.SetSettings(std::move(settings));
        source.Play();
        return source;
    }
};

TEST_F(AudioSourceTest, VolumePanAndEveryGroupOnTheWayMultiply) {
    AudioMixer mixer;
    const auto group = mixer.AddGroup("Child", mixer.AddGroup("Parent"));
    mixer.SetFloat("Parent", -20);
    mixer.SetFloat("Child", 6.0206F);
    // -20 dB is a factor of 0.1 and 6.0206 dB a factor of 2, so 0.5 x 0.5 x 0.1 x 2 gives 0.05 on
    // the right. The pan leaves a quarter of that, 0.0125, on the left.
    Play(Steady(0.5F, 1), {.group = group, .volume = 0.5F, .pan = 0.75F});

    const Vector2 level = Level();
    EXPECT_NEAR(level.y, 0.05, 1e-5);
    EXPECT_NEAR(level.x, 0.0125, 1e-5);

    // As a plain factor -80 dB would leave a trace of sound, but the bottom of the range has to be
    // exact silence.
    mixer.SetFloat("Parent", -80);
    EXPECT_EQ(Level(), Vector2(0));
}

TEST_F(AudioSourceTest, APositionedSoundFollowsItsObject) {
    AudioSource& source = Play(Steady(0.5F, 1));
    source.SetSpatialBlend(1);
    source.Owner().SetWorldPosition({0, 900});
    EXPECT_EQ(Level(), Vector2(0.5F, 0));
    source.Owner().SetWorldPosition({1080, 900});
    EXPECT_EQ(Level(), Vector2(0, 0.5F));
}

TEST_F(AudioSourceTest, ALoopHasNoGapAndItsEndDoesNotClick) {
    // At this pitch the clip lasts about 9.5 ms, so 0.2 s of listening crosses the seam some
    // twenty times.
    AudioSource& source = Play(Steady(0.5F, 0.013F), {.pitch = 1.37F, .loop = true});
    for (const Vector2 frame : Listen(0.2)) ASSERT_EQ(frame, Vector2(0.5F));

    source.Owner().Destroy();
    float previous = 0.5F;
    // Each frame is compared with the one before, which exchange hands out while storing the new
    // one. From 0.5, steps of at most 0.003 need at least 167 frames to reach silence.
    for (const Vector2 frame : Listen(0.05)) ASSERT_NEAR(frame.x, std::exchange(previous, frame.x), 0.003);
    EXPECT_EQ(previous, 0);
}

TEST_F(AudioSourceTest, WithoutAnOutputItPlaysInFrameTimeAndWaitsOutAPause) {
    // Half a second at half pitch lasts one second. With 0.9 s played, the five paused seconds
    // must not count, and the last 0.1 s ends it.
    const AudioSource& source = Play(Steady(0.5F, 0.5F), {.pitch = 0.5F});
    RunFor(0.9);
    runtime->SetPaused(true);
    RunFor(5);
    runtime->SetPaused(false);
    Step();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ACrowdIsLimitedAndItsLeastImportantGoUnheard) {
    for (std::size_t count = 0; count < AudioPlayback::AudibleVoices; ++count) {
        Play(Steady(0.5F, 0.1F), {.pan = -1, .priority = 10});
    }
    // A higher number matters less, so this voice finds no room at first. The crowd on the left
    // adds up to more than 1 and is held there.
    Play(Steady(0.25F, 0.2F), {.pan = 1, .priority = 200});
    EXPECT_EQ(Level(), Vector2(1, 0));
    // Priority 0 takes a place from the crowd. A reading of 0.125, not 0.375, shows that the voice
    // of 0.25 is still unheard.
    Play(Steady(0.125F, 0.05F), {.pan = 1, .priority = 0});
    EXPECT_EQ(Level().y, 0.125F);
    // The crowd and the short voice are over, so the longest one is heard at last.
    EXPECT_EQ(Listen(0.1).back(), Vector2(0, 0.25F));
}

TEST_F(AudioSourceTest, DamagedFilesAreRefused) {
    std::ifstream in(info.dataFolder / "sounds/Coin.wav", std::ios::binary);
    const std::string sound(std::istreambuf_iterator<char>(in), {});
    // Overwrites bytes in a copy without changing its length, so only the patched field of the
    // header is wrong.
    const auto patched = [&](std::size_t at, std::string bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
    // Zero bytes are built by count, because a string made from a literal would end at the first
    // of them.
    const std::map<std::string, std::string> files{
        {"empty", ""},
        {"header only", sound.substr(0, 14)},
        {"cut short", sound.substr(0, sound.size() - 1)},
        {"no channels", patched(22, std::string(2, 0))},
        {"no rate", patched(24, std::string(4, 0))},
        {"8 bits", patched(34, "\x08")},
        {"endless chunk", patched(16, "\xFF\xFF\xFF\xFF")},
    };
    for (const auto& [name, bytes] : files) {
        std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
        AudioSource& source = Play(AudioClip::FromFile(folder.Path() / name));
        // A second try with the same clip must neither play nor log again.
        source.Play();
        EXPECT_FALSE(source.IsPlaying()) << name;
        EXPECT_EQ(log.Take(name), 1) << name;
    }
}

}  // namespace
}  // namespace Vellamir::Engine
