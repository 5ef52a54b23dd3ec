#pragma once

#include "CoreMinimal.h"

// An axis-aligned rectangle given by its edges.
class SLATECORE_API FSlateRect
{
public:
	float Left = -1.0f;
	float Top = -1.0f;
	float Right = -1.0f;
	float Bottom = -1.0f;

	FSlateRect() = default;
	FSlateRect(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
	FSlateRect(const FVector2D& InStartPos, const FVector2D& InEndPos) : Left(InStartPos.X), Top(InStartPos.Y), Right(InEndPos.X), Bottom(InEndPos.Y) {}

	static FSlateRect FromPointAndExtent(const FVector2D& TopLeft, const FVector2D& Size) { return FSlateRect(TopLeft, TopLeft + Size); }

	bool IsValid() const { return Left <= Right && Top <= Bottom; }
	bool IsEmpty() const { return GetArea() <= 0.0f; }
	float GetArea() const { return (Right - Left) * (Bottom - Top); }
	FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
	FVector2D GetCenter() const { return FVector2D(Left + Right, Top + Bottom) * 0.5f; }
	FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	FVector2D GetBottomRight() const { return FVector2D(Right, Bottom); }

	// Points on the left and top edges are inside; on the right and bottom edges too, as in the engine.
	bool ContainsPoint(const FVector2D& Point) const { return Point.X >= Left && Point.X <= Right && Point.Y >= Top && Point.Y <= Bottom; }

	FSlateRect OffsetBy(const FVector2D& Offset) const { return FSlateRect(GetTopLeft() + Offset, GetBottomRight() + Offset); }
	FSlateRect ExtendBy(float Amount) const { return FSlateRect(Left - Amount, Top - Amount, Right + Amount, Bottom + Amount); }

	// The overlap of two rectangles; an invalid rectangle when they do not meet.
	FSlateRect IntersectionWith(const FSlateRect& Other) const
	{
		return FSlateRect(FMath::Max(Left, Other.Left), FMath::Max(Top, Other.Top), FMath::Min(Right, Other.Right), FMath::Min(Bottom, Other.Bottom));
	}

	bool operator==(const FSlateRect& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FSlateRect& Other) const { return !(*this == Other); }
};
