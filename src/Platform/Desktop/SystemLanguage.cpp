/*
 * Picks the game's language from the user's locale variables.
 */
#include "Platform/Desktop/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace Vellamir::Platform {
namespace {

std::string FirstSet(std::initializer_list<const char*> variables) {
    for (const char* name : variables) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

}  // namespace

std::string SystemLanguage(const std::vector<std::string>& offered) {
    // LANGUAGE may itself be a list with colons. If it is unset and LANG is de_DE.UTF-8, the items
    // are an empty one and de_DE.UTF-8, which is cut to "de".
    std::istringstream locales(FirstSet({"LANGUAGE"}) + ':' + FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
    for (std::string locale; std::getline(locales, locale, ':');) {
        const auto found = std::ranges::find(offered, locale.substr(0, locale.find_first_of("_.@")));
        if (found != offered.end()) return *found;
    }
    // Needs `offered` to hold at least one language.
    return offered.front();
}

}  // namespace Vellamir::Platform
