/*
 * Merges the translation tables of a folder into one map and writes such a map out as a single CSV
 * text. ReadTexts checks each term before storing it, so a bad one stops the merge. The map sorts
 * by key, so the output order does not depend on how the terms are spread over files.
 */
#include "content/Texts.h"

#include <iomanip>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "content/Files.h"
#include "content/Languages.h"

namespace Vellamir::Content {
namespace {

// Each entry runs from its brace up to, but without, the closing one: "Find {n} words" gives "{n".
// Being a set, it ignores order and repeats, so a translation may move its placeholders.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

void CheckTerm(const Row& term) {
    if (term.Text("Key").empty()) throw AssetError(term.place, "the key is empty");

    const auto expected = Placeholders(term.Text("English"));
    for (const auto& language : Languages) {
        const auto& text = term.Text(language.column);
        if (text.find_first_not_of(' ') == std::string::npos) {
            throw AssetError(term.place, fmt::format("the {} text is empty", language.column));
        }
        if (Placeholders(text) != expected) {
            throw AssetError(term.place, fmt::format("the {} placeholders differ from the English", language.column));
        }
    }
}

// With the quote as its own escape character, quotes inside a cell are doubled, as CSV wants.
auto Quoted(const std::string& cell) {
    return std::quoted(cell, '"', '"');
}

}  // namespace

Texts ReadTexts(const std::filesystem::path& folder) {
    Texts texts;
    for (const auto& file : ListFiles(folder, ".csv")) {
        for (const auto& term : ReadTable(file)) {
            CheckTerm(term);
            // A key already present keeps its first row, and that entry is returned, which lets
            // the message name the earlier place.
            const auto [first, isNew] = texts.emplace(term.Text("Key"), term);
            if (!isNew) throw AssetError(term.place, "the key is already in " + first->second.place);
        }
    }
    return texts;
}

std::string BuildLocalization(const Texts& texts) {
    std::ostringstream csv;
    csv << "Key";
    for (const auto& language : Languages) csv << ',' << language.column;
    csv << '\n';
    for (const auto& [key, term] : texts) {
        csv << Quoted(key);
        for (const auto& language : Languages) csv << ',' << Quoted(term.Text(language.column));
        csv << '\n';
    }
    return csv.str();
}

}  // namespace Vellamir::Content
