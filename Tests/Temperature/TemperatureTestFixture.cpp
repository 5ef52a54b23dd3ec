/*
 * Builds the world, volumes, sources and characters that the temperature tests work on. Every
 * helper goes through GetWorld, so the first call to any of them makes the world and with it the
 * subsystem, after which changed starting settings come too late. TearDown ends the world before
 * the registered assets are cleared.
 */
#include "TemperatureTestFixture.h"

#include "Components/SceneComponent.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/Pawn.h"
#include "UObject/HostAssetRegistry.h"

UPellmoorNeedsSettings& MutableSettings()
{
	return FSettingsRestorer::Mutable();
}

UCurveFloat* MakeCurve(std::initializer_list<std::pair<float, float>> Keys, const TCHAR* Path)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>();
	// Rooted because only a raw pointer refers to the curve, which would not keep it from garbage
	// collection.
	Curve->AddToRoot();
	for (const std::pair<float, float>& Key : Keys)
	{
		Curve->FloatCurve.AddKey(Key.first, Key.second);
	}
	if (Path != nullptr)
	{
		FHostAssetRegistry::Get().Register(Path, Curve);
	}
	return Curve;
}

void FTemperatureTest::TearDown()
{
	World.reset();
	FHostAssetRegistry::Get().Clear();
}

FHostTestWorld& FTemperatureTest::GetWorld()
{
	if (!World)
	{
		World = std::make_unique<FHostTestWorld>();
	}
	return *World;
}

UPellmoorTemperatureSubsystem& FTemperatureTest::Subsystem()
{
	UPellmoorTemperatureSubsystem* Found = UPellmoorTemperatureSubsystem::Get(GetWorld().GetWorld());
	EXPECT_NE(Found, nullptr);
	return *Found;
}

void FTemperatureTest::Advance(float Seconds, float FrameSeconds)
{
	GetWorld().StepFor(Seconds, FrameSeconds);
}

APellmoorTemperatureVolume* FTemperatureTest::SpawnVolume(const FVector& Location, EPellmoorNeedsVolumeMode Mode, float Temperature, int32 Priority)
{
	// The volume is already playing when its fields are set, so a subsystem that lists it sees
	// Priority change from the default 0 and has to sort by the current value.
	APellmoorTemperatureVolume* Volume = GetWorld().Spawn<APellmoorTemperatureVolume>(Location);
	Volume->Mode = Mode;
	Volume->Temperature = Temperature;
	Volume->Priority = Priority;
	return Volume;
}

UPellmoorTemperatureSourceComponent* FTemperatureTest::SpawnSource(const FVector& Location, float Temperature)
{
	AActor* Actor = GetWorld().Spawn<AActor>(Location);
	UPellmoorTemperatureSourceComponent* Source = NewObject<UPellmoorTemperatureSourceComponent>(Actor);
	Source->Temperature = Temperature;
	Actor->SetRootComponent(Source);
	// A plain actor has no root when it is spawned, so the location is applied again once the
	// source is its root.
	Source->SetWorldLocation(Location);
	Source->RegisterComponent();
	return Source;
}

float FTemperatureTest::Sample(const FVector& Location, TArray<FName>* OutEffects)
{
	return Subsystem().GetTemperatureAndEffectsAtLocation(Location, OutEffects);
}

UPellmoorNeedsComponent* FTemperatureTest::SpawnCharacter(const FVector& Location, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
{
	APawn* Pawn = GetWorld().Spawn<APawn>();
	// Needed before the move, since an actor without a root component has no location to set.
	GiveRoot(*Pawn);
	Pawn->SetActorLocation(Location);
	UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(Pawn);
	Configure(*Needs);
	Needs->RegisterComponent();
	return Needs;
}

UPellmoorNeedsComponent* FTemperatureTest::SpawnCharacter(const FVector& Location)
{
	return SpawnCharacter(Location, [](UPellmoorNeedsComponent&) {});
}

void GiveRoot(AActor& Actor)
{
	if (Actor.GetRootComponent() != nullptr)
	{
		return;
	}
	USceneComponent* Root = NewObject<USceneComponent>(&Actor);
	Actor.SetRootComponent(Root);
	Root->RegisterComponent();
}

FPellmoorNeedsStatusEffect MakeEnvironmentEffect(const TCHAR* Id)
{
	FPellmoorNeedsStatusEffect Effect;
	Effect.Id = Id;
	Effect.bIsDebuff = true;
	return Effect;
}
