#pragma once

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/DynamicDelegates.h"
