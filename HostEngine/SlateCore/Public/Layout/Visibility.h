/*
 * Packs painting and hit testing into one small bit set, so that each yes-or-no query is a single
 * mask test. Other code picks from the public constants, because the constructor that takes bits
 * is private.
 */
#pragma once

#include "CoreMinimal.h"

// Whether a widget is painted, takes space and takes hits.
struct SLATECORE_API EVisibility
{
	static const EVisibility Visible;
	static const EVisibility Collapsed;
	static const EVisibility Hidden;
	static const EVisibility HitTestInvisible;
	static const EVisibility SelfHitTestInvisible;
	static const EVisibility All;

	// Uses the enumerator rather than the static Visible, so it doesn't depend on that constant
	// having been initialised first.
	EVisibility() : Value(VIS_Visible) {}

	bool operator==(const EVisibility& Other) const { return Value == Other.Value; }
	bool operator!=(const EVisibility& Other) const { return Value != Other.Value; }

	// Painted: everything but Collapsed and Hidden.
	bool IsVisible() const { return (Value & VIS_Visible) != 0; }
	bool IsHitTestVisible() const { return (Value & VISPRIVATE_SelfHitTestVisible) != 0; }
	bool AreChildrenHitTestVisible() const { return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0; }

	FString ToString() const;

private:
	enum EPrivate : uint8
	{
		VISPRIVATE_Visible = 0x1 << 0,
		VISPRIVATE_Collapsed = 0x1 << 1,
		VISPRIVATE_Hidden = 0x1 << 2,
		VISPRIVATE_SelfHitTestVisible = 0x1 << 3,
		VISPRIVATE_ChildrenHitTestVisible = 0x1 << 4,

		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = VISPRIVATE_Collapsed,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		// 1 + 16 = 17: painted, with IsHitTestVisible() false but AreChildrenHitTestVisible()
		// true.
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		// All five bits, 31 against 25 for VIS_Visible, so it passes IsVisible() yet compares
		// unequal to VIS_Visible.
		VIS_All = VISPRIVATE_Visible | VISPRIVATE_Hidden | VISPRIVATE_Collapsed | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
	};

	explicit EVisibility(EPrivate InValue) : Value(InValue) {}

	EPrivate Value;
};
