/*
 * Checks how the tour subsystem puts cards on the players' screens and looks after them: which
 * maps, world types, command lines and pawns get one, and what becomes of cards and control labels
 * through respawning, travel and garbage collection. A typical test builds a game, sets its
 * conditions before the first step, steps so that the subsystem ticks, then inspects the cards or
 * the painted elements. The order matters, because a card and the hiding of labels come about
 * during a step, and labels are hidden only when a card is made.
 */
#include <gtest/gtest.h>

#include "Blueprint/UserWidget.h"
#include "Components/Border.h"
#include "DemoTestPawns.h"
#include "DemoTestSupport.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "PellmoorDemoTourSubsystem.h"
#include "PellmoorNeedsComponent.h"
#include "Rendering/DrawElements.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	FDemoGameOptions OnMap(const char* MapName, EWorldType::Type WorldType = EWorldType::Game)
	{
		FDemoGameOptions Options;
		Options.MapName = FName(MapName);
		Options.WorldType = WorldType;
		return Options;
	}

	/** The top edges of the objective cards painted this frame, in pixels, in paint order. */
	TArray<float> PaintedCardTops(const FDemoGame& Game)
	{
		TArray<float> Tops;
		const FSlateWindowElementList& Elements = Game.GetGameInstance()->GetGameViewportClient()->HostGetElementList();
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			// A card is recognised by the 0.82 alpha of its background box; the controls panel, at
			// 0.55, is left out. A change to the card's opacity has to be made here too, or no
			// card is found.
			if (Elements[Index].GetElementType() == FSlateDrawElement::ET_Box && FMath::IsNearlyEqual(Elements[Index].GetTint().A, 0.82f, 0.001f))
			{
				Tops.Add(Elements[Index].GetPosition().Y);
			}
		}
		return Tops;
	}
}

TEST(DemoTourSubsystem, EachGameInstanceHasOneThatTicksButItsClassDefaultDoesNot)
{
	FDemoGame Game;
	const UPellmoorDemoTourSubsystem* const Tour = Game.GetGameInstance()->GetSubsystem<UPellmoorDemoTourSubsystem>();
	ASSERT_NE(Tour, nullptr);
	EXPECT_TRUE(Tour->IsTickable());
	// The class default object belongs to no game instance, so it must decline to tick beside the
	// real subsystems.
	EXPECT_FALSE(GetDefault<UPellmoorDemoTourSubsystem>()->IsTickable());
}

TEST(DemoTourSubsystem, OnlyTheExampleMapShowsACardWhateverItsCaseAndInPlayInEditor)
{
	// In play-in-editor the map name carries a prefix with an instance number, 0 or 3 here. It
	// must not hide the example map, nor turn another map into it.
	const struct
	{
		const char* MapName;
		EWorldType::Type WorldType;
		bool bCard;
	} Cases[] = {
		{"PellmoorNeedsExample", EWorldType::Game, true},
		{"pellmoorNEEDSexample", EWorldType::Game, true},
		{"UEDPIE_0_PellmoorNeedsExample", EWorldType::PIE, true},
		{"UEDPIE_3_PELLMOORNEEDSEXAMPLE", EWorldType::PIE, true},
		{"OtherMap", EWorldType::Game, false},
		{"PellmoorNeedsExampleTwo", EWorldType::Game, false},
		{"UEDPIE_0_OtherMap", EWorldType::PIE, false},
	};
	for (const auto& Case : Cases)
	{
		FDemoGame Game(OnMap(Case.MapName, Case.WorldType));
		// One step is enough for a card to appear; the second gives the maps without one a further
		// chance to show it wrongly.
		Game.Step(2);
		EXPECT_EQ(Game.CardsOf(0).Num(), Case.bCard ? 1 : 0) << Case.MapName;
	}
}

TEST(DemoTourSubsystem, AnEditorWorldGetsNoCard)
{
	// The map name matches, so the world type alone has to keep the card away.
	FDemoGame Game(OnMap("PellmoorNeedsExample", EWorldType::Editor));
	Game.Step(2);
	EXPECT_EQ(Game.CardsOf(0).Num(), 0);
}

TEST(DemoTourSubsystem, TheCardGoesOnThePlayersScreenWithTheTourAndThePawn)
{
	FDemoGame Game;
	Game.Step();
	UPellmoorDemoTutorialWidget* const Card = Game.CardOf(0);
	ASSERT_NE(Card, nullptr);
	EXPECT_EQ(FCardAccess::Pawn(*Card), Game.Pawn());
	EXPECT_EQ(FCardAccess::CurrentIndex(*Card), 0);
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*Card)), FString(TEXT("Sprint")));
	// The subsystem's counters, empty.
	ASSERT_NE(FCardAccess::ItemCounts(*Card), nullptr);
	EXPECT_EQ(FCardAccess::ItemCounts(*Card)->Num(), 0);
	// The card is drawn but takes no mouse input from the game beneath it.
	EXPECT_EQ(Card->GetVisibility(), ESlateVisibility::HitTestInvisible);

	// Later frames keep the one card.
	Game.Step(5);
	// The same pointer, so the card was kept and not replaced by an equal one.
	EXPECT_EQ(Game.CardOf(0), Card);
}

TEST(DemoTourSubsystem, TheCardGoesOnTheScreenAtZOrderOne)
{
	FDemoGame Game;
	// Cards of other tours at Z-orders 0 and 2, telling themselves apart by their titles.
	const struct
	{
		const TCHAR* Title;
		int32 ZOrder;
	} Others[] = {{TEXT("Below"), 0}, {TEXT("Above"), 2}};
	for (const auto& Other : Others)
	{
		UPellmoorDemoTutorialWidget* const Widget = MakeCard(Game);
		// A single step without a test, so the title cannot gain a check mark and stays usable as
		// a key below.
		FPellmoorDemoTour Tour = MakeTour({nullptr});
		Tour.Steps[0].Title = FText::FromString(Other.Title);
		Widget->SetTour(Tour);
		// Both are on the screen before the subsystem adds its own card in Step. If layers
		// followed the order of adding, "Sprint" would lie above "Above".
		ASSERT_TRUE(Widget->AddToPlayerScreen(Other.ZOrder));
	}
	Game.Step();
	// Keyed by text, so a text painted more than once keeps its last layer; the three titles
	// compared are distinct.
	TMap<FString, int32> LayerOf;
	const FSlateWindowElementList& Elements = Game.GetGameInstance()->GetGameViewportClient()->HostGetElementList();
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		if (Elements[Index].GetElementType() == FSlateDrawElement::ET_Text)
		{
			LayerOf.Add(Elements[Index].GetText(), Elements[Index].GetLayer());
		}
	}
	// Checked first because indexing a TMap with a missing key asserts.
	ASSERT_TRUE(LayerOf.Contains(TEXT("Sprint")) && LayerOf.Contains(TEXT("Below")) && LayerOf.Contains(TEXT("Above")));
	EXPECT_LT(LayerOf[TEXT("Below")], LayerOf[TEXT("Sprint")]);
	EXPECT_LT(LayerOf[TEXT("Sprint")], LayerOf[TEXT("Above")]);
}

TEST(DemoTourSubsystem, TheCleanSwitchKeepsTheTourAndTheLabelsAway)
{
	// The switch works with either a dash or a slash, in any letter case and next to other
	// switches.
	for (const TCHAR* const CommandLine : {TEXT("-PellmoorClean"), TEXT("-log -pellmoorclean"), TEXT("/PellmoorClean -windowed")})
	{
		// Made before the game, so the switch is in place when the subsystem starts, and restored
		// only after the game is gone.
		FCommandLineScope Scope(CommandLine);
		FDemoGame Game;
		AActor* const Label = Game.SpawnLabel();
		Game.Step(3);
		EXPECT_EQ(Game.CardsOf(0).Num(), 0) << CommandLine;
		// Without a card nothing replaces the labels, so they have to stay visible.
		EXPECT_FALSE(Label->IsHidden()) << CommandLine;
	}
	// A longer switch is another switch.
	FCommandLineScope Scope(TEXT("-PellmoorCleanUp"));
	FDemoGame Game;
	Game.Step();
	EXPECT_EQ(Game.CardsOf(0).Num(), 1);
}

TEST(DemoTourSubsystem, TheCardHidesTheMapsControlLabelsOnly)
{
	FDemoGame Game;
	AActor* const Label = Game.SpawnLabel();
	AActor* const Other = Game.GetWorld()->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	Other->Tags.Add(FName(TEXT("SomeOtherTag")));
	Game.Step();
	EXPECT_TRUE(Label->IsHidden());
	EXPECT_FALSE(Other->IsHidden());

	// Shown again by someone else: the labels stay as they are while the card lives.
	Label->SetActorHiddenInGame(false);
	Game.Step(3);
	EXPECT_FALSE(Label->IsHidden());
}

TEST(DemoTourSubsystem, APawnClassDecidesByItsShowTutorialBool)
{
	// Only a bool of that name can refuse the card. A pawn without it, or with a number of the
	// same name, gets the card.
	const struct
	{
		const char* Label;
		UClass* PawnClass;
		bool bShowTutorial;
		bool bCard;
	} Cases[] = {
		{"flag false", ADemoTutorialFlagPawn::StaticClass(), false, false},
		{"flag true", ADemoTutorialFlagPawn::StaticClass(), true, true},
		{"flag false, inherited", ADemoTutorialFlagChildPawn::StaticClass(), false, false},
		{"flag true, inherited", ADemoTutorialFlagChildPawn::StaticClass(), true, true},
		{"no flag", ADemoNeedsPawn::StaticClass(), false, true},
		{"a count of that name", ADemoTutorialCountPawn::StaticClass(), false, true},
	};
	for (const auto& Case : Cases)
	{
		FDemoGame Game;
		APawn* const Pawn = Game.Respawn(0, Case.PawnClass);
		if (ADemoTutorialFlagPawn* const Flagged = Cast<ADemoTutorialFlagPawn>(Pawn))
		{
			// Pawns of one class get different results by this value, so it has to be read from
			// the spawned pawn and not from the class default.
			Flagged->bShowTutorial = Case.bShowTutorial;
		}
		Game.Step(2);
		EXPECT_EQ(Game.CardsOf(0).Num(), Case.bCard ? 1 : 0) << Case.Label;
	}
}

TEST(DemoTourSubsystem, APlayerWithoutAPawnWaitsForOne)
{
	FDemoGame Game;
	APawn* const Pawn = Game.Pawn();
	// Leaves the controller without a pawn during the next three steps. The subsystem has to keep
	// looking, as the card is due on the first step after the respawn.
	Game.Controller(0)->UnPossess();
	Pawn->Destroy();
	Game.Step(3);
	EXPECT_EQ(Game.CardsOf(0).Num(), 0);
	Game.Respawn(0, ADemoNeedsPawn::StaticClass());
	Game.Step();
	EXPECT_EQ(Game.CardsOf(0).Num(), 1);
}

TEST(DemoTourSubsystem, TwoLocalPlayersGetACardEachOnTheirOwnScreen)
{
	FDemoGameOptions Options;
	Options.NumPlayers = 2;
	FDemoGame Game(Options);
	// A full second, so both cards have finished sliding in before their positions are measured.
	Game.Step(60);
	UPellmoorDemoTutorialWidget* const First = Game.CardOf(0);
	UPellmoorDemoTutorialWidget* const Second = Game.CardOf(1);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(First, Second);
	EXPECT_EQ(FCardAccess::Pawn(*First), Game.Pawn(0));
	EXPECT_EQ(FCardAccess::Pawn(*Second), Game.Pawn(1));
	// Split screen: the first player's half above, the second's below, each card 36 units into its half.
	const TArray<float> Tops = PaintedCardTops(Game);
	// Paint order follows player order. The lower half starts 540 pixels down, which puts the
	// second card's top at 540 + 36 = 576.
	ASSERT_EQ(Tops.Num(), 2);
	EXPECT_NEAR(Tops[0], 36.f, 0.5f);
	EXPECT_NEAR(Tops[1], 540.f + 36.f, 0.5f);
}

TEST(DemoTourSubsystem, TravellingAwayAndBackMakesNewCardsAndHidesTheNewLabels)
{
	FDemoGame Game;
	Game.Step();
	// A weak pointer, so the test itself does not keep the card alive.
	TWeakObjectPtr<UPellmoorDemoTutorialWidget> FirstCard = Game.CardOf(0);
	ASSERT_TRUE(FirstCard.IsValid());

	Game.Travel(FName(TEXT("OtherMap")));
	AActor* const OtherLabel = Game.SpawnLabel();
	Game.Step(3);
	EXPECT_EQ(Game.CardsOf(0).Num(), 0);
	EXPECT_FALSE(OtherLabel->IsHidden());
	// The old card has to be gone, not merely off the screen; a strong reference kept across the
	// travel could hold it in memory.
	EXPECT_FALSE(FirstCard.IsValid());

	Game.Travel(FName(TEXT("PellmoorNeedsExample")));
	AActor* const Label = Game.SpawnLabel();
	Game.Step();
	UPellmoorDemoTutorialWidget* const Card = Game.CardOf(0);
	ASSERT_NE(Card, nullptr);
	EXPECT_EQ(FCardAccess::Pawn(*Card), Game.Pawn());
	EXPECT_EQ(FCardAccess::CurrentIndex(*Card), 0);
	EXPECT_TRUE(Label->IsHidden());
}

TEST(DemoTourSubsystem, ACardTheEngineDestroyedIsMadeAgainAndHidesTheLabelsAgain)
{
	FDemoGame Game;
	AActor* const Label = Game.SpawnLabel();
	Game.Step();
	TWeakObjectPtr<UPellmoorDemoTutorialWidget> Card = Game.CardOf(0);
	ASSERT_TRUE(Card.IsValid());
	// Shown again so that the last check can tell a second hiding from the first.
	Label->SetActorHiddenInGame(false);

	Card->RemoveFromParent();
	CollectGarbage();
	// Holds only if nothing, the subsystem included, keeps a strong reference to a card that has
	// left the screen.
	ASSERT_FALSE(Card.IsValid());
	Game.Step();
	EXPECT_EQ(Game.CardsOf(0).Num(), 1);
	EXPECT_TRUE(Label->IsHidden());
}

TEST(DemoTourSubsystem, ARespawnedPlayerKeepsTheCardWhichTestsTheNewPawn)
{
	FDemoGame Game;
	Game.Step();
	UPellmoorDemoTutorialWidget* const Card = Game.CardOf(0);
	ASSERT_NE(Card, nullptr);

	APawn* const NewPawn = Game.Respawn(0, ADemoNeedsPawn::StaticClass());
	// Clears away the old pawn, so a card still relying on it could not pass by accident.
	CollectGarbage();
	UPellmoorNeedsComponent* const Needs = NewPawn->FindComponentByClass<UPellmoorNeedsComponent>();
	// Only the new pawn's stamina is lowered, to 10, so the pass below proves which pawn is
	// tested.
	Needs->SetNeedValue(Needs->StaminaNeed, 10.f);
	// Within this one step the card has to receive the new pawn and test it.
	Game.Step();
	EXPECT_EQ(Game.CardOf(0), Card);
	EXPECT_EQ(FCardAccess::Pawn(*Card), NewPawn);
	EXPECT_GE(FCardAccess::DoneTimer(*Card), 0.f);
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*Card)), FString(TEXT("Sprint   \u2713")));
}
