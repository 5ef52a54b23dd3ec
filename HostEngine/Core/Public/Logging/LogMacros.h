#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

// The logging macros compile (the category, the verbosity and the printf-style arguments are checked) but write
// nothing and evaluate none of their arguments.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (false) \
		{ \
			(void)(CategoryName); \
			(void)ELogVerbosity::Verbosity; \
			(void)FString::Printf(Format, ##__VA_ARGS__); \
		} \
	} while (false)

#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (false) \
		{ \
			(void)(Condition); \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__); \
		} \
	} while (false)

#define UE_SUPPRESS(CategoryName, Verbosity, ExecuteIfUnsuppressed) do { } while (false)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) (false)

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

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
