#pragma once

#include <memory>
#include <vector>

namespace Vellamir::Engine {

/// Tells whether a `Lifetime` still lasts, also after its memory is gone. A default one never ends.
class LifeToken {
public:
    LifeToken() = default;

    bool IsAlive() const { return !alive_ || *alive_; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Lifetime;
    explicit LifeToken(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Pending work that is given up when its owner ends.
class Abandonable {
public:
    virtual ~Abandonable() = default;
    virtual void Abandon() = 0;
};

/// What owns subscriptions, tweens and routines, and what a `Handle` points at. Scene objects, components and assets
/// are lifetimes; any other class that needs to own such things derives from it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime();

    bool IsAlive() const { return *alive_; }
    LifeToken Life() const { return LifeToken(alive_); }

    /// Abandons `work` when this ends, or at once if it already has.
    void Own(const std::shared_ptr<Abandonable>& work) const;

protected:
    /// Ends the lifetime ahead of the destructor.
    void EndLife();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    mutable std::vector<std::weak_ptr<Abandonable>> owned_;
};

}  // namespace Vellamir::Engine
