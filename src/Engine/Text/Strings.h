#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellamir::Engine::Strings {

/// Without the ASCII white space around it.
std::string_view Trim(std::string_view text);
/// Empty fields are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal number; a sign, and blanks around it, are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Vellamir::Engine::Strings
