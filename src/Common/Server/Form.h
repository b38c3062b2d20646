#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Vellamir::Common {

/// Named text fields, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

/// "name=value&name=value", percent-encoded.
std::string EncodeForm(const Form& form);

}  // namespace Vellamir::Common
