#pragma once

#include <concepts>
#include <string>

namespace Vellamir::Common {

/// A JSON-mapped record that is saved with an integrity hash and a version.
template <class T>
concept ISaveable = std::default_initializable<T> && requires(T record, const T& reading) {
    { reading.HashOfContents() } -> std::convertible_to<std::string>;
    record.SetHashOfContents(std::string());
    // The version that this build writes, and the one that came with the file.
    { reading.CurrentSaveVersion() } -> std::convertible_to<int>;
    { reading.FileSaveVersion() } -> std::convertible_to<int>;
    record.SetFileSaveVersion(0);
};

}  // namespace Vellamir::Common
