#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Text/Csv.h"

namespace Vellamir::Common {

/// Takes the reader on a row and that row's number, which is 1 for the row after the header. False stops the reading.
using CsvRecord = std::function<bool(const Engine::CsvReader&, int)>;
template <class T>
using CsvRecordReader = std::function<T(const Engine::CsvReader&, int)>;

/// An error that leaves a callback comes out wrapped in one that names the row. The forms over a stream have completed
/// by the time they return, so their references need not outlive the call.
namespace CSVTools {

/// Skips the rows whose number is below `startLine`.
void ForEachLine(std::string csvData, const CsvRecord& reader, int startLine = 0);
Engine::Task<> ForEachLine(std::istream& textReader, CsvRecord reader, int startLine = 0);

namespace Detail {

/// The whole text, or nothing when the stream cannot be read.
std::optional<std::string> ReadAll(std::istream& textReader);

template <class T>
Engine::Task<std::vector<T>> Collect(std::optional<std::string> text, CsvRecordReader<T> reader);

template <class T>
CsvRecord AppendTo(std::vector<T>& records, const CsvRecordReader<T>& reader) {
    return [&](const Engine::CsvReader& row, int number) {
        records.push_back(reader(row, number));
        return true;
    };
}

}  // namespace Detail

/// What was appended before a failure stays.
template <class T>
void GetRecords(std::string csvData, const CsvRecordReader<T>& reader, std::vector<T>& records) {
    ForEachLine(std::move(csvData), Detail::AppendTo(records, reader));
}

template <class T>
std::vector<T> GetRecords(std::string csvData, const CsvRecordReader<T>& reader) {
    std::vector<T> records;
    GetRecords(std::move(csvData), reader, records);
    return records;
}

template <class T>
Engine::Task<> GetRecords(std::istream& textReader, const CsvRecordReader<T>& reader, std::vector<T>& records) {
    return ForEachLine(textReader, Detail::AppendTo(records, reader));
}

template <class T>
Engine::Task<std::vector<T>> GetRecords(std::istream& textReader, CsvRecordReader<T> reader) {
    return Detail::Collect(Detail::ReadAll(textReader), std::move(reader));
}

template <class T>
Engine::Task<std::vector<T>> Detail::Collect(std::optional<std::string> text, CsvRecordReader<T> reader) {
    if (!text) throw Engine::IoError("The CSV text cannot be read");
    co_return GetRecords(std::move(*text), reader);
}

}  // namespace CSVTools
}  // namespace Vellamir::Common
