#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"

/// The player's language, and the texts of every term in it. A term is named "Term" or "Category/Term". Main thread
/// only.
namespace Vellamir::Engine::Localization {

/// Replaces every term with those of a table with the columns Key, English, French, Spanish and Portuguese; other
/// columns are ignored. Throws `FormatError`, and keeps the old terms, when it cannot be read. Follow it with
/// `LocalizeAll`.
void ImportCsv(std::string_view csv, char separator = ',');
/// Raises `LanguageChanged`, so that everything on show is translated again.
void LocalizeAll();

/// The text in the current language, else in English; nothing when the term is missing or has neither.
std::optional<std::string> TryTranslate(std::string_view term);
/// The same, but a missing term reads as its own name.
std::string Translate(std::string_view term);
bool HasTerm(std::string_view term);
/// The full names of a category's terms, in the table's order; every term when `category` is empty.
std::vector<std::string> Terms(std::string_view category = {});

/// "English", "French", "Spanish", "Portuguese".
std::vector<std::string> Languages();
bool HasLanguage(std::string_view name);

/// At first the language of `Application::Info()`, or English when we don't have that one.
std::string CurrentLanguage();
/// "en", "fr", "es" or "pt".
std::string CurrentLanguageCode();
/// Both do nothing for an unknown language or the current one.
void SetCurrentLanguage(std::string_view name);
void SetCurrentLanguageCode(std::string_view code);

Event<>& LanguageChanged();

}  // namespace Vellamir::Engine::Localization
