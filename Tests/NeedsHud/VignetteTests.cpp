/*
 * Checks the vignette's flash, cold and low-health effects as numbers, without building a Slate
 * widget. Flash, SetLowHealthAmount and SetColdAmount feed the state, Advance moves it through
 * time, and PaintContent turns it into at most two boxes over the whole geometry. Cold goes on the
 * incoming layer and damage on the one above, and the returned layer is two above the incoming one
 * whether or not anything was drawn. Because Advance moves the flash, the cold amount and the
 * heartbeat together, the order of calls in a test decides what is left to paint.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "PellmoorNeedsSettings.h"
#include "Rendering/DrawElements.h"
#include "Widgets/PellmoorNeedsIcons.h"
#include "Widgets/PellmoorNeedsVignette.h"

namespace
{
	const float NaN = FMath::Sqrt(-1.0f);
	const float Infinity = std::numeric_limits<float>::infinity();

	FGeometry Screen(float Width = 1280.0f, float Height = 720.0f)
	{
		return FGeometry::MakeRoot(FVector2D(Width, Height), FSlateLayoutTransform());
	}

	// The vignette is not rooted, so a test during which garbage may be collected has to call
	// AddToRoot itself.
	UPellmoorNeedsVignette* MakeVignette()
	{
		return NewObject<UPellmoorNeedsVignette>();
	}

	// Runs the heartbeat to Phase (from 0) at the vignette's current low-health amount.
	void AdvanceToPhase(UPellmoorNeedsVignette* Vignette, float Phase)
	{
		// This inverts the heartbeat's speed of 1 + 0.8 * amount phases per second: at amount 1,
		// phase 0.1 takes 0.1 / 1.8 = 0.056 s. The low-health amount must therefore be set
		// beforehand. The step also fades any flash, so a flash that is to be seen in full must
		// come afterwards.
		Vignette->Advance(Phase / (1.0f + 0.8f * Vignette->GetLowHealthAmount()));
	}

	// The alpha of the box painted on Layer, or -1 when none is.
	float AlphaOnLayer(const FSlateWindowElementList& Elements, int32 Layer)
	{
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			if (Elements[Index].GetLayer() == Layer)
			{
				return Elements[Index].GetTint().A;
			}
		}
		// No painted alpha is negative, so a missing box cannot be mistaken for a transparent one.
		return -1.0f;
	}

	// Painting starts at layer 10, so the damage box is looked up on 11; ColdAlpha looks on 10
	// itself.
	float DamageAlpha(UPellmoorNeedsVignette* Vignette, float Opacity = 1.0f)
	{
		FSlateWindowElementList Elements;
		Vignette->PaintContent(Screen(), Elements, 10, Opacity);
		return AlphaOnLayer(Elements, 11);
	}

	float ColdAlpha(UPellmoorNeedsVignette* Vignette, float Opacity = 1.0f)
	{
		FSlateWindowElementList Elements;
		Vignette->PaintContent(Screen(), Elements, 10, Opacity);
		return AlphaOnLayer(Elements, 10);
	}

	class FVignetteTest : public ::testing::Test
	{
	protected:
		// The theme lives in the settings' default object, which all tests in the process share.
		// Without the reset, colours set by one test would reach the next; TearDown runs even when
		// an ASSERT ended the test early.
		void TearDown() override { GetMutableDefault<UPellmoorNeedsSettings>()->Theme = FPellmoorNeedsTheme(); }
	};
}

TEST_F(FVignetteTest, StartsIdleWithItsDefaults)
{
	UPellmoorNeedsVignette* const Vignette = MakeVignette();
	// The expected alphas in the tests below are worked out from these defaults, so changing one
	// means recalculating them.
	EXPECT_FLOAT_EQ(Vignette->MaxFlashAlpha, 0.55f);
	EXPECT_FLOAT_EQ(Vignette->FlashFadeTime, 0.8f);
	EXPECT_FLOAT_EQ(Vignette->LowHealthAlpha, 0.65f);
	EXPECT_FLOAT_EQ(Vignette->ColdAlpha, 0.8f);
	EXPECT_EQ(Vignette->GetVisibility(), ESlateVisibility::HitTestInvisible);
	// The vignette asks for no room of its own; its boxes take their size from the geometry it is
	// given.
	EXPECT_EQ(Vignette->GetDesiredPaintSize(), FVector2D::ZeroVector);
	EXPECT_EQ(Vignette->GetFlashAmount(), 0.0f);
	EXPECT_EQ(Vignette->GetLowHealthAmount(), 0.0f);
	EXPECT_EQ(Vignette->GetColdAmount(), 0.0f);
	EXPECT_EQ(Vignette->GetHeartbeatPhase(), 0.0f);
	FSlateWindowElementList Elements;
	EXPECT_EQ(Vignette->PaintContent(Screen(), Elements, 4, 1.0f), 6);
	EXPECT_EQ(Elements.Num(), 0);
}

TEST_F(FVignetteTest, FlashKeepsTheStrongerAndRefusesWhatIsNotANumber)
{
	struct FCase
	{
		const char* Name;
		TArray<float> Flashes;
		float Expected;
	};
	// A finite strength is clamped to 0..1 and then replaces the current flash only if it is
	// larger. Infinity is refused outright, not clamped: after 0.4 it leaves 0.4, where 2.0 would
	// have given 1.
	const FCase Cases[] = {
		{"a weaker flash never cuts a stronger one short", {0.8f, 0.3f}, 0.8f},
		{"a stronger one raises it", {0.3f, 0.8f}, 0.8f},
		{"clamped to 1", {2.0f}, 1.0f},
		{"a negative flash on an idle vignette stays 0", {-1.0f}, 0.0f},
		{"NaN after a flash changes nothing", {0.5f, NaN}, 0.5f},
		{"NaN before a flash changes nothing", {NaN, 0.5f}, 0.5f},
		{"NaN alone stays 0", {NaN}, 0.0f},
		{"infinity is refused", {0.4f, Infinity}, 0.4f},
		{"minus infinity is refused", {0.4f, -Infinity}, 0.4f},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		for (const float Strength : Case.Flashes)
		{
			Vignette->Flash(Strength);
		}
		EXPECT_FLOAT_EQ(Vignette->GetFlashAmount(), Case.Expected) << Case.Name;
	}
}

TEST_F(FVignetteTest, AmountSettersClampAndTakeNotANumberAsZero)
{
	struct FCase
	{
		float Amount;
		float Expected;
	};
	// Unlike Flash, the setters replace the old value and clamp infinity like any large number;
	// NaN becomes 0.
	const FCase Cases[] = {{0.4f, 0.4f}, {-0.5f, 0.0f}, {3.0f, 1.0f}, {NaN, 0.0f}, {Infinity, 1.0f}, {-Infinity, 0.0f}};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		// Starting from 0.7 shows that NaN really writes 0: a setter that merely ignored it would
		// leave 0.7.
		Vignette->SetLowHealthAmount(0.7f);
		Vignette->SetColdAmount(0.7f);
		Vignette->SetLowHealthAmount(Case.Amount);
		Vignette->SetColdAmount(Case.Amount);
		EXPECT_FLOAT_EQ(Vignette->GetLowHealthAmount(), Case.Expected) << Case.Amount;
		EXPECT_FLOAT_EQ(Vignette->GetTargetColdAmount(), Case.Expected) << Case.Amount;
		// The painted cold amount only follows in Advance.
		EXPECT_EQ(Vignette->GetColdAmount(), 0.0f) << Case.Amount;
	}
}

TEST_F(FVignetteTest, AFlashFadesOverItsFadeTime)
{
	struct FCase
	{
		const char* Name;
		float FadeTime;
		TArray<float> Steps;
		float Expected;
	};
	// The fade is linear, each step taking step / fade time off the flash: 0.2 / 0.8 = 0.25, so
	// two steps leave 0.5. Fade times below 0.05 s, or NaN, count as 0.05 s, which also avoids a
	// division by zero. An infinite step is ignored as invalid, while 1e30 is finite and so counts
	// as time passing, with the result held at 0.
	const FCase Cases[] = {
		{"half way through the default 0.8 s", 0.8f, {0.2f, 0.2f}, 0.5f},
		{"gone after 0.8 s", 0.8f, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 0.0f},
		{"fade time 0 is taken as 0.05 s: half after 0.025 s", 0.0f, {0.025f}, 0.5f},
		{"fade time 0 is taken as 0.05 s: gone after 0.05 s", 0.0f, {0.05f}, 0.0f},
		{"a negative fade time is taken as 0.05 s", -3.0f, {0.05f}, 0.0f},
		{"a fade time that is not a number is taken as 0.05 s", NaN, {0.025f}, 0.5f},
		{"a negative step takes no time", 0.8f, {-0.4f}, 1.0f},
		{"a step that is not a number takes no time", 0.8f, {NaN}, 1.0f},
		{"an infinite step takes no time", 0.8f, {Infinity}, 1.0f},
		{"a huge step ends the flash", 0.8f, {1.0e30f}, 0.0f},
		{"without Advance the flash stays", 0.8f, {}, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		Vignette->FlashFadeTime = Case.FadeTime;
		Vignette->Flash(1.0f);
		for (const float Step : Case.Steps)
		{
			Vignette->Advance(Step);
		}
		EXPECT_NEAR(Vignette->GetFlashAmount(), Case.Expected, 1.0e-5f) << Case.Name;
	}
}

TEST_F(FVignetteTest, TheColdLayerEasesTowardItsTarget)
{
	struct FCase
	{
		const char* Name;
		float Target;
		TArray<float> Steps;
		float ExpectedAmount;
		// Painted alpha of the cold box at opacity 1; -1 for no box.
		float ExpectedAlpha;
	};
	// A step of 0.1 s covers 15 % of the remaining distance: 0.15 first, then 0.15 + 0.15 * 0.85 =
	// 0.2775. A huge step must stop at the target, not overshoot it. The 0.005 limit applies to
	// the eased amount, not to the alpha: 0.006 still draws, although its alpha is 0.006 * 0.8 =
	// 0.0048.
	const FCase Cases[] = {
		{"0.1 s toward full cold covers 15 % of the way", 1.0f, {0.1f}, 0.15f, 0.15f * 0.8f},
		{"two steps of 0.1 s", 1.0f, {0.1f, 0.1f}, 0.2775f, 0.2775f * 0.8f},
		{"a huge step settles at the target", 0.6f, {1.0e30f}, 0.6f, 0.6f * 0.8f},
		{"a negative step does not move it", 1.0f, {-1.0f}, 0.0f, -1.0f},
		{"an eased amount of 0.005 or less draws no box", 0.004f, {100.0f}, 0.004f, -1.0f},
		{"just above 0.005 draws", 0.006f, {100.0f}, 0.006f, 0.006f * 0.8f},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		Vignette->SetColdAmount(Case.Target);
		for (const float Step : Case.Steps)
		{
			Vignette->Advance(Step);
		}
		EXPECT_NEAR(Vignette->GetColdAmount(), Case.ExpectedAmount, 1.0e-5f) << Case.Name;
		EXPECT_NEAR(ColdAlpha(Vignette), Case.ExpectedAlpha, 1.0e-5f) << Case.Name;
	}
}

TEST_F(FVignetteTest, TheLowHealthHeartbeatBeatsTwicePerCycleAndRestsBetween)
{
	struct FCase
	{
		const char* Name;
		float LowHealth;
		float Phase;
		// Damage alpha at opacity 1 with the default colour; -1 for no box.
		float Expected;
	};
	// The alpha is (0.45 + 0.55 * pulse) * 0.65 * amount. At rest the pulse is 0, leaving 0.45 *
	// 0.65 = 0.2925; the first beat has pulse 1 and gives 0.65; the second has 0.7 and gives 0.835
	// * 0.65 = 0.543. Only the fraction of the phase picks the place in the cycle, so 3.1 looks
	// like 0.1.
	const FCase Cases[] = {
		{"full pulse at 0.1", 1.0f, 0.1f, 0.65f},
		{"second pulse of 0.7 at 0.32", 1.0f, 0.32f, (0.45f + 0.55f * 0.7f) * 0.65f},
		{"resting between beats", 1.0f, 0.6f, 0.2925f},
		{"resting late in the cycle", 1.0f, 0.8f, 0.2925f},
		{"the next cycle beats again", 1.0f, 3.1f, 0.65f},
		{"half the low-health amount halves it", 0.5f, 0.1f, 0.325f},
		{"healthy: no damage box", 0.0f, 0.1f, -1.0f},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		// The amount comes first because AdvanceToPhase works out its step from it.
		Vignette->SetLowHealthAmount(Case.LowHealth);
		AdvanceToPhase(Vignette, Case.Phase);
		EXPECT_NEAR(Vignette->GetHeartbeatPhase(), Case.Phase, 1.0e-4f) << Case.Name;
		EXPECT_NEAR(DamageAlpha(Vignette), Case.Expected, 1.0e-3f) << Case.Name;
	}
}

TEST_F(FVignetteTest, TheHeartbeatRunsFasterTheLowerTheHealth)
{
	struct FCase
	{
		float LowHealth;
		float BeatsPerSecond;
	};
	// The speed is 1 + 0.8 * amount, so 0.5 gives 1.4. These are whole cycles per second, each
	// with two pulses. The phase also runs at amount 0, where no damage box is drawn.
	const FCase Cases[] = {{0.0f, 1.0f}, {0.5f, 1.4f}, {1.0f, 1.8f}};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		Vignette->SetLowHealthAmount(Case.LowHealth);
		// Ten steps of 0.1 s make one second, so the phase reached equals the speed.
		for (int32 Frame = 0; Frame < 10; ++Frame)
		{
			Vignette->Advance(0.1f);
		}
		EXPECT_NEAR(Vignette->GetHeartbeatPhase(), Case.BeatsPerSecond, 1.0e-4f) << Case.LowHealth;
	}
}

TEST_F(FVignetteTest, TheHeartbeatPhaseStaysWithinItsBounds)
{
	struct FCase
	{
		const char* Name;
		TArray<float> Steps;
	};
	// A phase that only ever grew would leave the 0 to 1000 range here: an hour at 1.8 cycles per
	// second reaches 6480, and two steps of 500 s reach 1800. The bound matters because a large
	// float loses its fraction, and the fraction is what shapes the beat.
	const FCase Cases[] = {
		{"an hour of frames", TArray<float>()},
		{"one huge step", {1.0e30f}},
		{"the largest float", {std::numeric_limits<float>::max()}},
		{"steps that are not numbers", {NaN, Infinity, -Infinity}},
		{"many long steps", {500.0f, 500.0f, 500.0f, 500.0f, 500.0f, 500.0f}},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		Vignette->SetLowHealthAmount(1.0f);
		TArray<float> Steps = Case.Steps;
		// An empty list stands for the hour: 3600 steps of one second.
		if (Steps.Num() == 0)
		{
			Steps.Init(1.0f, 3600);
		}
		for (const float Step : Steps)
		{
			Vignette->Advance(Step);
			// A NaN phase fails both comparisons, so it is caught as well. Stopping at the first
			// bad step avoids thousands of repeated failures.
			ASSERT_GE(Vignette->GetHeartbeatPhase(), 0.0f) << Case.Name;
			ASSERT_LE(Vignette->GetHeartbeatPhase(), 1000.0f) << Case.Name;
		}
		const float Alpha = DamageAlpha(Vignette);
		// Whatever the steps were, the alpha must lie between rest and full beat. A missing box,
		// -1, falls below that range.
		EXPECT_GE(Alpha, 0.2925f - 1.0e-3f) << Case.Name;
		EXPECT_LE(Alpha, 0.65f + 1.0e-3f) << Case.Name;
	}
}

TEST_F(FVignetteTest, TheDamageLayerShowsTheStrongerOfFlashAndHeartbeat)
{
	struct FCase
	{
		const char* Name;
		float Flash;
		float LowHealth;
		float MaxFlashAlpha;
		float Expected;
	};
	// The larger of flash * MaxFlashAlpha and the heartbeat's alpha wins; they are not added. A
	// flash of 0.2 gives 0.11, which loses to the resting 0.2925. Here the 0.005 limit applies to
	// the resulting alpha, unlike on the cold layer: a flash of 0.009 is above it, but 0.009 *
	// 0.55 = 0.00495 is not.
	const FCase Cases[] = {
		{"a full flash", 1.0f, 0.0f, 0.55f, 0.55f},
		{"a flash over a resting heartbeat", 1.0f, 1.0f, 0.55f, 0.55f},
		{"a weak flash under a resting heartbeat", 0.2f, 1.0f, 0.55f, 0.2925f},
		{"capped at 1", 1.0f, 0.0f, 3.0f, 1.0f},
		{"0.005 or less draws nothing", 0.009f, 0.0f, 0.55f, -1.0f},
		{"a flash alpha that is not a number draws nothing", 1.0f, 0.0f, NaN, -1.0f},
		{"a negative flash alpha draws nothing", 1.0f, 0.0f, -1.0f, -1.0f},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		Vignette->MaxFlashAlpha = Case.MaxFlashAlpha;
		Vignette->SetLowHealthAmount(Case.LowHealth);
		// Phase 0.6 lies in the rest between beats. Flashing only afterwards matters: with amount
		// 0 the step lasts 0.6 s and would take three quarters of a full flash away.
		AdvanceToPhase(Vignette, 0.6f);
		Vignette->Flash(Case.Flash);
		EXPECT_NEAR(DamageAlpha(Vignette), Case.Expected, 1.0e-3f) << Case.Name;
	}
}

TEST_F(FVignetteTest, LayersCoverTheScreenWithTheSharedTextureInTheThemeColours)
{
	UPellmoorNeedsVignette* const Vignette = MakeVignette();
	Vignette->SetColdAmount(1.0f);
	// 100 s settle the cold layer at its target. The flash has to follow, since it would be long
	// gone after that step.
	Vignette->Advance(100.0f);
	Vignette->Flash(1.0f);
	FSlateWindowElementList Elements;
	EXPECT_EQ(Vignette->PaintContent(Screen(1920.0f, 1080.0f), Elements, 3, 0.5f), 5);
	ASSERT_EQ(Elements.Num(), 2);
	const FPellmoorNeedsTheme& Theme = UPellmoorNeedsSettings::Get()->Theme;
	UTexture2D* const Texture = FPellmoorNeedsIcons::GetVignetteTexture();
	// If both were null, the comparison with each brush's resource below would pass without
	// proving anything.
	ASSERT_NE(Texture, nullptr);
	// Cold comes first because it is painted below damage. The alphas leave out the theme colours'
	// own alpha, which holds only while the default theme has it at 1; at opacity 0.5 they are 0.4
	// and 0.275.
	const FLinearColor Expected[] = {
		FLinearColor(Theme.ColdVignetteColor.R, Theme.ColdVignetteColor.G, Theme.ColdVignetteColor.B, 0.8f * 0.5f),
		FLinearColor(Theme.DamageVignetteColor.R, Theme.DamageVignetteColor.G, Theme.DamageVignetteColor.B, 0.55f * 0.5f),
	};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		const FSlateDrawElement& Element = Elements[Index];
		EXPECT_EQ(Element.GetLayer(), 3 + Index);
		EXPECT_EQ(Element.GetPosition(), FVector2D::ZeroVector);
		EXPECT_EQ(Element.GetSize(), FVector2D(1920.0f, 1080.0f));
		EXPECT_EQ(Element.GetBrush().GetResourceObject(), Texture);
		EXPECT_EQ(Element.GetBrush().GetUVRegion().Min, FVector2D(0.0f, 0.0f));
		EXPECT_EQ(Element.GetBrush().GetUVRegion().Max, FVector2D(1.0f, 1.0f));
		EXPECT_EQ(Element.GetBrush().GetImageSize(), FVector2D(1920.0f, 1080.0f));
		EXPECT_EQ(Element.GetBrush().GetDrawType(), ESlateBrushDrawType::Image);
		EXPECT_EQ(Element.GetDrawEffects(), ESlateDrawEffect::None);
		EXPECT_NEAR(Element.GetTint().R, Expected[Index].R, 1.0e-6f) << Index;
		EXPECT_NEAR(Element.GetTint().G, Expected[Index].G, 1.0e-6f) << Index;
		EXPECT_NEAR(Element.GetTint().B, Expected[Index].B, 1.0e-6f) << Index;
		EXPECT_NEAR(Element.GetTint().A, Expected[Index].A, 1.0e-5f) << Index;
	}
}

TEST_F(FVignetteTest, ThemeAlphaAndOwnThemeReachTheLayers)
{
	FPellmoorNeedsTheme Settings;
	Settings.ColdVignetteColor = FLinearColor(0.1f, 0.2f, 0.3f, 0.5f);
	GetMutableDefault<UPellmoorNeedsSettings>()->Theme = Settings;
	UPellmoorNeedsVignette* const Vignette = MakeVignette();
	Vignette->SetColdAmount(1.0f);
	Vignette->Advance(100.0f);
	// The theme colour's alpha scales the layer: 0.8 * 0.5 = 0.4.
	EXPECT_NEAR(ColdAlpha(Vignette), 0.8f * 0.5f, 1.0e-5f);

	FPellmoorNeedsTheme Own;
	Own.ColdVignetteColor = FLinearColor(0.9f, 0.9f, 0.9f, 0.25f);
	Own.DamageVignetteColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
	// A theme set on the vignette itself wins over the one in the settings, and takes effect on a
	// vignette that has already painted.
	Vignette->SetTheme(Own);
	Vignette->Flash(1.0f);
	FSlateWindowElementList Elements;
	Vignette->PaintContent(Screen(), Elements, 0, 1.0f);
	ASSERT_EQ(Elements.Num(), 2);
	EXPECT_EQ(Elements[0].GetTint(), FLinearColor(0.9f, 0.9f, 0.9f, 0.8f * 0.25f));
	EXPECT_EQ(Elements[1].GetTint(), FLinearColor(0.0f, 1.0f, 0.0f, 0.55f));
}

TEST_F(FVignetteTest, AnEmptyGeometryOrAnInvisibleOpacityDrawsNothing)
{
	struct FCase
	{
		const char* Name;
		FVector2D Size;
		float Opacity;
	};
	const FCase Cases[] = {
		{"zero width", FVector2D(0.0f, 720.0f), 1.0f},
		{"zero height", FVector2D(1280.0f, 0.0f), 1.0f},
		{"opacity 0", FVector2D(1280.0f, 720.0f), 0.0f},
		{"opacity 0.001", FVector2D(1280.0f, 720.0f), 0.001f},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsVignette* const Vignette = MakeVignette();
		Vignette->SetColdAmount(1.0f);
		Vignette->Advance(100.0f);
		// Both effects are at full strength, so an empty list can only come from the size or the
		// opacity.
		Vignette->Flash(1.0f);
		FSlateWindowElementList Elements;
		EXPECT_EQ(Vignette->PaintContent(Screen(Case.Size.X, Case.Size.Y), Elements, 7, Case.Opacity), 9) << Case.Name;
		EXPECT_EQ(Elements.Num(), 0) << Case.Name;
	}
}

TEST_F(FVignetteTest, PaintingAllocatesNothingAfterTheFirstFrame)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	UPellmoorNeedsVignette* const Vignette = MakeVignette();
	Vignette->AddToRoot();
	Vignette->SetColdAmount(1.0f);
	Vignette->SetLowHealthAmount(0.8f);
	Vignette->Flash(1.0f);
	const FGeometry Geometry = Screen();
	FSlateWindowElementList Elements;
	// One small step already lifts the cold amount over its 0.005 limit, to about 0.024. The
	// uncounted frame therefore paints both boxes, and the list has room for them before counting
	// starts.
	Vignette->Advance(0.016f);
	Vignette->PaintContent(Geometry, Elements, 0, 1.0f);

	const uint64_t Before = PellmoorAllocations::Count();
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Elements.ResetElementList();
		Vignette->Advance(0.016f);
		// Flashing each frame puts that path under the count too. The 60 frames last 0.96 s,
		// longer than the first flash's 0.8 s fade.
		Vignette->Flash(0.3f);
		Vignette->PaintContent(Geometry, Elements, 0, 1.0f);
	}
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
	// Both boxes were still being drawn in the last frame, so the unchanged count covers real
	// painting.
	EXPECT_EQ(Elements.Num(), 2);
	Vignette->RemoveFromRoot();
}
