#pragma once

#include "CoreTypes.h"

// Failure reporting behind the assertion macros. A failed check stops the process; a failed ensure is silent
// and only hands the (false) condition back, so callers keep their own neutral fallback path.
struct CORE_API FDebug
{
	UE_NORETURN static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
	UE_NORETURN static void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
		__attribute__((format(printf, 4, 5)));
	static bool EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
};

UE_NORETURN CORE_API void LowLevelFatalErrorImpl(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...) __attribute__((format(printf, 3, 4)));

#define LowLevelFatalError(Format, ...) LowLevelFatalErrorImpl(__FILE__, __LINE__, Format, ##__VA_ARGS__)

#define check(expr) \
	do { if (UNLIKELY(!(expr))) { FDebug::AssertFailed(#expr, __FILE__, __LINE__); } } while (false)
#define checkf(expr, format, ...) \
	do { if (UNLIKELY(!(expr))) { FDebug::AssertFailedf(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__); } } while (false)
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define checkNoReentry() do { } while (false)
#define checkNoRecursion() do { } while (false)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)
#define checkCode(Code) do { Code; } while (false)

// The slow variants are compiled out, as in a development build; verifySlow still evaluates its expression.
#define checkSlow(expr) do { } while (false)
#define checkfSlow(expr, format, ...) do { } while (false)
#define verifySlow(expr) do { (void)(expr); } while (false)

// Ensures evaluate to their condition. The format arguments are type-checked but never evaluated.
#define ensure(expr) (LIKELY(!!(expr)) || FDebug::EnsureFailed(#expr, __FILE__, __LINE__))
#define ensureMsgf(expr, format, ...) \
	(LIKELY(!!(expr)) || ((void)sizeof(FDebugFormatCheck(format, ##__VA_ARGS__)), FDebug::EnsureFailed(#expr, __FILE__, __LINE__)))
#define ensureAlways(expr) ensure(expr)
#define ensureAlwaysMsgf(expr, format, ...) ensureMsgf(expr, format, ##__VA_ARGS__)

// Unevaluated helper that lets the compiler check printf-style arguments of the message macros.
int FDebugFormatCheck(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
