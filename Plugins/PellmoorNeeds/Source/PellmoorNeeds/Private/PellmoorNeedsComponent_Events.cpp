#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "PellmoorNeedsRules.h"

namespace
{
	/** Handlers that queue several events per event would grow the passes geometrically; this caps one flush. */
	constexpr int32 MaxFlushRecords = 4096;
}

void UPellmoorNeedsComponent::QueueEvent(EPellmoorNeedsEventKind Kind, FName Name, float A, float B, UObject* Object)
{
	// Built in place; most records carry no object, and their weak pointer is left empty without a lookup.
	FPellmoorNeedsPendingEvent& Event = PendingEvents.AddDefaulted_GetRef();
	Event.Kind = Kind;
	Event.Name = Name;
	Event.A = A;
	Event.B = B;
	if (Object)
	{
		Event.Object = Object;
	}
}

void UPellmoorNeedsComponent::FlushEvents()
{
	if (bFlushingEvents)
	{
		return;
	}
	bFlushingEvents = true;
	int32 Dispatched = 0;
	for (int32 Pass = 0; Pass < PellmoorNeedsRules::MaxEventPasses && PendingEvents.Num() > 0 && Dispatched < MaxFlushRecords; ++Pass)
	{
		// DispatchEvents is always empty here, so after the swap the queue is empty and handlers refill it.
		Swap(PendingEvents, DispatchEvents);
		for (int32 Index = 0; Index < DispatchEvents.Num() && Dispatched < MaxFlushRecords; ++Index, ++Dispatched)
		{
			DispatchEvent(DispatchEvents[Index]);
		}
		DispatchEvents.Reset();
	}
	PendingEvents.Reset();
	bFlushingEvents = false;
}

void UPellmoorNeedsComponent::DispatchEvent(const FPellmoorNeedsPendingEvent& Event)
{
	switch (Event.Kind)
	{
	case EPellmoorNeedsEventKind::NeedChanged:
		OnNeedChanged.Broadcast(Event.Name, Event.A, Event.B);
		break;
	case EPellmoorNeedsEventKind::NeedEmpty:
		OnNeedEmpty.Broadcast(Event.Name);
		break;
	case EPellmoorNeedsEventKind::NeedRestored:
		OnNeedRestored.Broadcast(Event.Name);
		break;
	case EPellmoorNeedsEventKind::NeedLow:
		OnNeedLow.Broadcast(Event.Name);
		break;
	case EPellmoorNeedsEventKind::EffectAdded:
		OnStatusEffectAdded.Broadcast(Event.Name, FMath::RoundToInt(Event.A));
		break;
	case EPellmoorNeedsEventKind::EffectRemoved:
		OnStatusEffectRemoved.Broadcast(Event.Name);
		break;
	case EPellmoorNeedsEventKind::Death:
		OnDeath.Broadcast(Cast<AActor>(Event.Object.Get()));
		break;
	case EPellmoorNeedsEventKind::Revived:
		OnRevived.Broadcast();
		break;
	case EPellmoorNeedsEventKind::Damaged:
		OnDamaged.Broadcast(Event.A, Cast<AActor>(Event.Object.Get()));
		break;
	case EPellmoorNeedsEventKind::ExhaustedChanged:
		OnExhaustedChanged.Broadcast(Event.A > 0.5f);
		break;
	case EPellmoorNeedsEventKind::ItemConsumed:
		OnItemConsumed.Broadcast(Event.Name);
		break;
	default:
		break;
	}
}
