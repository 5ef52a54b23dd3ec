/*
 * Lays children out one after another in a row or a column. The code works in terms of along and
 * across the panel's orientation, so that both directions share it. Desired size is the sum along
 * and the largest across; arranging first totals the fixed lengths and stretch weights, then
 * shares the remaining space and places each child.
 */
#include "Widgets/SBoxPanel.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

namespace BoxPanel
{
	float Along(EOrientation Orientation, const FVector2D& Vector)
	{
		return Orientation == Orient_Horizontal ? Vector.X : Vector.Y;
	}

	float Across(EOrientation Orientation, const FVector2D& Vector)
	{
		return Orientation == Orient_Horizontal ? Vector.Y : Vector.X;
	}

	// Turns along and across values back into X and Y, the reverse of the two helpers above.
	FVector2D Make(EOrientation Orientation, float AlongValue, float AcrossValue)
	{
		return Orientation == Orient_Horizontal ? FVector2D(AlongValue, AcrossValue) : FVector2D(AcrossValue, AlongValue);
	}
}

// Returns the index the removed slot had, or -1 when no slot holds the widget.
int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == SlotWidget)
		{
			Children.RemoveAt(Index);
			return Index;
		}
	}
	return -1;
}

SBoxPanel::FSlot& SBoxPanel::AddSlotInternal()
{
	FSlot* const Slot = new FSlot();
	Children.Add(Slot);
	return *Slot;
}

FVector2D SBoxPanel::ComputeDesiredSize(float) const
{
	float AlongTotal = 0.0f;
	float AcrossMax = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		if (Child->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		// Padding is part of what each child asks for. In a row, children of 50 × 20 and 30 × 40
		// with no padding give 80 × 40.
		const FVector2D Size = Child->GetDesiredSize() + Slot.SlotPadding.Get().GetDesiredSize();
		AlongTotal += BoxPanel::Along(Orientation, Size);
		AcrossMax = FMath::Max(AcrossMax, BoxPanel::Across(Orientation, Size));
	}
	return BoxPanel::Make(Orientation, AlongTotal, AcrossMax);
}

void SBoxPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const EOrientation Across = Orientation == Orient_Horizontal ? Orient_Vertical : Orient_Horizontal;
	float FixedTotal = 0.0f;
	float StretchTotal = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		// Only collapsed children are skipped, so a hidden one keeps its space. The second pass
		// must skip the same children, or the shares would not match the totals.
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		// The padding of stretched slots counts as fixed too, since only what is left after it can
		// be shared.
		FixedTotal += Slot.SlotPadding.Get().GetTotalSpaceAlong(Orientation);
		if (Slot.SizeRule == ESizeRule::SizeRule_Stretch)
		{
			// A negative weight counts as 0 here and in the share below, so it cannot take space
			// from the others.
			StretchTotal += FMath::Max(Slot.SizeValue, 0.0f);
		}
		else
		{
			FixedTotal += BoxPanel::Along(Orientation, Slot.GetWidget()->GetDesiredSize());
		}
	}
	// When the fixed lengths exceed the panel, stretched children get 0 rather than a negative
	// length.
	const float StretchSpace = FMath::Max(BoxPanel::Along(Orientation, Allotted) - FixedTotal, 0.0f);
	float Position = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		const EVisibility ChildVisibility = Child->GetVisibility();
		if (ChildVisibility == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Padding = Slot.SlotPadding.Get();
		// Stretched children share by weight: with 300 along and 100 fixed, weights 1 and 3 get 50
		// and 150. The check on StretchTotal avoids a division by zero when all weights are 0.
		const float ChildLength = Slot.SizeRule == ESizeRule::SizeRule_Stretch
			? (StretchTotal > 0.0f ? StretchSpace * FMath::Max(Slot.SizeValue, 0.0f) / StretchTotal : 0.0f)
			: BoxPanel::Along(Orientation, Child->GetDesiredSize());
		const float SlotLength = ChildLength + Padding.GetTotalSpaceAlong(Orientation);
		// The two alignments are separate enum types, so both are cast to int32 to share one
		// variable.
		const int32 AlongAlignment = Orientation == Orient_Horizontal ? (int32)Slot.HAlignment : (int32)Slot.VAlignment;
		const int32 AcrossAlignment = Orientation == Orient_Horizontal ? (int32)Slot.VAlignment : (int32)Slot.HAlignment;
		// SlotLength includes the padding, which AlignChild also receives, so the child is placed
		// within its whole slot.
		const AlignmentArrangeResult AlongResult = AlignChild(Orientation, SlotLength, BoxPanel::Along(Orientation, Child->GetDesiredSize()), Padding, AlongAlignment);
		const AlignmentArrangeResult AcrossResult = AlignChild(Across, BoxPanel::Across(Orientation, Allotted), BoxPanel::Across(Orientation, Child->GetDesiredSize()), Padding, AcrossAlignment);
		const FVector2D Offset = BoxPanel::Make(Orientation, Position + AlongResult.Offset, AcrossResult.Offset);
		const FVector2D Size = BoxPanel::Make(Orientation, AlongResult.Size, AcrossResult.Size);
		ArrangedChildren.AddWidget(ChildVisibility, FArrangedWidget(Child, AllottedGeometry.MakeChild(Offset, Size)));
		// Advances by the whole slot rather than the child's aligned size, so alignment never
		// moves the next slot.
		Position += SlotLength;
	}
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	for (FSlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	for (FSlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}
