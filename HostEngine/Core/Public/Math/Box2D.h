/*
 * Keeps a 2D bounding box as two corners and a validity flag. Adding points or boxes grows it from
 * the empty state, while measuring, testing and moving work straight from the corners. Those
 * methods do not consult bIsValid, so test it first where a box may still be empty.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"

// Axis-aligned 2D box. A default box is invalid (empty) until a point or box is added.
struct CORE_API FBox2D
{
	FVector2D Min;
	FVector2D Max;
	bool bIsValid = false;

	FBox2D() = default;
	explicit FBox2D(EForceInit) {}
	// Marks the box valid without sorting the corners, so InMin must not exceed InMax on either
	// axis.
	FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}

	bool operator==(const FBox2D& Other) const { return Min == Other.Min && Max == Other.Max; }
	bool operator!=(const FBox2D& Other) const { return !(*this == Other); }

	FBox2D& operator+=(const FVector2D& Other)
	{
		if (bIsValid)
		{
			Min = FVector2D::Min(Min, Other);
			Max = FVector2D::Max(Max, Other);
		}
		else
		{
			// The first point replaces both corners; merging with the old ones would stretch the
			// box to values that were never added.
			Min = Max = Other;
			bIsValid = true;
		}
		return *this;
	}

	FBox2D operator+(const FVector2D& Other) const { return FBox2D(*this) += Other; }

	FBox2D& operator+=(const FBox2D& Other)
	{
		if (bIsValid && Other.bIsValid)
		{
			Min = FVector2D::Min(Min, Other.Min);
			Max = FVector2D::Max(Max, Other.Max);
		}
		else if (Other.bIsValid)
		{
			*this = Other;
		}
		return *this;
	}

	FBox2D operator+(const FBox2D& Other) const { return FBox2D(*this) += Other; }

	void Init() { Min = Max = FVector2D::ZeroVector; bIsValid = false; }

	float GetArea() const { return (Max.X - Min.X) * (Max.Y - Min.Y); }
	FVector2D GetCenter() const { return (Min + Max) * 0.5f; }
	FVector2D GetSize() const { return Max - Min; }
	FVector2D GetExtent() const { return (Max - Min) * 0.5f; }
	// Extents is written first because Center is derived from it.
	void GetCenterAndExtents(FVector2D& Center, FVector2D& Extents) const { Extents = GetExtent(); Center = Min + Extents; }

	// Both sides move by W, so the size grows by twice that: 0..4 with W = 1 becomes -1..5.
	FBox2D ExpandBy(const float W) const { return FBox2D(Min - FVector2D(W, W), Max + FVector2D(W, W)); }
	FBox2D ShiftBy(const FVector2D& Offset) const { return FBox2D(Min + Offset, Max + Offset); }
	FBox2D MoveTo(const FVector2D& Destination) const { return ShiftBy(Destination - GetCenter()); }

	bool Intersect(const FBox2D& Other) const
	{
		// The boxes are apart if a gap exists on either axis. Boxes that merely share an edge
		// count as intersecting.
		return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y);
	}

	// Strictly inside (points on the edge are outside), as in the engine.
	bool IsInside(const FVector2D& TestPoint) const
	{
		return TestPoint.X > Min.X && TestPoint.X < Max.X && TestPoint.Y > Min.Y && TestPoint.Y < Max.Y;
	}

	// Both corners must be strictly inside, so a box is not inside itself.
	bool IsInside(const FBox2D& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }

	FVector2D GetClosestPointTo(const FVector2D& Point) const
	{
		return FVector2D(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y));
	}

	FString ToString() const { return FString::Printf(TEXT("bIsValid=%s, Min=(%s), Max=(%s)"), bIsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString()); }
};
