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

Engine::Task<> CSVTools::ForEachLine(std::istream& textReader, CsvRecord reader, int startLine) {
    if (!textReader) throw Engine::IoError("The CSV text cannot be read");
    ForEachLine(std::string(std::istreambuf_iterator(textReader), {}), reader, startLine);
    co_return;
}

}  // namespace Vellamir::Common
