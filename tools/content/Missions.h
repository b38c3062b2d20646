#pragma once

#include <vector>

#include "content/Files.h"
#include "content/Table.h"
#include "content/Texts.h"

namespace Vellamir::Content {

/// The game's mission list. Each type of mission needs the term "Missions/<type>", whose English text also becomes
/// the mission's fallback description.
Json BuildMissions(const std::vector<Row>& missions, const Texts& texts);

}  // namespace Vellamir::Content
