#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

// Offset and size of a child along one axis of its slot.
struct AlignmentArrangeResult
{
	AlignmentArrangeResult(float InOffset, float InSize) : Offset(InOffset), Size(InSize) {}

	float Offset;
	float Size;
};

// Places a child of ChildDesiredSize along one axis of AllottedSize, inside the slot's padding. Fill takes the whole
// space; the others keep the desired size, clamped to the space when bClampToParent is set.
SLATECORE_API AlignmentArrangeResult AlignChild(EOrientation Orientation, float AllottedSize, float ChildDesiredSize, const FMargin& SlotPadding, int32 Alignment, bool bClampToParent = true);

template <EOrientation Orientation>
AlignmentArrangeResult AlignChild(float AllottedSize, float ChildDesiredSize, const FMargin& SlotPadding, int32 Alignment, bool bClampToParent = true)
{
	return AlignChild(Orientation, AllottedSize, ChildDesiredSize, SlotPadding, Alignment, bClampToParent);
}
