/*
 * Holds the low test of a need, by comfort band for temperature and by filled fraction otherwise,
 * and the label of an effect, which falls back to its Id.
 */
#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsRules.h"

bool FPellmoorNeedsDefinition::IsLow() const
{
	if (Type == EPellmoorNeedsType::Temperature)
	{
		return Value < ComfortMin || Value > ComfortMax;
	}

	return PellmoorNeedsRules::IsLowAt(*this, Value);
}

FText FPellmoorNeedsStatusEffect::GetDisplayText() const
{
	if (!DisplayName.IsEmpty())
	{
		return DisplayName;
	}
	return FText::FromName(Id);
}
