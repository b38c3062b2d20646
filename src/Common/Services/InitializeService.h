#pragma once

#include "Common/Services/IInitializable.h"
#include "Engine/Core/Handle.h"

namespace Vellamir::Common::InitializeService {

/// Initialises it when the first scene has loaded, in the order of adding, or at once if that is past. One that has
/// ended by then is skipped; the errors of the others are logged together as one `AggregateError`.
void Add(Engine::Handle<IInitializable> initializable);

}  // namespace Vellamir::Common::InitializeService
