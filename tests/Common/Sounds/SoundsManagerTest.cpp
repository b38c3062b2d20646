/*
 * Plays sounds through the manager and checks the stereo level that comes out, with x as the left
 * channel and y as the right. Sounds have a constant level and are often panned to one side, so
 * one reading shows which of them play and how loudly. Low-latency sounds take another path: they
 * are registered first, loaded by Initialize, and then played by a native player with a limited
 * number of sources.
 */
#include "Common/Saves/SaveManager.h"
#include "Common/Sounds/NativeSourceProxy.h"
#include "Common/Sounds/SoundsTest.h"
#include "Engine/Audio/LowLatencyPlayer.h"
#include "Engine/Core/Error.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {
namespace {

using Engine::Vector2;

class SoundsManagerTest : public SoundsTest {
protected:
    // The clip is short but loops, so the music lasts as long as a test needs it.
    static SoundSettings Music(float pan) {
        SoundSettings settings = Effect(0.5F, 0.3F);
        settings.output = SoundOutput::Music;
        settings.loop = true;
        settings.panStereo = pan;
        return settings;
    }

    // Must be called before the manager's Initialize, which hands the registered sounds to the
    // low-latency player.
    static SoundSettings AddLowLatency(const std::string& name, std::shared_ptr<Engine::AudioClip> clip) {
        SoundSettings settings = SoundSettings::Default(std::move(clip));
        settings.lowLatencyWithNativePlayer = true;
        AddSound(name, settings);
        return settings;
    }

    // Starts the sound and looks at the kind of proxy that took it, so the sound goes on playing
    // afterwards.
    static bool PlaysNatively(const SoundSettings& settings) {
        return static_cast<bool>(Manager().TryGetSourceProxyByID(Manager().Play(settings)).As<NativeSourceProxy>());
    }
};

TEST_F(SoundsManagerTest, MutingMusicKeepsEffectsAndSurvivesARestart) {
    // Music goes to the left at 0.5 and an effect to the right at 0.25. Initialize starts the
    // theme by itself.
    const auto boot = [&] {
        AddSound("Theme", Music(-1));
        Await(Manager().Initialize());
        SoundSettings effect = Effect(0.25F, 1);
        effect.panStereo = 1;
        Manager().Play(effect);
    };
    boot();
    EXPECT_EQ(Level(), Vector2(0.5F, 0.25F));
    // The fallback of -1 would show that nothing was saved; 0 is the saved normal volume.
    EXPECT_EQ(SaveManager::GetFloat("SFX/Volume", -1), 0);
    Manager().SetRatioVolume(SoundOutput::Music, 0);
    EXPECT_EQ(Level(), Vector2(0, 0.25F));

    Restart();
    // The restart ends the old manager, so the new one can know of the muting just from the saved
    // volumes.
    AddManager();
    boot();
    // Each frame is checked, so the theme may not be heard even briefly before its saved volume
    // applies.
    for (const Vector2 frame : Listen(0.1)) ASSERT_EQ(frame, Vector2(0, 0.25F));
    Manager().SetRatioVolume(SoundOutput::Music, 1);
    Manager().SetVolume(SoundOutput::Master, -20);
    const Vector2 level = Level();
    // Minus 20 decibels is a factor of 0.1: 0.5 becomes 0.05 and 0.25 becomes 0.025.
    EXPECT_NEAR(level.x, 0.05, 1e-5);
    EXPECT_NEAR(level.y, 0.025, 1e-5);
}

TEST_F(SoundsManagerTest, AMusicChangeCrossFadesInUnscaledTime) {
    const SoundSettings first = Music(-1);
    // Game time stands still, so the fade can advance in unscaled time alone.
    Engine::Time::SetScale(0);
    Manager().SetMainMusic(first);
    EXPECT_EQ(Level(), Vector2(0.5F, 0));

    Manager().SetMainMusic(Music(1));
    // The fade takes one second. After the first quarter the old music is at 0.375 on the left and
    // the new at 0.125 on the right.
    for (const double share : {0.25, 0.5, 0.75}) {
        const Vector2 level = Listen(0.25).back();
        EXPECT_NEAR(level.x, 0.5 * (1 - share), 0.01);
        EXPECT_NEAR(level.y, 0.5 * share, 0.01);
    }
    EXPECT_EQ(Listen(0.3).back(), Vector2(0, 0.5F));
    EXPECT_FALSE(Manager().IsPlaying(first.clip));
}

TEST_F(SoundsManagerTest, HalfThePitchDoublesTheLength) {
    const auto sound = Sound::CreateInstance(Effect(0.5F, 0.2F));
    sound->Play();
    EXPECT_NEAR(TimeHeard(0.5), 0.2, 0.001);
    // Played at half speed, 0.2 seconds of sound last 0.4.
    sound->PlayWithPitch(0.5F);
    EXPECT_NEAR(TimeHeard(0.5), 0.4, 0.001);
}

TEST_F(SoundsManagerTest, ASourceReusedDuringAFadeOutPlaysItsNewSoundInFull) {
    const std::string old = Manager().Play(Effect(0.5F, 0.1F));
    const auto proxy = Manager().TryGetSourceProxyByID(old);
    EXPECT_TRUE(Manager().Stop(old, 0.5F));
    // The clip ends after 0.1 seconds, in the middle of its fade of 0.5, which frees the source
    // early.
    RunFor(0.2);

    const std::string next = Manager().Play(Effect(0.5F, 1));
    ASSERT_EQ(Manager().TryGetSourceProxyByID(next), proxy);
    EXPECT_FALSE(Manager().Stop(old));
    // At 0.8 seconds the old fade would long be over. Full level shows that it neither lowered nor
    // stopped the new sound, and the old id no longer reaches it.
    EXPECT_EQ(Listen(0.8).back(), Vector2(0.5F));
}

TEST_F(SoundsManagerTest, StopAllReleasesEveryPlayingOfOneClip) {
    const SoundSettings twice = Effect(0.25F, 1);
    int released = 0;
    // The first and third share a clip, so both are released and the 0.125 of the second remains.
    for (const auto& settings : {twice, Effect(0.125F, 1), twice}) {
        Manager().TryGetSourceProxyByID(Manager().Play(settings))->Released.Subscribe([&] { ++released; });
    }
    Manager().StopAll(twice.clip);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(Level(), Vector2(0.125F));
}

TEST_F(SoundsManagerTest, AMissingClipIsRefusedAndLeavesTheMusicOn) {
    Manager().SetMainMusic(Music(0));
    EXPECT_EQ(SoundRef()->Play(), "");
    EXPECT_EQ(Manager().Play(SoundSettings::Default(Engine::AudioClip::FromFile(folder.Path() / "lost.wav"))), "");
    // With the two calls above, this is the third refusal for want of a clip. It must not start a
    // fade either.
    Manager().SetMainMusic(SoundSettings::Default());

    EXPECT_EQ(log.Take("Implicit conversion of null sound"), 1);
    EXPECT_EQ(log.Take("lost.wav"), 1);
    EXPECT_EQ(log.Take("Cannot play soundSettings without a clip"), 3);
    EXPECT_FALSE(Manager().Stop(""));
    // Waits longer than the one-second cross-fade, so a fade begun by mistake would have silenced
    // the music.
    EXPECT_EQ(Listen(1.1).back(), Vector2(0.5F));
}

TEST_F(SoundsManagerTest, OddSetUpsAreReportedAndStillPlay) {
    AddSound("A", Music(-1));
    AddSound("B", Music(1));
    Await(Manager().Initialize());
    Await(Manager().Initialize());
    EXPECT_EQ(log.Take("You do not define firstMainMusic"), 1);
    EXPECT_EQ(log.Take("Double initialization"), 1);

    Manager().audioMixerGroups.clear();
    Manager().Play(Effect(0.25F, 1), {10, 0, 0});
    EXPECT_EQ(log.Take("has spatialBlend set to 0"), 1);
    EXPECT_EQ(log.Take("No mixer group is configured for the output SFX"), 1);
    // Theme A on the left gives 0.5 and the effect adds 0.25 to both sides. The effect is heard
    // although its mixer group is missing.
    EXPECT_EQ(Level(), Vector2(0.75F, 0.25F));

    Manager().audioMixer = {};
    EXPECT_THROW(Manager().SetVolume(SoundOutput::SFX, -5), Engine::Error);
    // The call threw before saving, so the stored volume is still 0 and not -5.
    EXPECT_EQ(SaveManager::GetFloat("SFX/Volume"), 0);
}

TEST_F(SoundsManagerTest, LowLatencySoundsFollowTheirOwnOutputAlone) {
    const SoundSettings tap = AddLowLatency("Tap", Steady(0.5F, 0.1F));
    Await(Manager().Initialize());
    Manager().SetRatioVolume(SoundOutput::Master, 0);
    Manager().SetRatioVolume(SoundOutput::SFX, 0.5F);
    Manager().Play(tap);
    // The muted master has no effect on this path: 0.5 times the output's own ratio of 0.5 gives
    // 0.25.
    EXPECT_EQ(Level(), Vector2(0.25F));
    // Lets the 0.1-second sound end, so that IsPlaying below can answer for the second one alone.
    RunFor(0.2);

    Manager().SetRatioVolume(SoundOutput::SFX, 0);
    // On a muted output Play still returns an id of the usual length, though nothing is started.
    EXPECT_EQ(Manager().Play(tap).size(), 36);
    EXPECT_FALSE(Manager().IsPlaying(tap.clip));
}

TEST_F(SoundsManagerTest, OneLowLatencySoundTooManyTakesTheOldestSource) {
    // A level of 1/32 is exact in floating point, so the levels add up without rounding and can be
    // compared for equality.
    const SoundSettings tap = AddLowLatency("Tap", Steady(1.0F / 32, 2));
    Await(Manager().Initialize());
    std::vector<std::string> ids;
    // Runs once more than there are sources. The last sound takes the source of the first, so the
    // level stays at SourceCount times 1/32.
    for (int count = 0; count <= Engine::LowLatencyPlayer::SourceCount; ++count) {
        ids.push_back(Manager().Play(tap));
        Step();
    }
    EXPECT_FALSE(Manager().TryGetSourceProxyByID(ids[0]));
    EXPECT_TRUE(Manager().TryGetSourceProxyByID(ids[1])->IsPlaying());
    EXPECT_EQ(Level().x, Engine::LowLatencyPlayer::SourceCount / 32.0F);
}

TEST_F(SoundsManagerTest, OnlyClipsThatSuitItAndLoadReachTheLowLatencyPlayer) {
    const auto add = [&](const std::string& name) {
        return AddLowLatency(name, Engine::AudioClip::FromFile(info.dataFolder / "sounds" / (name + ".wav")));
    };
    const SoundSettings late = add("Coin");
    const SoundSettings streamed = add("Star");
    // Initialize has to wait for a clip that loads in the background, or this one would not be
    // ready for the native player.
    late.clip->loadInBackground = true;
    streamed.clip->loadType = Engine::AudioLoadType::Streaming;
    // A clip that fails to load is logged and skipped, and must not stop Initialize from
    // finishing.
    add("Lost").clip->loadInBackground = true;

    Await(Manager().Initialize());
    EXPECT_TRUE(PlaysNatively(late));
    EXPECT_FALSE(PlaysNatively(streamed));
    // The streamed clip is turned down by the native player but still plays through an ordinary
    // source.
    EXPECT_TRUE(Manager().IsPlaying(streamed.clip));
    EXPECT_EQ(log.Take("cannot take audioclip \"Star\""), 1);
    EXPECT_EQ(log.Take("Failed to load audioclip \"Lost\", skipping it"), 1);
    EXPECT_EQ(log.Take("Lost.wav"), 1);
}

}  // namespace
}  // namespace Vellamir::Common
