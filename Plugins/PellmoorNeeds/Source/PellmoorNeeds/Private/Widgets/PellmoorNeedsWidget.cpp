/*
 * Drives the needs HUD by polling its component once per tick. Bars are rebuilt only when the
 * needs revision or a display option differs from the last build, while panel visibility, the
 * vignette and the sleep overlay are updated from the component's current state. Remembered values
 * such as LastNeedsRevision, LastHealthValue and LastSleepCount are compared with the component to
 * notice changes, and -1 in the first two means nothing has been seen yet. The default layout,
 * when built, creates the parts these updates work on.
 */
#include "Widgets/PellmoorNeedsWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsRules.h"
#include "Styling/CoreStyle.h"
#include "Widgets/PellmoorNeedsBarWidget.h"
#include "Widgets/PellmoorNeedsEffectRowWidget.h"
#include "Widgets/PellmoorNeedsIcons.h"
#include "Widgets/PellmoorNeedsVignette.h"

#define LOCTEXT_NAMESPACE "PellmoorNeeds"

namespace PellmoorNeedsHud
{
	constexpr float MinSleepFadeSeconds = 0.5f;
	/** Share of the overlay's time it stays opaque. */
	constexpr float SleepOpaqueShare = 0.4f;
	constexpr float BarSpacing = 9.0f;
	/** The longest frame the vignette takes as it is. */
	constexpr float MaxVignetteStep = 0.1f;
	/** Health drops of this much or less between two frames (regeneration noise) never flash. */
	constexpr float MinFlashDrop = 0.5f;
	/** Degrees under the comfort band at which the cold vignette is full. */
	constexpr float FullColdDegrees = 12.0f;

	/** Sets Widget's visibility only when it differs, so an idle frame touches nothing. */
	void SetVisibilityIfChanged(UWidget* Widget, ESlateVisibility Wanted)
	{
		if (Widget && Widget->GetVisibility() != Wanted)
		{
			Widget->SetVisibility(Wanted);
		}
	}

	/** "You slept 1 hour", "You slept 8 hours". */
	FText SleptText(int32 Hours)
	{
		return Hours == 1
			? FText::Format(LOCTEXT("SleptForOne", "You slept {0} hour"), FText::AsNumber(Hours))
			: FText::Format(LOCTEXT("SleptFor", "You slept {0} hours"), FText::AsNumber(Hours));
	}

	/** Opacity of the sleep overlay at Share (0 to 1) of its time. */
	float SleepOpacity(float Share)
	{
		// The slope is 1 / (1 - SleepOpaqueShare) and must change together with that constant. At
		// Share 0.7 the opacity is 1 - 0.3 * 1.6667 = 0.5.
		return Share < SleepOpaqueShare ? 1.0f : FMath::Clamp(1.0f - (Share - SleepOpaqueShare) * 1.6666666f, 0.0f, 1.0f);
	}
}

UPellmoorNeedsWidget::UPellmoorNeedsWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Creates the widget tree in code and stores the parts that later updates need. Children of the
// root overlay are painted in the order they are added: vignette, then sleep overlay, then the
// corner with effects and bars, which therefore stays visible over a blackened screen.
void UPellmoorNeedsWidget::BuildDefaultLayout()
{
	UOverlay* const Root = WidgetTree->ConstructWidget<UOverlay>(UOverlay::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Root;

	Vignette = WidgetTree->ConstructWidget<UPellmoorNeedsVignette>(UPellmoorNeedsVignette::StaticClass(), TEXT("Vignette"));
	UOverlaySlot* const VignetteSlot = Root->AddChildToOverlay(Vignette);
	VignetteSlot->SetHorizontalAlignment(HAlign_Fill);
	VignetteSlot->SetVerticalAlignment(VAlign_Fill);

	UBorder* const Overlay = WidgetTree->ConstructWidget<UBorder>(UBorder::StaticClass(), TEXT("SleepOverlay"));
	Overlay->SetBrushColor(FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
	Overlay->SetHorizontalAlignment(HAlign_Center);
	Overlay->SetVerticalAlignment(VAlign_Center);
	// Takes no space and draws nothing until UpdateSleep starts a fade.
	Overlay->SetVisibility(ESlateVisibility::Collapsed);
	SleepOverlay = Overlay;
	UOverlaySlot* const OverlaySlot = Root->AddChildToOverlay(Overlay);
	OverlaySlot->SetHorizontalAlignment(HAlign_Fill);
	OverlaySlot->SetVerticalAlignment(VAlign_Fill);

	SleepText = WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("SleepText"));
	SleepText->SetFont(FCoreStyle::GetDefaultFontStyle("Bold", 26));
	SleepText->SetColorAndOpacity(FSlateColor(FLinearColor(0.95f, 0.92f, 0.85f, 1.0f)));
	SleepText->SetShadowColorAndOpacity(FLinearColor::Transparent);
	Overlay->SetContent(SleepText);

	// Anchored at the bottom left, so the stack grows upward as bars are added, with the effect
	// row above the panel.
	UVerticalBox* const Corner = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Corner"));
	UOverlaySlot* const CornerSlot = Root->AddChildToOverlay(Corner);
	CornerSlot->SetHorizontalAlignment(HAlign_Left);
	CornerSlot->SetVerticalAlignment(VAlign_Bottom);
	CornerSlot->SetPadding(ScreenMargin);

	StatusEffectRow = WidgetTree->ConstructWidget<UPellmoorNeedsEffectRowWidget>(UPellmoorNeedsEffectRowWidget::StaticClass(), TEXT("StatusEffectRow"));
	if (UVerticalBoxSlot* const RowSlot = Corner->AddChildToVerticalBox(StatusEffectRow))
	{
		RowSlot->SetHorizontalAlignment(HAlign_Left);
		RowSlot->SetPadding(FMargin(2.0f, 0.0f, 0.0f, 10.0f));
	}

	UBorder* const Panel = WidgetTree->ConstructWidget<UBorder>(UBorder::StaticClass(), TEXT("NeedPanel"));
	Panel->SetPadding(FMargin(14.0f, 12.0f, 14.0f, 12.0f));
	NeedPanel = Panel;
	Corner->AddChildToVerticalBox(Panel)->SetHorizontalAlignment(HAlign_Left);

	UVerticalBox* const List = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("NeedBarList"));
	NeedBarList = List;
	Panel->SetContent(List);

	// Parts built after SetTheme take the HUD's own theme too.
	if (bOverrideTheme)
	{
		SetTheme(Theme);
	}
	// ApplyPanelStyle does nothing before this is set, so the SetTheme call above leaves the panel
	// alone and the call below styles it once.
	bLayoutBuilt = true;
	ApplyPanelStyle();
}

void UPellmoorNeedsWidget::ApplyPanelStyle()
{
	if (!NeedPanel || !bLayoutBuilt)
	{
		return;
	}
	const FPellmoorNeedsTheme& Active = GetThemeRef();
	// The image is two corner radii wide, so a radius of 12 gives 24 pixels. With a margin of 0.5
	// each corner takes half the image, 12 pixels, and only the centre lines are stretched. Very
	// small radii are held up by the minimum texture size.
	const int32 ImageSide = FMath::Max(FMath::RoundToInt(2.0f * Active.PanelCornerRadius), FPellmoorNeedsIcons::MinPanelSize);
	FSlateBrush PanelBrush;
	PanelBrush.SetResourceObject(FPellmoorNeedsIcons::GetPanelTexture(ImageSide));
	PanelBrush.DrawAs = ESlateBrushDrawType::Box;
	PanelBrush.Margin = FMargin(0.5f);
	PanelBrush.ImageSize = FVector2D((float)ImageSide, (float)ImageSide);
	NeedPanel->SetBrush(PanelBrush);
	NeedPanel->SetBrushColor(Active.PanelColor);
}

void UPellmoorNeedsWidget::RefreshBars()
{
	// Only marks the bars as out of date; the next tick that has a component rebuilds them. Needed
	// after changing HiddenNeeds, which the tick does not compare.
	LastNeedsRevision = -1;
}

void UPellmoorNeedsWidget::SetTheme(const FPellmoorNeedsTheme& NewTheme)
{
	// Stores the theme first, because ApplyPanelStyle below reads it back through GetThemeRef.
	Super::SetTheme(NewTheme);
	// Includes pooled bars that are collapsed now, so they have the right theme when used again.
	for (UPellmoorNeedsBarWidget* const Bar : Bars)
	{
		if (Bar)
		{
			Bar->SetTheme(NewTheme);
		}
	}
	if (StatusEffectRow)
	{
		StatusEffectRow->SetTheme(NewTheme);
	}
	if (Vignette)
	{
		Vignette->SetTheme(NewTheme);
	}
	ApplyPanelStyle();
}

void UPellmoorNeedsWidget::SetNeedsComponent(UPellmoorNeedsComponent* Component)
{
	// Compared before Super takes the new component, while GetNeedsComponent still gives the
	// previous one. Setting the same component again keeps the remembered values.
	if (Component != GetNeedsComponent())
	{
		LastNeedsRevision = -1;
		LastHealthValue = -1.0f;
		// A sleep before this HUD knew the component is not replayed.
		LastSleepCount = Component ? Component->GetSleepCount() : 0;
	}
	Super::SetNeedsComponent(Component);
	if (StatusEffectRow)
	{
		StatusEffectRow->SetNeedsComponent(Component);
	}
}

void UPellmoorNeedsWidget::NativeConstruct()
{
	Super::NativeConstruct();
	// Changes only the default visibility, so the HUD's own area lets the mouse through. A
	// visibility chosen elsewhere, such as Collapsed, is kept.
	if (GetVisibility() == ESlateVisibility::Visible)
	{
		SetVisibility(ESlateVisibility::SelfHitTestInvisible);
	}
	// Forces a rebuild on the next tick, and forgets the old health sample so that a change while
	// the HUD was off the screen does not flash.
	LastNeedsRevision = -1;
	LastHealthValue = -1.0f;
	// Covers a component that was set before the effect row existed, when SetNeedsComponent had no
	// row to pass it to.
	if (StatusEffectRow && GetNeedsComponent())
	{
		StatusEffectRow->SetNeedsComponent(GetNeedsComponent());
	}
}

// Shared by NativeTick, which shows or hides the panel, and RebuildBars, which fills it, so both
// apply the same test.
bool UPellmoorNeedsWidget::IsNeedShown(const FPellmoorNeedsDefinition& Need) const
{
	return Need.bShowInHUD && !Need.bSwitchedOff && !HiddenNeeds.Contains(Need.Name);
}

void UPellmoorNeedsWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	UPellmoorNeedsComponent* const Component = GetOrBindNeedsComponent();
	if (!Component)
	{
		return;
	}
	if (Component->GetNeedsRevision() != LastNeedsRevision || bShowNames != bBuiltShowNames || bShowNumericValues != bBuiltShowNumericValues)
	{
		// Recorded before the rebuild, so an unchanged revision does not trigger another on the
		// next tick.
		LastNeedsRevision = Component->GetNeedsRevision();
		RebuildBars();
	}
	bool bAnyShown = false;
	for (const FPellmoorNeedsDefinition& Need : Component->GetNeeds())
	{
		bAnyShown = bAnyShown || IsNeedShown(Need);
	}
	const FPellmoorNeedsFeatures& Features = Component->GetFeatures();
	PellmoorNeedsHud::SetVisibilityIfChanged(StatusEffectRow, Features.bStatusEffects ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Collapsed);
	PellmoorNeedsHud::SetVisibilityIfChanged(NeedPanel, bAnyShown ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Collapsed);
	PellmoorNeedsHud::SetVisibilityIfChanged(Vignette, Features.bScreenEffects ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed);
	if (Features.bScreenEffects)
	{
		// After a two-second hitch the vignette still moves by only 0.1 seconds, so a flash raised
		// in that frame remains visible.
		const float Step = FMath::IsFinite(InDeltaTime) ? FMath::Clamp(InDeltaTime, 0.0f, PellmoorNeedsHud::MaxVignetteStep) : 0.0f;
		UpdateVignette(*Component, Step);
	}
	// Runs even with screen effects off, so that new sleeps are still counted and an overlay
	// already fading can finish. It receives the uncapped frame time.
	UpdateSleep(*Component, InDeltaTime);
}

// Feeds health changes to the vignette as flashes and low health as the heartbeat amount. Vignette
// must not be null; UpdateVignette checks it before calling.
void UPellmoorNeedsWidget::UpdateHealthVignette(const UPellmoorNeedsComponent& Component)
{
	const FPellmoorNeedsDefinition* Health = nullptr;
	for (const FPellmoorNeedsDefinition& Need : Component.GetNeeds())
	{
		if (!Component.HealthNeed.IsNone() && Need.Name == Component.HealthNeed)
		{
			Health = &Need;
			break;
		}
	}
	// A switched-off health need shows nothing, as a missing one.
	if (!Health || Health->bSwitchedOff || !bDamageVignette)
	{
		Vignette->SetLowHealthAmount(0.0f);
		return;
	}
	const float Range = static_cast<float>(PellmoorNeedsRules::RangeWidth(Health->MinValue, Health->MaxValue));
	// A negative LastHealthValue means there is no earlier sample, so the first reading never
	// flashes. Zero is a valid sample.
	if (LastHealthValue >= 0.0f && Health->Value < LastHealthValue - PellmoorNeedsHud::MinFlashDrop)
	{
		// With a range of 100, a fall from 80 to 60 gives 2.5 * 20 / 100 = 0.5. Small drops are
		// raised to 0.25 so they can be seen, and a loss of 40 or more gives a full flash.
		Vignette->Flash(FMath::Clamp(2.5f * (LastHealthValue - Health->Value) / Range, 0.25f, 1.0f));
	}
	LastHealthValue = Health->Value;
	const float Percent = PellmoorNeedsRules::FillFraction(*Health);
	// Keeps the division below from using a zero threshold.
	const float Threshold = FMath::Max(LowHealthPercent, 0.0001f);
	// Starts at 0.35 just under the threshold and grows to 1 when empty. With LowHealthPercent 0.3
	// and Percent 0.15 it is 0.5 * 0.65 + 0.35 = 0.675. Death always gives 1.
	const float LowHealth = Component.IsDead() ? 1.0f : (Percent < LowHealthPercent ? FMath::Clamp((1.0f - Percent / Threshold) * 0.65f + 0.35f, 0.0f, 1.0f) : 0.0f);
	Vignette->SetLowHealthAmount(LowHealth);
}

void UPellmoorNeedsWidget::UpdateVignette(const UPellmoorNeedsComponent& Component, float DeltaSeconds)
{
	if (!Vignette)
	{
		return;
	}
	UpdateHealthVignette(Component);
	float Cold = 0.0f;
	if (bColdVignette && !Component.IsDead())
	{
		for (const FPellmoorNeedsDefinition& Need : Component.GetNeeds())
		{
			if (Need.Type == EPellmoorNeedsType::Temperature && !Need.bSwitchedOff && Need.Value < Need.ComfortMin)
			{
				// The coldest temperature need decides. With ComfortMin 18, a value of 9 gives 9 /
				// 12 = 0.75, and a value of 17 gives about 0.08, raised to 0.3 so that slight cold
				// shows.
				Cold = FMath::Max(Cold, FMath::Clamp((Need.ComfortMin - Need.Value) * (1.0f / PellmoorNeedsHud::FullColdDegrees), 0.3f, 1.0f));
			}
		}
	}
	Vignette->SetColdAmount(Cold);
	if (Component.IsDead() != bWasDead)
	{
		// A fresh sample next frame: neither the death nor the revival jump flashes.
		bWasDead = Component.IsDead();
		LastHealthValue = -1.0f;
	}
	// Comes last so that this frame's flash and amounts are already part of the step.
	Vignette->Advance(DeltaSeconds);
}

void UPellmoorNeedsWidget::UpdateSleep(const UPellmoorNeedsComponent& Component, float DeltaSeconds)
{
	const bool bScreenEffects = Component.GetFeatures().bScreenEffects;
	// Compares counts, so several sleeps between two ticks show as one, with the hours of the
	// latest.
	if (Component.GetSleepCount() != LastSleepCount)
	{
		// Stored even without screen effects, so turning them on later does not replay an old
		// sleep.
		LastSleepCount = Component.GetSleepCount();
		// Without screen effects no overlay starts; one already fading goes on to its end.
		if (bScreenEffects)
		{
			// Zero starts the fade and a negative time means none is running. A new sleep during a
			// fade starts it again from opaque.
			SleepOverlayTime = 0.0f;
		}
		if (SleepText)
		{
			// Whole hours are shown: 7.6 reads as 8.
			SleepText->SetText(PellmoorNeedsHud::SleptText(FMath::RoundToInt(Component.GetLastSleepHours())));
		}
	}
	if (!SleepOverlay || SleepOverlayTime < 0.0f)
	{
		return;
	}
	// The time never runs backwards, and a frame time that is not finite adds nothing.
	SleepOverlayTime += FMath::IsFinite(DeltaSeconds) ? FMath::Max(DeltaSeconds, 0.0f) : 0.0f;
	const float Share = SleepOverlayTime / FMath::Max(SleepFadeSeconds, PellmoorNeedsHud::MinSleepFadeSeconds);
	const float Opacity = PellmoorNeedsHud::SleepOpacity(Share);
	SleepOverlay->SetRenderOpacity(Opacity);
	PellmoorNeedsHud::SetVisibilityIfChanged(SleepOverlay, Opacity > 0.0f ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed);
	if (!(Share < 1.0f))
	{
		// Marks the fade as finished, so later ticks return early until another sleep sets the
		// time to 0.
		SleepOverlayTime = -1.0f;
	}
}

// Matches shown needs to a pool of bars by position. Bars are created when the pool runs out and
// never removed: going from five shown needs to three collapses two bars, and going back to five
// uses them again. Needs keep the component's order.
void UPellmoorNeedsWidget::RebuildBars()
{
	UPellmoorNeedsComponent* const Component = GetNeedsComponent();
	if (!Component || !NeedBarList)
	{
		return;
	}
	// Remembers the options these bars are built with, so NativeTick sees a difference only after
	// the next change.
	bBuiltShowNames = bShowNames;
	bBuiltShowNumericValues = bShowNumericValues;
	// An unset class, or one that is not a bar widget, falls back to the built-in bar. A later
	// change of BarWidgetClass affects only bars created after it.
	UClass* const BarClass = BarWidgetClass.Get() && BarWidgetClass->IsChildOf(UPellmoorNeedsBarWidget::StaticClass()) ? BarWidgetClass.Get() : UPellmoorNeedsBarWidget::StaticClass();
	int32 Used = 0;
	for (const FPellmoorNeedsDefinition& Need : Component->GetNeeds())
	{
		if (!IsNeedShown(Need))
		{
			continue;
		}
		if (Used == Bars.Num())
		{
			UPellmoorNeedsBarWidget* const NewBar = Cast<UPellmoorNeedsBarWidget>(CreateWidget<UUserWidget>(this, BarClass));
			// Stops adding bars if one cannot be created; those already assigned stay in use and
			// the clean-up below still runs.
			if (!NewBar)
			{
				break;
			}
			// SetTheme reaches only the bars that exist when it is called, so a new bar is given
			// the HUD's own theme here.
			if (bOverrideTheme)
			{
				NewBar->SetTheme(Theme);
			}
			NeedBarList->AddChild(NewBar);
			Bars.Add(NewBar);
		}
		UPellmoorNeedsBarWidget* const Bar = Bars[Used];
		Bar->bShowNumericValue = bShowNumericValues;
		Bar->bShowName = bShowNames;
		// Binds the bar to its need by name, so a reused bar may now show a different need than
		// before.
		Bar->SetNeed(Component, Need.Name);
		Bar->SetVisibility(ESlateVisibility::HitTestInvisible);
		++Used;
	}
	for (int32 Index = 0; Index < Bars.Num(); ++Index)
	{
		if (Index >= Used)
		{
			Bars[Index]->SetVisibility(ESlateVisibility::Collapsed);
		}
		// A bar whose slot is not a vertical box slot keeps its own spacing.
		if (UVerticalBoxSlot* const BarSlot = Cast<UVerticalBoxSlot>(Bars[Index]->Slot))
		{
			// The gap goes under each used bar except the last: with three in use, the first two
			// get 9 and the third 0, so the panel has no extra space at the bottom.
			BarSlot->SetPadding(FMargin(0.0f, 0.0f, 0.0f, Index + 1 < Used ? PellmoorNeedsHud::BarSpacing : 0.0f));
		}
	}
	if (NeedPanel)
	{
		NeedPanel->SetVisibility(Used >= 1 ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed);
	}
}

#undef LOCTEXT_NAMESPACE
