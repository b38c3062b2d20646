#include <thread>

#include <gmock/gmock.h>

#include "Common/Services/AnimatorTools.h"
#include "Common/Services/ApplicationUtils.h"
#include "Common/Services/HashParam.h"
#include "Common/Services/InitializableAsset.h"
#include "Common/Services/InitializeService.h"
#include "Common/Services/Log.h"
#include "Common/Services/MainComponent.h"
#include "Common/Services/UpdateService.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/CrashReporter.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;

class ServicesTest : public Testing::EngineTest {
protected:
    /// With a window, as the crash reporter hears only such a run.
    ServicesTest() {
        info.isBatchMode = false;
        Restart();
    }

    void LoadScene() {
        Engine::Scenes::LoadAsync(Engine::Scenes::Add({"Scene", [](SceneObject&) {}}));
        // The test of updatables relies on these being exactly two rounds of updates.
        Step(2);
    }
};

// An asset whose initialisation ends when the test completes `done`, so each state in between can
// be looked at.
struct SlowService final : InitializableAsset {
    Engine::Task<> InternalInitialize() override {
        ++attempts;
        // A source can be completed once, so each attempt needs a fresh one.
        done = {};
        return done.GetTask();
    }

    Engine::CompletionSource<> done;
    int attempts = 0;
};

// One function answers both Initialize and Update, so the same type serves the start-up queue and
// the update list. Deriving from Lifetime is what ties an entry in either to the life of its
// object.
struct Callback final : Engine::Lifetime, IInitializable, IUpdatable {
    explicit Callback(std::function<void()> onCall) : call(std::move(onCall)) {}

    Common::InitializationState InitializationState() const override { return {}; }
    void Initialize() override { call(); }
    void Update() override { call(); }

    std::function<void()> call;
};

struct Camera final : MainComponent<Camera> {
    explicit Camera(MainComponentMode mode) {
        isMain = true;
        mainMode = mode;
    }
};

TEST_F(ServicesTest, LogLinesNameTheirFileAndOnlyTheEngineLogGetsContextsAndExceptions) {
    std::vector<std::string> trail;
    const Engine::CrashSink sink([&](std::string_view line) { trail.emplace_back(line); });

    Log::Warning("odd", &SceneObject::Create("Box"));
    Log::Exception(Engine::Error("broken"));

    // The tag is the name of this source file. The context in brackets goes to the engine's log,
    // while the trail below has the bare line and nothing of the exception.
    EXPECT_EQ(log.Take(Engine::LogLevel::Warning, "[ServicesTest] odd (SceneObject \"Box\")"), 1);
    EXPECT_EQ(log.Take(Engine::LogLevel::Exception, "broken"), 1);
    EXPECT_THAT(trail, ElementsAre("[ServicesTest] odd"));
}

TEST_F(ServicesTest, ARunInBatchModeKeepsItsLinesFromTheCrashReporter) {
    std::vector<std::string> trail;
    const Engine::CrashSink sink([&](std::string_view line) { trail.emplace_back(line); });
    Log::Info("with a window");
    // The setting changes between two runs: the line logged before the restart is in the trail,
    // the later ones are not.
    info.isBatchMode = true;
    Restart();
    Log::Warning("headless");
    // Joined at once, so the worker's line is written before the checks below.
    std::jthread([] { Log::Error("from a worker"); }).join();

    EXPECT_EQ(log.Take(Engine::LogLevel::Warning, "[ServicesTest] headless"), 1);
    EXPECT_EQ(log.Take(Engine::LogLevel::Error, "[ServicesTest] from a worker"), 1);
    EXPECT_THAT(trail, ElementsAre("[ServicesTest] with a window"));
}

TEST_F(ServicesTest, WorkersLogSideBySide) {
    std::vector<std::string> trail;
    // The vector has no lock of its own, so this relies on lines reaching the sink one at a time,
    // even from several threads.
    const Engine::CrashSink sink([&](std::string_view line) { trail.emplace_back(line); });
    const auto chatter = [] {
        for (int line = 0; line < 500; ++line) Log::Info("busy");
    };
    {
        // The block ends by joining both workers, so the counts below are final: three threads
        // with 500 lines each make 1500.
        const std::jthread first(chatter);
        const std::jthread second(chatter);
        chatter();
    }
    EXPECT_EQ(trail.size(), 1500U);
    EXPECT_EQ(log.Take("[ServicesTest] busy"), 1500);
}

TEST_F(ServicesTest, QueuedServicesStartWithTheFirstSceneDespiteFailures) {
    Callback failing([] { throw Engine::Error("no luck"); });
    InitializeService::Add(failing);
    // The object dies at the end of this statement, before a scene has loaded. The queue must
    // forget it rather than call it.
    InitializeService::Add(*std::make_unique<Callback>([] { FAIL() << "it has ended"; }));
    const auto param = Engine::Asset::Create<AnimatorHashParam>([](auto& asset) { asset.paramName = "Open"; });
    // Before the first scene the hash is not yet worked out. The asset waits in the queue behind
    // the service that throws, and must still get its turn.
    EXPECT_EQ(*param, HashParam::NoHash);

    LoadScene();
    // A second scene must not run the queue again, so the failure is logged once.
    LoadScene();
    EXPECT_EQ(log.Take("no luck"), 1);
    EXPECT_EQ(*param, Engine::AnimatorId("Open").hash);
    // Once start-up has happened, a new asset with autoInitialize begins right away instead of
    // waiting in the queue.
    EXPECT_EQ(Engine::Asset::Create<SlowService>([](auto& asset) { asset.autoInitialize = true; })->attempts, 1);
}

TEST_F(ServicesTest, AnAssetInitialisesOnceAndMayRetryAfterAFailure) {
    const auto service = Engine::Asset::Create<SlowService>();
    service->Initialize();
    // Ignored, as the first attempt is still running.
    service->Initialize();
    EXPECT_EQ(service->InitializationState(), InitializationState::IsInitializing);

    service->done.TrySetError(std::make_exception_ptr(Engine::Error("offline")));
    // A failure puts the state back to None, which is what allows another attempt.
    EXPECT_EQ(service->InitializationState(), InitializationState::None);
    EXPECT_EQ(log.Take("offline"), 1);

    service->Initialize();
    service->done.TrySetResult();
    service->Initialize();
    EXPECT_TRUE(service->IsInitialized());
    // Four calls to Initialize made two attempts: one was ignored while running and one after
    // success.
    EXPECT_EQ(service->attempts, 2);
}

TEST_F(ServicesTest, UpdatablesAreCalledInOrderUntilRemoved) {
    std::string calls;
    Callback second([&] { calls += '2'; });
    // The first frame gives "12". In the second, this adds a '1', the length becomes 3, and
    // `second` is removed before its turn in that same round, which leaves "121".
    Callback first([&] {
        calls += '1';
        if (calls.size() > 2) UpdateService::Remove(&second);
    });
    EXPECT_FALSE(UpdateService::Remove(&first));
    EXPECT_TRUE(UpdateService::Add(first));
    // Adding the same object twice is refused, otherwise it would be called twice a frame.
    EXPECT_FALSE(UpdateService::Add(first));
    UpdateService::Add(second);

    LoadScene();
    EXPECT_EQ(calls, "121");
}

TEST_F(ServicesTest, ApplicationEventsAreRelayedAcrossScenes) {
    std::vector<bool> pauses;
    // Subscribed before the scene loads, so the subscription has to survive the change of scene.
    ApplicationUtils::PauseUpdated().Subscribe([&](bool paused) { pauses.push_back(paused); });
    LoadScene();
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(ServicesTest, ASecondMainComponentActsByItsMode) {
    using enum MainComponentMode;
    // Each row gives the mode of the second component, whether it ends up as the main one, and
    // which of the two still exist afterwards.
    for (const auto& [mode, secondIsMain, firstLives, secondLives] :
         {std::tuple{ReplaceExisting, true, false, true},
          {DestroySelfIfAlreadyExists, false, true, false},
          {SetSelfAsNoMainIfAlreadyExists, false, true, true},
          {SetOtherAsNoMainIfAlreadyExists, true, true, true}}) {
        // ReplaceExisting lets the first component take over from whatever the previous row left
        // as main.
        const Engine::Handle first = SceneObject::Create("First").Add<Camera>(ReplaceExisting);
        first->SetIsMain(true);
        const Engine::Handle second = SceneObject::Create("Second").Add<Camera>(mode);
        Step();
        EXPECT_EQ(Camera::Main(), secondIsMain ? second : first);
        // A handle turns false once its component is destroyed, so it can be tested where a
        // reference would dangle.
        EXPECT_EQ(static_cast<bool>(first), firstLives);
        EXPECT_EQ(static_cast<bool>(second), secondLives);
    }
}

TEST_F(ServicesTest, ASnapshotBringsAGraphBack) {
    auto& animator = SceneObject::Create("Door").Add<Engine::Animator>();
    animator.AddState({.name = "Opening", .duration = 10});
    animator.AddState({.name = "Closed"});
    animator.SetFloat("Speed", 2);
    animator.SetTrigger("Knock");
    // Half of the ten-second state, hence the normalized time of 0.5 expected below.
    RunFor(5);
    const AnimatorState snapshot = AnimatorTools::GetAnimatorState(animator);

    // From here on each thing the snapshot holds is changed: a number, a flag, a trigger and the
    // state being played.
    animator.SetFloat("Speed", 3);
    animator.SetBool("Locked", true);
    animator.ResetTrigger("Knock");
    animator.Play("Closed");
    Step();
    snapshot.ApplyToAnimator(animator);
    // The restored state is read after a frame, which moves the time on a little. The tolerance of
    // 0.01 allows for a tenth of a second.
    Step();

    EXPECT_TRUE(animator.IsInState("Opening"));
    EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.5, 0.01);
    EXPECT_EQ(animator.GetFloat("Speed"), 2);
    EXPECT_TRUE(animator.IsTriggerSet("Knock"));
    // The flag was set after the snapshot, so applying it must also undo values that were not set
    // at the time.
    EXPECT_FALSE(animator.GetBool("Locked"));
}

}  // namespace
}  // namespace Vellamir::Common
