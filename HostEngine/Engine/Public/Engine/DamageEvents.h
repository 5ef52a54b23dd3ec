#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

class UDamageType;

// Describes one application of damage; the generic kind carries only its damage type.
struct ENGINE_API FDamageEvent
{
	static const int32 ClassID = 0;

	FDamageEvent() = default;
	explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass) : DamageTypeClass(InDamageTypeClass) {}
	virtual ~FDamageEvent() = default;

	virtual int32 GetTypeID() const { return FDamageEvent::ClassID; }
	bool IsOfType(int32 InID) const { return FDamageEvent::ClassID == InID || GetTypeID() == InID; }

	TSubclassOf<UDamageType> DamageTypeClass;
};
