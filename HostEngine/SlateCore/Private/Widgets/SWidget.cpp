/*
 * Runs the steps common to all widgets around the virtual ones. SlatePrepass measures from the
 * leaves up and caches each desired size, ArrangeChildren passes geometry on to the derived class,
 * and Paint applies visibility, render transform, opacity and enabled state before OnPaint.
 */
#include "Widgets/SWidget.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

SWidget::SWidget() = default;
SWidget::~SWidget() = default;

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// A widget that is not visible is not ticked either, since ticking happens below.
	if (!GetVisibility().IsVisible())
	{
		return LayerId;
	}
	const FGeometry PaintGeometry = RenderTransform.IsSet() ? AllottedGeometry.MakeChild(RenderTransform.GetValue()) : AllottedGeometry;
	FWidgetStyle ContentStyle = InWidgetStyle;
	ContentStyle.BlendOpacity(RenderOpacity);
	// Ticks before OnPaint, so state changed by Tick shows in the same pass; the geometry and
	// opacity above are already fixed.
	if (bCanTick)
	{
		// The engine ticks widgets from the paint pass too; painting is otherwise const.
		const_cast<SWidget*>(this)->Tick(PaintGeometry, Args.GetCurrentTime(), Args.GetDeltaTime());
	}
	const bool bEnabled = bParentEnabled && IsEnabled();
	return OnPaint(Args.WithNewParent(this), PaintGeometry, MyCullingRect, OutDrawElements, LayerId, ContentStyle, bEnabled);
}

void SWidget::Tick(const FGeometry&, const double, const float)
{
}

void SWidget::SlatePrepass()
{
	// Repeats the prepass at the scale last used.
	SlatePrepass(PrepassLayoutScaleMultiplier);
}

void SWidget::SlatePrepass(float InLayoutScaleMultiplier)
{
	PrepassLayoutScaleMultiplier = InLayoutScaleMultiplier;
	if (FChildren* Children = GetChildren())
	{
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			const TSharedRef<SWidget> Child = Children->GetChildAt(Index);
			// A collapsed child keeps its old desired size, so parents must check for collapse
			// before reading it.
			if (Child->GetVisibility() != EVisibility::Collapsed)
			{
				// Scales multiply on the way down: 2 here with a relative scale of 0.5 gives the
				// child 1.
				Child->SlatePrepass(InLayoutScaleMultiplier * GetRelativeLayoutScale(Index, InLayoutScaleMultiplier));
			}
		}
	}
	// Has to follow the loop, because a parent's size is computed from the sizes its children have
	// just cached.
	DesiredSize = ComputeDesiredSize(InLayoutScaleMultiplier);
}

void SWidget::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	OnArrangeChildren(AllottedGeometry, ArrangedChildren);
}

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	Visibility = Args._Visibility;
	EnabledState = Args._IsEnabled;
	ToolTipText = Args._ToolTipText;
	RenderOpacity = Args._RenderOpacity;
	RenderTransform = Args._RenderTransform;
}
