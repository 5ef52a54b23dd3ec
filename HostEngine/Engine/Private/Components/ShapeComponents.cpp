/*
 * Supplies the collision shapes of sphere, box and capsule components. The stored sizes are
 * unscaled; scale is applied when a shape is requested, and the inflation is added after that, so
 * it is not scaled itself. The Init functions store a size and report the change to HostCollision,
 * and the Set functions go through them and can also refresh overlaps.
 */
#include "Collision/HostCollision.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
	bHiddenInGame = true;
	CastShadow = false;
	ShapeColor = FColor(223, 149, 157, 255);
}

// The smallest axis counts, without its sign: a scale of (2, -1, 3) gives 1.
float UShapeComponent::GetShapeScale() const
{
	const FVector Scale = GetComponentTransform().GetScale3D();
	return FMath::Min(FMath::Abs(Scale.X), FMath::Min(FMath::Abs(Scale.Y), FMath::Abs(Scale.Z)));
}

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	ShapeColor = FColor(255, 0, 0, 255);
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	// A negative inflation may shrink the sphere to a point but not beyond: a scaled radius of 50
	// with inflation -60 gives 0.
	return FCollisionShape::MakeSphere(FMath::Max(GetScaledSphereRadius() + Inflation, 0.f));
}

void USphereComponent::InitSphereRadius(float InSphereRadius)
{
	SphereRadius = InSphereRadius;
	HostCollision::NoteShapeChanged();
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	InitSphereRadius(InSphereRadius);
	if (bUpdateOverlaps)
	{
		UpdateOverlaps();
	}
}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	const FVector Extent = GetScaledBoxExtent();
	// A mirrored axis has a negative scaled extent, so the sign goes before inflation is added:
	// extent 10 at scale -2 with inflation 5 gives 25, not -15.
	return FCollisionShape::MakeBox(FVector(FMath::Max(FMath::Abs(Extent.X) + Inflation, 0.f), FMath::Max(FMath::Abs(Extent.Y) + Inflation, 0.f), FMath::Max(FMath::Abs(Extent.Z) + Inflation, 0.f)));
}

void UBoxComponent::InitBoxExtent(const FVector& InBoxExtent)
{
	BoxExtent = InBoxExtent;
	HostCollision::NoteShapeChanged();
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	InitBoxExtent(InBoxExtent);
	if (bUpdateOverlaps)
	{
		UpdateOverlaps();
	}
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	const FVector Scale = GetComponentTransform().GetScale3D();
	return FVector(BoxExtent.X * Scale.X, BoxExtent.Y * Scale.Y, BoxExtent.Z * Scale.Z);
}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

FCollisionShape UCapsuleComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape::MakeCapsule(FMath::Max(GetScaledCapsuleRadius() + Inflation, 0.f), FMath::Max(GetScaledCapsuleHalfHeight() + Inflation, 0.f));
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	// The radius is settled first because it is the lower limit for the half height: radius 40
	// with half height 20 is stored as 40 and 40, which is a sphere.
	CapsuleRadius = FMath::Max(0.f, InRadius);
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
	HostCollision::NoteShapeChanged();
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	InitCapsuleSize(InRadius, InHalfHeight);
	if (bUpdateOverlaps)
	{
		UpdateOverlaps();
	}
}
