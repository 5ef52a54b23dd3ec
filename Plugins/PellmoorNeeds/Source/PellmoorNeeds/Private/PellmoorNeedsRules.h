#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsTypes.h"

#include <cfloat>
#include <cmath>

/**
 * The rules of a need's range and of an effect's stacks, in one place. A value that is not a number never lands in a
 * need: the rules keep the value the need had. Widths and fractions are computed in double, so that no range, not
 * even one spanning every float, overflows into an infinite width.
 */
namespace PellmoorNeedsRules
{
	/** Smallest range of a need, and the tolerance of its empty, full, death and exhaustion tests. */
	constexpr float Tolerance = 0.0001f;

	/** Width of a range, at least the tolerance, in double: finite for any two finite bounds. */
	inline double RangeWidth(float MinValue, float MaxValue)
	{
		const double Width = static_cast<double>(MaxValue) - static_cast<double>(MinValue);
		return Width >= Tolerance ? Width : Tolerance;
	}

	/** RangeWidth as a float, at most the largest float, for thresholds that scale with the range. */
	inline float RangeWidthFloat(float MinValue, float MaxValue)
	{
		const double Width = RangeWidth(MinValue, MaxValue);
		return Width < FLT_MAX ? static_cast<float>(Width) : FLT_MAX;
	}

	inline float RangeWidthFloat(const FPellmoorNeedsDefinition& Need)
	{
		return RangeWidthFloat(Need.MinValue, Need.MaxValue);
	}

	/** Between forced sends a replicated need value waits until it moved this much: a share of the range, at least a floor. */
	inline float NetValueStep(float MinValue, float MaxValue)
	{
		constexpr float RangeShare = 0.005f;
		constexpr float Floor = 0.1f;
		return FMath::Max(RangeWidthFloat(MinValue, MaxValue) * RangeShare, Floor);
	}

	/** The same wait for the public copy of health. */
	inline float PublicHealthStep(float MinValue, float MaxValue)
	{
		constexpr float RangeShare = 0.01f;
		constexpr float Floor = 0.5f;
		return FMath::Max(RangeWidthFloat(MinValue, MaxValue) * RangeShare, Floor);
	}

	/** A maximum that leaves the range at least the tolerance wide; one that is not a number gives the narrowest range. */
	inline float WidenedMax(float MinValue, float MaxValue)
	{
		return MaxValue >= MinValue + Tolerance ? MaxValue : MinValue + Tolerance;
	}

	/** Value brought into the need's range; a value that is not a number keeps the need's own (the minimum if none). */
	inline float ClampValue(const FPellmoorNeedsDefinition& Need, float Value)
	{
		const float Kept = FMath::IsNaN(Value) ? Need.Value : Value;
		if (FMath::IsNaN(Kept) || Kept < Need.MinValue)
		{
			return Need.MinValue;
		}
		return Kept > Need.MaxValue ? Need.MaxValue : Kept;
	}

	/** At the minimum, within the tolerance: empty, dead, exhausted. */
	inline bool IsAtMinimum(const FPellmoorNeedsDefinition& Need, float Value)
	{
		return Value <= Need.MinValue + Tolerance;
	}

	inline bool IsAtMinimum(const FPellmoorNeedsDefinition& Need)
	{
		return IsAtMinimum(Need, Need.Value);
	}

	/** The lowest value that IsAtMinimum does not take for the minimum. */
	inline float LowestAboveMinimum(const FPellmoorNeedsDefinition& Need)
	{
		return std::nextafter(Need.MinValue + Tolerance, FLT_MAX);
	}

	/** At the maximum, within the tolerance. */
	inline bool IsAtMaximum(const FPellmoorNeedsDefinition& Need)
	{
		return Need.Value >= Need.MaxValue - Tolerance;
	}

	/** How full the need would be at Value, 0 to 1; a range narrower than the tolerance is measured over the tolerance. */
	inline float FillFraction(const FPellmoorNeedsDefinition& Need, float Value)
	{
		const double Fraction = (static_cast<double>(Value) - Need.MinValue) / RangeWidth(Need.MinValue, Need.MaxValue);
		return static_cast<float>(FMath::Clamp(Fraction, 0.0, 1.0));
	}

	inline float FillFraction(const FPellmoorNeedsDefinition& Need)
	{
		return FillFraction(Need, Need.Value);
	}

	/** A standard need at Value is low: filled at most its LowPercent. */
	inline bool IsLowAt(const FPellmoorNeedsDefinition& Need, float Value)
	{
		return FillFraction(Need, Value) <= Need.LowPercent;
	}

	/** A standard need at Value is full: filled at least its FullPercent, within the tolerance. */
	inline bool IsFullAt(const FPellmoorNeedsDefinition& Need, float Value)
	{
		return FillFraction(Need, Value) >= Need.FullPercent - Tolerance;
	}

	/** The value at Fraction (0 to 1) of the need's range, inside the range. */
	inline float ValueAtFraction(const FPellmoorNeedsDefinition& Need, float Fraction)
	{
		const double Value = Need.MinValue + static_cast<double>(Fraction) * RangeWidth(Need.MinValue, Need.MaxValue);
		return static_cast<float>(FMath::Clamp(Value, static_cast<double>(Need.MinValue), static_cast<double>(Need.MaxValue)));
	}

	/** A + B, at most the largest float: durations and expiry times stay finite however often they are extended. */
	inline float SaturatedSum(float A, float B)
	{
		const double Sum = static_cast<double>(A) + static_cast<double>(B);
		return Sum < FLT_MAX ? static_cast<float>(Sum) : FLT_MAX;
	}

	/** Every number of an effect definition that the simulation uses is finite. */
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

	/** TemperatureTimer that makes the next simulation step sample the environment temperature at once. */
	constexpr float SampleAtOnce = 1000.f;

	/** Handlers that keep causing events cannot stall the game: a flush dispatches at most this many passes, and a
	 *  features change or a sleep is heard from inside its own broadcast at most this deep. */
	constexpr int32 MaxEventPasses = 16;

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
}
