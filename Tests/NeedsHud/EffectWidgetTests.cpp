/*
 * Drives the effect widget against a real needs component and checks what it writes to its texts,
 * frame, icon and opacity. A test adds an effect, rewrites the running entry and the component's
 * clock by hand, ticks the widget and then reads the result. Two times are kept apart: the
 * remaining time is the entry's expiry minus the component's clock, while the flash and the
 * blinking advance by the delta handed to the tick. Either can therefore be held still while the
 * other moves. The layout's parts exist once TakeWidget has run, so texts and frame are read after
 * it.
 */
#include "EffectWidgetTestSupport.h"

#include "Components/Image.h"
#include "Engine/Texture2D.h"
#include "HudProbeWidgets.h"
#include "UObject/HostAssetRegistry.h"
#include "Widgets/PellmoorNeedsEffectFrame.h"
#include "Widgets/PellmoorNeedsIcons.h"

namespace
{
	using FWidgetAccess = FPellmoorNeedsEffectWidgetTestAccess;

	// An ordered comparison with NaN is false, so a plain check such as Seconds < 0 lets it
	// through. The cases that use it pin what comes out instead.
	const float NaN = FMath::Sqrt(-1.0f);
	const float Infinity = std::numeric_limits<float>::infinity();
}

// Seconds round up and hours round down. 59.2 becomes 60 and so "1:00", 3599.5 becomes 3600 and so
// "1h", but 7199 is still "1h" because the second hour is not full. Zero is a time and shows "0s";
// a negative time or NaN gives an empty text.
TEST(EffectWidgetTime, FormatsTheRemainingTimeRoundedUp)
{
	struct FCase
	{
		float Seconds;
		FString Expected;
	};
	// Built with AsNumber because it may group the digits of a large number, which a plainly
	// printed integer would not match.
	const FString Saturated = FText::AsNumber(UPellmoorNeedsEffectWidget::MaxShownSeconds / 3600).ToString() + TEXT("h");
	const FCase Cases[] = {
		{-0.5f, TEXT("")},
		{NaN, TEXT("")},
		{-Infinity, TEXT("")},
		{0.0f, TEXT("0s")},
		{0.2f, TEXT("1s")},
		{59.0f, TEXT("59s")},
		{59.2f, TEXT("1:00")},
		{61.0f, TEXT("1:01")},
		{605.0f, TEXT("10:05")},
		{3599.0f, TEXT("59:59")},
		{3599.5f, TEXT("1h")},
		{7199.0f, TEXT("1h")},
		{7200.0f, TEXT("2h")},
		// Times too long to count in whole seconds saturate at the last whole hour that can be counted.
		{1.0e12f, Saturated},
		{std::numeric_limits<float>::max(), Saturated},
		{Infinity, Saturated},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UPellmoorNeedsEffectWidget::FormatRemainingTime(Case.Seconds).ToString(), Case.Expected) << Case.Seconds;
	}
	EXPECT_EQ(UPellmoorNeedsEffectWidget::ToShownSeconds(1.0e12f), UPellmoorNeedsEffectWidget::MaxShownSeconds);
	// -1 stands for no time to show, which keeps it apart from 0, shown as "0s".
	EXPECT_EQ(UPellmoorNeedsEffectWidget::ToShownSeconds(NaN), -1);
}

TEST_F(FEffectWidgetTest, DefaultLayoutHasTheFrameTheStacksAndTheTimer)
{
	EXPECT_TRUE(UPellmoorNeedsEffectWidget::StaticClass()->HasAnyClassFlags(CLASS_EditInlineNew));
	EXPECT_TRUE(UPellmoorNeedsEffectWidget::StaticClass()->HasAnyClassFlags(CLASS_DefaultToInstanced));
	EXPECT_FALSE(UPellmoorNeedsEffectWidget::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	UPellmoorNeedsEffectWidget* const Widget = CreateWidget<UPellmoorNeedsEffectWidget>(World.GetPlayerController());
	EXPECT_FLOAT_EQ(Widget->BlinkWhenBelow, 5.0f);
	// Set before TakeWidget, which builds the layout, so that the size reaches the frame's
	// DesiredSize checked below.
	Widget->IconSize = 48.0f;
	Widget->TakeWidget();
	ASSERT_NE(Widget->Frame, nullptr);
	ASSERT_NE(Widget->StackText, nullptr);
	ASSERT_NE(Widget->TimerText, nullptr);
	// The default layout has no separate image and no name; both stay null, and the widget has to
	// work without them.
	EXPECT_EQ(Widget->IconImage, nullptr);
	EXPECT_EQ(Widget->NameText, nullptr);
	EXPECT_EQ(Widget->Frame->DesiredSize, FVector2D(48.0f, 48.0f));
	EXPECT_EQ(Widget->Frame->GetFName(), FName("Frame"));
	EXPECT_EQ(Widget->GetRootWidget()->GetFName(), FName("Root"));
	const FLinearColor Text = UPellmoorNeedsSettings::Get()->Theme.TextColor;
	EXPECT_EQ(Widget->StackText->Font.Size, 10);
	EXPECT_EQ(Widget->StackText->ColorAndOpacity.GetSpecifiedColor(), Text);
	EXPECT_NEAR(Widget->TimerText->ColorAndOpacity.GetSpecifiedColor().A, Text.A * 0.9f, 1.0e-6f);
	EXPECT_EQ(Widget->GetEffectId(), NAME_None);
}

// The text and the frame's bar come from the same remaining time but treat it differently. 12.3 s
// of 30 shows "13s" with the bar at 12.3 / 30 = 0.41. An effect without a duration, or one held by
// a condition, has no time at all, whatever its expiry says.
TEST_F(FEffectWidgetTest, TheTimerShowsWholeSecondsAndHidesWithoutTime)
{
	struct FCase
	{
		const char* Name;
		float Duration;
		bool bFromCondition;
		float Remaining;
		FString Text;
		bool bVisible;
		// The bar's share of the duration, from 0 to 1, or -1 for no bar. The ends are clamped: 20
		// s left of 10 gives 1 rather than 2, and 4 s past the expiry gives 0.
		float TimePercent;
	};
	const FCase Cases[] = {
		{"timed", 30.0f, false, 12.3f, TEXT("13s"), true, 12.3f / 30.0f},
		{"over a minute", 300.0f, false, 65.0f, TEXT("1:05"), true, 65.0f / 300.0f},
		{"at expiry but still listed", 30.0f, false, 0.0f, TEXT("0s"), true, 0.0f},
		{"past its expiry", 30.0f, false, -4.0f, TEXT("0s"), true, 0.0f},
		{"permanent", 0.0f, false, 12.0f, TEXT(""), false, -1.0f},
		{"held by a condition", 30.0f, true, 12.0f, TEXT(""), false, -1.0f},
		{"longer than its duration", 10.0f, false, 20.0f, TEXT("20s"), true, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 30.0f, 1)) << Case.Name;
		FPellmoorNeedsActiveEffect* const Active = Running(TEXT("Warm"));
		// Written to the running entry; the definition keeps its own 30 s. The widget has to go by
		// the entry.
		Active->Duration = Case.Duration;
		Active->bFromCondition = Case.bFromCondition;
		SetClock(100.0f);
		Active->ExpireTime = 100.0f + Case.Remaining;
		UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Warm"));
		FWidgetAccess::Tick(*Widget, 0.016f);
		EXPECT_EQ(TextOf(Widget->TimerText), Case.Text) << Case.Name;
		EXPECT_EQ(Widget->TimerText->GetVisibility(), Case.bVisible ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed) << Case.Name;
		EXPECT_NEAR(Widget->Frame->TimePercent, Case.TimePercent, 1.0e-5f) << Case.Name;
		// Takes the entry away so that the next case starts from a new one, not from the values
		// written here.
		Needs->RemoveStatusEffect(TEXT("Warm"));
	}
}

// The text is overwritten by hand to show whether a tick writes it again. At clock 0.5 there are
// 9.5 s left, which still rounds up to 10, so "kept" survives. At clock 1.0 the count drops to 9
// and the text is replaced.
TEST_F(FEffectWidgetTest, TheTimerTextIsWrittenOnlyWhenTheWholeSecondsChange)
{
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 30.0f, 1));
	SetClock(0.0f);
	Running(TEXT("Warm"))->ExpireTime = 10.0f;
	UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Warm"));
	FWidgetAccess::Tick(*Widget, 0.016f);
	EXPECT_EQ(TextOf(Widget->TimerText), TEXT("10s"));
	Widget->TimerText->SetText(FText::FromString(TEXT("kept")));
	SetClock(0.5f);
	FWidgetAccess::Tick(*Widget, 0.016f);
	EXPECT_EQ(TextOf(Widget->TimerText), TEXT("kept"));
	SetClock(1.0f);
	FWidgetAccess::Tick(*Widget, 0.016f);
	EXPECT_EQ(TextOf(Widget->TimerText), TEXT("9s"));
}

TEST_F(FEffectWidgetTest, StacksShowFromTwoOn)
{
	struct FCase
	{
		int32 Stacks;
		FString Text;
		bool bVisible;
	};
	// One widget goes through these in order, so the count rises, falls while still shown, and
	// returns to hidden. At one stack the text is still written as "x1" and is merely collapsed.
	const FCase Cases[] = {{1, TEXT("x1"), false}, {3, TEXT("x3"), true}, {2, TEXT("x2"), true}, {1, TEXT("x1"), false}};
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Fed"), 30.0f, 1));
	UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Fed"));
	for (const FCase& Case : Cases)
	{
		Running(TEXT("Fed"))->Stacks = Case.Stacks;
		FWidgetAccess::Tick(*Widget, 0.016f);
		EXPECT_EQ(TextOf(Widget->StackText), Case.Text) << Case.Stacks;
		EXPECT_EQ(Widget->StackText->GetVisibility(), Case.bVisible ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed) << Case.Stacks;
	}
}

// The steps share one widget, so each starts from the flash time the step before left behind;
// reordering them changes the expected values. Highlight is the time left of a 0.6 s flash divided
// by 0.6.
TEST_F(FEffectWidgetTest, ARefreshOrANewStackCountFlashesAndBindingDoesNot)
{
	struct FStep
	{
		const char* Name;
		float ExpireTime;
		int32 Stacks;
		float DeltaTime;
		// A flash starts before the tick's own time is taken off. A new stack count with a delta
		// of 0.1 therefore gives 0.5 / 0.6, not 1, and a delta of 0 shows the full 1.
		float Highlight;
	};
	// The effect runs with expiry 30 and one stack when the widget is bound.
	const FStep Steps[] = {
		{"bound to a running effect: no flash", 30.0f, 1, 0.016f, 0.0f},
		{"refreshed to a new expiry: full flash", 40.0f, 1, 0.0f, 1.0f},
		{"half way through the flash", 40.0f, 1, 0.3f, 0.5f},
		{"the flash is over after 0.6 s", 40.0f, 1, 0.3f, 0.0f},
		{"a new stack count flashes", 40.0f, 2, 0.1f, (0.6f - 0.1f) / 0.6f},
		{"and fades on", 40.0f, 2, 0.6f, 0.0f},
		{"nothing changes: no flash", 40.0f, 2, 0.016f, 0.0f},
	};
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 30.0f, 1));
	// Set before binding, so that the first step's expiry of 30 is no change and the widget has
	// nothing to flash for.
	Running(TEXT("Warm"))->ExpireTime = 30.0f;
	UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Warm"));
	for (const FStep& Step : Steps)
	{
		Running(TEXT("Warm"))->ExpireTime = Step.ExpireTime;
		Running(TEXT("Warm"))->Stacks = Step.Stacks;
		FWidgetAccess::Tick(*Widget, Step.DeltaTime);
		EXPECT_NEAR(Widget->Frame->Highlight, Step.Highlight, 1.0e-5f) << Step.Name;
	}

	// The fill of the frame follows the highlight: 0.45 at the start of a flash, 0.1 at rest.
	Running(TEXT("Warm"))->ExpireTime = 50.0f;
	// A tick of no time starts the flash without using any of it, so the frame is painted at full
	// highlight.
	FWidgetAccess::Tick(*Widget, 0.0f);
	FSlateWindowElementList Elements;
	Widget->Frame->PaintContent(FGeometry::MakeRoot(FVector2D(40.0f, 40.0f), FSlateLayoutTransform()), Elements, 0, 1.0f);
	// Stays at -1 if nothing is painted on the fill's layer, so a missing fill fails the check
	// below instead of passing unseen.
	float FillAlpha = -1.0f;
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		FillAlpha = Elements[Index].GetLayer() == 2 ? Elements[Index].GetTint().A : FillAlpha;
	}
	EXPECT_NEAR(FillAlpha, 0.45f, 1.0e-5f);
}

// One blink takes two thirds of a second, from full opacity down to 0.2 and back: 0.6 after a
// sixth of a second, 0.2 after a third.
TEST_F(FEffectWidgetTest, BlinksWhileAboutToRunOut)
{
	struct FCase
	{
		const char* Name;
		float Remaining;
		float Duration;
		// One tick for each entry, in order. A NaN or infinite entry comes first and a normal one
		// follows, because a bad value added to the blink time would spoil every later frame as
		// well. The result has to equal that of the normal entry alone.
		TArray<float> Steps;
		float Opacity;
	};
	const FCase Cases[] = {
		{"4.9 s left, first frame of no time", 4.9f, 30.0f, {0.0f}, 1.0f},
		{"4.9 s left after a third of a second: the dimmest", 4.9f, 30.0f, {1.0f / 3.0f}, 0.2f},
		{"after two thirds of a second: full again", 4.9f, 30.0f, {1.0f / 3.0f, 1.0f / 3.0f}, 1.0f},
		{"after a sixth of a second: half way", 4.9f, 30.0f, {1.0f / 6.0f}, 0.6f},
		{"exactly 5.0 s left: no blinking", 5.0f, 30.0f, {1.0f / 3.0f}, 1.0f},
		{"permanent: no blinking", 1.0f, 0.0f, {1.0f / 3.0f}, 1.0f},
		{"at expiry: blinking", 0.0f, 30.0f, {1.0f / 3.0f}, 0.2f},
		{"a frame time that is not a number takes no time", 4.9f, 30.0f, {NaN, 1.0f / 3.0f}, 0.2f},
		{"an infinite frame time takes no time", 4.9f, 30.0f, {Infinity, 1.0f / 3.0f}, 0.2f},
		{"nor a minus infinite one", 4.9f, 30.0f, {-Infinity, 1.0f / 6.0f}, 0.6f},
	};
	for (const FCase& Case : Cases)
	{
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 30.0f, 1)) << Case.Name;
		SetClock(100.0f);
		Running(TEXT("Warm"))->Duration = Case.Duration;
		// 100 + 5 is exact in a float, so the 5.0 s case lies right on the limit and shows that
		// blinking needs strictly less than that.
		Running(TEXT("Warm"))->ExpireTime = 100.0f + Case.Remaining;
		UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Warm"));
		for (const float Step : Case.Steps)
		{
			FWidgetAccess::Tick(*Widget, Step);
		}
		EXPECT_NEAR(Widget->GetRenderOpacity(), Case.Opacity, 1.0e-4f) << Case.Name;
		Needs->RemoveStatusEffect(TEXT("Warm"));
	}
}

// A quarter of a second is most of the way to the dimmest point. Once 30 s are left the opacity
// must return to exactly 1 and the blink time to 0; otherwise the effect would stay dimmed, or its
// next blink would begin part way through.
TEST_F(FEffectWidgetTest, BlinkingStopsAndRestartsFromFullWhenTheEffectIsExtended)
{
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 30.0f, 1));
	SetClock(100.0f);
	Running(TEXT("Warm"))->ExpireTime = 103.0f;
	UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Warm"));
	FWidgetAccess::Tick(*Widget, 0.25f);
	EXPECT_LT(Widget->GetRenderOpacity(), 0.9f);
	Running(TEXT("Warm"))->ExpireTime = 130.0f;
	FWidgetAccess::Tick(*Widget, 0.25f);
	EXPECT_EQ(Widget->GetRenderOpacity(), 1.0f);
	EXPECT_EQ(FWidgetAccess::BlinkTime(*Widget), 0.0f);
}

// Without an icon asset the widget uses a built-in shape, an arrow down for a debuff and a plus
// for a buff, tinted in the effect's colour. An asset keeps its own colours unless bTintIcon is
// set.
TEST_F(FEffectWidgetTest, TheDefinitionGivesTheIconTheColoursAndTheTooltip)
{
	const FString AssetPath = TEXT("/PellmoorNeeds/Icons/T_Icon_StatusTest.T_Icon_StatusTest");
	UTexture2D* const Asset = UTexture2D::CreateTransient(4, 4);
	// Lets the soft path below resolve to this texture without an asset on disk.
	FHostAssetRegistry::Get().Register(AssetPath, Asset);
	struct FCase
	{
		const char* Name;
		bool bDebuff;
		bool bAsset;
		bool bTintIcon;
		// Compared by address, so GetIconTexture has to return the same texture each time it is
		// asked for a shape.
		UTexture2D* Texture;
		bool bTinted;
		FString Description;
		FString Tooltip;
	};
	const FCase Cases[] = {
		{"a debuff without an icon asset", true, false, false, FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::ArrowDown), true, TEXT(""), TEXT("Probe")},
		{"a buff without an icon asset", false, false, false, FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Plus), true, TEXT("Feels good."), TEXT("Probe\nFeels good.")},
		{"an asset icon, not tinted", false, true, false, Asset, false, TEXT(""), TEXT("Probe")},
		{"an asset icon, tinted", true, true, true, Asset, true, TEXT(""), TEXT("Probe")},
	};
	const FPellmoorNeedsTheme& Theme = UPellmoorNeedsSettings::Get()->Theme;
	for (const FCase& Case : Cases)
	{
		FPellmoorNeedsStatusEffect Definition = Effect(TEXT("Probe"), Case.bDebuff);
		Definition.Color = FLinearColor(0.2f, 0.5f, 0.9f, 1.0f);
		Definition.bTintIcon = Case.bTintIcon;
		Definition.Description = FText::FromString(Case.Description);
		if (Case.bAsset)
		{
			Definition.Icon = TSoftObjectPtr<UTexture2D>(FSoftObjectPath(AssetPath));
		}
		Needs->StatusEffects.Add(Definition);
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Probe"), 30.0f, 1)) << Case.Name;
		UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Probe"));
		EXPECT_EQ(FWidgetAccess::IconTexture(*Widget), Case.Texture) << Case.Name;
		EXPECT_EQ(Widget->Frame->Texture, Case.Texture) << Case.Name;
		// White leaves the texture's colours as they are. The fill takes the effect's colour even
		// when the icon is not tinted.
		EXPECT_EQ(Widget->Frame->IconTint, Case.bTinted ? Definition.Color : FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)) << Case.Name;
		EXPECT_FLOAT_EQ(Widget->Frame->IconScale, Case.bTinted ? 0.62f : 0.86f) << Case.Name;
		EXPECT_EQ(Widget->Frame->FillColor, Definition.Color) << Case.Name;
		EXPECT_EQ(Widget->Frame->FrameColor, Case.bDebuff ? Theme.DebuffColor : Theme.BuffColor) << Case.Name;
		// The definition has no display name, so the id takes its place; a description follows on
		// a second line, and without one there is no trailing line break.
		EXPECT_EQ(Widget->ToolTipText.ToString(), Case.Tooltip) << Case.Name;
		Needs->RemoveStatusEffect(TEXT("Probe"));
		// Each case adds its own definition under the same id. Taking it off again keeps a lookup
		// of "Probe" from finding the one of an earlier case.
		Needs->StatusEffects.Pop();
	}
	// The registry is shared through Get() and would otherwise carry the path into later tests.
	FHostAssetRegistry::Get().Unregister(AssetPath);
}

TEST_F(FEffectWidgetTest, AThemeRecoloursTheFrameAtOnce)
{
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Bleeding"), 30.0f, 1));
	UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Bleeding"));
	FPellmoorNeedsTheme Theme;
	Theme.DebuffColor = FLinearColor(0.5f, 0.0f, 0.5f, 1.0f);
	Theme.PanelCornerRadius = 3.0f;
	// No tick follows: SetTheme itself has to pass the theme to the frame and work out the
	// border's colour again.
	Widget->SetTheme(Theme);
	EXPECT_TRUE(Widget->bOverrideTheme);
	EXPECT_TRUE(Widget->Frame->bOverrideTheme);
	EXPECT_FLOAT_EQ(Widget->Frame->Theme.PanelCornerRadius, 3.0f);
	EXPECT_EQ(Widget->Frame->FrameColor, Theme.DebuffColor);
}

TEST_F(FEffectWidgetTest, RebindingToTheSameEffectKeepsTheFlashAndAnotherStartsAfresh)
{
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 30.0f, 1));
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Fed"), 30.0f, 1));
	UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Warm"));
	FWidgetAccess::Tick(*Widget, 0.016f);
	// Counts as a refresh, so the next tick starts a flash of 0.6 s and takes off its own 0.1,
	// leaving 0.5.
	Running(TEXT("Warm"))->ExpireTime += 5.0f;
	FWidgetAccess::Tick(*Widget, 0.1f);
	const float Flash = FWidgetAccess::HighlightTime(*Widget);
	EXPECT_NEAR(Flash, 0.5f, 1.0e-5f);

	// Binding again to the same component and id must change nothing, or a repeated call would cut
	// a running flash short.
	Widget->SetEffect(Needs, TEXT("Warm"));
	EXPECT_EQ(FWidgetAccess::HighlightTime(*Widget), Flash);
	Widget->SetEffect(Needs, TEXT("Fed"));
	EXPECT_EQ(Widget->GetEffectId(), FName("Fed"));
	EXPECT_EQ(FWidgetAccess::HighlightTime(*Widget), 0.0f);
	// Warm's expiry was moved and Fed's was not. The difference between the two effects must not
	// be taken for a refresh of Fed.
	FWidgetAccess::Tick(*Widget, 0.016f);
	EXPECT_EQ(Widget->Frame->Highlight, 0.0f);

	// Unbound: the widget keeps its last look and does nothing.
	Widget->SetEffect(nullptr, NAME_None);
	// A value no tick would leave here by itself, so that a write by the unbound widget would
	// show.
	Widget->Frame->Highlight = 0.25f;
	FWidgetAccess::Tick(*Widget, 0.016f);
	EXPECT_EQ(Widget->GetNeedsComponent(), nullptr);
	EXPECT_EQ(Widget->Frame->Highlight, 0.25f);
}

// After the removal the component has no entry for the id, and a tick must then leave the texts
// and the bar alone rather than clear them. Two stacks are used so that the stack text has
// something to lose.
TEST_F(FEffectWidgetTest, AnEffectThatLeftKeepsItsLastLookUntilRebound)
{
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 30.0f, 2));
	UPellmoorNeedsEffectWidget* const Widget = MakeEffectWidget(TEXT("Warm"));
	FWidgetAccess::Tick(*Widget, 0.016f);
	const FString Timer = TextOf(Widget->TimerText);
	const float TimePercent = Widget->Frame->TimePercent;
	Needs->RemoveStatusEffect(TEXT("Warm"));
	FWidgetAccess::Tick(*Widget, 0.016f);
	EXPECT_EQ(TextOf(Widget->TimerText), Timer);
	EXPECT_EQ(TextOf(Widget->StackText), TEXT("x2"));
	EXPECT_EQ(Widget->Frame->TimePercent, TimePercent);
}

// The reverse of the order in MakeEffectWidget. At SetEffect there is no frame to write to yet, so
// the icon and colours have to be applied when the layout is built. No tick is made to help it
// along.
TEST_F(FEffectWidgetTest, AWidgetBoundBeforeItsLayoutIsBuiltTakesItsEffectsLook)
{
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Bleeding"), 30.0f, 1));
	UPellmoorNeedsEffectWidget* const Widget = CreateWidget<UPellmoorNeedsEffectWidget>(World.GetPlayerController());
	Widget->SetEffect(Needs, TEXT("Bleeding"));
	Widget->TakeWidget();
	ASSERT_NE(Widget->Frame, nullptr);
	// Checked first because the next line compares two pointers and would also hold if both were
	// null.
	EXPECT_NE(Widget->Frame->Texture, nullptr);
	EXPECT_EQ(Widget->Frame->Texture, FWidgetAccess::IconTexture(*Widget));
	EXPECT_EQ(Widget->Frame->FillColor, Needs->FindEffectDefinition(TEXT("Bleeding"))->Color);
	EXPECT_EQ(Widget->Frame->FrameColor, UPellmoorNeedsSettings::Get()->Theme.DebuffColor);
}

// Three stacks and a running time give the tick both texts to write, while this layout has neither
// block. The frame stays in use for the bar.
TEST_F(FEffectWidgetTest, ADesignerImageShowsTheIconInsteadOfTheFrameAndMissingTextsAreSkipped)
{
	FPellmoorNeedsStatusEffect Definition = Effect(TEXT("Probe"), false);
	Definition.DisplayName = FText::FromString(TEXT("Well fed"));
	Needs->StatusEffects.Add(Definition);
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Probe"), 30.0f, 3));
	UHudProbeDesignerEffectWidget* const Widget = CreateWidget<UHudProbeDesignerEffectWidget>(World.GetPlayerController());
	Widget->TakeWidget();
	Widget->SetEffect(Needs, TEXT("Probe"));
	FWidgetAccess::Tick(*Widget, 0.016f);

	ASSERT_NE(Widget->IconImage, nullptr);
	// The icon goes to the image alone; a texture on the frame as well would draw it twice.
	EXPECT_EQ(Widget->Frame->Texture, nullptr);
	EXPECT_EQ(Widget->IconImage->Brush.GetResourceObject(), FWidgetAccess::IconTexture(*Widget));
	EXPECT_EQ(Widget->IconImage->ColorAndOpacity, Definition.Color);
	EXPECT_EQ(TextOf(Widget->NameText), TEXT("Well fed"));
	EXPECT_EQ(Widget->ToolTipText.ToString(), TEXT("Well fed"));
	EXPECT_EQ(Widget->StackText, nullptr);
	EXPECT_EQ(Widget->TimerText, nullptr);
	// The effect was just added with 30 s and the clock has not moved, so the bar is full.
	EXPECT_NEAR(Widget->Frame->TimePercent, 1.0f, 1.0e-5f);
}
