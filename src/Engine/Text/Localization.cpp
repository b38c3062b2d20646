/*
 * Keeps the table of terms and the current language in one state per run, and looks texts up in
 * it. `ImportCsv` parses and checks a table before it replaces the old one, without telling
 * anyone. A change of language goes through `Select`, which raises `LanguageChanged`;
 * `LocalizeAll` raises the same event on demand. A language is held as its index in `Known`, and
 * that index also picks the text within a term.
 */
#include "Engine/Text/Localization.h"

#include <algorithm>
#include <array>
#include <map>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Text/Csv.h"

namespace Vellamir::Engine::Localization {
namespace {

struct Language {
    std::string_view name;
    std::string_view code;
};

constexpr std::array<Language, 4> Known{{{"English", "en"}, {"French", "fr"}, {"Spanish", "es"}, {"Portuguese", "pt"}}};
// Must stay the index of English in `Known`, as it is both the first choice at startup without a
// match and the fallback for missing texts.
constexpr std::size_t English = 0;

template <class Items, class Projection = std::identity>
std::optional<std::size_t> IndexOf(const Items& items, std::string_view value, Projection projection = {}) {
    const auto found = std::ranges::find(items, value, projection);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

// The map finds a term by name but sorts its keys, so `terms` keeps the order of the table beside
// it. `std::less<>` allows a lookup by `string_view` without building a string.
struct Table {
    std::vector<std::string> terms;
    std::map<std::string, std::array<std::string, Known.size()>, std::less<>> texts;
};

struct State {
    Table table;
    std::size_t language = IndexOf(Known, Application::Info().language, &Language::code).value_or(English);
    Event<> languageChanged;
};

// The header must have a Key column and at least one known language. Columns are found by name, so
// their order is free.
Table ReadTable(const CsvTable& csv) {
    const auto keyColumn = IndexOf(csv.header, "Key");
    const auto isLanguage = [](const std::string& name) { return HasLanguage(name); };
    if (!keyColumn || std::ranges::none_of(csv.header, isLanguage)) {
        throw FormatError("The localisation table lacks its header. Action: start it with a row such as Key,English");
    }

    Table table;
    for (const auto& row : csv.rows) {
        // A column that the header lacks, or a row too short to reach it, reads as empty text.
        const auto cell = [&](std::optional<std::size_t> column) {
            return column && *column < row.size() ? row[*column] : std::string();
        };
        if (cell(keyColumn).empty()) continue;
        const auto [entry, isNew] = table.texts.try_emplace(cell(keyColumn));
        // A repeated key keeps its first place in the order, but the later row replaces all its
        // texts, even with empty ones.
        if (isNew) table.terms.push_back(entry->first);
        for (std::size_t language = 0; language < Known.size(); ++language) {
            entry->second[language] = cell(IndexOf(csv.header, Known[language].name));
        }
    }
    return table;
}

void Select(std::optional<std::size_t> language) {
    State& state = PerRun<State>();
    if (!language || *language == state.language) return;
    // Set before the event, so that a listener that translates gets the new language.
    state.language = *language;
    LocalizeAll();
}

}  // namespace

void ImportCsv(std::string_view csv, char separator) {
    // `ReadTable` finishes before the assignment, so an exception leaves the old terms in place.
    PerRun<State>().table = ReadTable(ParseCsv(csv, separator));
}

void LocalizeAll() {
    LanguageChanged().Raise();
}

std::optional<std::string> TryTranslate(std::string_view term) {
    const State& state = PerRun<State>();
    const auto entry = state.table.texts.find(term);
    if (entry == state.table.texts.end()) return std::nullopt;
    // An empty text counts as missing: with French selected, a term whose French cell is empty
    // gives its English text.
    for (const std::size_t language : {state.language, English}) {
        if (!entry->second[language].empty()) return entry->second[language];
    }
    return std::nullopt;
}

std::string Translate(std::string_view term) {
    return TryTranslate(term).value_or(std::string(term));
}

// True even for a term with no texts at all, for which `TryTranslate` gives nothing.
bool HasTerm(std::string_view term) {
    return PerRun<State>().table.texts.contains(term);
}

std::vector<std::string> Terms(std::string_view category) {
    // The slash keeps categories apart: "Menu" finds "Menu/Play" but not "MenuBar/Play". An empty
    // prefix fits every term.
    const std::string prefix = category.empty() ? "" : std::string(category) + '/';
    std::vector<std::string> terms = PerRun<State>().table.terms;
    std::erase_if(terms, [&](const std::string& term) { return !term.starts_with(prefix); });
    return terms;
}

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    names.reserve(std::size(Known));
    for (const Language& language : Known) names.emplace_back(language.name);
    return names;
}

bool HasLanguage(std::string_view name) {
    return IndexOf(Known, name, &Language::name).has_value();
}

std::string CurrentLanguage() {
    return std::string(Known[PerRun<State>().language].name);
}
std::string CurrentLanguageCode() {
    return std::string(Known[PerRun<State>().language].code);
}
void SetCurrentLanguage(std::string_view name) {
    Select(IndexOf(Known, name, &Language::name));
}
void SetCurrentLanguageCode(std::string_view code) {
    Select(IndexOf(Known, code, &Language::code));
}

Event<>& LanguageChanged() {
    return PerRun<State>().languageChanged;
}

}  // namespace Vellamir::Engine::Localization
