#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Widgets/SBoxPanel.h"

// Hands the settings of a horizontal or vertical box slot to its Slate slot.
inline void ApplyBoxSlotSettings(SBoxPanel::FSlot& Slot, const FMargin& Padding, const FSlateChildSize& Size, EHorizontalAlignment HAlign, EVerticalAlignment VAlign)
{
	Slot.Padding(Padding);
	Slot.HAlign(HAlign);
	Slot.VAlign(VAlign);
	if (Size.SizeRule == ESlateSizeRule::Automatic)
	{
		Slot.AutoWidth();
	}
	else
	{
		Slot.FillWidth(Size.Value);
	}
}
