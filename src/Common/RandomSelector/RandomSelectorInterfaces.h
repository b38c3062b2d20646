#pragma once

#include "Engine/Tasks/Waits.h"

// The four exchangeable parts of a `RandomSelectorView`.
namespace Vellamir::Common {

class IRandomSelector {
public:
    virtual ~IRandomSelector() = default;

    /// The index of the chosen sector.
    virtual int GetNextRandom() = 0;
};

class IRandomSelectorAnimator {
public:
    virtual ~IRandomSelectorAnimator() = default;

    virtual Engine::Task<> AnimToSelectedAsync(int sectorIndex, Engine::CancellationToken token) = 0;
};

class IRandomSelectorResultHandler {
public:
    virtual ~IRandomSelectorResultHandler() = default;

    /// Before any animation.
    virtual void OnRandomSelected(int index) = 0;
    virtual void OnSelectionAnimationEnded() = 0;
};

class IStyliser {
public:
    virtual ~IStyliser() = default;

    virtual void ApplyStyle() = 0;
    virtual void ApplyStyleForSelectedChallenge(int selectedIndex) = 0;
};

}  // namespace Vellamir::Common
