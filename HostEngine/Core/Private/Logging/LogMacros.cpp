/*
 * Defines two log categories and forwards each message to GLog, which must be set before the first
 * call.
 */
#include "Logging/LogMacros.h"

#include "Misc/OutputDeviceRedirector.h"

FLogCategory<ELogVerbosity::Log, ELogVerbosity::All> LogTemp(TEXT("LogTemp"));
FLogCategory<ELogVerbosity::Log, ELogVerbosity::All> LogCore(TEXT("LogCore"));

void FMsg::Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	GLog->Serialize(*Message, Verbosity, Category);
}
