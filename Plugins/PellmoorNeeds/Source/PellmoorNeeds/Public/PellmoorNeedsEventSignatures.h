#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsEventSignatures.generated.h"

class AActor;

/** A need's value changed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FPellmoorNeedsChangedSignature, FName, NeedName, float, NewValue, float, OldValue);

/** A need became empty, stopped being empty or became low. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPellmoorNeedsNameSignature, FName, NeedName);

/** A status effect was added, refreshed, extended or stacked; Stacks is its stack count afterwards. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPellmoorNeedsEffectAddedSignature, FName, EffectId, int32, Stacks);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPellmoorNeedsEffectRemovedSignature, FName, EffectId);

/** The character died; Killer is null when unknown or already destroyed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPellmoorNeedsDeathSignature, AActor*, Killer);

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FPellmoorNeedsRevivedSignature);

/** Damage removed health; Damage is the amount actually removed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPellmoorNeedsDamagedSignature, float, Damage, AActor*, DamageCauser);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPellmoorNeedsExhaustedSignature, bool, bExhausted);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPellmoorNeedsItemConsumedSignature, FName, ItemId);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPellmoorNeedsSleptSignature, float, Hours);

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FPellmoorNeedsFeaturesChangedSignature);
