#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

// What a named collision profile sets on a primitive component.
struct ENGINE_API FCollisionResponseTemplate
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	ECollisionResponse Responses[ECC_MAX] = {};
};

// The engine's built-in collision profiles. The host knows the standard ones and no project-defined profiles.
class ENGINE_API UCollisionProfile
{
public:
	static const FName CustomCollisionProfileName;
	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName PhysicsActor_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName Vehicle_ProfileName;
	static const FName DefaultProjectile_ProfileName;

	static UCollisionProfile* Get();

	// False for a name that is not a known profile.
	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const;

private:
	UCollisionProfile();

	TArray<FCollisionResponseTemplate> Profiles;
};
