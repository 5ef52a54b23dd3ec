#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"
#include "Layout/Visibility.h"
#include "Rendering/SlateRenderTransform.h"
#include "Styling/WidgetStyle.h"
#include "Types/PaintArgs.h"

class FArrangedChildren;
class FChildren;
class FSlateWindowElementList;
struct FSlateBaseNamedArgs;

// The base of every Slate widget. A frame is a prepass (desired sizes, children first) and a paint pass (parents
// first). Painting a widget applies its render transform and render opacity, ticks it when it ticks, and asks it to
// paint its content; widgets that are not painted (Collapsed, Hidden) are not ticked either.
class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	// Paints the widget and its children from LayerId up; returns the highest layer used.
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	// Called from the paint pass, before OnPaint, while the widget can tick.
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime);

	// Computes the desired sizes of the widget and its children that are not collapsed, children first.
	void SlatePrepass();
	void SlatePrepass(float InLayoutScaleMultiplier);

	// The size cached by the last prepass.
	FVector2D GetDesiredSize() const { return DesiredSize; }

	virtual FChildren* GetChildren() = 0;

	// Places the children that pass the list's visibility filter.
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const;

	EVisibility GetVisibility() const { return Visibility.Get(); }
	virtual void SetVisibility(TAttribute<EVisibility> InVisibility) { Visibility = InVisibility; }

	float GetRenderOpacity() const { return RenderOpacity; }
	void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }

	const TOptional<FSlateRenderTransform>& GetRenderTransform() const { return RenderTransform; }
	void SetRenderTransform(const TOptional<FSlateRenderTransform>& InTransform) { RenderTransform = InTransform; }

	bool IsEnabled() const { return EnabledState.Get(true); }
	void SetEnabled(const TAttribute<bool>& InEnabledState) { EnabledState = InEnabledState; }

	void SetToolTipText(const TAttribute<FText>& InToolTipText) { ToolTipText = InToolTipText; }
	FText GetToolTipText() const { return ToolTipText.Get(FText::GetEmpty()); }

	void SetCanTick(bool bInCanTick) { bCanTick = bInCanTick; }
	bool GetCanTick() const { return bCanTick; }

	// Volatile widgets are painted anew every frame; the host repaints every widget every frame anyway.
	bool IsVolatile() const { return bCachedVolatile || bForceVolatile; }
	void ForceVolatile(bool bForce) { bForceVolatile = bForce; }
	void CacheVolatility() { bCachedVolatile = ComputeVolatility(); }

	FName GetType() const { return TypeOfWidget; }
	FString GetTypeAsString() const { return TypeOfWidget.ToString(); }

	// Applies the named arguments every widget takes; called by SNew before Construct.
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);
	void SetTypeOfWidget(FName InType) { TypeOfWidget = InType; }

protected:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const = 0;
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const = 0;
	virtual bool ComputeVolatility() const { return false; }

	// The layout scale a child gets relative to this widget's.
	virtual float GetRelativeLayoutScale(int32, float) const { return 1.0f; }

private:
	TAttribute<EVisibility> Visibility = EVisibility::Visible;
	TAttribute<bool> EnabledState = true;
	TAttribute<FText> ToolTipText;
	TOptional<FSlateRenderTransform> RenderTransform;
	FVector2D DesiredSize = FVector2D::ZeroVector;
	float RenderOpacity = 1.0f;
	float PrepassLayoutScaleMultiplier = 1.0f;
	FName TypeOfWidget;
	bool bCanTick = true;
	bool bCachedVolatile = false;
	bool bForceVolatile = false;
};
