#pragma once

#include <cstdint>

#include "Engine/Core/Random.h"
#include "soak/Player.h"

namespace Vellamir::Soak {

/// Does whatever a hand can do, at any frame, and every so often checks that a sensible player could carry on from
/// there. All it does follows from its seed.
class Monkey {
public:
    /// The language, window and starting time that go with the seed.
    static Driving::DriverOptions OptionsFor(std::uint64_t seed);

    /// The session must not have run a frame.
    Monkey(Session& session, std::uint64_t seed);

    void Play(Engine::Seconds time);

private:
    void Act();
    void CheckThereIsAWayOn();

    void TapControl();
    void DoubleTapControl();
    void TapTwoControls();
    void TapAnywhere();
    void DragAnywhere();
    void FindWords();
    void HoldThroughAnInterruption();
    void WaitLong();
    void Minimise();
    void JumpInTime();
    void Restart();

    void Pause();
    bool OneIn(int times) { return random_.Range(0, times) == 0; }
    Driving::Point AnyPoint();
    /// Any point, when there is no control.
    Driving::Point AnyControl();
    Engine::Seconds AnyAbsence();

    Session& session_;
    Player player_;
    Engine::Random random_;
};

}  // namespace Vellamir::Soak
