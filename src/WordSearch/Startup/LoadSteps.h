#pragma once

#include <vector>

#include "Common/UI/Screens/LoadingScreen.h"

namespace Vellamir::WordSearch {

/// The work that the loading screen runs before the first screen can open.
std::vector<Common::LoadStep> LoadSteps();

}  // namespace Vellamir::WordSearch
