/*
 * Builds the bad replies that a loopback server hands to a client. `Make` picks the reply for a
 * kind: some carry a finished body or just a status and header, while the slow, the huge and the
 * cut-short ones carry a function that the server calls piece by piece. The bomb is looked for in
 * a map in memory, then in a file in the temporary folder, and is packed only when both lack it.
 * `Name` and `Named` turn a kind into its word and back.
 */
#include "support/hostile_answer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr std::size_t PIECE_BYTES = 64 * 1024;
// Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own, as
// the bomb's `Content-Encoding` promises.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr int MEMORY_LEVEL = 9;
constexpr auto SLOW_PAUSE = std::chrono::milliseconds(250);

// The seed is fixed, so equal sizes give equal bytes in every run. The top bits of the state are
// taken because the low bits of such a generator repeat after a few steps.
std::string Garbage(std::size_t bytes) {
    std::string text(bytes, '\0');
    unsigned state = 0x2545F491u;
    for (char& each : text) {
        state = state * 1103515245u + 12345u;
        each = static_cast<char>(state >> 24u);
    }
    return text;
}

std::string Gzip(std::size_t zeros) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("zlib would not start");
    }
    std::string input(PIECE_BYTES * 16, '\0');
    std::string output;
    std::string buffer(PIECE_BYTES, '\0');
    for (std::size_t left = zeros; left > 0 || stream.avail_in > 0;) {
        const std::size_t now = std::min(left, input.size());
        left -= now;
        stream.next_in = reinterpret_cast<Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(now);
        // Z_FINISH on the last piece writes the gzip trailer. For 64 MiB of zeros the loop turns
        // 64 times with 1 MiB each, and the 64th finishes.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A buffer filled to the end means that deflate may hold more output, so it is called
        // again until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            output.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH) {
            break;
        }
    }
    deflateEnd(&stream);
    return output;
}

/// A large one takes seconds to pack, so each program that needs it after the first finds it in a file.
std::string ReadOrMakeBomb(std::size_t zeros) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / fmt::format("lumagala-bomb-{}.gz", zeros);
    if (std::ifstream stream(file, std::ios::binary); stream) {
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    std::string bomb = Gzip(zeros);
    // Written aside first, so that a program that reads it meanwhile never gets half of it.
    const fs::path aside = fs::path(file).concat(fmt::format(".{}", ::getpid()));
    std::ofstream(aside, std::ios::binary) << bomb;
    std::error_code ignored;
    // A failed rename costs only time: the bomb is already in memory, and the next program packs
    // its own.
    fs::rename(aside, file, ignored);
    return bomb;
}

/// Repeats one piece until `bytes` are sent, or the client goes.
std::function<bool(const LoopbackServer::Write&)> Endless(std::size_t bytes) {
    const auto piece = std::make_shared<const std::string>(Garbage(PIECE_BYTES));
    // Copies of the function share this count, so a reply made here gives its body once, however
    // often it is copied. With 100,000 bytes the pieces are 65,536 and 34,464, and the third call
    // finds nothing left and ends the stream.
    const auto sent = std::make_shared<std::size_t>(0);
    return [piece, sent, bytes](const LoopbackServer::Write& write) {
        const std::size_t now = std::min(piece->size(), bytes - *sent);
        *sent += now;
        return now > 0 && write(std::string_view(*piece).substr(0, now));
    };
}

std::function<bool(const LoopbackServer::Write&)> Trickle(float seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    return [end](const LoopbackServer::Write& write) {
        std::this_thread::sleep_for(SLOW_PAUSE);
        return std::chrono::steady_clock::now() < end && write(" ");
    };
}

/// Sends the body, and then closes before the rest that its length promised.
std::function<bool(const LoopbackServer::Write&)> Halve(std::string body) {
    return [body = std::move(body)](const LoopbackServer::Write& write) {
        write(body);
        return false;
    };
}

} // namespace

std::string_view HostileAnswer::Name(eHostileAnswer kind) {
    // Indexed by the enum's value, so the order must match `eHostileAnswer`. A new kind also needs
    // its place in `ALL`, or `Named` won't find it.
    constexpr std::string_view NAMES[] = {"garbage", "cut-short", "slow", "huge", "bomb", "redirect", "error-code"};
    return NAMES[static_cast<size_t>(kind)];
}

std::optional<eHostileAnswer> HostileAnswer::Named(std::string_view name) {
    for (const eHostileAnswer kind : ALL) {
        if (Name(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

LoopbackServer::Reply HostileAnswer::Make(eHostileAnswer kind, const std::string& redirect, const HostileSizes& sizes) {
    constexpr std::size_t GARBAGE_BYTES = 3000;
    switch (kind) {
    case eHostileAnswer::GARBAGE:
        return {.body = Garbage(GARBAGE_BYTES)};
    case eHostileAnswer::CUT_SHORT:
        // Claims 6000 bytes and sends 3000.
        return {.stream = Halve(Garbage(GARBAGE_BYTES)), .streamLength = 2 * GARBAGE_BYTES};
    case eHostileAnswer::SLOW:
        return {.stream = Trickle(sizes.slowSeconds)};
    case eHostileAnswer::HUGE:
        return {.stream = Endless(sizes.hugeBytes)};
    case eHostileAnswer::BOMB:
        return {.body = Bomb(sizes.bombBytes),
                // With a type that the server thinks worth packing, it would pack the bomb once more.
                .headers = {{"Content-Encoding", "gzip"}}};
    case eHostileAnswer::REDIRECT:
        return {.status = 302, .headers = {{"Location", redirect}}};
    case eHostileAnswer::ERROR_CODE:
        return {.body = "<h1>Bad gateway</h1>", .status = 502};
    }
    return {};
}

const std::string& HostileAnswer::Bomb(std::size_t inflatedBytes) {
    static std::mutex mutex;
    static std::map<std::size_t, std::string> made;
    // Held while packing too, so a second caller waits for the bomb instead of packing it again.
    // The reference stays good after the lock is gone, since a map does not move its entries and
    // none is erased.
    const std::scoped_lock lock(mutex);
    auto found = made.find(inflatedBytes);
    if (found == made.end()) {
        found = made.emplace(inflatedBytes, ReadOrMakeBomb(inflatedBytes)).first;
    }
    return found->second;
}
