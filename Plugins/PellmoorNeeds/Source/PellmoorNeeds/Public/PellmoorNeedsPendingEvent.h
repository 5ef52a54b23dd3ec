#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;

/** Which of the needs component's events a queued record raises. */
enum class EPellmoorNeedsEventKind : uint8
{
	NeedChanged = 0,
	NeedEmpty = 1,
	NeedRestored = 2,
	NeedLow = 3,
	EffectAdded = 4,
	EffectRemoved = 5,
	Death = 6,
	Revived = 7,
	Damaged = 8,
	ExhaustedChanged = 9,
	ItemConsumed = 10
};

/** One event waiting in the needs component's queue until the next flush. */
struct FPellmoorNeedsPendingEvent
{
	EPellmoorNeedsEventKind Kind = EPellmoorNeedsEventKind::NeedChanged;

	/** Need name, effect id or item id; None for kinds without a name. */
	FName Name;

	/** First value: new value, stacks, damage or the exhausted flag (1 or 0). */
	float A = 0.f;

	/** Second value: the old value of a need change. */
	float B = 0.f;

	/** Killer or damage causer, held weakly so that one destroyed before the flush arrives as null. */
	TWeakObjectPtr<UObject> Object;
};
