#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "support/loopback_server.h"

/// The ways a server answers badly, each of them tried in turn on every request the game makes.
enum class eHostileAnswer { GARBAGE, CUT_SHORT, SLOW, HUGE, BOMB, REDIRECT, ERROR_CODE };

struct HostileSizes {
    /// A plain body, sent with no length given.
    std::size_t hugeBytes = 200u << 20u;
    /// What the compressed answer inflates to.
    std::size_t bombBytes = 64u << 20u;
    /// How long the slow answer trickles before it ends.
    float slowSeconds = 3.0f;
};

/// What a misbehaving server sends. The large answers are made as they go, so that the server's own memory does not
/// hide the game's.
class HostileAnswer {
public:
    static constexpr eHostileAnswer ALL[] = {
        eHostileAnswer::GARBAGE, eHostileAnswer::CUT_SHORT, eHostileAnswer::SLOW,      eHostileAnswer::HUGE,
        eHostileAnswer::BOMB,    eHostileAnswer::REDIRECT,  eHostileAnswer::ERROR_CODE};

    /// One word, as the headless player takes it.
    static std::string_view Name(eHostileAnswer kind);
    static std::optional<eHostileAnswer> Named(std::string_view name);
    /// `redirect` is where a redirect points; pointing it back here makes a loop.
    static LoopbackServer::Reply Make(eHostileAnswer kind, const std::string& redirect, const HostileSizes& sizes = {});
    /// Gzip of that many zero bytes, made once for each size.
    static const std::string& Bomb(std::size_t inflatedBytes);
};
