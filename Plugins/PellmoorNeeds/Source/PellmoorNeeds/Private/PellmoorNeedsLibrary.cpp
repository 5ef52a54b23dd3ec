/*
 * Static entry points through which Blueprints and other code reach needs components and the
 * world's temperature and clock. Consumables go from an actor to its needs component, which may
 * sit on the actor or on its pawn or controller counterpart. Temperature and time calls look up
 * the world's subsystem on each call. Without a subsystem, the getters answer from the settings
 * and the setters do nothing.
 */
#include "PellmoorNeedsLibrary.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsSettings.h"
#include "PellmoorTemperatureSubsystem.h"
#include "Widgets/PellmoorNeedsIcons.h"

namespace
{
	/** A destroyed actor (a Blueprint may still hold one until it is collected) has no needs to feed or rest. */
	UPellmoorNeedsComponent* FindOwnNeedsComponent(const AActor* Actor)
	{
		// IsValid also rejects null, so callers may pass the result of GetController or GetPawn
		// unchecked. The component is tested separately because it can be destroyed while its
		// actor lives on.
		UPellmoorNeedsComponent* Needs = IsValid(Actor) ? Actor->FindComponentByClass<UPellmoorNeedsComponent>() : nullptr;
		return IsValid(Needs) ? Needs : nullptr;
	}
}

UPellmoorNeedsComponent* UPellmoorNeedsLibrary::FindNeedsComponent(AActor* Actor)
{
	if (!IsValid(Actor))
	{
		return nullptr;
	}
	// The actor's own component wins, so a pawn that has one is used even when its controller has
	// one too.
	if (UPellmoorNeedsComponent* Own = FindOwnNeedsComponent(Actor))
	{
		return Own;
	}
	// One step only: a pawn's controller is asked for its own component, never for its pawn's.
	if (const APawn* Pawn = Cast<APawn>(Actor))
	{
		return FindOwnNeedsComponent(Pawn->GetController());
	}
	if (const AController* Controller = Cast<AController>(Actor))
	{
		return FindOwnNeedsComponent(Controller->GetPawn());
	}
	return nullptr;
}

bool UPellmoorNeedsLibrary::ApplyConsumable(AActor* Consumer, FName ItemId, const TMap<FName, float>& Effects)
{
	UPellmoorNeedsComponent* Needs = FindNeedsComponent(Consumer);
	// Evaluated left to right: a consumer without needs, or an item refused by CanConsumeItem,
	// returns false before ApplyItemEffects is reached.
	return Needs && Needs->CanConsumeItem(ItemId, Effects) && Needs->ApplyItemEffects(ItemId, Effects);
}

float UPellmoorNeedsLibrary::GetAmbientTemperature(const UObject* WorldContextObject)
{
	const UPellmoorTemperatureSubsystem* Temperature = UPellmoorTemperatureSubsystem::Get(WorldContextObject);
	// The fallback is the plain configured value, without the day and night offset that the
	// subsystem adds.
	return Temperature ? Temperature->GetAmbientTemperature() : UPellmoorNeedsSettings::Get()->AmbientTemperature;
}

float UPellmoorNeedsLibrary::GetTemperatureAtLocation(const UObject* WorldContextObject, FVector Location)
{
	const UPellmoorTemperatureSubsystem* Temperature = UPellmoorTemperatureSubsystem::Get(WorldContextObject);
	return Temperature ? Temperature->GetTemperatureAtLocation(Location) : UPellmoorNeedsSettings::Get()->AmbientTemperature;
}

float UPellmoorNeedsLibrary::GetTimeOfDay(const UObject* WorldContextObject)
{
	const UPellmoorTemperatureSubsystem* Temperature = UPellmoorTemperatureSubsystem::Get(WorldContextObject);
	// GetStartTimeOfDay is static, so the start hour is available even when no subsystem exists.
	return Temperature ? Temperature->GetTimeOfDay() : UPellmoorTemperatureSubsystem::GetStartTimeOfDay();
}

void UPellmoorNeedsLibrary::SetAmbientTemperature(const UObject* WorldContextObject, float Temperature)
{
	if (UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(WorldContextObject))
	{
		Subsystem->SetAmbientTemperature(Temperature);
	}
}

void UPellmoorNeedsLibrary::SetTimeOfDay(const UObject* WorldContextObject, float Hours)
{
	if (UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(WorldContextObject))
	{
		Subsystem->SetTimeOfDay(Hours);
	}
}

UTexture2D* UPellmoorNeedsLibrary::GetBuiltInIcon(EPellmoorNeedsIconShape Shape)
{
	return FPellmoorNeedsIcons::GetIconTexture(Shape);
}
