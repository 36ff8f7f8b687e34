#pragma once

/// Built with the address sanitizer, whose allocator shadows every byte and keeps freed blocks back on purpose, to
/// catch late uses of them: memory figures then say nothing of the game as it ships.
constexpr bool IS_ADDRESS_SANITIZED =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif
