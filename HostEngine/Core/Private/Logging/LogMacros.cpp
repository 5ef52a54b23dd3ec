#include "Logging/LogMacros.h"

FLogCategory<ELogVerbosity::Log, ELogVerbosity::All> LogTemp(TEXT("LogTemp"));
FLogCategory<ELogVerbosity::Log, ELogVerbosity::All> LogCore(TEXT("LogCore"));
