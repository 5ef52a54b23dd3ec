/*
 * Collects the actors and components a collision query must skip, and answers through IsIgnored
 * whether a given component is among them, either directly or through its owner.
 */
#include "CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
	// A null actor is dropped by AddIgnoredActor, so callers can pass one when there is nothing to
	// ignore.
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor != nullptr)
	{
		IgnoredActors.AddUnique(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent != nullptr)
	{
		IgnoredComponents.AddUnique(InIgnoreComponent);
	}
}

void FCollisionQueryParams::ClearIgnoredActors()
{
	// Leaves IgnoredComponents in place.
	IgnoredActors.Reset();
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
	// A null component counts as ignored, which also protects the GetOwner call below.
	if (Component == nullptr || IgnoredComponents.Contains(Component))
	{
		return true;
	}
	const AActor* Owner = Component->GetOwner();
	return Owner != nullptr && IgnoredActors.Contains(Owner);
}
