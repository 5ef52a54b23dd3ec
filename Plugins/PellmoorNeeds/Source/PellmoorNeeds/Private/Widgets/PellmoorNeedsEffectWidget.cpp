/*
 * Binds one HUD widget to a status effect and gives it the look from that effect's definition.
 * SetEffect stores the component and id, resets the state that the tick code compares against, and
 * calls ApplyEffectDefinition, which pushes icon, colours and tooltip into whichever child widgets
 * exist. The same function runs again after a theme change and after the default layout is built,
 * so binding, theming and building may come in any order. Child widgets are optional, hence the
 * null checks.
 */
#include "Widgets/PellmoorNeedsEffectWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Components/SizeBox.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "PellmoorNeedsComponent.h"
#include "Widgets/PellmoorNeedsEffectFrame.h"
#include "Widgets/PellmoorNeedsIcons.h"

#define LOCTEXT_NAMESPACE "PellmoorNeeds"

namespace PellmoorNeedsEffectWidget
{
	constexpr int32 TextSize = 10;
	// Multiplies the theme's text alpha for the timer: an alpha of 1 becomes 0.9.
	constexpr float TimerAlpha = 0.9f;
	/** A generated or tinted icon sits inside the frame; an untinted asset icon is drawn larger. */
	constexpr float TintedIconScale = 0.62f;
	constexpr float AssetIconScale = 0.86f;
}

UPellmoorNeedsEffectWidget::UPellmoorNeedsEffectWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPellmoorNeedsEffectWidget::BuildDefaultLayout()
{
	using namespace PellmoorNeedsEffectWidget;
	const FLinearColor TextColor = GetThemeRef().TextColor;
	UVerticalBox* const Root = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Root;

	USizeBox* const FrameBox = WidgetTree->ConstructWidget<USizeBox>(USizeBox::StaticClass(), TEXT("FrameBox"));
	FrameBox->SetWidthOverride(IconSize);
	FrameBox->SetHeightOverride(IconSize);
	Root->AddChildToVerticalBox(FrameBox)->SetHorizontalAlignment(HAlign_Center);

	UOverlay* const FrameOverlay = WidgetTree->ConstructWidget<UOverlay>(UOverlay::StaticClass(), TEXT("FrameOverlay"));
	FrameBox->SetContent(FrameOverlay);

	Frame = WidgetTree->ConstructWidget<UPellmoorNeedsEffectFrame>(UPellmoorNeedsEffectFrame::StaticClass(), TEXT("Frame"));
	Frame->DesiredSize = FVector2D(IconSize, IconSize);
	UOverlaySlot* const FrameSlot = FrameOverlay->AddChildToOverlay(Frame);
	FrameSlot->SetHorizontalAlignment(HAlign_Fill);
	FrameSlot->SetVerticalAlignment(VAlign_Fill);

	StackText = MakeText(TEXT("StackText"), TextSize, TextColor);
	if (StackText)
	{
		// Added after the frame, because an overlay draws later children on top; the other way
		// round the frame could cover the count.
		UOverlaySlot* const StackSlot = FrameOverlay->AddChildToOverlay(StackText);
		StackSlot->SetHorizontalAlignment(HAlign_Right);
		StackSlot->SetVerticalAlignment(VAlign_Top);
		StackSlot->SetPadding(FMargin(0.0f, 1.0f, 4.0f, 0.0f));
	}

	TimerText = MakeText(TEXT("TimerText"), TextSize, FLinearColor(TextColor.R, TextColor.G, TextColor.B, TextColor.A * TimerAlpha));
	if (TimerText)
	{
		UVerticalBoxSlot* const TimerSlot = Root->AddChildToVerticalBox(TimerText);
		TimerSlot->SetHorizontalAlignment(HAlign_Center);
		TimerSlot->SetPadding(FMargin(0.0f, 2.0f, 0.0f, 0.0f));
	}
	// A widget bound before its tree was built gets its effect's look now.
	ApplyEffectDefinition();
}

void UPellmoorNeedsEffectWidget::SetEffect(UPellmoorNeedsComponent* Component, FName InEffectId)
{
	// Must be worked out before the next two statements overwrite the old component and id.
	const bool bSameEffect = Component == GetNeedsComponent() && InEffectId == EffectId;
	SetNeedsComponent(Component);
	EffectId = InEffectId;
	if (bSameEffect)
	{
		// The row calls SetEffect on its whole pool at every rebuild, so an unchanged pair is
		// common; resetting here would cut off a running flash or restart the blink.
		return;
	}
	// ToShownSeconds returns -1 or more, so this value matches no result and the next tick writes
	// the timer, even for an effect without time, whose -1 collapses it.
	LastShownSeconds = MIN_int32;
	// A negative count tells UpdateAnimation that there is nothing to compare with yet, so the
	// first stack count seen causes no flash.
	LastShownStacks = -1;
	HighlightTime = 0.0f;
	BlinkTime = 0.0f;
	// Binding to an effect that is already running must not flash it.
	const FPellmoorNeedsActiveEffect* const Running = FindShownEffect();
	// UpdateAnimation flashes when ExpireTime differs from this. Bound at 42, the first tick
	// compares 42 with 42 and stays calm; a refresh that moves it to 60 then flashes.
	LastExpireTime = Running ? Running->ExpireTime : 0.0f;
	ApplyEffectDefinition();
}

FName UPellmoorNeedsEffectWidget::GetEffectId() const
{
	return EffectId;
}

void UPellmoorNeedsEffectWidget::SetTheme(const FPellmoorNeedsTheme& NewTheme)
{
	Super::SetTheme(NewTheme);
	if (Frame)
	{
		Frame->SetTheme(NewTheme);
	}
	// The frame's colour comes from the theme's buff or debuff colour, so it has to be assigned
	// again.
	ApplyEffectDefinition();
}

const FPellmoorNeedsActiveEffect* UPellmoorNeedsEffectWidget::FindShownEffect() const
{
	const UPellmoorNeedsComponent* const Component = GetNeedsComponent();
	if (!Component || EffectId.IsNone())
	{
		return nullptr;
	}
	for (const FPellmoorNeedsActiveEffect& Effect : Component->GetActiveStatusEffects())
	{
		if (Effect.Id == EffectId)
		{
			// Callers use the pointer at once and search again on the next tick; keeping it would
			// risk a stale entry once the component's effects change.
			return &Effect;
		}
	}
	return nullptr;
}

void UPellmoorNeedsEffectWidget::ApplyEffectDefinition()
{
	using namespace PellmoorNeedsEffectWidget;
	const UPellmoorNeedsComponent* const Component = GetNeedsComponent();
	const FPellmoorNeedsStatusEffect* const Definition = Component ? Component->FindEffectDefinition(EffectId) : nullptr;
	if (!Definition)
	{
		// The previous look stays in place; the row hides a widget that it unbinds.
		return;
	}
	const FPellmoorNeedsTheme& ActiveTheme = GetThemeRef();
	// The last argument matters when the fallback shape is Auto and the id holds no known keyword:
	// a debuff then gets a down arrow and a buff a plus.
	IconTexture = ResolveIcon(Definition->Icon, Definition->FallbackIcon, Definition->Id, Definition->bIsDebuff ? EPellmoorNeedsIconShape::ArrowDown : EPellmoorNeedsIconShape::Plus);
	const bool bTinted = IsIconTinted(IconTexture, Definition->Icon, Definition->bTintIcon);
	// White leaves an asset icon's own colours unchanged when multiplied in.
	const FLinearColor IconColor = bTinted ? Definition->Color : FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
	const FText DisplayText = Definition->GetDisplayText();

	if (Frame)
	{
		Frame->FrameColor = Definition->bIsDebuff ? ActiveTheme.DebuffColor : ActiveTheme.BuffColor;
		Frame->IconTint = IconColor;
		Frame->FillColor = Definition->Color;
		Frame->IconScale = bTinted ? TintedIconScale : AssetIconScale;
		// A designer's image shows the icon instead of the frame.
		Frame->Texture = IconImage ? nullptr : IconTexture;
	}
	if (IconImage && IconTexture)
	{
		// False keeps the brush size set in the layout instead of taking the texture's size.
		IconImage->SetBrushFromTexture(IconTexture, false);
		IconImage->SetColorAndOpacity(IconColor);
	}
	if (NameText)
	{
		NameText->SetText(DisplayText);
	}
	// Without a description the name stands alone, which avoids an empty second line.
	SetToolTipText(Definition->Description.IsEmpty() ? DisplayText : FText::Format(LOCTEXT("EffectTooltip", "{0}\n{1}"), DisplayText, Definition->Description));
}

#undef LOCTEXT_NAMESPACE
