/*
 * Places a child along one axis of its slot, giving an offset and a size; a caller runs it once
 * for each axis.
 */
#include "Layout/LayoutUtils.h"

// Alignment arrives as a plain integer from either enum and is compared with the horizontal names
// only, which works only while the values match.
static_assert((int32)HAlign_Left == (int32)VAlign_Top && (int32)HAlign_Center == (int32)VAlign_Center && (int32)HAlign_Right == (int32)VAlign_Bottom, "the alignments share their numbering");

AlignmentArrangeResult AlignChild(EOrientation Orientation, float AllottedSize, float ChildDesiredSize, const FMargin& SlotPadding, int32 Alignment, bool bClampToParent)
{
	const float MarginPre = Orientation == Orient_Horizontal ? SlotPadding.Left : SlotPadding.Top;
	const float MarginPost = Orientation == Orient_Horizontal ? SlotPadding.Right : SlotPadding.Bottom;
	const float Space = AllottedSize - MarginPre - MarginPost;
	// The horizontal and vertical alignments share their numbering: Fill, then start, centre, end.
	if (Alignment == HAlign_Fill)
	{
		return AlignmentArrangeResult(MarginPre, FMath::Max(Space, 0.0f));
	}
	// With 100 allotted and margins of 10 and 20, Space is 70. A child of 30 then sits at 10 for
	// start, 30 for centre and 50 for end. Space goes negative when the margins exceed the
	// allotment, hence the floor at 0.
	const float ChildSize = FMath::Max(bClampToParent ? FMath::Min(ChildDesiredSize, Space) : ChildDesiredSize, 0.0f);
	if (Alignment == HAlign_Center)
	{
		return AlignmentArrangeResult(MarginPre + (Space - ChildSize) * 0.5f, ChildSize);
	}
	if (Alignment == HAlign_Right)
	{
		return AlignmentArrangeResult(AllottedSize - ChildSize - MarginPost, ChildSize);
	}
	return AlignmentArrangeResult(MarginPre, ChildSize);
}
