/*
 * Answers gameplay queries and requests by resolving a world from a context object and then asking
 * that world for its players, time, pause state, actors or map name. Nothing is kept between
 * calls. When no world is found the result is neutral (null, zero, false or empty), so a caller
 * cannot tell a time of 0 from a missing world. ApplyDamage needs no world and works from the
 * damaged actor alone.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/BlueprintFunctionLibrary.h"

namespace
{
	// Without an engine the result is null and nothing is logged. Callers must test for null.
	UWorld* FindWorld(const UObject* WorldContextObject)
	{
		return GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull) : nullptr;
	}
}

UBlueprintFunctionLibrary::UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World != nullptr ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World != nullptr ? World->GetAuthGameMode() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const UWorld* World = FindWorld(WorldContextObject);
	if (World == nullptr || PlayerIndex < 0)
	{
		return nullptr;
	}
	const TArray<APlayerController*> Controllers = World->GetPlayerControllers();
	// PlayerIndex is a position in the world's controller list: with two controllers 0 and 1 are
	// valid, and 2 gives null just as -1 does above.
	return Controllers.IsValidIndex(PlayerIndex) ? Controllers[PlayerIndex] : nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller != nullptr ? Controller->GetPawn() : nullptr;
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
	// Null covers three cases: no controller at that index, a controller without a pawn, and a
	// pawn that is not a character.
	return Cast<ACharacter>(GetPlayerPawn(WorldContextObject, PlayerIndex));
}

float UGameplayStatics::ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
	// Only an exact zero is skipped; a negative amount goes on to TakeDamage.
	if (DamagedActor == nullptr || BaseDamage == 0.f)
	{
		return 0.f;
	}
	// The damage event thus carries a class even when the caller gives none: the base UDamageType
	// stands in.
	const TSubclassOf<UDamageType> ValidDamageTypeClass = DamageTypeClass.Get() != nullptr ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
	const FDamageEvent DamageEvent(ValidDamageTypeClass);
	return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
	const UWorld* World = FindWorld(WorldContextObject);
	AWorldSettings* Settings = World != nullptr ? World->GetWorldSettings() : nullptr;
	if (Settings == nullptr)
	{
		return false;
	}
	// The true returned below means that the request reached the world settings; it does not
	// report whether the pause state changed.
	Settings->SetHostPaused(bPaused);
	return true;
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World != nullptr && World->IsPaused();
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World != nullptr ? World->GetTimeSeconds() : 0.f;
}

float UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World != nullptr ? World->GetRealTimeSeconds() : 0.f;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World != nullptr ? World->GetDeltaSeconds() : 0.f;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	// Emptied before the checks, so a call that finds no world or gets no class does not leave the
	// caller with an earlier result.
	OutActors.Reset();
	const UWorld* World = FindWorld(WorldContextObject);
	if (World == nullptr || ActorClass.Get() == nullptr)
	{
		return;
	}
	for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
	{
		OutActors.Add(*It);
	}
}

void UGameplayStatics::GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	const UWorld* World = FindWorld(WorldContextObject);
	// NAME_None stands for no tag, so it gives an empty list instead of a search.
	if (World == nullptr || Tag == NAME_None)
	{
		return;
	}
	// Visits the actors of the whole world, so the cost grows with their number and not with the
	// number of matches.
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		if (It->ActorHasTag(Tag))
		{
			OutActors.Add(*It);
		}
	}
}

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString)
{
	const UWorld* World = FindWorld(WorldContextObject);
	if (World == nullptr)
	{
		return FString();
	}
	// In a play-in-editor session the map name starts with a prefix: UEDPIE_0_Arena comes back as
	// Arena when removal is asked for.
	return bRemovePrefixString ? UWorld::RemovePIEPrefix(World->GetMapName()) : World->GetMapName();
}
