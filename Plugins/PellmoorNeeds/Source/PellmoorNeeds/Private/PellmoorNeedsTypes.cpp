#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsFraction.h"

bool FPellmoorNeedsDefinition::IsLow() const
{
	if (Type == EPellmoorNeedsType::Temperature)
	{
		return Value < ComfortMin || Value > ComfortMax;
	}

	return PellmoorNeedsLimits::FillFraction(*this) <= LowPercent;
}

FText FPellmoorNeedsStatusEffect::GetDisplayText() const
{
	if (!DisplayName.IsEmpty())
	{
		return DisplayName;
	}
	return FText::FromName(Id);
}
