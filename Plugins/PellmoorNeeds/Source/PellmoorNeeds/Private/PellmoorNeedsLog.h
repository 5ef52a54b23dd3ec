#pragma once

#include "CoreMinimal.h"

/** The plugin's messages: records and slot names it refuses, and what it did instead. */
DECLARE_LOG_CATEGORY_EXTERN(LogPellmoorNeeds, Log, All);
