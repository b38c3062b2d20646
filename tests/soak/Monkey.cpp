/*
 * Plays a session at random: it draws one weighted act after another, from taps to restarts, until
 * the time asked for has been played. After each further 20 to 149 s of play, or sooner at the
 * end, the Player has to get back to the menu, and a Fault is thrown if it can't. The acts draw
 * from one generator seeded with the seed, so adding, removing or reordering draws changes what a
 * seed replays.
 */
#include "soak/Monkey.h"

#include <array>
#include <cmath>

#include "App/CommandLine.h"
#include "soak/Stages.h"

namespace Vellamir::Soak {
namespace {

using namespace std::chrono_literals;
using Driving::Point;
using Engine::Seconds;

// Callers pass something that isn't empty, since the index is drawn from 0 up to, but not
// including, the size. The result is a copy, so it outlives `items`.
template <class Items>
auto Pick(Engine::Random& random, const Items& items) {
    return items[random.Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace

Driving::DriverOptions Monkey::OptionsFor(std::uint64_t seed) {
    constexpr std::array<Engine::Vector2Int, 4> Windows{{{1080, 1920}, {540, 960}, {720, 1600}, {1280, 720}}};
    // The complement keeps these draws apart from those of the monkey itself, which starts its
    // generator from the plain seed.
    Engine::Random random(~seed);
    // Each restart takes the game's next seed, so two monkeys must not have neighbouring ones.
    Driving::DriverOptions options{.seed = random.Next(), .windowSize = Pick(random, Windows)};
    options.launch.language = Pick(random, App::LanguageCodes());
    options.now += std::chrono::minutes(random.Range(0, 7 * 24 * 60));
    return options;
}

Monkey::Monkey(Session& session, std::uint64_t seed) : session_(session), player_(session), random_(seed) {
    // Seed 21 gives index 1 of the 20 stages, so level 2. The coins are drawn for level 1 too,
    // although SavePlayerAt then ignores them.
    SavePlayerAt(Stages[seed % Stages.size()], Pick(random_, std::array{0, 60, 5000}));
}

void Monkey::Play(Seconds time) {
    while (session_.Played() < time) {
        const Seconds nextCheck = std::min(time, session_.Played() + Seconds(random_.Range(20, 150)));
        while (session_.Played() < nextCheck) Act();
        CheckThereIsAWayOn();
    }
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr std::array<Habit, 11> Habits{{{300, &Monkey::TapControl},
                                                   {80, &Monkey::DoubleTapControl},
                                                   {80, &Monkey::TapTwoControls},
                                                   {80, &Monkey::TapAnywhere},
                                                   {60, &Monkey::DragAnywhere},
                                                   {300, &Monkey::FindWords},
                                                   {15, &Monkey::HoldThroughAnInterruption},
                                                   {6, &Monkey::WaitLong},
                                                   {25, &Monkey::Minimise},
                                                   {15, &Monkey::JumpInTime},
                                                   {10, &Monkey::Restart}}};
    int total = 0;
    for (const Habit& habit : Habits) total += habit.weight;
    // The weights add up to 971. A draw of 310 is still 10 after TapControl's 300 and falls to -70
    // with the 80 of DoubleTapControl, which is therefore chosen.
    int draw = random_.Range(0, total);
    for (const Habit& habit : Habits) {
        if ((draw -= habit.weight) >= 0) continue;
        (this->*habit.act)();
        return Pause();
    }
}

void Monkey::CheckThereIsAWayOn() {
    if (OneIn(2)) player_.SolveBoard();
    player_.GoToMenu();
}

void Monkey::TapControl() {
    session_.Tap(AnyControl());
}

void Monkey::DoubleTapControl() {
    const Point point = AnyControl();
    session_.Tap(point);
    if (OneIn(2)) session_.Wait(random_.Range(0.0F, 0.4F));
    // Goes to the same point even if the first tap has moved or removed the control.
    session_.Tap(point);
}

/// Both are aimed before the first has had any effect.
void Monkey::TapTwoControls() {
    const auto buttons = GameState::Buttons();
    if (buttons.empty()) return;
    session_.Tap(Pick(random_, buttons).at);
    session_.Tap(Pick(random_, buttons).at);
}

void Monkey::TapAnywhere() {
    session_.Tap(AnyPoint());
}

void Monkey::DragAnywhere() {
    const Point from = OneIn(2) ? AnyControl() : AnyPoint();
    session_.Drag(from, AnyPoint());
}

void Monkey::FindWords() {
    for (int count = random_.Range(1, 4); count > 0; --count) {
        // Read again for each drag, because a word that has just been found drops out of the list.
        const auto words = Player::WordsLeft();
        if (words.empty()) return;
        auto word = OneIn(2) ? words.front() : Pick(random_, words);
        if (OneIn(4)) std::swap(word.from, word.to);
        session_.Drag(word.from, word.to);
    }
}

void Monkey::HoldThroughAnInterruption() {
    const auto words = Player::WordsLeft();
    const Point from = words.empty() || OneIn(2) ? AnyControl() : words.front().from;
    // The two ends are drawn separately: with words left, a quarter of the holds trace the whole
    // first word, and half stay where they began.
    const Point to = words.empty() || OneIn(2) ? from : words.front().to;
    session_.Down(from);
    session_.Move(to);
    OneIn(2) ? Minimise() : session_.Wait(random_.Range(0.0F, 6.0F));
    session_.Up(to);
}

/// Long enough for a board's time to run out.
void Monkey::WaitLong() {
    session_.Wait(random_.Range(5.0F, 45.0F));
}

void Monkey::Minimise() {
    session_.BeAway(AnyAbsence());
}

void Monkey::JumpInTime() {
    const Seconds time = AnyAbsence();
    switch (random_.Range(0, 3)) {
        case 0: return session_.Sleep(time);
        case 1: return session_.ShiftCalendar(time);
        default: return session_.ShiftCalendar(-time);
    }
}

void Monkey::Restart() {
    const Driving::Ending ending = OneIn(2) ? Driving::Ending::Quit : Driving::Ending::Kill;
    session_.Restart(ending, AnyAbsence());
}

/// Often none at all, and mostly shorter than an animation.
void Monkey::Pause() {
    // Cubing favours short waits: a value of 0.5 gives 0.19 s, where it would give 0.75 s without
    // the power.
    if (!OneIn(4)) session_.Wait(1.5 * std::pow(random_.Value(), 3));
}

Point Monkey::AnyPoint() {
    return {random_.Range(-20.0F, 1100.0F), random_.Range(-20.0F, 1940.0F)};
}

Point Monkey::AnyControl() {
    const auto buttons = GameState::Buttons();
    return buttons.empty() ? AnyPoint() : Pick(random_, buttons).at;
}

Seconds Monkey::AnyAbsence() {
    constexpr std::array<Seconds, 9> Longest{1s, 1min, 1h, 1h, 12h, 48h, 48h, 24h * 10, 24h * 800};
    const Seconds longest = Pick(random_, Longest);
    // Scaling a limit that was itself drawn gives absences of seconds as well as of months: 0.5 of
    // the longest is 400 days.
    return longest * random_.Value();
}

}  // namespace Vellamir::Soak
