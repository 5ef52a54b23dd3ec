/*
 * Holds the built-in table of named collision profiles and looks them up by name. The constructor
 * fills the table through MakeProfile, which gives all channels one default response and then
 * applies a few exceptions. Callers reach the one shared instance through Get and receive copies
 * of entries from GetProfileTemplate.
 */
#include "Engine/CollisionProfile.h"

// No entry added by the constructor has this name, so looking it up there finds nothing.
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));
const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::Vehicle_ProfileName(TEXT("Vehicle"));
const FName UCollisionProfile::DefaultProjectile_ProfileName(TEXT("DefaultProjectile"));

namespace
{
	struct FResponseOverride
	{
		ECollisionChannel Channel;
		ECollisionResponse Response;
	};

	// Overrides must be applied after the default fill, which would otherwise erase them. If a
	// channel is listed twice, the later entry wins.
	FCollisionResponseTemplate MakeProfile(const TCHAR* Name, ECollisionEnabled::Type Enabled, ECollisionChannel ObjectType, ECollisionResponse Default, std::initializer_list<FResponseOverride> Overrides)
	{
		FCollisionResponseTemplate Template;
		Template.Name = FName(Name);
		Template.CollisionEnabled = Enabled;
		Template.ObjectType = ObjectType;
		for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
		{
			Template.Responses[Channel] = Default;
		}
		for (const FResponseOverride& Override : Overrides)
		{
			Template.Responses[Override.Channel] = Override.Response;
		}
		return Template;
	}
}

UCollisionProfile::UCollisionProfile()
{
	// For example, Spectator starts with ECR_Ignore on all channels and then gets ECR_Block on
	// ECC_WorldStatic, so it is stopped by static world geometry alone. Names must stay unique,
	// because the lookup stops at the first match.
	Profiles.Add(MakeProfile(TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, {}));
	Profiles.Add(MakeProfile(TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, {}));
	Profiles.Add(MakeProfile(TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap, {}));
	Profiles.Add(MakeProfile(TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, {}));
	Profiles.Add(MakeProfile(TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {}));
	Profiles.Add(MakeProfile(TEXT("IgnoreOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Block, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}}));
	Profiles.Add(MakeProfile(TEXT("OverlapOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Ignore, {{ECC_Pawn, ECR_Overlap}, {ECC_Vehicle, ECR_Overlap}, {ECC_Camera, ECR_Ignore}}));
	Profiles.Add(MakeProfile(TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block, {{ECC_Visibility, ECR_Ignore}}));
	Profiles.Add(MakeProfile(TEXT("Spectator"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Ignore, {{ECC_WorldStatic, ECR_Block}}));
	Profiles.Add(MakeProfile(TEXT("CharacterMesh"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Block, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}, {ECC_Visibility, ECR_Ignore}}));
	Profiles.Add(MakeProfile(TEXT("PhysicsActor"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block, {}));
	Profiles.Add(MakeProfile(TEXT("Trigger"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Ignore}, {ECC_Camera, ECR_Ignore}}));
	Profiles.Add(MakeProfile(TEXT("Vehicle"), ECollisionEnabled::QueryAndPhysics, ECC_Vehicle, ECR_Block, {}));
	Profiles.Add(MakeProfile(TEXT("UI"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Block}}));
}

UCollisionProfile* UCollisionProfile::Get()
{
	// Built on the first call, and C++ guarantees that this happens once even with concurrent
	// callers. The instance has static storage, so callers must not delete it.
	static UCollisionProfile Instance;
	return &Instance;
}

// Linear search by name. On a miss OutTemplate is left untouched, so check the return value before
// using it.
bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const
{
	for (const FCollisionResponseTemplate& Profile : Profiles)
	{
		if (Profile.Name == ProfileName)
		{
			OutTemplate = Profile;
			return true;
		}
	}
	return false;
}
