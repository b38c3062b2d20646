#pragma once

#include <string>
#include <string_view>

namespace Vellamir::Common {

/// Where `SaveManager` keeps its values. A setter returns the value it was given.
class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;

    virtual int SetInt(std::string_view key, int value) = 0;
    virtual float SetFloat(std::string_view key, float value) = 0;
    virtual std::string SetString(std::string_view key, std::string value) = 0;
    virtual bool SetBool(std::string_view key, bool value) = 0;

    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;

    virtual void Load() = 0;
    /// Throws `Engine::IoError` when the disk refuses.
    virtual void Save() = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace Vellamir::Common
