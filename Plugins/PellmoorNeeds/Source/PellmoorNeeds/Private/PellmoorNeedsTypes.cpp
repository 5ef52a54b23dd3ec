#include "PellmoorNeedsTypes.h"

namespace
{
	/** Smallest range a need is measured over, so a need with MaxValue equal to MinValue never divides by zero. */
	constexpr float MinNeedRange = 0.0001f;
}

bool FPellmoorNeedsDefinition::IsLow() const
{
	if (Type == EPellmoorNeedsType::Temperature)
	{
		return Value < ComfortMin || Value > ComfortMax;
	}

	const float Range = FMath::Max(MaxValue - MinValue, MinNeedRange);
	const float Fraction = FMath::Clamp((Value - MinValue) / Range, 0.f, 1.f);
	return Fraction <= LowPercent;
}

FText FPellmoorNeedsStatusEffect::GetDisplayText() const
{
	if (!DisplayName.IsEmpty())
	{
		return DisplayName;
	}
	return FText::FromName(Id);
}
