/*
 * Shared constants, tag types and preprocessor helpers for the rest of the engine code. The enums
 * with one or two values serve as parameter types that pick an overload, as EInPlace does for a
 * TOptional constructor.
 */
#pragma once

#include "HAL/Platform.h"

enum { INDEX_NONE = -1 };
enum { UNICODE_BOM = 0xfeff };

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum ENoInit
{
	NoInit
};

enum EInPlace
{
	InPlace
};

enum EConstEval
{
	ConstEval
};

// Marks a function that derived classes must override; calling the base version is a programming error.
#define PURE_VIRTUAL(func, ...) { LowLevelFatalError(TEXT("Pure virtual not implemented (%s)"), TEXT(#func)); __VA_ARGS__ }

#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]
#define DEPRECATED(Version, Message) [[deprecated(Message)]]

#define UE_NONCOPYABLE(TypeName) \
	TypeName(TypeName&&) = delete; \
	TypeName(const TypeName&) = delete; \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;

// The extra level is needed because ## does not expand its operands: joined directly, the name
// would end in the text __LINE__ instead of the line number.
#define ANONYMOUS_VARIABLE_CONCAT_INNER(A, B) A##B
#define ANONYMOUS_VARIABLE_CONCAT(A, B) ANONYMOUS_VARIABLE_CONCAT_INNER(A, B)
#define ANONYMOUS_VARIABLE(Name) ANONYMOUS_VARIABLE_CONCAT(Name, __LINE__)

#define PREPROCESSOR_TO_STRING_INNER(x) #x
#define PREPROCESSOR_TO_STRING(x) PREPROCESSOR_TO_STRING_INNER(x)
#define PREPROCESSOR_JOIN_INNER(x, y) x##y
#define PREPROCESSOR_JOIN(x, y) PREPROCESSOR_JOIN_INNER(x, y)
