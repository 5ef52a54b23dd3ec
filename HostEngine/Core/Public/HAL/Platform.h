#pragma once

#include <cstddef>
#include <cstdint>

// Host platform description: a 64-bit Linux desktop build compiled with GCC or Clang.
#define PLATFORM_LINUX 1
#define PLATFORM_UNIX 1
#define PLATFORM_WINDOWS 0
#define PLATFORM_MAC 0
#define PLATFORM_APPLE 0
#define PLATFORM_ANDROID 0
#define PLATFORM_IOS 0
#define PLATFORM_DESKTOP 1
#define PLATFORM_64BITS 1
#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_CACHE_LINE_SIZE 64
#define PLATFORM_TCHAR_IS_4_BYTES 0
#define PLATFORM_TCHAR_IS_CHAR16 0
#define PLATFORM_TCHAR_IS_UTF8CHAR 1
#define PLATFORM_USES_STACKBASED_MALLOC_CRASH 0

typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef unsigned long long uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef signed long long int64;

// Characters: the host keeps every string as UTF-8 bytes, so TCHAR is char and TEXT() is the literal itself.
typedef char ANSICHAR;
typedef wchar_t WIDECHAR;
typedef char TCHAR;
typedef uint8 UTF8CHAR;
typedef char16_t UCS2CHAR;
typedef char16_t UTF16CHAR;
typedef char32_t UTF32CHAR;

typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;
typedef decltype(nullptr) TYPE_OF_NULLPTR;

#define TEXT(x) x
#define UTF8TEXT(x) x

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))
#define FORCEINLINE_DEBUGGABLE inline
#define RESTRICT __restrict
#define CONSTEXPR constexpr
#define ABSTRACT
#define VARARGS
#define CDECL
#define STDCALL
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
#define GCC_PACK(n) __attribute__((packed, aligned(n)))
#define GCC_ALIGN(n) __attribute__((aligned(n)))
#define MS_ALIGN(n)
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define UE_ASSUME(x)
#define UE_NODISCARD [[nodiscard]]
#define UE_NORETURN [[noreturn]]
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS
#define PRAGMA_DISABLE_OPTIMIZATION
#define PRAGMA_ENABLE_OPTIMIZATION
#define PLATFORM_BREAK() __builtin_trap()

// Each module's build defines its own <MODULE>_API; keep Core usable from code built outside a module too.
#ifndef CORE_API
#define CORE_API
#endif
