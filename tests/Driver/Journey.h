#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "Driver/Driver.h"
#include "Support/TempFolder.h"
#include "Support/TestLog.h"

namespace Vellamir::Testing {

namespace GameState = Driving::GameState;
using Driving::Ending;

/// A fresh installation of the whole game, played with real pointer events from 2024-03-05 08:00 UTC on.
///
/// The game exists from the beginning but has run no frame, so the save may first be written to; then comes
/// `Start` or `StartAtLevel`. A verb that cannot do its job throws, naming its caller and the game's state.
class Journey {
public:
    using Caller = std::source_location;
    /// Seconds of virtual time, for every wait.
    static constexpr double Patience = 30;

    Journey();

    // Call these two first: they drop what is not saved. They hold for every later run too.

    void SetLanguage(std::string code);
    /// `configure` may change configuration keys, or replace resources and services.
    void Configure(std::function<void()> configure);

    /// Runs the start-up, until the first screen has opened.
    void Start(Caller caller = Caller::current());
    /// The same for a player at that level, who has seen the tutorial and every first-time hint.
    void StartAtLevel(int level, Caller caller = Caller::current());
    /// Ends the game and, `closedFor` later, runs the start-up again.
    void Restart(Ending ending = Ending::Quit, Engine::Seconds closedFor = {}, Caller caller = Caller::current());

    void Wait(double seconds) { driver.Wait(Engine::Seconds(seconds)); }
    void WaitUntil(const std::function<bool()>& done, double seconds = Patience, Caller caller = Caller::current());
    /// By type name, until it has fully opened and input is free.
    void WaitForScreen(std::string_view screen, Caller caller = Caller::current());
    /// By type name, until it is the topmost and has fully opened.
    void WaitForPopup(std::string_view popup, Caller caller = Caller::current());
    void WaitForNoPopup(Caller caller = Caller::current());

    /// Waits until a control with that object name, or else that text, can be pressed and has stopped moving; taps it.
    void Tap(std::string_view button, Caller caller = Caller::current());
    static bool CanTap(std::string_view button) { return GameState::FindButton(button).has_value(); }
    /// Whether any visible text contains it.
    static bool Shows(std::string_view text);
    static bool HasPopup(std::string_view popup);
    /// Of "Coin", "Fan", "Hint" or "Star".
    static int Amount(const std::string& consumable) { return GameState::Consumables().value().at(consumable); }

    /// Drags over the word, again if the grid was not listening yet, until it counts as found.
    void FindWord(std::string_view word, Caller caller = Caller::current());
    /// Finds every listed word that is left, in the order of `GameState::Board`, and returns as the last one is found.
    void SolveBoard(Caller caller = Caller::current());

    /// Waits for an advert break, and sits through it or closes it early. The game has its answer on return.
    void WatchAdvert(Caller caller = Caller::current());
    void SkipAdvert(Caller caller = Caller::current());

    /// Saves "<name>.png" in the folder that the environment variable TESSALY_SHOTS names; without it, does nothing.
    void Shot(const std::string& name);

    TestLog log;
    TempFolder folder;
    Driving::Driver driver;

private:
    void Await(const std::string& what, const std::function<bool()>& done, const Caller& caller,
               double seconds = Patience);
    [[noreturn]] void Fail(const std::string& problem, const Caller& caller);
    void AwaitEndOfAdvert(const Caller& caller);
};

}  // namespace Vellamir::Testing
