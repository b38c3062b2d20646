#include "Engine/Device/FileSystem.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {
namespace {

using namespace std::chrono_literals;

void ThrowIf(std::error_code error, std::string_view action, const FileSystem::Path& path) {
    if (error) throw IoError(fmt::format("Cannot {} \"{}\": {}", action, path.string(), error.message()), error);
}

class OpenFile {
public:
    OpenFile(const FileSystem::Path& path, int flags) : path_(path) {
        descriptor_ = static_cast<int>(Call("open", [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); }));
    }
    ~OpenFile() { close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::size_t Read(char* buffer, std::size_t size) const {
        return Call("read", [&] { return read(descriptor_, buffer, size); });
    }
    std::size_t Write(std::string_view bytes) const {
        return Call("write", [&] { return write(descriptor_, bytes.data(), bytes.size()); });
    }
    void Truncate(off_t size) const {
        Call("truncate", [&] { return ftruncate(descriptor_, size); });
    }
    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        Call("sync", [&] { return fsync(descriptor_) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    template <class SystemCall>
    std::size_t Call(std::string_view action, SystemCall call) const {
        for (;;) {
            if (const auto result = call(); result >= 0) return static_cast<std::size_t>(result);
            if (errno != EINTR) ThrowIf({errno, std::generic_category()}, action, path_);
        }
    }

    FileSystem::Path path_;
    int descriptor_;
};

}  // namespace

FileSystem& FileSystem::Current() {
    FileSystem* provided = FindService<FileSystem>();
    return provided ? *provided : PerRun<FileSystem>();
}

std::string FileSystem::Read(const Path& file) {
    const OpenFile source(file, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const std::size_t count = source.Read(buffer.data(), buffer.size())) bytes.append(buffer.data(), count);
    return bytes;
}

void FileSystem::Write(const Path& file, std::string_view bytes) {
    // Writing over the blocks that the file has, rather than freeing them first, spares the file system most of its
    // bookkeeping.
    const OpenFile target(file, O_WRONLY | O_CREAT);
    const auto size = static_cast<off_t>(bytes.size());
    while (!bytes.empty()) bytes.remove_prefix(target.Write(bytes));
    target.Truncate(size);
}

void FileSystem::Sync(const Path& fileOrFolder) {
    OpenFile(fileOrFolder, O_RDONLY).Sync();
}

void FileSystem::Rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    ThrowIf(error, "replace", to);
}

bool FileSystem::Link(const Path& existing, const Path& newName) {
    std::error_code error;
    std::filesystem::create_hard_link(existing, newName, error);
    using enum std::errc;
    for (const std::errc refusal : {no_such_file_or_directory, operation_not_permitted, operation_not_supported,
                                    cross_device_link, too_many_links}) {
        if (error == refusal) return false;
    }
    ThrowIf(error, "link", newName);
    return true;
}

void FileSystem::Remove(const Path& fileOrFolder) {
    std::error_code error;
    std::filesystem::remove_all(fileOrFolder, error);
    ThrowIf(error, "remove", fileOrFolder);
}

void FileSystem::CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ThrowIf(error, "create", folder);
}

std::vector<FileSystem::Path> FileSystem::ListFiles(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code dangling;
        if (entry->is_regular_file(dangling)) files.push_back(entry->path());
    }
    ThrowIf(error, "list", folder);
    return files;
}

FileSystem::Time FileSystem::WriteTime(const Path& file) {
    std::error_code error;
    const Time time = std::filesystem::last_write_time(file, error);
    ThrowIf(error, "read the time of", file);
    return time;
}

void FileSystem::SetWriteTime(const Path& file, Time time) {
    std::error_code error;
    std::filesystem::last_write_time(file, time, error);
    ThrowIf(error, "set the time of", file);
}

void FileSystem::Replace(const Path& file, std::string_view bytes, std::optional<Time> laterThan) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Path temporary = Path(file).concat(".tmp");
    const Path spare = folder / SpareName;
    CreateFolder(folder);
    try {
        // Replacing a file frees its blocks and the new one takes others, which costs a file system such as ext4 more
        // than the writing: the replaced file lives on as the spare, and the next replacement writes over it.
        TakeSpare(spare, temporary);
        Write(temporary, bytes);
        if (laterThan) MakeLaterThan(temporary, *laterThan);
        Sync(temporary);
        // A first write has no file to keep, and where there are no second names the old file is freed.
        Link(file, spare);
        Rename(temporary, file);
    } catch (const IoError&) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    Sync(folder);
}

void FileSystem::TakeSpare(const Path& spare, const Path& temporary) {
    std::error_code missing;
    const std::uintmax_t names = std::filesystem::hard_link_count(spare, missing);
    if (missing) return;
    // A spare that still has another name is a file of the folder: left there by a crash before the rename.
    if (names == 1) {
        Rename(spare, temporary);
    } else {
        Remove(spare);
    }
}

void FileSystem::MakeLaterThan(const Path& file, Time time) {
    // File systems round times to anything from a nanosecond to two seconds: step on until one sticks.
    for (auto step = 1ms; WriteTime(file) <= time; step *= 10) {
        if (step > 10s) throw IoError(fmt::format("\"{}\" does not keep its write time", file.string()));
        SetWriteTime(file, time + step);
    }
}

}  // namespace Vellamir::Engine
