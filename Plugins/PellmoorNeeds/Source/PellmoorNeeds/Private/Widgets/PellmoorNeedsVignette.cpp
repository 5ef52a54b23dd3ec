/*
 * Turns three inputs, a flash, a low-health amount and a cold amount, into two tinted layers over
 * the same texture. The setters only store values, Advance is the one place where time passes, and
 * PaintContent reads the result without changing the animation. Setting the amounts before Advance
 * in a frame lets that step use them.
 */
#include "Widgets/PellmoorNeedsVignette.h"

#include "Widgets/PellmoorNeedsIcons.h"

namespace PellmoorNeedsVignette
{
	constexpr float MinFlashFadeTime = 0.05f;
	/** The cold layer covers this share of the way to its target per second, continuously. */
	constexpr float ColdEaseSpeed = 1.5f;
	/** Beats per second are 1 when healthy, up to 1.8 at the full low-health amount. */
	constexpr float LowHealthBeatBoost = 0.8f;
	/** Layers fainter than this are not drawn. */
	constexpr float MinLayerAmount = 0.005f;
	/** Between beats the low-health tint rests at this share of its full strength. */
	constexpr float HeartbeatRest = 0.45f;
	/** 1 / 0.07^2: each pulse is exp(-((f - c) / 0.07)^2). */
	constexpr float PulseSharpness = 204.08163f;
	constexpr float FirstPulseAt = 0.1f;
	constexpr float SecondPulseAt = 0.32f;
	constexpr float SecondPulseHeight = 0.7f;

	/** Amount clamped to 0..1, with a value that is not a number taken as 0. */
	float ClampAmount(float Amount)
	{
		return FMath::IsNaN(Amount) ? 0.0f : FMath::Clamp(Amount, 0.0f, 1.0f);
	}
}

UPellmoorNeedsVignette::UPellmoorNeedsVignette(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPellmoorNeedsVignette::Flash(float Strength)
{
	if (!FMath::IsFinite(Strength))
	{
		return;
	}
	// The maximum with the current amount means a weaker or negative Strength changes nothing
	// while a flash is fading.
	FlashAmount = FMath::Clamp(FMath::Max(Strength, FlashAmount), 0.0f, 1.0f);
}

void UPellmoorNeedsVignette::SetLowHealthAmount(float Amount)
{
	LowHealthAmount = PellmoorNeedsVignette::ClampAmount(Amount);
}

void UPellmoorNeedsVignette::SetColdAmount(float Amount)
{
	TargetColdAmount = PellmoorNeedsVignette::ClampAmount(Amount);
}

void UPellmoorNeedsVignette::Advance(float DeltaSeconds)
{
	const float Step = FMath::IsFinite(DeltaSeconds) ? FMath::Clamp(DeltaSeconds, 0.0f, MaxStepSeconds) : 0.0f;
	// The fade is linear: with a FlashFadeTime of 0.8, a step of 0.1 takes off 0.125, so a flash
	// of 0.25 is gone in 0.2 seconds.
	FlashAmount = FMath::Max(FlashAmount - Step / FMath::Max(FlashFadeTime, PellmoorNeedsVignette::MinFlashFadeTime), 0.0f);
	ColdAmount = FMath::FInterpTo(ColdAmount, TargetColdAmount, Step, PellmoorNeedsVignette::ColdEaseSpeed);
	// The phase is accumulated rather than computed from a clock, so a change in the low-health
	// amount alters the pace without making the beat jump.
	HeartbeatPhase += (1.0f + PellmoorNeedsVignette::LowHealthBeatBoost * LowHealthAmount) * Step;
	if (HeartbeatPhase > MaxHeartbeatPhase)
	{
		// The limit is a whole number of beats, so wrapping keeps the place within the beat while
		// the phase stays small enough for float precision.
		HeartbeatPhase = FMath::Fmod(HeartbeatPhase, MaxHeartbeatPhase);
	}
}

float UPellmoorNeedsVignette::HeartbeatAt(float Phase)
{
	using namespace PellmoorNeedsVignette;
	const float F = FMath::Fmod(Phase, 1.0f);
	const float First = FMath::Exp(-PulseSharpness * FMath::Square(F - FirstPulseAt));
	const float Second = SecondPulseHeight * FMath::Exp(-PulseSharpness * FMath::Square(F - SecondPulseAt));
	// The stronger pulse is taken instead of the sum, so the result never exceeds 1.
	return FMath::Max(Second, First);
}

float UPellmoorNeedsVignette::DamageAlpha() const
{
	using namespace PellmoorNeedsVignette;
	const float Beat = HeartbeatAt(HeartbeatPhase);
	// At full low health with LowHealthAlpha 0.65 the tint moves between 0.45 * 0.65 = 0.2925 and
	// 0.65. A full flash at 0.55 therefore shows between beats and is hidden at the peak.
	const float Amount = FMath::Max((HeartbeatRest + (1.0f - HeartbeatRest) * Beat) * LowHealthAmount * LowHealthAlpha, FlashAmount * MaxFlashAlpha);
	// Catches a negative alpha and one that is not a number, either of which the editable
	// properties could produce.
	if (!(Amount >= 0.0f))
	{
		return 0.0f;
	}
	const float Capped = FMath::Min(Amount, 1.0f);
	return Capped > MinLayerAmount ? Capped : 0.0f;
}

int32 UPellmoorNeedsVignette::PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity)
{
	// Asked for again on later paints for as long as it is null.
	if (!VignetteTexture)
	{
		VignetteTexture = FPellmoorNeedsIcons::GetVignetteTexture();
	}
	const FPellmoorNeedsTheme& ActiveTheme = GetThemeRef();
	if (ColdAmount > PellmoorNeedsVignette::MinLayerAmount)
	{
		const FLinearColor& Cold = ActiveTheme.ColdVignetteColor;
		DrawLayer(OutDrawElements, LayerId, AllottedGeometry, FLinearColor(Cold.R, Cold.G, Cold.B, ColdAmount * ColdAlpha * Opacity * Cold.A));
	}
	const float Damage = DamageAlpha();
	if (Damage > 0.0f)
	{
		const FLinearColor& Red = ActiveTheme.DamageVignetteColor;
		DrawLayer(OutDrawElements, LayerId + 1, AllottedGeometry, FLinearColor(Red.R, Red.G, Red.B, Damage * Opacity * Red.A));
	}
	return LayerId + 2;
}

FVector2D UPellmoorNeedsVignette::GetDesiredPaintSize() const
{
	return FVector2D::ZeroVector;
}

void UPellmoorNeedsVignette::DrawLayer(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FLinearColor& Color)
{
	DrawTexturedBox(OutDrawElements, LayerId, AllottedGeometry, VignetteTexture, FVector2D::ZeroVector, AllottedGeometry.GetLocalSize(), Color);
}
