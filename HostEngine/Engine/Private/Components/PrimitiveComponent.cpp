/*
 * Holds a primitive's collision settings and its list of current overlaps, and sends the events
 * when an overlap begins or ends. CanOverlapWith decides from the settings whether two components
 * may overlap, and HostCollision decides whether their shapes do. BeginComponentOverlap and
 * EndComponentOverlap write both components' lists before sending events, so either side can be
 * asked and handlers see the new state. Actor events are sent on top of component events only when
 * the first pair between two actors begins or the last one ends.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/HostCollision.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	bool HasQuery(ECollisionEnabled::Type Type)
	{
		return Type == ECollisionEnabled::QueryOnly || Type == ECollisionEnabled::QueryAndPhysics;
	}
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	ApplyProfile(UCollisionProfile::BlockAllDynamic_ProfileName);
}

void UPrimitiveComponent::OnUnregister()
{
	// Must come before the base call, so that the end events go out while the component still
	// counts as registered.
	ClearComponentOverlaps(true);
	Super::OnUnregister();
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float Inflation) const
{
	(void)Inflation;
	return FCollisionShape();
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
	// The settings no longer match a named profile, so the name changes to the custom one. The
	// other setters do the same.
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	const AActor* Owner = GetOwner();
	// The actor's switch only hides the component's own setting, which applies again once the
	// actor's collision is back on.
	if (Owner != nullptr && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return CollisionEnabled;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	return HasQuery(GetCollisionEnabled());
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps)
{
	(void)bUpdateOverlaps;
	ApplyProfile(InCollisionProfileName);
}

void UPrimitiveComponent::ApplyProfile(FName ProfileName)
{
	FCollisionResponseTemplate Template;
	// An unknown name leaves every setting, including the current profile name, as it was.
	if (!UCollisionProfile::Get()->GetProfileTemplate(ProfileName, Template))
	{
		return;
	}
	CollisionProfileName = Template.Name;
	CollisionEnabled = Template.CollisionEnabled;
	ObjectType = Template.ObjectType;
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		Responses[Channel] = Template.Responses[Channel];
	}
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	ObjectType = Channel;
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// Channel indexes the Responses array, so a value outside it is dropped.
	if (Channel < 0 || Channel >= ECC_MAX)
	{
		return;
	}
	Responses[Channel] = NewResponse;
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		Responses[Channel] = NewResponse;
	}
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	// A channel out of range reads as ignored, which in CanOverlapWith rules out an overlap.
	return (Channel >= 0 && Channel < ECC_MAX) ? Responses[Channel] : ECR_Ignore;
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	UClass* Filter = ClassFilter.Get();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Other : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComponent = Other.Get();
		AActor* OtherActor = OtherComponent != nullptr ? OtherComponent->GetOwner() : nullptr;
		if (IsValid(OtherActor) && (Filter == nullptr || OtherActor->IsA(Filter)))
		{
			// Two actors can overlap through several component pairs, but each actor is listed
			// once.
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	// The result is a copy without dead entries. Callers rely on that to end overlaps while they
	// walk through it.
	OutOverlappingComponents.Reset();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Other : OverlappingComponents)
	{
		if (UPrimitiveComponent* OtherComponent = Other.Get())
		{
			OutOverlappingComponents.Add(OtherComponent);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (Other == nullptr)
	{
		return false;
	}
	for (const TWeakObjectPtr<UPrimitiveComponent>& OtherComponent : OverlappingComponents)
	{
		if (OtherComponent.IsValid() && OtherComponent->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	for (const TWeakObjectPtr<UPrimitiveComponent>& OtherComponent : OverlappingComponents)
	{
		if (OtherComponent.Get() == OtherComp)
		{
			// An entry whose component is gone also yields null, so a null argument could match
			// it. That must not count as an overlap.
			return OtherComp != nullptr;
		}
	}
	return false;
}

bool UPrimitiveComponent::CanOverlapWith(const UPrimitiveComponent* Other) const
{
	if (Other == nullptr || Other == this || !IsRegistered() || !Other->IsRegistered())
	{
		return false;
	}
	// Components of the same actor do not overlap each other.
	if (GetOwner() == nullptr || GetOwner() == Other->GetOwner())
	{
		return false;
	}
	if (!bGenerateOverlapEvents || !Other->bGenerateOverlapEvents || !IsQueryCollisionEnabled() || !Other->IsQueryCollisionEnabled())
	{
		return false;
	}
	const ECollisionResponse Mine = GetCollisionResponseToChannel(Other->GetCollisionObjectType());
	const ECollisionResponse Theirs = Other->GetCollisionResponseToChannel(GetCollisionObjectType());
	// The weaker of the two responses counts, in the order ignore, overlap, block. Overlap against
	// block gives overlap; block against block gives block and ignore against anything gives
	// ignore, so neither of those produces an overlap.
	return FMath::Min(static_cast<int32>(Mine), static_cast<int32>(Theirs)) == static_cast<int32>(ECR_Overlap);
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies)
{
	// A pair already on the list sends no second begin event, so callers may repeat the call.
	if (OtherComp == nullptr || IsOverlappingComponent(OtherComp))
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp->GetOwner();
	// Must be asked before the pair is added, since afterwards the actors overlap through this
	// very pair. If two components of the other actor are touched one after the other, the first
	// sends the actor events and the second only the component events.
	const bool bNotifyActorTouch = bDoNotifies && MyActor != nullptr && !MyActor->IsOverlappingActor(OtherActor);
	// Both lists are complete before the first broadcast, so a handler that updates overlaps finds
	// this pair already there.
	OverlappingComponents.Add(OtherComp);
	OtherComp->OverlappingComponents.AddUnique(this);
	if (!bDoNotifies)
	{
		return;
	}
	const FHitResult NoSweep;
	if (IsValid(this))
	{
		OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, INDEX_NONE, false, NoSweep);
	}
	// Each step checks validity anew, because any handler before it may have destroyed a component
	// or an actor.
	if (IsValid(OtherComp))
	{
		OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE, false, NoSweep);
	}
	if (!bNotifyActorTouch)
	{
		return;
	}
	if (IsValid(MyActor))
	{
		MyActor->NotifyActorBeginOverlap(OtherActor);
	}
	if (IsValid(OtherActor))
	{
		OtherActor->NotifyActorBeginOverlap(MyActor);
	}
	if (IsValid(MyActor))
	{
		MyActor->OnActorBeginOverlap.Broadcast(MyActor, OtherActor);
	}
	if (IsValid(OtherActor))
	{
		OtherActor->OnActorBeginOverlap.Broadcast(OtherActor, MyActor);
	}
}

void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies)
{
	if (OtherComp == nullptr)
	{
		return;
	}
	// Removal comes before the events. If this side did not know the pair, nothing is sent, so
	// ending the same overlap twice gives one set of events.
	const int32 Removed = OverlappingComponents.RemoveAll([OtherComp](const TWeakObjectPtr<UPrimitiveComponent>& Entry) { return Entry.Get() == OtherComp; });
	OtherComp->OverlappingComponents.RemoveAll([this](const TWeakObjectPtr<UPrimitiveComponent>& Entry) { return Entry.Get() == this; });
	if (Removed == 0 || !bDoNotifies)
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp->GetOwner();
	OnComponentEndOverlap.Broadcast(this, OtherActor, OtherComp, INDEX_NONE);
	OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE);
	// The pair is already off the list, so this asks whether another pair still joins the actors.
	// With two pairs, ending the first sends only component events, and ending the second sends
	// the actor events too.
	if (MyActor == nullptr || MyActor->IsOverlappingActor(OtherActor))
	{
		return;
	}
	MyActor->NotifyActorEndOverlap(OtherActor);
	if (OtherActor != nullptr)
	{
		OtherActor->NotifyActorEndOverlap(MyActor);
	}
	MyActor->OnActorEndOverlap.Broadcast(MyActor, OtherActor);
	if (OtherActor != nullptr)
	{
		OtherActor->OnActorEndOverlap.Broadcast(OtherActor, MyActor);
	}
}

void UPrimitiveComponent::ClearComponentOverlaps(bool bDoNotifies)
{
	OverlappingComponents.RemoveAll([](const TWeakObjectPtr<UPrimitiveComponent>& Entry) { return !Entry.IsValid(); });
	// A copy, because EndComponentOverlap removes entries from OverlappingComponents during the
	// loop.
	TArray<UPrimitiveComponent*> Current;
	GetOverlappingComponents(Current);
	for (UPrimitiveComponent* Other : Current)
	{
		EndComponentOverlap(Other, bDoNotifies);
	}
}

// Brings this one component up to date at once by testing it against every registered primitive,
// without a broad phase.
void UPrimitiveComponent::UpdateOverlaps()
{
	UWorld* World = GetWorld();
	if (World == nullptr || !IsRegistered())
	{
		return;
	}
	// Local to the call, so a handler that updates overlaps again does not disturb the list this
	// loop walks.
	TArray<UPrimitiveComponent*> Candidates;
	World->GetRegisteredPrimitives(Candidates);
	for (UPrimitiveComponent* Other : Candidates)
	{
		// The list may contain this component itself, which CanOverlapWith turns away.
		const bool bShouldOverlap = CanOverlapWith(Other) && HostCollision::ComponentsOverlap(*this, *Other);
		if (bShouldOverlap)
		{
			// Does nothing for a pair that already overlaps, so a lasting overlap sends its begin
			// events once.
			BeginComponentOverlap(Other, true);
		}
		else if (IsOverlappingComponent(Other))
		{
			EndComponentOverlap(Other, true);
		}
	}
}
