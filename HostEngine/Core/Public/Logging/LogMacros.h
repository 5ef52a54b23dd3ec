/*
 * Turns a log statement into a filtered, formatted call. UE_LOG asks the category whether the
 * level is suppressed and, if not, builds the string and hands it to FMsg::Log. The category
 * macros generate a struct per category, whose constructor passes on the category's name. A
 * category declared extern needs its DEFINE_LOG_CATEGORY in exactly one source file.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

// A line goes to GLog's output devices when its category lets its verbosity through; its arguments are evaluated only
// then. The host adds no device of its own, so a line nobody listens to is dropped.
struct CORE_API FMsg
{
	static void Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Message);
};

// The do/while wrapper makes the macro a single statement, so it works in an unbraced if/else.
// CategoryName is expanded twice and should have no side effects.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (!(CategoryName).IsSuppressed(ELogVerbosity::Verbosity)) \
		{ \
			FMsg::Log((CategoryName).GetCategoryName(), ELogVerbosity::Verbosity, FString::Printf(Format, ##__VA_ARGS__)); \
		} \
	} while (false)

// Condition is evaluated even when the category is suppressed, since it is tested first.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__); \
		} \
	} while (false)

#define UE_SUPPRESS(CategoryName, Verbosity, ExecuteIfUnsuppressed) do { } while (false)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) (!(CategoryName).IsSuppressed(ELogVerbosity::Verbosity))

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// Being static, the object is private to its source file, and so is a threshold set on it.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)

#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName)

CORE_API extern FLogCategory<ELogVerbosity::Log, ELogVerbosity::All> LogTemp;
CORE_API extern FLogCategory<ELogVerbosity::Log, ELogVerbosity::All> LogCore;
