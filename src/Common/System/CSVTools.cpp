#include "Common/System/CSVTools.h"

#include <exception>
#include <istream>
#include <iterator>

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

void CSVTools::ForEachLine(std::string csvData, const CsvRecord& reader, int startLine) {
    Engine::CsvReader csv(std::move(csvData));
    for (int row = 1; csv.Read(); ++row) {
        try {
            if (row >= startLine && !reader(csv, row)) return;
        } catch (const std::exception&) {
            throw Engine::Error(fmt::format("Exception happened by parsing line {}", row), std::current_exception());
        }
    }
}

namespace {

Engine::Task<> ForEachLineOf(std::optional<std::string> text, CsvRecord reader, int startLine) {
    if (!text) throw Engine::IoError("The CSV text cannot be read");
    CSVTools::ForEachLine(std::move(*text), reader, startLine);
    co_return;
}

}  // namespace

std::optional<std::string> CSVTools::Detail::ReadAll(std::istream& textReader) {
    if (!textReader) return std::nullopt;
    return std::string(std::istreambuf_iterator(textReader), {});
}

// The stream is read before the task begins, so the task holds no reference to it.
Engine::Task<> CSVTools::ForEachLine(std::istream& textReader, CsvRecord reader, int startLine) {
    return ForEachLineOf(Detail::ReadAll(textReader), std::move(reader), startLine);
}

}  // namespace Vellamir::Common
