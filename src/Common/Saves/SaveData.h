/*
 * Defines the record behind a save file: a hash, a version and a list of entries for each kind of
 * value.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Json/Json.h"

namespace Vellamir::Common {

// Nothing here keeps keys unique; code that adds an entry has to look for its key first.
template <class T>
struct SavedKeyValue {
    std::string k;
    T v{};

    JSON_FIELDS(SavedKeyValue, k, v)
};

using KeyBool = SavedKeyValue<bool>;
using KeyInt = SavedKeyValue<int>;
using KeyFloat = SavedKeyValue<float>;
using KeyString = SavedKeyValue<std::string>;

/// What a save file holds. The fields are named as its keys.
class SaveData {
public:
    // `GetLastSave` returns only files whose version equals this one, so raising it makes existing
    // saves be passed over unless they are converted there.
    static constexpr int CURRENT_VERSION = 0;

    const std::string& HashOfContents() const { return h; }
    void SetHashOfContents(std::string hash) { h = std::move(hash); }
    int CurrentSaveVersion() const { return CURRENT_VERSION; }
    int FileSaveVersion() const { return v; }
    void SetFileSaveVersion(int version) { v = version; }

    std::vector<KeyString>& Strings() { return s; }
    std::vector<KeyInt>& Ints() { return i; }
    std::vector<KeyFloat>& Floats() { return f; }
    std::vector<KeyBool>& Bools() { return b; }
    const std::vector<KeyString>& Strings() const { return s; }
    const std::vector<KeyInt>& Ints() const { return i; }
    const std::vector<KeyFloat>& Floats() const { return f; }
    const std::vector<KeyBool>& Bools() const { return b; }
    /// Only older builds wrote these two; loading moves their entries to `Strings`.
    std::vector<KeyString>& Objects() { return o; }
    std::vector<KeyString>& Arrays() { return a; }

    // The hash covers the text made from these fields. Adding or renaming one changes the hash
    // computed for existing files of the same version, which then fail their check.
    JSON_FIELDS(SaveData, h, v, s, i, f, b, o, a)

private:
    std::string h;
    int v = 0;
    std::vector<KeyString> s;
    std::vector<KeyInt> i;
    std::vector<KeyFloat> f;
    std::vector<KeyBool> b;
    std::vector<KeyString> o;
    std::vector<KeyString> a;
};

}  // namespace Vellamir::Common
