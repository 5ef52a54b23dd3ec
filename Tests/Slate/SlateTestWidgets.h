/*
 * Small Slate widgets whose sizes, tints and layer counts a test picks, with PaintRoot to run them
 * through layout and painting. The prepass asks the widgets for their desired sizes, and painting
 * then arranges children from those stored sizes, so the prepass has to come first. The leaf adds
 * the draw elements and records its own paints and ticks, which tests read afterwards; the frame
 * and the stack only place their content.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Rendering/DrawElements.h"
#include "Styling/SlateBrush.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SPanel.h"

// A leaf that asks for a fixed size and paints one solid box over itself, tinted with the style's tint times Color.
class STestBoxLeaf : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STestBoxLeaf)
		: _Size(FVector2D(10.0f, 10.0f))
		, _Color(FLinearColor::White)
	{
	}
		SLATE_ARGUMENT(FVector2D, Size)
		SLATE_ATTRIBUTE(FLinearColor, Color)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, int32 InLayersUsed = 1)
	{
		Size = InArgs._Size;
		Color = InArgs._Color;
		// Passed by position in SNew, not as a named argument: SNew(STestBoxLeaf, 3) claims three
		// layers.
		LayersUsed = InLayersUsed;
	}

	void Tick(const FGeometry& AllottedGeometry, const double, const float InDeltaTime) override
	{
		++TickCount;
		LastTickDelta = InDeltaTime;
		LastTickGeometry = AllottedGeometry;
	}

	mutable int32 PaintCount = 0;
	// -1 lies outside the opacity range, so it marks a leaf not painted yet. Mutable because
	// OnPaint is const.
	mutable float LastOpacity = -1.0f;
	int32 TickCount = 0;
	float LastTickDelta = 0.0f;
	FGeometry LastTickGeometry;

protected:
	int32 OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool) const override
	{
		++PaintCount;
		LastOpacity = InWidgetStyle.GetColorAndOpacityTint().A;
		FSlateBrush Brush;
		// The inherited tint multiplies the leaf's own: alpha 0.2 from above and a Color alpha of
		// 0.5 give 0.1. Color.Get() runs at each paint, so a bound attribute is read afresh.
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Brush, ESlateDrawEffect::None, InWidgetStyle.GetColorAndOpacityTint() * Color.Get());
		// The highest layer used, not the next free one: from layer 0, LayersUsed 1 gives 0 and 3
		// gives 2, though one box is added either way.
		return LayerId + LayersUsed - 1;
	}

	FVector2D ComputeDesiredSize(float) const override { return Size; }

private:
	FVector2D Size;
	TAttribute<FLinearColor> Color;
	int32 LayersUsed = 1;
};

// A compound widget whose content is given in the default slot.
class STestFrame : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(STestFrame)
		: _Padding(FMargin(0.0f))
		, _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
	{
	}
		SLATE_ARGUMENT(FMargin, Padding)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		ChildSlot.Padding(InArgs._Padding).HAlign(InArgs._HAlign).VAlign(InArgs._VAlign)[InArgs._Content.Widget];
	}
};

// A panel that stacks its children top to bottom, each at its desired size.
class STestStack : public SPanel
{
public:
	SLATE_BEGIN_ARGS(STestStack) {}
	SLATE_END_ARGS()

	void Construct(const FArguments&) {}

	void AddChild(const TSharedRef<SWidget>& Widget)
	{
		FSimpleSlot* Slot = new FSimpleSlot();
		Slot->AttachWidget(Widget);
		Children.Add(Slot);
	}

	FChildren* GetChildren() override { return &Children; }

protected:
	FVector2D ComputeDesiredSize(float) const override
	{
		FVector2D Desired = FVector2D::ZeroVector;
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			const TSharedRef<const SWidget> Child = Children.GetChildAt(Index);
			// Has to match the Collapsed test in OnArrangeChildren, or the reported height would
			// differ from the space the children take.
			if (Child->GetVisibility() != EVisibility::Collapsed)
			{
				Desired.X = FMath::Max(Desired.X, Child->GetDesiredSize().X);
				Desired.Y += Child->GetDesiredSize().Y;
			}
		}
		return Desired;
	}

	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override
	{
		float Y = 0.0f;
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			const TSharedRef<SWidget> Child = Children[Index].GetWidget();
			if (Child->GetVisibility() == EVisibility::Collapsed)
			{
				continue;
			}
			// Hidden children are arranged too and move Y on, so they leave a gap.
			ArrangedChildren.AddWidget(FArrangedWidget(Child, AllottedGeometry.MakeChild(FVector2D(0.0f, Y), Child->GetDesiredSize())));
			Y += Child->GetDesiredSize().Y;
		}
	}

private:
	TPanelChildren<FSimpleSlot> Children;
};

// Lays out and paints a widget as the root of a window of the given size and DPI scale.
inline int32 PaintRoot(const TSharedRef<SWidget>& Root, FSlateWindowElementList& Elements, FVector2D WindowSize = FVector2D(800.0f, 600.0f), float DPIScale = 1.0f, float DeltaTime = 0.016f)
{
	Root->SlatePrepass(DPIScale);
	// Dividing by the scale gives local units: 1600 by 1200 at scale 2 is an 800 by 600 layout
	// that still covers 1600 by 1200 pixels.
	const FGeometry Geometry = FGeometry::MakeRoot(WindowSize / DPIScale, FSlateLayoutTransform(DPIScale));
	const FPaintArgs Args(nullptr, 0.0, DeltaTime);
	return Root->Paint(Args, Geometry, Geometry.GetRenderBoundingRect(), Elements, 0, FWidgetStyle(), true);
}
