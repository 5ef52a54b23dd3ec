#pragma once

#include "CoreTypes.h"

class UObject;

// Weak reference to a UObject as the object system hands it out (an index and a serial number).
struct FDelegateWeakObjectHandle
{
	int32 ObjectIndex = -1;
	int32 ObjectSerialNumber = 0;
};

// Host-only bridge that lets Core delegates hold UObjects weakly although Core only knows the UObject name.
// CoreUObject fills the function pointers during static initialisation. Until then (or in a program without
// CoreUObject) UObject bindings behave like raw pointer bindings.
struct CORE_API FDelegateUObjectHooks
{
	// Creates the weak handle of a live object.
	FDelegateWeakObjectHandle (*MakeWeakHandle)(const UObject* Object) = nullptr;
	// True while the object behind the handle is alive and usable as a delegate target.
	bool (*IsHandleValid)(const FDelegateWeakObjectHandle& Handle) = nullptr;

	static FDelegateUObjectHooks& Get();
};
