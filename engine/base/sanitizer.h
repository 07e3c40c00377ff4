#pragma once

// ENGINE_ADDRESS_SANITIZER is defined in builds that check every memory access, whose own allocator must see every
// block and keeps freed memory itself. GCC and Clang tell it in different ways.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif
