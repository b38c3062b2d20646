#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellamir::Engine {

/// Blocking operations on the real disk, which all throw `IoError`. They are virtual so that a test can make any one
/// of them fail. It has no state: any thread may make its own.
class FileSystem {
public:
    using Path = std::filesystem::path;
    using Time = std::filesystem::file_time_type;

    /// The one provided to this run, or else the real disk. Main thread only.
    static FileSystem& Current();

    virtual ~FileSystem() = default;

    virtual std::string Read(const Path& file);
    /// Creates the file, or writes over what it holds and cuts it to the new length; see `Replace` for what must
    /// survive a crash.
    virtual void Write(const Path& file, std::string_view bytes);
    /// Returns once the file, or the folder's list of names, is on the disk.
    virtual void Sync(const Path& fileOrFolder);
    virtual void Rename(const Path& from, const Path& to);
    /// A second name for the same file. False, with nothing done, where the file does not exist or the file system
    /// keeps no second names.
    virtual bool Link(const Path& existing, const Path& newName);
    /// With all it holds. What does not exist is no error.
    virtual void Remove(const Path& fileOrFolder);
    /// With its parents. One that exists is no error.
    virtual void CreateFolder(const Path& folder);
    virtual std::vector<Path> ListFiles(const Path& folder);
    virtual Time WriteTime(const Path& file);
    virtual void SetWriteTime(const Path& file, Time time);

    /// Writes the file, and its folder if need be, so that a crash at any moment leaves either the old content or the
    /// new. With `laterThan`, its write time is later than that one, whatever the system's clock says. The file it
    /// replaces is kept in the folder as `SpareName`, whose space the next replacement there writes over.
    void Replace(const Path& file, std::string_view bytes, std::optional<Time> laterThan = {});

    static constexpr std::string_view SpareName = ".replaced";

private:
    void MakeLaterThan(const Path& file, Time time);
    void TakeSpare(const Path& spare, const Path& temporary);
};

}  // namespace Vellamir::Engine
