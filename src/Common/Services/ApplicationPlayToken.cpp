#include "Common/Services/ApplicationPlayToken.h"

#include "Engine/Core/PerRun.h"

namespace Vellamir::Common::ApplicationPlayToken {
namespace {

struct State {
    Engine::CancellationSource cancellationTokenSource;
};

}  // namespace

Engine::CancellationToken Token() {
    return Engine::PerRun<State>().cancellationTokenSource.get_token();
}

}  // namespace Vellamir::Common::ApplicationPlayToken
