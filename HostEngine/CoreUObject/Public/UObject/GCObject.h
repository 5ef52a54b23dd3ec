#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/UObjectGlobals.h"

// A native (non-UObject) owner of object references. Every live FGCObject is asked for its references at each
// garbage collection; what it reports stays alive. Destroying one at any time, even after the object system has
// shut down at process exit, is safe.
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	FGCObject(const FGCObject& Other);
	FGCObject& operator=(const FGCObject& Other) { (void)Other; return *this; }
	virtual ~FGCObject();

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const { return FString(TEXT("Unnamed FGCObject")); }
};
