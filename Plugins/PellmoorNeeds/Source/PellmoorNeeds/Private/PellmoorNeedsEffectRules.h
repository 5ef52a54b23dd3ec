#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsTypes.h"

namespace PellmoorNeedsEffectRules
{
	/** Most stacks an effect of this definition can carry: MaxStacks (at least 1) under Stack, 1 under every other rule. */
	inline int32 StackCap(const FPellmoorNeedsStatusEffect& Definition)
	{
		return Definition.Stacking == EPellmoorNeedsStacking::Stack ? FMath::Max(Definition.MaxStacks, 1) : 1;
	}

	/** A stored count brought into 1..cap: a save file or an older definition may hold more than the cap allows. */
	inline int32 EffectiveStacks(int32 Stacks, const FPellmoorNeedsStatusEffect& Definition)
	{
		return FMath::Clamp(Stacks, 1, StackCap(Definition));
	}

	/** Every number of a definition that the simulation uses. */
	inline bool AreFinite(const FPellmoorNeedsStatusEffect& Effect)
	{
		if (!FMath::IsFinite(Effect.Duration) || !FMath::IsFinite(Effect.MaxDuration) || !FMath::IsFinite(Effect.MovementSpeedMultiplier))
		{
			return false;
		}
		for (const FPellmoorNeedsModifier& Modifier : Effect.Modifiers)
		{
			if (!FMath::IsFinite(Modifier.PerMinute))
			{
				return false;
			}
		}
		return true;
	}
}
