/*
 * Checks the encrypted file format from both sides, by reading it back and by deciphering it with
 * the openssl command. A file starts with a 16-byte vector followed by AES-256-CBC blocks, and its
 * key is a SHA-256 hash of the passphrase and a salt. The remaining tests cover refused input,
 * file hashes and drive paths.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Common/System/CryptographyTools.h"
#include "Common/System/FileTools.h"
#include "Common/System/PathTools.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/FileSystem.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

class FileToolsTest : public Testing::EngineTest {
protected:
    Engine::FileSystem disk;
    std::filesystem::path file = folder.Path() / "secret";
};

TEST_F(FileToolsTest, TheCipherRoundTripsWithAFreshVectorEachTime) {
    CryptographyTools::WriteFile("key", file, std::string(100, 'x'));
    // This replaces the longer file. "héllo" is 6 bytes in UTF-8, the added newline makes 7, and
    // padding makes 16, which with the vector gives 32.
    CryptographyTools::WriteFile("key", file, "héllo");
    const std::string first = disk.Read(file);
    EXPECT_EQ(first.size(), 32);
    CryptographyTools::WriteFile("key", file, "héllo");
    EXPECT_NE(disk.Read(file), first);
    EXPECT_EQ(CryptographyTools::ReadFile("key", file), "héllo\n");
}

TEST_F(FileToolsTest, TheOpensslCommandDeciphersTheFile) {
    CryptographyTools::WriteFile("key", file, "a text of more than one block");
    // The vector is cut off with tail and passed to openssl as hex, and the key is hashed in the
    // shell, so the test needs these tools on the machine.
    const std::string command = fmt::format(
        "cd '{}' && tail -c +17 secret | openssl enc -d -aes-256-cbc -out plain"
        " -K $(printf keyzt4wbx7pvhe | sha256sum | cut -c 1-64) -iv $(od -An -tx1 -N16 secret | tr -d ' ')",
        folder.Path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(disk.Read(folder.Path() / "plain"), "a text of more than one block\n");
}

TEST_F(FileToolsTest, TheSaltIsASetting) {
    CryptographyTools::SetSalt("pepper");
    EXPECT_EQ(CryptographyTools::KeyToByte("key"), CryptographyTools::Sha256("keypepper"));
}

TEST_F(FileToolsTest, TheCipherRefusesWhatItCannotRead) {
    EXPECT_THROW(CryptographyTools::ReadFile("key", file), Engine::IoError);
    EXPECT_THROW(CryptographyTools::WriteFile("key", file / "below", ""), Engine::IoError);
    // AES-256 takes a 32-byte key, so raw bytes of another length are refused.
    EXPECT_THROW(CryptographyTools::WriteFile(std::vector<std::uint8_t>(5), file, ""), Engine::ArgumentError);
    // Sizes 0 and 15 lack a full vector, 16 has no block after it and 20 has a partial one. Size
    // 32 has the right shape, so only its deciphered content can be refused.
    for (const std::size_t size : {0, 15, 16, 20, 32}) {
        disk.Write(file, std::string(size, 'x'));
        EXPECT_THROW(CryptographyTools::ReadFile("key", file), Engine::FormatError) << size;
    }
}

TEST_F(FileToolsTest, AFileHashIsBase64) {
    disk.Write(file, "");
    EXPECT_EQ(FileTools::GetFileHash(file), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
    disk.Write(file, "abc");
    EXPECT_EQ(FileTools::GetFileHash(file), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(PathTools, OnlyDrivePathsAreFullyQualified) {
    // A letter, a colon and a slash of either kind are needed: "C:saves" lacks the slash and "1:/"
    // the letter.
    for (const auto* path : {"C:\\saves", "z:/"}) EXPECT_TRUE(PathTools::IsPathFullyQualified(path)) << path;
    for (const auto* path : {"", "C:", "C:saves", "1:/", "/saves", "saves"}) {
        EXPECT_FALSE(PathTools::IsPathFullyQualified(path)) << path;
    }
}

}  // namespace
}  // namespace Vellamir::Common
