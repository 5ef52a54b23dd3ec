/*
 * Runs the whole needs HUD in a test world and checks its bars, vignette, sleep overlay and theme
 * against the component. StartHud starts the world, keeps the component's HUD and runs one frame;
 * a test then writes needs or features on the component, steps the world and reads the HUD's parts
 * back. Features edits a copy of the current set, so flags a test leaves alone keep their state
 * from one SetFeatures call to the next. Tests that switch the component's own HUD off build a
 * widget by hand and set it up before adding it to the screen.
 */
#include "HudWidgetTestSupport.h"

#include "Components/Border.h"
#include "Components/VerticalBoxSlot.h"
#include "Engine/Texture2D.h"
#include "HudHostingProbes.h"
#include "Widgets/PellmoorNeedsBarFill.h"
#include "Widgets/PellmoorNeedsBarWidget.h"
#include "Widgets/PellmoorNeedsEffectRowWidget.h"
#include "Widgets/PellmoorNeedsIcons.h"
#include "Widgets/PellmoorNeedsVignette.h"
#include "Widgets/PellmoorNeedsWidget.h"

namespace
{
	constexpr float Frame = 1.0f / 60.0f;

	class FNeedsHudTest : public FHudWidgetTest
	{
	protected:
		UPellmoorNeedsWidget* StartHud(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure = [](UPellmoorNeedsComponent&) {})
		{
			Start(true, Configure);
			Hud = Cast<UPellmoorNeedsWidget>(Needs->GetHUDWidget());
			Step();
			return Hud;
		}

		void Step(int32 Frames = 1) { World->Step(Frame, Frames); }

		FPellmoorNeedsFeatures Features(TFunctionRef<void(FPellmoorNeedsFeatures&)> Change) const
		{
			FPellmoorNeedsFeatures Result = Needs->GetFeatures();
			Change(Result);
			return Result;
		}

		UPellmoorNeedsWidget* Hud = nullptr;
	};

	// The needs of the bars that are not collapsed, in bar order. A bar that is merely Hidden
	// still counts.
	TArray<FName> BoundNeeds(const UPellmoorNeedsWidget& Hud)
	{
		TArray<FName> Names;
		for (const UPellmoorNeedsBarWidget* const Bar : Hud.GetBars())
		{
			if (Bar->GetVisibility() != ESlateVisibility::Collapsed)
			{
				Names.Add(Bar->NeedName);
			}
		}
		return Names;
	}
}

TEST_F(FNeedsHudTest, BarsFollowTheNeedListAndSparesCollapse)
{
	ASSERT_NE(StartHud(), nullptr);
	ASSERT_EQ(Hud->GetBars().Num(), 5);
	EXPECT_EQ(BoundNeeds(*Hud), (TArray<FName>{"Health", "Stamina", "Hunger", "Thirst", "Warmth"}));

	Needs->SetFeatures(Features([](FPellmoorNeedsFeatures& F) { F.bHunger = false; F.bThirst = false; }));
	Step();
	// All five widgets are kept. The three remaining needs move up into bars 0 to 2, and the two
	// spares are collapsed instead of removed.
	ASSERT_EQ(Hud->GetBars().Num(), 5);
	EXPECT_EQ(BoundNeeds(*Hud), (TArray<FName>{"Health", "Stamina", "Warmth"}));
	struct FCase
	{
		int32 Bar;
		ESlateVisibility Visibility;
		// The gap of 9 lies under each shown bar but the last, so Warmth, moved from bar 4 to bar
		// 2, has none below it.
		float BottomPadding;
	};
	const FCase Cases[] = {
		{0, ESlateVisibility::HitTestInvisible, 9.0f},
		{1, ESlateVisibility::HitTestInvisible, 9.0f},
		{2, ESlateVisibility::HitTestInvisible, 0.0f},
		{3, ESlateVisibility::Collapsed, 0.0f},
		{4, ESlateVisibility::Collapsed, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		const UPellmoorNeedsBarWidget* const Bar = Hud->GetBars()[Case.Bar];
		EXPECT_EQ(Bar->GetVisibility(), Case.Visibility) << Case.Bar;
		EXPECT_EQ(Cast<UVerticalBoxSlot>(Bar->Slot)->Padding.Bottom, Case.BottomPadding) << Case.Bar;
	}

	// Hiding every shown need collapses the panel.
	Hud->HiddenNeeds = {"Health", "Stamina", "Warmth"};
	Hud->RefreshBars();
	Step();
	EXPECT_TRUE(BoundNeeds(*Hud).Num() == 0);
	EXPECT_EQ(Hud->NeedPanel->GetVisibility(), ESlateVisibility::Collapsed);
}

TEST_F(FNeedsHudTest, AnUnchangedListNeverRebuildsButTheTextSwitchesDo)
{
	StartHud();
	const TArray<UPellmoorNeedsBarWidget*> Before = Hud->GetBars();
	// Hidden serves as a marker: laying the bars out again would set a shown bar back to
	// HitTestInvisible, so its survival over three frames shows that no rebuild ran.
	Hud->GetBars()[0]->SetVisibility(ESlateVisibility::Hidden);
	Step(3);
	EXPECT_EQ(Hud->GetBars()[0]->GetVisibility(), ESlateVisibility::Hidden);

	Hud->bShowNames = true;
	// Two frames leave time for the HUD to hand the switch to its bars and for each bar to apply
	// it in its own tick. The comparison below shows that the same widgets are reused.
	Step(2);
	EXPECT_EQ(Hud->GetBars(), Before);
	for (const UPellmoorNeedsBarWidget* const Bar : Hud->GetBars())
	{
		EXPECT_TRUE(Bar->bShowName);
		EXPECT_EQ(Bar->NameText->GetVisibility(), ESlateVisibility::HitTestInvisible);
	}
}

TEST_F(FNeedsHudTest, ABarClassThatIsNoBarGivesPlainBars)
{
	StartHud([](UPellmoorNeedsComponent& Component) { Component.bCreateHUD = false; });
	UPellmoorNeedsWidget* const Own = CreateWidget<UPellmoorNeedsWidget>(Player());
	// The cast gets a class that is no bar past the type check of TSubclassOf, so the HUD itself
	// has to notice and fall back to the plain bar class. It is set before the widget goes on
	// screen, ahead of the bars being made.
	Own->BarWidgetClass = TSubclassOf<UPellmoorNeedsBarWidget>(reinterpret_cast<UClass*>(UHudProbePlainHud::StaticClass()));
	Own->AddToPlayerScreen(0);
	Step();
	ASSERT_EQ(Own->GetBars().Num(), 5);
	EXPECT_EQ(Own->GetBars()[0]->GetClass(), UPellmoorNeedsBarWidget::StaticClass());
	// Nobody handed this widget a component, so it has found the player's one by itself.
	EXPECT_EQ(Own->GetNeedsComponent(), Needs);
}

TEST_F(FNeedsHudTest, HealthDropsFlashAndLowHealthBeats)
{
	struct FCase
	{
		const char* Label;
		float From;
		float To;
		bool bDead;
		// Losing 5 points gives 0.25 and losing 50 the full 1, while a loss of 0.4 is too small to
		// flash.
		float Flash;
		// Zero from 30 % upwards. Just below that it starts near 0.35 and grows to 1 at empty: 29
		// % gives (1 - 0.29 / 0.3) * 0.65 + 0.35 = 0.3717. Death gives 1 whatever the value, here
		// 80.
		float LowHealth;
	};
	const FCase Cases[] = {
		{"drop to 95", 100.0f, 95.0f, false, 0.25f, 0.0f},
		{"drop to 50", 100.0f, 50.0f, false, 1.0f, 0.0f},
		{"drop of 0.4", 100.0f, 99.6f, false, 0.0f, 0.0f},
		{"at 29 %", 29.0f, 29.0f, false, 0.0f, (1.0f - 0.29f / 0.3f) * 0.65f + 0.35f},
		{"at 30 %", 30.0f, 30.0f, false, 0.0f, 0.0f},
		{"empty", 0.0f, 0.0f, false, 0.0f, 1.0f},
		{"dead", 80.0f, 80.0f, true, 0.0f, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		StartHud();
		Need("Health").Value = Case.From;
		if (Case.bDead)
		{
			Needs->ApplyDamage(1000.0f, nullptr);
		}
		// Long enough for the flash of getting there to fade.
		Step(60);
		Need("Health").Value = Case.To;
		// With so slow a fade the flash loses next to nothing in the one frame that follows, and
		// its peak can be read. It is set after the 60 frames because those need the normal fade.
		Hud->Vignette->FlashFadeTime = 1000.0f;
		Step();
		EXPECT_NEAR(Hud->Vignette->GetFlashAmount(), Case.Flash, 1.0e-3f) << Case.Label;
		EXPECT_NEAR(Hud->Vignette->GetLowHealthAmount(), Case.LowHealth, 1.0e-4f) << Case.Label;
	}
}

TEST_F(FNeedsHudTest, TheColdVignetteFollowsTheTemperatureNeedsThatAreOn)
{
	struct FCase
	{
		const char* Label;
		float Value;
		bool bDead;
		bool bSwitchedOff;
		// Comfort starts at 15 here, so a value of 12 is 3 under. 6 under gives 6 / 12 = 0.5 and
		// 12 or more gives 1, but 3 under gives 0.3, above the 0.25 of that proportion. Death or a
		// switched-off need gives 0 even at a value of 3.
		float Cold;
	};
	const FCase Cases[] = {
		{"3 under", 12.0f, false, false, 0.3f},
		{"6 under", 9.0f, false, false, 0.5f},
		{"12 under", 3.0f, false, false, 1.0f},
		{"20 under", -5.0f, false, false, 1.0f},
		{"comfortable", 20.0f, false, false, 0.0f},
		{"dead", 3.0f, true, false, 0.0f},
		{"switched off", 3.0f, false, true, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		StartHud();
		if (Case.bDead)
		{
			Needs->ApplyDamage(1000.0f, nullptr);
		}
		Need("Warmth").Value = Case.Value;
		Need("Warmth").bSwitchedOff = Case.bSwitchedOff;
		Step();
		// The need drifts a little towards the air during the frame.
		EXPECT_NEAR(Hud->Vignette->GetTargetColdAmount(), Case.Cold, 2.0e-3f) << Case.Label;
	}
}

TEST_F(FNeedsHudTest, TheScreenAndStatusFeaturesCollapseTheirParts)
{
	StartHud();
	EXPECT_EQ(Hud->Vignette->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_EQ(Hud->StatusEffectRow->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	Needs->SetFeatures(Features([](FPellmoorNeedsFeatures& F) { F.bScreenEffects = false; F.bStatusEffects = false; }));
	// Health falls while the vignette is off. The next frame must neither flash nor sample it,
	// because the last check relies on the drop still being unseen.
	Need("Health").Value = 40.0f;
	Step();
	EXPECT_EQ(Hud->Vignette->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_EQ(Hud->StatusEffectRow->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_EQ(Hud->Vignette->GetFlashAmount(), 0.0f);

	// A drop while they were off flashes on the first frame back, against the last sample.
	Needs->SetFeatures(Features([](FPellmoorNeedsFeatures& F) { F.bScreenEffects = true; }));
	Hud->Vignette->FlashFadeTime = 1000.0f;
	Step();
	EXPECT_NEAR(Hud->Vignette->GetFlashAmount(), 1.0f, 1.0e-3f);
}

TEST_F(FNeedsHudTest, TheSleepOverlayShowsOncePerSleepAndFades)
{
	StartHud();
	Hud->SleepFadeSeconds = 0.2f;
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(7.6f, Reason)) << *Reason.ToString();
	struct FStep
	{
		float Seconds;
		// At 0.35 s half of the fade is over, (0.35 - 0.2) / 0.3, which leaves 0.5. The tolerance
		// of 0.06 covers one frame of fading, (1 / 60) / 0.3 = 0.056.
		float Opacity;
		ESlateVisibility Visibility;
	};
	// 0.2 s counts as 0.5: opaque for 0.2 s, then fading out over 0.3 s.
	const FStep Timeline[] = {
		{1.0f / 60.0f, 1.0f, ESlateVisibility::HitTestInvisible},
		{0.15f, 1.0f, ESlateVisibility::HitTestInvisible},
		{0.35f, 0.5f, ESlateVisibility::HitTestInvisible},
		{0.55f, 0.0f, ESlateVisibility::Collapsed},
	};
	float Elapsed = 0.0f;
	for (const FStep& Step : Timeline)
	{
		while (Elapsed < Step.Seconds - 1.0e-4f)
		{
			World->Step(Frame);
			Elapsed += Frame;
		}
		EXPECT_NEAR(Hud->SleepOverlay->GetRenderOpacity(), Step.Opacity, 0.06f) << Step.Seconds;
		EXPECT_EQ(Hud->SleepOverlay->GetVisibility(), Step.Visibility) << Step.Seconds;
	}
	// The hours are rounded to whole ones, 7.6 to 8 here and 1.2 to 1 below, where the singular is
	// used.
	EXPECT_EQ(TextOf(Hud->SleepText), TEXT("You slept 8 hours"));

	ASSERT_TRUE(Needs->Sleep(1.2f, Reason)) << *Reason.ToString();
	World->Step(Frame);
	EXPECT_EQ(TextOf(Hud->SleepText), TEXT("You slept 1 hour"));

	// A HUD made after those sleeps does not replay them.
	Needs->SetHUDWidgetClass(nullptr);
	UPellmoorNeedsWidget* const Late = Cast<UPellmoorNeedsWidget>(Needs->GetHUDWidget());
	World->Step(Frame, 2);
	EXPECT_EQ(Late->SleepOverlay->GetVisibility(), ESlateVisibility::Collapsed);
}

TEST_F(FNeedsHudTest, ASleepWithoutScreenEffectsStartsNoOverlayAndLetsARunningOneEnd)
{
	StartHud();
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(2.0f, Reason));
	World->Step(Frame, 120);
	// After 2 s the first overlay must still be showing, or the rest would say nothing about a
	// running one.
	ASSERT_EQ(Hud->SleepOverlay->GetVisibility(), ESlateVisibility::HitTestInvisible);
	Needs->SetFeatures(Features([](FPellmoorNeedsFeatures& F) { F.bScreenEffects = false; }));
	ASSERT_TRUE(Needs->Sleep(3.0f, Reason));
	World->Step(Frame, 240);
	EXPECT_EQ(Hud->SleepOverlay->GetVisibility(), ESlateVisibility::Collapsed);
	// The text takes the newer sleep's 3 hours even though that sleep starts no overlay.
	EXPECT_EQ(TextOf(Hud->SleepText), TEXT("You slept 3 hours"));
}

TEST_F(FNeedsHudTest, ThemesReachEveryPartAndThePanelBrushFollowsItsRadius)
{
	FPellmoorNeedsTheme Own = UPellmoorNeedsSettings::Get()->Theme;
	Own.TrackColor = FLinearColor(0.3f, 0.1f, 0.1f, 0.5f);
	Own.PanelCornerRadius = 200.0f;
	StartHud([](UPellmoorNeedsComponent& Component) { Component.bCreateHUD = false; });
	UPellmoorNeedsWidget* const Own1 = CreateWidget<UPellmoorNeedsWidget>(Player());
	// Set before the tree is built: the parts built later take it too.
	Own1->SetTheme(Own);
	Own1->AddToPlayerScreen(0);
	Step();
	ASSERT_EQ(Own1->GetBars().Num(), 5);
	EXPECT_EQ(Own1->GetBars()[0]->Bar->Theme.TrackColor, Own.TrackColor);
	EXPECT_TRUE(Own1->StatusEffectRow->bOverrideTheme);
	EXPECT_EQ(Own1->StatusEffectRow->Theme.TrackColor, Own.TrackColor);
	EXPECT_EQ(Own1->Vignette->Theme.TrackColor, Own.TrackColor);
	const FSlateBrush& Big = Own1->NeedPanel->Background;
	EXPECT_EQ(Big.GetResourceObject(), FPellmoorNeedsIcons::GetPanelTexture(256));
	// The image is twice the radius, 2 * 200 = 400, although the texture is the one for 256. Box
	// drawing with margins of 0.5 gives each corner half of the image, so the corners keep their
	// radius when the panel grows.
	EXPECT_EQ(Big.ImageSize, FVector2D(400.0f, 400.0f));
	EXPECT_EQ(Big.DrawAs, ESlateBrushDrawType::Box);
	EXPECT_EQ(Big.Margin, FMargin(0.5f));

	Own.TrackColor = FLinearColor(0.0f, 0.4f, 0.0f, 1.0f);
	Own.PanelCornerRadius = 10.0f;
	// No frame runs after this call, so SetTheme itself must pass the colours on to the parts and
	// replace the brush. Radius 10 now gives a texture 20 wide.
	Own1->SetTheme(Own);
	for (const UPellmoorNeedsBarWidget* const Bar : Own1->GetBars())
	{
		EXPECT_EQ(Bar->Bar->Theme.TrackColor, Own.TrackColor);
	}
	EXPECT_EQ(Own1->Vignette->Theme.TrackColor, Own.TrackColor);
	const UTexture2D* const Small = Cast<UTexture2D>(Own1->NeedPanel->Background.GetResourceObject());
	ASSERT_NE(Small, nullptr);
	EXPECT_EQ(Small->GetSizeX(), 20);
	EXPECT_EQ(Own1->NeedPanel->Background.ImageSize, FVector2D(20.0f, 20.0f));
	EXPECT_EQ(Own1->NeedPanel->BrushColor, Own.PanelColor);
}
