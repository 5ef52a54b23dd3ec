/*
 * Prints failed checks and fatal errors to stderr and aborts the process, while a failed ensure
 * prints nothing and returns false so that its caller can go on.
 */
#include "Misc/AssertionMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
	std::fprintf(stderr, "Assertion failed: %s [%s:%d]\n", Expr, File, (int)Line);
	std::abort();
}

void FDebug::AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	std::fprintf(stderr, "Assertion failed: %s [%s:%d] ", Expr, File, (int)Line);
	va_list Args;
	va_start(Args, Format);
	// Format and its arguments must match as for printf; the location was printed separately
	// because it is not among them.
	std::vfprintf(stderr, Format, Args);
	va_end(Args);
	std::fputc('\n', stderr);
	std::abort();
}

bool FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
	(void)Expr;
	(void)File;
	(void)Line;
	return false;
}

void LowLevelFatalErrorImpl(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	std::fprintf(stderr, "Fatal error: [%s:%d] ", File, (int)Line);
	va_list Args;
	va_start(Args, Format);
	std::vfprintf(stderr, Format, Args);
	va_end(Args);
	std::fputc('\n', stderr);
	std::abort();
}
