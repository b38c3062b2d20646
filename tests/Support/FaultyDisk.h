/*
 * Passes file operations on to the real file system while counting down to one injected error, so
 * that a test can break a save at each step in turn. Sync is counted but does nothing else.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Device/FileSystem.h"

namespace Vellamir::Testing {

/// Fails its n-th operation; a write that fails leaves half of its bytes.
class FaultyDisk final : public Engine::FileSystem {
public:
    explicit FaultyDisk(int n) : remaining_(n) {}

    bool HasFailed() const { return remaining_ <= 0; }

    std::string Read(const Path& file) override { return Count(), FileSystem::Read(file); }
    void Write(const Path& file, std::string_view bytes) override {
        // The bytes go out before the count, as the failing write must leave a torn file: with one
        // operation remaining, 10 bytes become 5, and then Count throws.
        FileSystem::Write(file, remaining_ == 1 ? bytes.substr(0, bytes.size() / 2) : bytes);
        Count();
    }
    void Sync(const Path&) override { Count(); }
    void Rename(const Path& from, const Path& to) override { Count(), FileSystem::Rename(from, to); }
    bool Link(const Path& existing, const Path& newName) override {
        return Count(), FileSystem::Link(existing, newName);
    }
    void Remove(const Path& fileOrFolder) override { Count(), FileSystem::Remove(fileOrFolder); }
    void CreateFolder(const Path& folder) override { Count(), FileSystem::CreateFolder(folder); }
    std::vector<Path> ListFiles(const Path& folder) override { return Count(), FileSystem::ListFiles(folder); }
    Time WriteTime(const Path& file) override { return Count(), FileSystem::WriteTime(file); }
    void SetWriteTime(const Path& file, Time time) override { Count(), FileSystem::SetWriteTime(file, time); }

private:
    void Count() {
        // Fails at exactly zero, so later operations work again. With n = 2 the second throws and
        // the third succeeds. An n of 0 never throws, though HasFailed is true from the start.
        if (--remaining_ == 0) throw Engine::IoError("Injected fault");
    }

    int remaining_;
};

}  // namespace Vellamir::Testing
