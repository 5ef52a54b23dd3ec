/*
 * Turns a box into a temperature area that reports how strongly it applies at a point, from 0
 * outside to 1 well inside. The actor registers with the temperature subsystem when play begins
 * and unregisters when play ends. Nothing runs per tick: each weight is worked out on request from
 * the box's current transform and BlendDistance.
 */
#include "PellmoorTemperatureVolume.h"
#include "Components/BoxComponent.h"
#include "PellmoorTemperatureSubsystem.h"

namespace
{
	const FVector AreaHalfExtent(1000.f, 1000.f, 500.f);
	const FColor AreaShapeColor(80, 170, 255, 255);
}

APellmoorTemperatureVolume::APellmoorTemperatureVolume(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	Area = CreateDefaultSubobject<UBoxComponent>(TEXT("Area"));
	Area->SetBoxExtent(AreaHalfExtent, true);
	// GetWeightAtLocation works from the box's geometry alone, so neither collision nor overlap
	// events are needed.
	Area->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Area->SetGenerateOverlapEvents(false);
	Area->SetCanEverAffectNavigation(false);
	Area->ShapeColor = AreaShapeColor;
	Area->SetHiddenInGame(true, true);
	RootComponent = Area;
}

void APellmoorTemperatureVolume::BeginPlay()
{
	Super::BeginPlay();
	if (UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(this))
	{
		Subsystem->RegisterVolume(this);
	}
}

void APellmoorTemperatureVolume::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(this))
	{
		Subsystem->UnregisterVolume(this);
	}
	Super::EndPlay(EndPlayReason);
}

float APellmoorTemperatureVolume::GetWeightAtLocation(const FVector& Location) const
{
	if (Area == nullptr || Location.ContainsNaN())
	{
		return 0.f;
	}
	// The offset along the box's own axes; the scale goes into the extent instead, by magnitude, so a mirrored box
	// still has an inside.
	const FVector Offset = Area->GetComponentTransform().InverseTransformPositionNoScale(Location).GetAbs();
	const FVector Extent = Area->GetScaledBoxExtent().GetAbs();
	// Distance to the nearest face, negative outside. Half extents 1000, 1000, 500 and offsets
	// 900, 0, 0 give 100, which a BlendDistance of 200 turns into a weight of 0.5.
	const float Depth = FMath::Min3(Extent.X - Offset.X, Extent.Y - Offset.Y, Extent.Z - Offset.Z);
	if (!(Depth >= 0.f))
	{
		return 0.f;
	}
	if (!(BlendDistance > 0.f))
	{
		return 1.f;
	}
	return FMath::Min(Depth / BlendDistance, 1.f);
}
