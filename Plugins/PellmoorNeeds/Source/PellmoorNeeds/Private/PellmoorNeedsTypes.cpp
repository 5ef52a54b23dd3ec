#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsRules.h"

bool FPellmoorNeedsDefinition::IsLow() const
{
	if (Type == EPellmoorNeedsType::Temperature)
	{
		return Value < ComfortMin || Value > ComfortMax;
	}

	return PellmoorNeedsRules::FillFraction(*this) <= LowPercent;
}

FText FPellmoorNeedsStatusEffect::GetDisplayText() const
{
	if (!DisplayName.IsEmpty())
	{
		return DisplayName;
	}
	return FText::FromName(Id);
}
