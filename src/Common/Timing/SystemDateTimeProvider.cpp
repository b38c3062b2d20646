/*
 * Shares one provider per run. Instance fills the empty place by loading or creating one, and a
 * provider that is activated puts itself there, replacing the former.
 */
#include "Common/Timing/SystemDateTimeProvider.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Resources.h"

namespace Vellamir::Common {
namespace {

struct State {
    std::shared_ptr<SystemDateTimeProvider> instance;
};

}  // namespace

std::shared_ptr<SystemDateTimeProvider> SystemDateTimeProvider::Instance() {
    auto& instance = Engine::PerRun<State>().instance;
    if (!instance) instance = Engine::Resources::Load<SystemDateTimeProvider>("SystemDateTimeProvider");
    if (!instance) instance = Create<SystemDateTimeProvider>();
    return instance;
}

void SystemDateTimeProvider::InternalOnEnable() {
    // The object must already be owned by a shared_ptr, or shared_from_this throws.
    Engine::PerRun<State>().instance = std::static_pointer_cast<SystemDateTimeProvider>(shared_from_this());
}

}  // namespace Vellamir::Common
