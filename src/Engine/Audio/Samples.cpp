/*
 * Makes `Samples` over a vector or straight over a mapped WAV file, with `storage` keeping the
 * memory behind `values` alive. `Map` looks up the format and data chunks, checks them and points
 * into the mapping without converting anything. `InMemory` copies the values out, so the result no
 * longer depends on the file.
 */
#include "Engine/Audio/Samples.h"

#include <bit>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are played in place");

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

// Mirrors the first 16 bytes of the "fmt " chunk, without padding. The order and widths of the
// fields must stay, since `Read` copies the bytes over them.
struct WavFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsPlayable() const { return encoding == 1 && bitsPerSample == 16 && channels > 0 && rate > 0; }
};

template <class T>
T Read(std::string_view bytes) {
    // Input that is too short leaves zeros, so a missing "fmt " chunk reads as encoding 0 and is
    // refused by `IsPlayable`.
    std::array<char, sizeof(T)> raw{};
    if (bytes.size() >= raw.size()) std::copy_n(bytes.begin(), raw.size(), raw.begin());
    return std::bit_cast<T>(raw);
}

/// Empty when the file has no such chunk, or ends inside it.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    if (file.size() < FileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = Read<std::uint32_t>(file.substr(at + id.size()));
        // `substr` stops at the end of the file, so a body shorter than `size` means that the
        // chunk is cut off.
        const std::string_view body = file.substr(at + ChunkHeaderSize, size);
        if (body.size() == size && file.substr(at).starts_with(id)) return body;
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

}  // namespace

Samples Samples::Of(std::vector<std::int16_t> values, int channels, int rate) {
    const auto held = std::make_shared<const std::vector<std::int16_t>>(std::move(values));
    return {*held, channels, rate, held};
}

Samples Samples::Map(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw IoError("Cannot open " + file.string());
    const auto size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // An empty file ends as an `IoError` here, because `mmap` refuses a length of 0. The mapping
    // outlives its descriptor, which can be closed at once.
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (address == MAP_FAILED) throw IoError("Cannot read " + file.string());
    // Owns the mapping before anything is parsed, so that the throw below unmaps it.
    const std::shared_ptr<void> mapping(address, [size](void* start) { munmap(start, size); });

    const std::string_view bytes(static_cast<const char*>(address), size);
    const auto format = Read<WavFormat>(FindChunk(bytes, "fmt "));
    const std::string_view data = FindChunk(bytes, "data");
    if (!format.IsPlayable() || data.empty()) throw FormatError(file.string() + " is not a 16-bit PCM WAV file");
    // Chunk bodies start at even offsets, which keeps the 16-bit values aligned. An odd last byte
    // is dropped.
    const std::span values(reinterpret_cast<const std::int16_t*>(data.data()), data.size() / sizeof(std::int16_t));
    return {values, format.channels, format.rate, mapping};
}

Samples Samples::InMemory() const {
    return Of({values.begin(), values.end()}, channels, rate);
}

}  // namespace Vellamir::Engine
