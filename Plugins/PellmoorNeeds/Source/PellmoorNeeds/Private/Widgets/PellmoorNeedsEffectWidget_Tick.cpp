#include "Widgets/PellmoorNeedsEffectWidget.h"

#include "Components/TextBlock.h"
#include "PellmoorNeedsComponent.h"
#include "Widgets/PellmoorNeedsEffectFrame.h"

#define LOCTEXT_NAMESPACE "PellmoorNeeds"

namespace PellmoorNeedsEffectWidget
{
	constexpr float HighlightSeconds = 0.6f;
	/** 3 pi per second: 1.5 blinks a second, starting from full opacity. */
	constexpr float BlinkSpeed = 9.424778f;
	constexpr float BlinkSwing = 0.4f;
	constexpr float BlinkMiddle = 0.6f;
	constexpr float MinDuration = 0.0001f;
	constexpr int32 SecondsPerMinute = 60;
	constexpr int32 SecondsPerHour = 3600;
}

void UPellmoorNeedsEffectWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	const UPellmoorNeedsComponent* const Component = GetNeedsComponent();
	const FPellmoorNeedsActiveEffect* const Effect = FindShownEffect();
	if (!Component || !Effect)
	{
		// Keeps its last look until the row rebuilds.
		return;
	}
	const bool bTimed = Effect->Duration > 0.0f && !Effect->bFromCondition;
	const float Remaining = bTimed ? FMath::Max(Effect->ExpireTime - Component->GetClock(), 0.0f) : -1.0f;
	// A frame time that is not finite takes no time: it would leave the blink clock unusable for good.
	UpdateAnimation(*Effect, Remaining, FMath::IsFinite(InDeltaTime) ? InDeltaTime : 0.0f);
	UpdateTexts(*Effect, Remaining);
}

void UPellmoorNeedsEffectWidget::UpdateAnimation(const FPellmoorNeedsActiveEffect& Effect, float Remaining, float DeltaTime)
{
	using namespace PellmoorNeedsEffectWidget;
	const bool bRefreshed = Effect.ExpireTime != LastExpireTime;
	const bool bRestacked = LastShownStacks >= 0 && Effect.Stacks != LastShownStacks;
	if (bRefreshed || bRestacked)
	{
		HighlightTime = HighlightSeconds;
		LastExpireTime = Effect.ExpireTime;
	}
	HighlightTime = FMath::Max(HighlightTime - DeltaTime, 0.0f);

	float Opacity = 1.0f;
	if (Remaining >= 0.0f && Remaining < BlinkWhenBelow)
	{
		BlinkTime += DeltaTime;
		Opacity = FMath::Cos(BlinkSpeed * BlinkTime) * BlinkSwing + BlinkMiddle;
	}
	else
	{
		BlinkTime = 0.0f;
	}
	SetRenderOpacity(Opacity);

	if (Frame)
	{
		Frame->TimePercent = Remaining >= 0.0f ? FMath::Clamp(Remaining / FMath::Max(Effect.Duration, MinDuration), 0.0f, 1.0f) : -1.0f;
		Frame->Highlight = HighlightTime / HighlightSeconds;
	}
}

void UPellmoorNeedsEffectWidget::UpdateTexts(const FPellmoorNeedsActiveEffect& Effect, float Remaining)
{
	const int32 Seconds = ToShownSeconds(Remaining);
	if (TimerText && Seconds != LastShownSeconds)
	{
		LastShownSeconds = Seconds;
		TimerText->SetText(FormatRemainingTime(Remaining));
		TimerText->SetVisibility(Seconds < 0 ? ESlateVisibility::Collapsed : ESlateVisibility::HitTestInvisible);
	}
	if (Effect.Stacks == LastShownStacks)
	{
		return;
	}
	LastShownStacks = Effect.Stacks;
	if (StackText)
	{
		static const FTextFormat StacksFormat(LOCTEXT("Stacks", "x{0}"));
		StackText->SetText(FText::Format(StacksFormat, FText::AsNumber(Effect.Stacks)));
		StackText->SetVisibility(Effect.Stacks < 2 ? ESlateVisibility::Collapsed : ESlateVisibility::HitTestInvisible);
	}
}

int32 UPellmoorNeedsEffectWidget::ToShownSeconds(float Seconds)
{
	if (!(Seconds >= 0.0f))
	{
		return -1;
	}
	// Rounding up a time past the last whole hour that fits would overflow the count.
	if (Seconds >= (float)MaxShownSeconds)
	{
		return MaxShownSeconds;
	}
	return FMath::CeilToInt(Seconds);
}

FText UPellmoorNeedsEffectWidget::FormatRemainingTime(float Seconds)
{
	// Qualified: the unity build of the module also sees other files' file-local constants of these names.
	using namespace PellmoorNeedsEffectWidget;
	// The formats are made once: a timer that counts down every second then costs only its numbers.
	const int32 Shown = ToShownSeconds(Seconds);
	if (Shown < 0)
	{
		return FText::GetEmpty();
	}
	if (Shown >= PellmoorNeedsEffectWidget::SecondsPerHour)
	{
		static const FTextFormat HoursFormat(LOCTEXT("TimeHours", "{0}h"));
		return FText::Format(HoursFormat, FText::AsNumber(Shown / PellmoorNeedsEffectWidget::SecondsPerHour));
	}
	if (Shown < PellmoorNeedsEffectWidget::SecondsPerMinute)
	{
		static const FTextFormat SecondsFormat(LOCTEXT("TimeSeconds", "{0}s"));
		return FText::Format(SecondsFormat, FText::AsNumber(Shown));
	}
	FNumberFormattingOptions TwoDigits;
	TwoDigits.SetMinimumIntegralDigits(2);
	static const FTextFormat MinutesFormat(LOCTEXT("TimeMinutes", "{0}:{1}"));
	return FText::Format(MinutesFormat, FText::AsNumber(Shown / PellmoorNeedsEffectWidget::SecondsPerMinute), FText::AsNumber(Shown % PellmoorNeedsEffectWidget::SecondsPerMinute, &TwoDigits));
}

#undef LOCTEXT_NAMESPACE
