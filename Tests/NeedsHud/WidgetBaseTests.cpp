/*
 * Exercises the needs widget base class through a concrete probe widget in a host world that has a
 * local player. The tests cover where the theme comes from, which needs component is found and
 * held, when the default tree is built and how a text is made. Each test has its own fixture and
 * world, but the settings theme lives on a class default object that all tests share. Tests write
 * to that theme directly and the fixture puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostTestWorld.h"
#include "HudProbeWidgets.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsSettings.h"
#include "Styling/CoreStyle.h"

namespace
{
	class FWidgetBaseTest : public ::testing::Test
	{
	protected:
		FWidgetBaseTest()
			: World(LocalPlayerOptions())
		{
		}

		// Assigns a default-constructed theme instead of a saved copy, so a test may change any
		// number of theme fields without recording them. This also runs when an ASSERT ends a test
		// early.
		void TearDown() override { GetMutableDefault<UPellmoorNeedsSettings>()->Theme = FPellmoorNeedsTheme(); }

		static FHostTestWorldOptions LocalPlayerOptions()
		{
			FHostTestWorldOptions Options;
			Options.bWithLocalPlayer = true;
			return Options;
		}

		// The player controller becomes the widget's owning player, which is where
		// FindNeedsComponent starts its search.
		UHudProbeWidget* MakeWidget() { return CreateWidget<UHudProbeWidget>(World.GetPlayerController()); }

		static UPellmoorNeedsComponent* AddNeeds(AActor* Owner)
		{
			UPellmoorNeedsComponent* const Needs = NewObject<UPellmoorNeedsComponent>(Owner);
			// NewObject with the actor as outer makes it the owner, but a component created at run
			// time still has to be registered by hand.
			Needs->RegisterComponent();
			return Needs;
		}

		FHostTestWorld World;
	};
}

TEST_F(FWidgetBaseTest, TakesTheClassFlagsOfTheEngineWidgets)
{
	const UClass* const Base = UPellmoorNeedsWidgetBase::StaticClass();
	EXPECT_TRUE(Base->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(Base->HasAnyClassFlags(CLASS_EditInlineNew));
	EXPECT_TRUE(Base->HasAnyClassFlags(CLASS_DefaultToInstanced));
	const UClass* const Paint = UPellmoorNeedsPaintWidget::StaticClass();
	EXPECT_TRUE(Paint->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(Paint->HasAnyClassFlags(CLASS_DefaultToInstanced));
	// Abstract is the class's own: a concrete subclass can be created.
	EXPECT_FALSE(UHudProbeWidget::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_NE(MakeWidget(), nullptr);
}

TEST_F(FWidgetBaseTest, FollowsTheSettingsThemeUntilItIsGivenOne)
{
	UHudProbeWidget* const Widget = MakeWidget();
	FPellmoorNeedsTheme& SettingsTheme = GetMutableDefault<UPellmoorNeedsSettings>()->Theme;
	SettingsTheme.TextColor = FLinearColor(0.1f, 0.2f, 0.3f, 1.0f);
	// A fresh widget reads the settings, not its own default-constructed theme.
	EXPECT_EQ(Widget->GetTheme().TextColor, SettingsTheme.TextColor);
	// This write comes after the first read, so it fails if the widget cached the settings theme
	// instead of reading it again.
	SettingsTheme.BarCornerRadius = 7.0f;
	EXPECT_EQ(Widget->GetThemeRef().BarCornerRadius, 7.0f);

	FPellmoorNeedsTheme Own;
	Own.LowColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
	Own.PanelCornerRadius = 3.0f;
	Widget->SetTheme(Own);
	EXPECT_TRUE(Widget->bOverrideTheme);
	// The settings change after SetTheme: the widget must still return its own green and not this
	// magenta.
	SettingsTheme.LowColor = FLinearColor(1.0f, 0.0f, 1.0f, 1.0f);
	EXPECT_EQ(Widget->GetTheme().LowColor, Own.LowColor);
	EXPECT_EQ(Widget->GetTheme().PanelCornerRadius, 3.0f);
	// Own never set TextColor, so the default colour is expected and not the settings' (0.1, 0.2,
	// 0.3): a given theme replaces the whole record, with no merging field by field.
	EXPECT_EQ(Widget->GetTheme().TextColor, Own.TextColor);
}

TEST_F(FWidgetBaseTest, FindsThePawnsComponentFirstThenTheControllers)
{
	UHudProbeWidget* const Widget = MakeWidget();
	APlayerController* const Player = World.GetPlayerController();
	APawn* const Pawn = World.GetPlayerPawn();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Widget->FindNeedsComponent(), nullptr);

	// The controller's component is added first to show that it serves as the fallback. It stays
	// in place when the pawn gets one, so the next result proves precedence.
	UPellmoorNeedsComponent* const OnController = AddNeeds(Player);
	EXPECT_EQ(Widget->FindNeedsComponent(), OnController);
	UPellmoorNeedsComponent* const OnPawn = AddNeeds(Pawn);
	EXPECT_EQ(Widget->FindNeedsComponent(), OnPawn);
	// Finding never binds.
	EXPECT_EQ(Widget->GetNeedsComponent(), nullptr);

	// Without an owning player nothing is found.
	UHudProbeWidget* const Unowned = NewObject<UHudProbeWidget>();
	// CreateWidget would initialise the widget itself; with plain NewObject it has to be done
	// here.
	Unowned->Initialize();
	EXPECT_EQ(Unowned->FindNeedsComponent(), nullptr);
}

TEST_F(FWidgetBaseTest, HoldsItsComponentWeakly)
{
	UHudProbeWidget* const Widget = MakeWidget();
	UPellmoorNeedsComponent* const Needs = AddNeeds(World.GetPlayerPawn());
	Widget->SetNeedsComponent(Needs);
	EXPECT_EQ(Widget->GetNeedsComponent(), Needs);
	Widget->SetNeedsComponent(nullptr);
	EXPECT_EQ(Widget->GetNeedsComponent(), nullptr);

	// Bound again because the null above cleared it. The component is then destroyed without
	// telling the widget, so the getter has to notice by itself.
	Widget->SetNeedsComponent(Needs);
	Needs->DestroyComponent();
	EXPECT_EQ(Widget->GetNeedsComponent(), nullptr);
}

TEST_F(FWidgetBaseTest, BuildsItsDefaultTreeOnceAndOnlyIntoAnEmptyTree)
{
	UHudProbeWidget* const Widget = MakeWidget();
	TSharedPtr<SWidget> Slate = Widget->TakeWidget();
	EXPECT_EQ(Widget->BuildCount, 1);
	UWidget* const Root = Widget->WidgetTree->RootWidget;
	ASSERT_NE(Cast<UTextBlock>(Root), nullptr);
	// Letting go of the Slate widget makes the next TakeWidget construct Slate again, while the
	// widget tree and its root must survive untouched.
	Slate.Reset();
	Slate = Widget->TakeWidget();
	EXPECT_EQ(Widget->BuildCount, 1);
	EXPECT_EQ(Widget->WidgetTree->RootWidget, Root);

	// A tree that already has a root (as a designer subclass has) gets no code-built widgets.
	UHudProbeWidget* const Designed = MakeWidget();
	UTextBlock* const DesignerRoot = Designed->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Designer"));
	// The root has to be in place before TakeWidget, since that call is what triggers the default
	// build.
	Designed->WidgetTree->RootWidget = DesignerRoot;
	Designed->TakeWidget();
	EXPECT_EQ(Designed->BuildCount, 0);
	EXPECT_EQ(Designed->WidgetTree->RootWidget, DesignerRoot);
}

TEST_F(FWidgetBaseTest, MakeTextIsBoldWithTheThemesShadowOneUnitDownAndRight)
{
	// Set before MakeText runs, because the shadow colour is copied into the text at that moment.
	GetMutableDefault<UPellmoorNeedsSettings>()->Theme.TextShadowColor = FLinearColor(0.0f, 0.0f, 0.1f, 0.5f);
	UHudProbeWidget* const Widget = MakeWidget();
	const FLinearColor Color(0.9f, 0.8f, 0.1f, 1.0f);
	UTextBlock* const Text = Widget->MakeText(TEXT("Value"), 11, Color);
	ASSERT_NE(Text, nullptr);
	EXPECT_EQ(Text->GetOuter(), Widget->WidgetTree);
	EXPECT_EQ(Text->GetFName(), FName(TEXT("Value")));
	EXPECT_EQ(Text->Font, FCoreStyle::GetDefaultFontStyle("Bold", 11));
	EXPECT_EQ(Text->Font.OutlineSettings.OutlineSize, 0);
	EXPECT_EQ(Text->ColorAndOpacity, FSlateColor(Color));
	EXPECT_EQ(Text->ShadowOffset, FVector2D(1.0f, 1.0f));
	EXPECT_EQ(Text->ShadowColorAndOpacity, FLinearColor(0.0f, 0.0f, 0.1f, 0.5f));
	// Made texts keep the shadow colour they were made with.
	Widget->SetTheme(FPellmoorNeedsTheme());
	EXPECT_EQ(Text->ShadowColorAndOpacity, FLinearColor(0.0f, 0.0f, 0.1f, 0.5f));

	// Without a widget tree there is nothing to make the text in.
	EXPECT_EQ(NewObject<UHudProbeWidget>()->MakeText(TEXT("Value"), 11, Color), nullptr);
}
