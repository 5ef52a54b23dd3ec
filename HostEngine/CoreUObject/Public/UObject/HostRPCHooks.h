#pragma once

#include "CoreTypes.h"

class UObject;
class UFunction;

// Host-only. ProcessEvent offers every Server/Client/NetMulticast call to Route first; a hook that returns true has
// taken the call (sent it elsewhere), false lets it run locally. Without a hook every call runs locally.
struct COREUOBJECT_API FHostRPCHooks
{
	typedef bool (*FRouteFunction)(UObject* Object, UFunction* Function, void* Parms);

	static FRouteFunction Route;
};
