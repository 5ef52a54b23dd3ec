/*
 * Connects a widget object to the Slate widget that draws it. TakeWidget returns the live Slate
 * widget or builds one through the virtual RebuildWidget, then pushes the stored properties and
 * calls OnWidgetRebuilt. Setters store a value and also forward it while a Slate widget exists, so
 * settings outlast any single Slate widget. The link is a weak pointer: whoever displays the
 * widget, or a derived class, must keep it alive.
 */
#include "Components/Widget.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Slate/SObjectWidget.h"
#include "Widgets/Layout/SSpacer.h"

UWidget::UWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

TSharedRef<SWidget> UWidget::TakeWidget()
{
	if (const TSharedPtr<SWidget> Existing = MyWidget.Pin())
	{
		return Existing.ToSharedRef();
	}
	TSharedRef<SWidget> NewWidget = RebuildWidget();
	if (UUserWidget* const UserWidget = Cast<UUserWidget>(this))
	{
		// From here the cached widget is the wrapper, so visibility and opacity act on it, and its
		// destructor can call NativeDestruct on the user widget.
		NewWidget = SNew(SObjectWidget, UserWidget)[NewWidget];
	}
	// Must precede SynchronizeProperties, which finds the Slate widget through MyWidget; NewWidget
	// keeps it alive meanwhile.
	MyWidget = NewWidget;
	SynchronizeProperties();
	OnWidgetRebuilt();
	return NewWidget;
}

TSharedRef<SWidget> UWidget::RebuildWidget()
{
	return SNew(SSpacer);
}

void UWidget::OnWidgetRebuilt()
{
}

void UWidget::SynchronizeProperties()
{
	const TSharedPtr<SWidget> SafeWidget = MyWidget.Pin();
	if (!SafeWidget)
	{
		return;
	}
	SafeWidget->SetEnabled(bIsEnabled);
	SafeWidget->SetVisibility(ConvertSerializedVisibilityToRuntime(Visibility));
	SafeWidget->SetRenderOpacity(RenderOpacity);
	// An identity transform is sent as unset, meaning no render transform.
	SafeWidget->SetRenderTransform(RenderTransform.IsIdentity() ? TOptional<FSlateRenderTransform>() : TOptional<FSlateRenderTransform>(RenderTransform.ToSlateRenderTransform()));
	SafeWidget->SetToolTipText(ToolTipText);
}

void UWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyWidget.Reset();
}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
	Visibility = InVisibility;
	if (const TSharedPtr<SWidget> SafeWidget = MyWidget.Pin())
	{
		SafeWidget->SetVisibility(ConvertSerializedVisibilityToRuntime(InVisibility));
	}
}

// Judges the stored setting alone: a widget under a collapsed parent, or not on screen, can still
// return true. The two kinds that ignore hits count as visible too.
bool UWidget::IsVisible() const
{
	return ConvertSerializedVisibilityToRuntime(Visibility).IsVisible();
}

void UWidget::SetRenderOpacity(float InOpacity)
{
	RenderOpacity = InOpacity;
	if (const TSharedPtr<SWidget> SafeWidget = MyWidget.Pin())
	{
		SafeWidget->SetRenderOpacity(InOpacity);
	}
}

void UWidget::SetRenderTransform(FWidgetTransform InTransform)
{
	RenderTransform = InTransform;
	if (const TSharedPtr<SWidget> SafeWidget = MyWidget.Pin())
	{
		SafeWidget->SetRenderTransform(TOptional<FSlateRenderTransform>(InTransform.ToSlateRenderTransform()));
	}
}

void UWidget::SetRenderTranslation(FVector2D Translation)
{
	// Starting from the stored transform keeps its scale, shear and angle.
	FWidgetTransform Transform = RenderTransform;
	Transform.Translation = Translation;
	SetRenderTransform(Transform);
}

void UWidget::SetToolTipText(const FText& InToolTipText)
{
	ToolTipText = InToolTipText;
	if (const TSharedPtr<SWidget> SafeWidget = MyWidget.Pin())
	{
		SafeWidget->SetToolTipText(InToolTipText);
	}
}

void UWidget::SetIsEnabled(bool bInIsEnabled)
{
	bIsEnabled = bInIsEnabled;
	if (const TSharedPtr<SWidget> SafeWidget = MyWidget.Pin())
	{
		SafeWidget->SetEnabled(bInIsEnabled);
	}
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* const Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
}

APlayerController* UWidget::GetOwningPlayer() const
{
	// Climbs from a widget in a tree to the user widget holding that tree; the result is null when
	// either outer is of another type.
	const UWidgetTree* const WidgetTree = Cast<UWidgetTree>(GetOuter());
	const UUserWidget* const UserWidget = WidgetTree ? Cast<UUserWidget>(WidgetTree->GetOuter()) : nullptr;
	return UserWidget ? UserWidget->GetOwningPlayer() : nullptr;
}

EVisibility UWidget::ConvertSerializedVisibilityToRuntime(ESlateVisibility Input)
{
	switch (Input)
	{
	case ESlateVisibility::Collapsed:
		return EVisibility::Collapsed;
	case ESlateVisibility::Hidden:
		return EVisibility::Hidden;
	case ESlateVisibility::HitTestInvisible:
		return EVisibility::HitTestInvisible;
	case ESlateVisibility::SelfHitTestInvisible:
		return EVisibility::SelfHitTestInvisible;
	// Takes Visible and any unlisted value.
	default:
		return EVisibility::Visible;
	}
}
