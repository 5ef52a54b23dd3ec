/*
 * Wraps one child and replaces or limits the size it asks for, each axis on its own.
 */
#include "Widgets/Layout/SBox.h"

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	MinDesiredHeight = InArgs._MinDesiredHeight;
	MaxDesiredWidth = InArgs._MaxDesiredWidth;
	MaxDesiredHeight = InArgs._MaxDesiredHeight;
	ChildSlot.HAlignment = InArgs._HAlign;
	ChildSlot.VAlignment = InArgs._VAlign;
	ChildSlot.SlotPadding = InArgs._Padding;
	ChildSlot[InArgs._Content.Widget];
}

// An override wins outright, even over the limits. Otherwise the minimum is applied first and the
// maximum last, so the maximum wins a conflict: a child of 20 with minimum 100 and maximum 80
// gives 80.
float SBox::SizeAlong(float ChildSize, const FOptionalSize& Override, const FOptionalSize& Min, const FOptionalSize& Max) const
{
	if (Override.IsSet())
	{
		return Override.Get();
	}
	float Size = ChildSize;
	if (Min.IsSet())
	{
		Size = FMath::Max(Size, Min.Get());
	}
	if (Max.IsSet())
	{
		Size = FMath::Min(Size, Max.Get());
	}
	return Size;
}

FVector2D SBox::ComputeDesiredSize(float) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	// A collapsed child counts as zero and loses its padding too, but an override or minimum still
	// gives the box a size.
	const FVector2D ChildSize = Child->GetVisibility() == EVisibility::Collapsed ? FVector2D::ZeroVector : Child->GetDesiredSize() + ChildSlot.SlotPadding.Get().GetDesiredSize();
	return FVector2D(
		SizeAlong(ChildSize.X, WidthOverride.Get(FOptionalSize()), MinDesiredWidth.Get(FOptionalSize()), MaxDesiredWidth.Get(FOptionalSize())),
		SizeAlong(ChildSize.Y, HeightOverride.Get(FOptionalSize()), MinDesiredHeight.Get(FOptionalSize()), MaxDesiredHeight.Get(FOptionalSize())));
}
