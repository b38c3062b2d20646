#pragma once

#include <optional>
#include <string>

#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// What a configuration file holds.
struct ConfigWithDownloadableContent {
    std::string name;
    /// Where it was published; nothing fetches it.
    std::string url;
    /// The configuration itself, as JSON or CSV text.
    std::optional<std::string> content;

    bool IsValid() const { return !name.empty() && !url.empty(); }

    JSON_FIELDS(ConfigWithDownloadableContent, name, url, content)
};

}  // namespace Vellamir::Common
