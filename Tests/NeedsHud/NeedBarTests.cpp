/*
 * Drives a single need bar frame by frame and checks what its fill, trail, icon and texts make of
 * the need. A test binds a bar through the fixture, writes the need's fields straight into the
 * component, passes a chosen frame time to Tick and reads the bar's parts back. Binding settles
 * the icon and the comfort band, while values and text switches arrive with a tick, so the order
 * of these steps matters. The needle's colour is checked without a bar, by painting a fill alone
 * and searching its draw elements by layer.
 */
#include "HudWidgetTestSupport.h"

#include "Blueprint/WidgetTree.h"
#include "Engine/Texture2D.h"
#include "UObject/HostAssetRegistry.h"
#include "Rendering/DrawElements.h"
#include "Types/PaintArgs.h"
#include "Widgets/PellmoorNeedsBarFill.h"
#include "Widgets/PellmoorNeedsBarWidget.h"
#include "Widgets/PellmoorNeedsIcon.h"

namespace
{
	class FNeedBarTest : public FHudWidgetTest
	{
	protected:
		UPellmoorNeedsBarWidget* MakeBar(const char* NeedName)
		{
			Start(false);
			return MakeBarFor(Needs, NeedName);
		}

		// Does not call Start, so a test can set up the need between Start and the binding, as the
		// icon asset test does.
		UPellmoorNeedsBarWidget* MakeBarFor(UPellmoorNeedsComponent* Component, const char* NeedName)
		{
			UPellmoorNeedsBarWidget* const Bar = CreateWidget<UPellmoorNeedsBarWidget>(Player());
			Slate = Bar->TakeWidget();
			Bar->SetNeed(Component, FName(NeedName));
			return Bar;
		}

		TSharedPtr<SWidget> Slate;
	};

	/** The bar fill painted alone at 200 x 10; the elements it drew. */
	struct FPaintedFill
	{
		// Paints once from layer 0, so the layers asked for later count from the fill's own start:
		// 3 for the comfort band, 5 for the needle.
		explicit FPaintedFill(UPellmoorNeedsBarFill& Fill)
		{
			const TSharedRef<SWidget> Widget = Fill.TakeWidget();
			const FGeometry Root = FGeometry::MakeRoot(FVector2D(200.0f, 10.0f), FSlateLayoutTransform());
			Widget->Paint(FPaintArgs(nullptr, 0.0, 0.0f), Root, Root.GetLayoutBoundingRect(), Elements, 0, FWidgetStyle(), true);
		}

		// The tint of the first element on Layer.
		FLinearColor TintOn(int32 Layer) const
		{
			for (const FSlateDrawElement& Element : Elements)
			{
				if (Element.GetLayer() == Layer)
				{
					return Element.GetTint();
				}
			}
			// Nothing was drawn on that layer. The all-zero colour makes a missing needle fail the
			// colour checks below.
			return FLinearColor::Transparent;
		}

		FSlateWindowElementList Elements;
	};
}

TEST_F(FNeedBarTest, TheFirstTickSnapsAndADropHoldsTheTrailThenLetsItFollow)
{
	UPellmoorNeedsBarWidget* const Bar = MakeBar("Hunger");
	Need("Hunger").Value = 80.0f;
	// -1 marks a bar that has not ticked since its binding. The first tick jumps straight to 80 /
	// 100 = 0.8 instead of easing there.
	EXPECT_EQ(Bar->GetDisplayedPercent(), -1.0f);
	Tick(*Bar, 0.016f);
	EXPECT_FLOAT_EQ(Bar->GetDisplayedPercent(), 0.8f);
	EXPECT_FLOAT_EQ(Bar->Bar->TrailPercent, 0.8f);

	Need("Hunger").Value = 50.0f;
	struct FStep
	{
		float Seconds;
		float Fill;
		float Trail;
	};
	// Frames of 0.05 s: the fill eases at speed 7, the trail holds for 0.45 s and then eases at 3.5.
	const FStep Timeline[] = {
		{0.05f, 0.695f, 0.8f},
		{0.40f, -1.0f, 0.8f},
		{0.45f, -1.0f, 0.8f},
	};
	// One frame moves the fill by 7 * 0.05 = 0.35 of the remaining way: 0.8 - 0.3 * 0.35 = 0.695.
	// Rows with a negative Fill check the trail alone.
	float Elapsed = 0.0f;
	for (const FStep& Step : Timeline)
	{
		// The margin absorbs the rounding error of adding 0.05 repeatedly; a sum just under 0.45
		// could otherwise run one more frame and release the trail too early.
		while (Elapsed < Step.Seconds - 1.0e-4f)
		{
			Tick(*Bar, 0.05f);
			Elapsed += 0.05f;
		}
		if (Step.Fill >= 0.0f)
		{
			EXPECT_NEAR(Bar->GetDisplayedPercent(), Step.Fill, 1.0e-4f) << Step.Seconds;
		}
		EXPECT_NEAR(Bar->Bar->TrailPercent, Step.Trail, 1.0e-5f) << Step.Seconds;
	}
	Tick(*Bar, 0.05f);
	EXPECT_LT(Bar->Bar->TrailPercent, 0.8f);
	// The trail eases at half the fill's speed, so it may catch up but must not drop below it.
	// These 5 s bring it to within 0.001 of the new level.
	for (int32 Frame = 0; Frame < 100; ++Frame)
	{
		Tick(*Bar, 0.05f);
		EXPECT_GE(Bar->Bar->TrailPercent, Bar->GetDisplayedPercent());
	}
	EXPECT_NEAR(Bar->Bar->TrailPercent, 0.5f, 1.0e-3f);
}

TEST_F(FNeedBarTest, SmallDropsRisesAndLongFramesDoNotHoldOrSnap)
{
	struct FCase
	{
		const char* Label;
		float From;
		float To;
		float Frame;
		// Fill after one frame of easing from the snapped start, old + (new - old) * 7 * time. The
		// rise gives 0.5 + 0.3 * 0.35 = 0.605, the small drop 0.8 - 0.004 * 0.35 = 0.7986, and the
		// long frame, cut to 0.1 s, 0.8 - 0.3 * 0.7 = 0.59.
		float Fill;
		bool bTrailOnFill;
	};
	const FCase Cases[] = {
		{"drop of 0.004", 80.0f, 79.6f, 0.05f, 0.7986f, false},
		{"rise", 50.0f, 80.0f, 0.05f, 0.605f, true},
		// A frame of 2 s advances as one of 0.1 s.
		{"long frame", 80.0f, 50.0f, 2.0f, 0.59f, false},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsBarWidget* const Bar = MakeBar("Hunger");
		Need("Hunger").Value = Case.From;
		Tick(*Bar, 0.016f);
		Need("Hunger").Value = Case.To;
		Tick(*Bar, Case.Frame);
		EXPECT_NEAR(Bar->GetDisplayedPercent(), Case.Fill, 1.0e-4f) << Case.Label;
		if (Case.bTrailOnFill)
		{
			EXPECT_FLOAT_EQ(Bar->Bar->TrailPercent, Bar->GetDisplayedPercent()) << Case.Label;
		}
		// Without a hold the trail has already moved; with one it would still be at the old level.
		if (Case.From - Case.To < 0.5f && Case.From > Case.To)
		{
			EXPECT_LT(Bar->Bar->TrailPercent, Case.From / 100.0f) << Case.Label;
		}
	}
}

TEST_F(FNeedBarTest, ALowNeedPulsesUntilTheComponentDies)
{
	UPellmoorNeedsBarWidget* const Bar = MakeBar("Hunger");
	Need("Hunger").Value = 10.0f;
	const FPellmoorNeedsTheme& Theme = UPellmoorNeedsSettings::Get()->Theme;
	float MaxGlow = 0.0f;
	float MaxPulse = 0.0f;
	// These 4 s take the pulse through its peak. The maxima are kept because the value in the last
	// frame depends on where the pulse happens to stand.
	for (int32 Frame = 0; Frame < 200; ++Frame)
	{
		Tick(*Bar, 0.02f);
		MaxGlow = FMath::Max(MaxGlow, Bar->Icon->GlowColor.A);
		MaxPulse = FMath::Max(MaxPulse, Bar->Bar->PulseAlpha);
	}
	EXPECT_NEAR(MaxGlow, 0.8f, 0.01f);
	EXPECT_NEAR(MaxPulse, 1.0f, 0.01f);
	// Alpha is set to 1 on both sides because the glow's own alpha carries the pulse; just the
	// colour is compared.
	EXPECT_EQ(FLinearColor(Bar->Icon->GlowColor.R, Bar->Icon->GlowColor.G, Bar->Icon->GlowColor.B, 1.0f), FLinearColor(Theme.LowColor.R, Theme.LowColor.G, Theme.LowColor.B, 1.0f));

	Needs->ApplyDamage(1000.0f, nullptr);
	ASSERT_TRUE(Needs->IsDead());
	for (int32 Frame = 0; Frame < 200; ++Frame)
	{
		Tick(*Bar, 0.02f);
	}
	EXPECT_LT(Bar->Bar->PulseAlpha, 0.01f);
	EXPECT_LT(Bar->Icon->GlowColor.A, 0.01f);
}

TEST_F(FNeedBarTest, TheValueTextRoundsAndTakesItsSuffix)
{
	struct FCase
	{
		float Value;
		bool bPercent;
		const TCHAR* Suffix;
		// Rounded to the nearest whole number before the sign is added: 37.4 becomes 37, 37.5
		// becomes 38 and 0.49 becomes 0.
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{37.4f, true, TEXT(""), TEXT("37%")},
		{37.5f, false, TEXT("°"), TEXT("38°")},
		{0.49f, false, TEXT(""), TEXT("0")},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsBarWidget* const Bar = MakeBar("Hunger");
		Need("Hunger").ValueSuffix = FText::FromString(Case.Suffix);
		Need("Hunger").Value = Case.Value;
		Bar->bShowAsPercent = Case.bPercent;
		Tick(*Bar, 0.016f);
		EXPECT_EQ(TextOf(Bar->ValueText), Case.Expected);
	}
}

TEST_F(FNeedBarTest, ATemperatureNeedGetsTheComfortBandAndItsNeedleColour)
{
	UPellmoorNeedsBarWidget* const Bar = MakeBar("Warmth");
	// No tick has run yet, so the style and the band's limits must be in place from the binding
	// alone.
	EXPECT_TRUE(Bar->Bar->bTemperatureStyle);
	EXPECT_FLOAT_EQ(Bar->Bar->ComfortMinPercent, 0.5f);
	EXPECT_NEAR(Bar->Bar->ComfortMaxPercent, 0.642857f, 1.0e-5f);

	const FPellmoorNeedsTheme& Theme = UPellmoorNeedsSettings::Get()->Theme;
	struct FCase
	{
		float Fill;
		FLinearColor Base;
	};
	const FLinearColor Band(0.2f, 0.9f, 0.4f, 1.0f);
	// The band includes both its limits: at exactly 0.4 and 0.6 the needle is based on the fill
	// colour, at 0.2 on the cold colour and at 0.8 on the hot one.
	const FCase Cases[] = {{0.2f, Theme.ColdColor}, {0.4f, Band}, {0.5f, Band}, {0.6f, Band}, {0.8f, Theme.HotColor}};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsBarFill* const Fill = NewObject<UPellmoorNeedsBarFill>();
		Fill->bTemperatureStyle = true;
		Fill->ComfortMinPercent = 0.4f;
		Fill->ComfortMaxPercent = 0.6f;
		Fill->FillColor = Band;
		Fill->FillPercent = Case.Fill;
		const FPaintedFill Painted(*Fill);
		// The needle is its zone's colour moved 35 % towards white. The mix is done in HSV, so the
		// expected value has to use the same function.
		const FLinearColor Expected = FLinearColor::LerpUsingHSV(Case.Base, FLinearColor::White, 0.35f);
		const FLinearColor Needle = Painted.TintOn(5);
		EXPECT_NEAR(Needle.R, Expected.R, 1.0e-5f) << Case.Fill;
		EXPECT_NEAR(Needle.G, Expected.G, 1.0e-5f) << Case.Fill;
		EXPECT_NEAR(Needle.B, Expected.B, 1.0e-5f) << Case.Fill;
	}

	// A band the wrong way round has no width and the hot zone starts a radius before it.
	UPellmoorNeedsBarFill* const Inverted = NewObject<UPellmoorNeedsBarFill>();
	Inverted->bTemperatureStyle = true;
	Inverted->ComfortMinPercent = 0.5f;
	Inverted->ComfortMaxPercent = 0.3f;
	const FPaintedFill Painted(*Inverted);
	for (const FSlateDrawElement& Element : Painted.Elements)
	{
		EXPECT_NE(Element.GetLayer(), 3) << "a band of zero width draws nothing";
	}
}

TEST_F(FNeedBarTest, RebindingResetsTheAnimationAndTheCachesButTheSameBindingDoesNot)
{
	UPellmoorNeedsBarWidget* const Bar = MakeBar("Hunger");
	Need("Hunger").Value = 80.0f;
	Tick(*Bar, 0.016f);
	Need("Hunger").Value = 40.0f;
	Tick(*Bar, 0.05f);
	// Caught in the middle of easing, at 0.8 - 0.4 * 0.35 = 0.66. Binding the same component and
	// name again must leave it there; another name puts it back to -1.
	const float Easing = Bar->GetDisplayedPercent();
	Bar->SetNeed(Needs, TEXT("Hunger"));
	EXPECT_EQ(Bar->GetDisplayedPercent(), Easing);
	Bar->SetNeed(Needs, TEXT("Thirst"));
	EXPECT_EQ(Bar->GetDisplayedPercent(), -1.0f);

	// Another component whose need list has the same revision: its own colours are read all the same.
	UPellmoorNeedsComponent* const Second = NewObject<UPellmoorNeedsComponent>(World->Spawn<APawn>());
	Second->bCreateHUD = false;
	Second->RegisterComponent();
	// Equal revisions are the point of this case: a cache keyed on the revision alone would take
	// the second list for the one already read.
	ASSERT_EQ(Second->GetNeedsRevision(), Needs->GetNeedsRevision());
	FPellmoorNeedsComponentTestAccess::MutableNeedList(*Second)[3].Color = FLinearColor(0.1f, 0.2f, 0.3f, 1.0f);
	ASSERT_EQ(FPellmoorNeedsComponentTestAccess::MutableNeedList(*Second)[3].Name, FName("Thirst"));
	// Fills the bar's caches from the first component, so that there is something stale to replace
	// after the switch.
	Tick(*Bar, 0.016f);
	Bar->SetNeedsComponent(Second);
	Tick(*Bar, 0.016f);
	EXPECT_EQ(Bar->Bar->FillColor, FLinearColor(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(FNeedBarTest, TheTextSwitchesTakeEffectOnTheNextTick)
{
	UPellmoorNeedsBarWidget* const Bar = MakeBar("Hunger");
	Tick(*Bar, 0.016f);
	EXPECT_EQ(Bar->NameText->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_EQ(Bar->ValueText->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_EQ(TextOf(Bar->NameText), TEXT("Hunger"));
	Bar->bShowName = true;
	Bar->bShowNumericValue = false;
	Tick(*Bar, 0.016f);
	EXPECT_EQ(Bar->NameText->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_EQ(Bar->ValueText->GetVisibility(), ESlateVisibility::Collapsed);

	// Turned off, the number stops following the value.
	const FString Shown = TextOf(Bar->ValueText);
	Need("Hunger").Value = 3.0f;
	Tick(*Bar, 0.016f);
	EXPECT_EQ(TextOf(Bar->ValueText), Shown);
}

TEST_F(FNeedBarTest, AGeneratedIconTakesTheNeedsColourAndTheLayoutIsTheDefault)
{
	UPellmoorNeedsBarWidget* const Bar = MakeBar("Hunger");
	ASSERT_NE(Bar->Icon, nullptr);
	ASSERT_NE(Bar->Icon->Texture, nullptr);
	// Nothing ticks in this test: texture, tint and sizes must be in place as soon as the need is
	// bound.
	EXPECT_EQ(Bar->Icon->Tint, Need("Hunger").Color);
	EXPECT_EQ(Bar->Bar->DesiredSize, FVector2D(210.0f, 10.0f));
	EXPECT_EQ(Bar->Icon->DesiredSize, FVector2D(26.0f, 26.0f));
	EXPECT_EQ(Bar->WidgetTree->RootWidget->GetName(), TEXT("Row"));
	EXPECT_EQ(Bar->IconImage, nullptr);
	EXPECT_EQ(Bar->ProgressBar, nullptr);
}

TEST_F(FNeedBarTest, AnIconAssetIsDrawnWhiteUnlessItAsksForTheTintAndThenDoesNotPulseInColour)
{
	const FString AssetPath = TEXT("/PellmoorNeeds/Icons/T_Icon_NeedTest.T_Icon_NeedTest");
	UTexture2D* const Asset = UTexture2D::CreateTransient(4, 4);
	// The registry outlives this test, so the path is unregistered at the end. The loop uses
	// EXPECT checks alone, since a failing ASSERT would return early and leave the path
	// registered.
	FHostAssetRegistry::Get().Register(AssetPath, Asset);
	struct FCase
	{
		const char* Label;
		bool bAsset;
		bool bTintIcon;
		bool bTinted;
	};
	const FCase Cases[] = {
		{"generated shape", false, false, true},
		{"asset", true, false, false},
		{"asset asking for the tint", true, true, true},
	};
	for (const FCase& Case : Cases)
	{
		Start(false);
		Need("Hunger").Icon = Case.bAsset ? TSoftObjectPtr<UTexture2D>(FSoftObjectPath(AssetPath)) : TSoftObjectPtr<UTexture2D>();
		Need("Hunger").bTintIcon = Case.bTintIcon;
		Need("Hunger").Value = 5.0f;
		// The texture is chosen at the binding, so the need's icon fields are set before it and
		// the check comes before the first tick.
		UPellmoorNeedsBarWidget* const Bar = MakeBarFor(Needs, "Hunger");
		EXPECT_EQ(Bar->Icon->Texture == Asset, Case.bAsset) << Case.Label;
		for (int32 Frame = 0; Frame < 30; ++Frame)
		{
			Tick(*Bar, 0.02f);
		}
		if (Case.bTinted)
		{
			EXPECT_NE(Bar->Icon->Tint, FLinearColor::White) << Case.Label;
		}
		else
		{
			EXPECT_EQ(Bar->Icon->Tint, FLinearColor::White) << Case.Label;
		}
		// The glow pulses whatever the tint.
		EXPECT_GT(Bar->Icon->GlowColor.A, 0.0f) << Case.Label;
	}
	FHostAssetRegistry::Get().Unregister(AssetPath);
}
