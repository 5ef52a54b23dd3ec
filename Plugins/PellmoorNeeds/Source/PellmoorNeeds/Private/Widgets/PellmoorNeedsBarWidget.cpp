/*
 * Shows one need as a row with icon, name, animated bar and number. SetNeed chooses the need,
 * ApplyNeedDefinition copies its fixed looks into the child widgets, and NativeTick does the rest:
 * it reapplies the definition when the name, the component's revision or the text switches differ
 * from the cached ones, then eases fill, trail and pulse and pushes them to the children. The
 * cached values use sentinels, set by ResetDisplay, to force a full refresh. Child widgets are
 * optional outside BuildDefaultLayout, hence the null checks.
 */
#include "Widgets/PellmoorNeedsBarWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/HorizontalBox.h"
#include "Components/HorizontalBoxSlot.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/SizeBox.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "Engine/Texture2D.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsRules.h"
#include "Widgets/PellmoorNeedsBarFill.h"
#include "Widgets/PellmoorNeedsIcon.h"
#include "Widgets/PellmoorNeedsIcons.h"

#define LOCTEXT_NAMESPACE "PellmoorNeeds"

namespace PellmoorNeedsBar
{
	/** The longest frame the animation takes as it is. */
	constexpr float MaxStepSeconds = 0.1f;

	/** A drop of more than this share of the range holds the trail. */
	constexpr float DropThreshold = 0.005f;

	constexpr float TrailSpeed = 3.5f;
	constexpr float PulseEaseSpeed = 6.0f;

	/** Where Value lies in the need's range, 0 to 1. */
	float FractionOf(const FPellmoorNeedsDefinition& Need, float Value)
	{
		// Worked in double until the final cast. For a range starting at -20 with a width of 80, a
		// value of 12 gives 32 / 80 = 0.4.
		const double Fraction = (static_cast<double>(Value) - Need.MinValue) / PellmoorNeedsRules::RangeWidth(Need.MinValue, Need.MaxValue);
		return static_cast<float>(FMath::Clamp(Fraction, 0.0, 1.0));
	}

	void SetShown(UWidget* Widget, bool bShown)
	{
		if (Widget)
		{
			// HitTestInvisible draws the widget without letting it catch the mouse; Collapsed also
			// gives up its space in the row.
			Widget->SetVisibility(bShown ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed);
		}
	}
}

UPellmoorNeedsBarWidget::UPellmoorNeedsBarWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Lays out icon, then name above bar, then number, from left to right. ProgressBar and IconImage
// are not created here, so the update code treats them as alternatives that may be null.
void UPellmoorNeedsBarWidget::BuildDefaultLayout()
{
	const FLinearColor TextColor = GetThemeRef().TextColor;
	UHorizontalBox* const Row = WidgetTree->ConstructWidget<UHorizontalBox>(UHorizontalBox::StaticClass(), TEXT("Row"));
	WidgetTree->RootWidget = Row;

	USizeBox* const IconBox = WidgetTree->ConstructWidget<USizeBox>(USizeBox::StaticClass(), TEXT("IconBox"));
	IconBox->SetWidthOverride(26.0f);
	IconBox->SetHeightOverride(26.0f);
	Icon = WidgetTree->ConstructWidget<UPellmoorNeedsIcon>(UPellmoorNeedsIcon::StaticClass(), TEXT("Icon"));
	Icon->DesiredSize = FVector2D(26.0f, 26.0f);
	IconBox->SetContent(Icon);
	UHorizontalBoxSlot* const IconSlot = Row->AddChildToHorizontalBox(IconBox);
	IconSlot->SetVerticalAlignment(VAlign_Center);
	IconSlot->SetPadding(FMargin(0.0f, 0.0f, 10.0f, 0.0f));

	UVerticalBox* const Column = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Column"));
	Row->AddChildToHorizontalBox(Column)->SetVerticalAlignment(VAlign_Center);
	NameText = MakeText(TEXT("NameText"), 9, FLinearColor(TextColor.R, TextColor.G, TextColor.B, TextColor.A * 0.85f));
	if (UVerticalBoxSlot* const NameSlot = Column->AddChildToVerticalBox(NameText))
	{
		NameSlot->SetPadding(FMargin(0.0f, 0.0f, 0.0f, 3.0f));
	}
	USizeBox* const BarBox = WidgetTree->ConstructWidget<USizeBox>(USizeBox::StaticClass(), TEXT("BarBox"));
	BarBox->SetWidthOverride(BarWidth);
	BarBox->SetHeightOverride(BarHeight);
	Bar = WidgetTree->ConstructWidget<UPellmoorNeedsBarFill>(UPellmoorNeedsBarFill::StaticClass(), TEXT("Bar"));
	Bar->DesiredSize = FVector2D(BarWidth, BarHeight);
	BarBox->SetContent(Bar);
	Column->AddChildToVerticalBox(BarBox);

	USizeBox* const ValueBox = WidgetTree->ConstructWidget<USizeBox>(USizeBox::StaticClass(), TEXT("ValueBox"));
	// Reserved width keeps the row from shifting when a right-aligned number goes from 100 to 99.
	ValueBox->SetMinDesiredWidth(40.0f);
	ValueText = MakeText(TEXT("ValueText"), 12, TextColor);
	if (ValueText)
	{
		ValueText->SetJustification(ETextJustify::Right);
	}
	ValueBox->SetContent(ValueText);
	UHorizontalBoxSlot* const ValueSlot = Row->AddChildToHorizontalBox(ValueBox);
	ValueSlot->SetVerticalAlignment(VAlign_Center);
	ValueSlot->SetPadding(FMargin(10.0f, 0.0f, 0.0f, 0.0f));

	// A theme set before the tree existed reaches the paint widgets made just now.
	if (bOverrideTheme)
	{
		SetTheme(Theme);
	}
}

// Looks the need up by name on every call and returns the first match, or null without a
// component, a name or a match.
const FPellmoorNeedsDefinition* UPellmoorNeedsBarWidget::FindBoundNeed() const
{
	const UPellmoorNeedsComponent* const Component = GetNeedsComponent();
	if (!Component || NeedName.IsNone())
	{
		return nullptr;
	}
	for (const FPellmoorNeedsDefinition& Need : Component->GetNeeds())
	{
		if (Need.Name == NeedName)
		{
			return &Need;
		}
	}
	return nullptr;
}

void UPellmoorNeedsBarWidget::ApplyNeedDefinition()
{
	const FPellmoorNeedsDefinition* const Found = FindBoundNeed();
	if (!Found)
	{
		return;
	}
	// A copy, so the calls below cannot alter the definition halfway through.
	const FPellmoorNeedsDefinition Need = *Found;
	// Recorded only after a successful lookup. When the need is missing after a reset, the cached
	// revision stays at -1 and NativeTick applies the definition once the need turns up.
	CachedNeedName = NeedName;
	CachedNeedsRevision = GetNeedsComponent()->GetNeedsRevision();
	IconTexture = ResolveIcon(Need.Icon, Need.FallbackIcon, Need.Name, EPellmoorNeedsIconShape::Circle);
	bIconTinted = IsIconTinted(IconTexture, Need.Icon, Need.bTintIcon);
	const FLinearColor IconColor = bIconTinted ? Need.Color : FLinearColor::White;
	if (Icon)
	{
		Icon->Texture = IconTexture;
		Icon->Tint = IconColor;
	}
	if (IconImage && IconTexture)
	{
		IconImage->SetBrushFromTexture(IconTexture, false);
		IconImage->SetColorAndOpacity(IconColor);
	}
	if (NameText)
	{
		NameText->SetText(Need.DisplayName.IsEmpty() ? FText::FromName(Need.Name) : Need.DisplayName);
	}
	PellmoorNeedsBar::SetShown(NameText, bShowName);
	PellmoorNeedsBar::SetShown(ValueText, bShowNumericValue);
	bAppliedShowName = bShowName;
	bAppliedShowNumericValue = bShowNumericValue;
	if (Bar)
	{
		Bar->FillColor = Need.Color;
		Bar->bTemperatureStyle = Need.Type == EPellmoorNeedsType::Temperature;
		Bar->ComfortMinPercent = PellmoorNeedsBar::FractionOf(Need, Need.ComfortMin);
		Bar->ComfortMaxPercent = PellmoorNeedsBar::FractionOf(Need, Need.ComfortMax);
	}
	if (ProgressBar)
	{
		ProgressBar->SetFillColorAndOpacity(Need.Color);
	}
	// Forces the number to be written again: the suffix may have changed while the rounded value
	// has not.
	LastShownValue = MIN_int32;
}

void UPellmoorNeedsBarWidget::ResetDisplay()
{
	CachedNeedsRevision = -1;
	// A negative value means nothing has been shown yet, so AdvanceFill jumps to the first value
	// instead of animating from the previous need's.
	DisplayedPercent = -1.0f;
	LastShownValue = MIN_int32;
}

void UPellmoorNeedsBarWidget::SetNeedsComponent(UPellmoorNeedsComponent* Component)
{
	if (Component != GetNeedsComponent())
	{
		ResetDisplay();
	}
	Super::SetNeedsComponent(Component);
}

void UPellmoorNeedsBarWidget::SetNeed(UPellmoorNeedsComponent* Component, FName InNeedName)
{
	// Decided before the assignments below, after which the names would compare equal. Repeating
	// the current pair leaves a running animation alone.
	const bool bRebind = Component != GetNeedsComponent() || InNeedName != NeedName;
	SetNeedsComponent(Component);
	NeedName = InNeedName;
	if (bRebind)
	{
		ResetDisplay();
		ApplyNeedDefinition();
	}
}

void UPellmoorNeedsBarWidget::NativeConstruct()
{
	Super::NativeConstruct();
	ResetDisplay();
	ApplyNeedDefinition();
}

void UPellmoorNeedsBarWidget::SetTheme(const FPellmoorNeedsTheme& NewTheme)
{
	Super::SetTheme(NewTheme);
	if (Bar)
	{
		// Bar and Icon look up their theme themselves when painting, so an override has to be
		// handed on to them.
		Bar->SetTheme(NewTheme);
	}
	if (Icon)
	{
		Icon->SetTheme(NewTheme);
	}
	LastShownValue = MIN_int32;
}

// Eases the fill to Percent while the trail marks where it was. On a drop from 0.8 to 0.5 the
// trail stays at 0.8 for TrailDelay seconds as the fill sinks, then follows it down at TrailSpeed.
// FInterpTo jumps straight to its target when the speed is 0 or less.
void UPellmoorNeedsBarWidget::AdvanceFill(float Percent, float DeltaSeconds)
{
	if (DisplayedPercent < 0.0f)
	{
		DisplayedPercent = Percent;
		TargetPercent = Percent;
		DisplayedTrailPercent = Percent;
		return;
	}
	const float Previous = TargetPercent;
	TargetPercent = Percent;
	// Compared with the last target, not the displayed fill, so one drop starts the hold once
	// rather than on every frame of the easing. Slow decay under the threshold never restarts it.
	if (Percent < Previous - PellmoorNeedsBar::DropThreshold)
	{
		TrailHoldTime = TrailDelay;
		// A second drop during the hold keeps the longer trail of the first.
		DisplayedTrailPercent = FMath::Max(DisplayedPercent, DisplayedTrailPercent);
	}
	DisplayedPercent = FMath::FInterpTo(DisplayedPercent, Percent, DeltaSeconds, FillSpeed);
	if (TrailHoldTime > 0.0f)
	{
		TrailHoldTime -= DeltaSeconds;
	}
	else
	{
		DisplayedTrailPercent = FMath::FInterpTo(DisplayedTrailPercent, DisplayedPercent, DeltaSeconds, PellmoorNeedsBar::TrailSpeed);
	}
	// A rising fill pushes the trail along, so the trail is never behind it.
	DisplayedTrailPercent = FMath::Max(DisplayedTrailPercent, DisplayedPercent);
}

void UPellmoorNeedsBarWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	UPellmoorNeedsComponent* const Component = GetOrBindNeedsComponent();
	if (!Component)
	{
		return;
	}
	const FPellmoorNeedsDefinition* Need = FindBoundNeed();
	if (!Need)
	{
		return;
	}
	const bool bTextsSwitched = bShowName != bAppliedShowName || bShowNumericValue != bAppliedShowNumericValue;
	if (NeedName != CachedNeedName || Component->GetNeedsRevision() != CachedNeedsRevision || bTextsSwitched)
	{
		ApplyNeedDefinition();
		// Fetched again so that the pointer in use is not one taken before the definition was
		// applied.
		Need = FindBoundNeed();
		if (!Need)
		{
			return;
		}
	}
	const FPellmoorNeedsTheme& Active = GetThemeRef();
	const float Percent = PellmoorNeedsRules::FillFraction(*Need);
	// After a hitch of 2 seconds the animation moves on by just 0.1, and a non-finite frame time
	// stops it for that frame instead of spoiling the eased values.
	const float DeltaSeconds = FMath::IsFinite(InDeltaTime) ? FMath::Clamp(InDeltaTime, 0.0f, PellmoorNeedsBar::MaxStepSeconds) : 0.0f;
	AdvanceFill(Percent, DeltaSeconds);

	const float PulseTarget = Need->IsLow() && !Component->IsDead() ? 1.0f : 0.0f;
	PulseStrength = FMath::FInterpTo(PulseStrength, PulseTarget, DeltaSeconds, PellmoorNeedsBar::PulseEaseSpeed);
	PulsePhase = FMath::Fmod(PulsePhase + DeltaSeconds * PulseRate, 1.0f);
	// Catches a phase that is negative or NaN, which a negative or non-finite PulseRate produces.
	if (!(PulsePhase >= 0.0f && PulsePhase < 1.0f))
	{
		PulsePhase = 0.0f;
	}
	// The sine is mapped to 0 to 1 and scaled by the eased strength: at full strength, phase 0
	// gives 0.5, 0.25 gives 1 and 0.75 gives 0.
	const float Pulse = (FMath::Sin(6.2831855f * PulsePhase) + 1.0f) * 0.5f * PulseStrength;
	if (Bar)
	{
		Bar->FillPercent = DisplayedPercent;
		Bar->TrailPercent = DisplayedTrailPercent;
		Bar->PulseAlpha = Pulse;
	}
	if (ProgressBar)
	{
		ProgressBar->SetPercent(DisplayedPercent);
	}
	const FLinearColor IconColor = bIconTinted ? FLinearColor::LerpUsingHSV(Need->Color, Active.LowColor, Pulse * 0.45f) : FLinearColor::White;
	if (Icon)
	{
		Icon->Tint = IconColor;
		Icon->GlowColor = FLinearColor(Active.LowColor.R, Active.LowColor.G, Active.LowColor.B, Pulse * 0.8f);
	}
	// The resting colour comes from ApplyNeedDefinition, so the image is recoloured only while a
	// pulse is visible.
	if (IconImage && PulseStrength > 0.001f)
	{
		IconImage->SetColorAndOpacity(IconColor);
	}
	UpdateValueText(*Need, Percent);
}

void UPellmoorNeedsBarWidget::UpdateValueText(const FPellmoorNeedsDefinition& Need, float Percent)
{
	if (!ValueText || !bShowNumericValue)
	{
		return;
	}
	// Uses the actual value, not the eased one, so the number changes at once while the bar is
	// still moving.
	const int32 Shown = bShowAsPercent ? FMath::RoundToInt(Percent * 100.0f) : FMath::RoundToInt(Need.Value);
	// The mode is compared as well, since 50 points and 50 percent round to the same number but
	// need different suffixes.
	if (Shown != LastShownValue || bShowAsPercent != bLastShownAsPercent)
	{
		LastShownValue = Shown;
		bLastShownAsPercent = bShowAsPercent;
		// Made once: a number that changes every frame then costs only its own formatting.
		static const FTextFormat ValueFormat(LOCTEXT("NeedValue", "{0}{1}"));
		static const FText PercentSuffix = FText::FromString(TEXT("%"));
		ValueText->SetText(FText::Format(ValueFormat, FText::AsNumber(Shown), bShowAsPercent ? PercentSuffix : Need.ValueSuffix));
	}
	if (PulseStrength > 0.001f)
	{
		const FPellmoorNeedsTheme& Active = GetThemeRef();
		ValueText->SetColorAndOpacity(FSlateColor(FLinearColor::LerpUsingHSV(Active.TextColor, Active.LowColor, PulseStrength * 0.6f)));
	}
}

#undef LOCTEXT_NAMESPACE
