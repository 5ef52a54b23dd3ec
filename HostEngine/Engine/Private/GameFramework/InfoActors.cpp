/*
 * Sets up hidden, undamageable information actors and lets the world settings limit time dilation
 * and start play for the world.
 */
#include "Engine/World.h"
#include "GameFramework/Info.h"
#include "GameFramework/WorldSettings.h"

AInfo::AInfo(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
	SetHidden(true);
	SetCanBeDamaged(false);
}

AWorldSettings::AWorldSettings(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

float AWorldSettings::GetEffectiveTimeDilation() const
{
	// With limits of 0.1 and 20, a dilation of 50 gives 20; the stored value stays unchanged.
	return FMath::Clamp(TimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
}

void AWorldSettings::NotifyBeginPlay()
{
	UWorld* World = GetWorld();
	if (World == nullptr || World->HasBegunPlay())
	{
		return;
	}
	// Actors spawned by a BeginPlay play at once, since the world counts as begun from here on.
	World->SetBegunPlay(true);
	// Taken as a copy, because a BeginPlay may spawn or destroy actors during the loop.
	const TArray<AActor*> Actors = World->GetActors();
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor))
		{
			Actor->DispatchBeginPlay();
		}
	}
}
