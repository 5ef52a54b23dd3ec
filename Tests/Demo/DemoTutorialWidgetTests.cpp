/*
 * Drives the tutorial card with hand-fed frames and reads its state back through FCardAccess,
 * without waiting for real time. A test gives the card a tour, usually hands it a pawn, runs a
 * number of frames and compares index, texts, alpha, slide and opacity. An objective's test has to
 * succeed with a pawn set, which starts the done timer; when the hold is over the card leaves, and
 * the next index starts once it is gone. The expected frame counts follow from Tick, so a change
 * to the card's speed or hold time shifts them.
 */
#include <gtest/gtest.h>

#include "Components/Border.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "DemoTestPawns.h"
#include "DemoTestSupport.h"
#include "Engine/World.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "PellmoorDemoTourContent.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	/** An exact binary fraction, so that timers add up without rounding. */
	constexpr float Tick = 1.f / 64.f;

	/** A card for the first player, ticked by hand; its tests see the player's pawn. */
	class FTutorialWidgetTest : public ::testing::Test
	{
	protected:
		// A fatal assertion in SetUp keeps the test body from running, so the tests use Card
		// without checking it again.
		void SetUp() override
		{
			Card = MakeCard(Game);
			ASSERT_NE(Card, nullptr);
		}

		// Frames are the unit of time here: 64 of them make one second at the default Tick.
		// Another delta can be passed to feed unusual frame times.
		void Run(int32 Frames, float DeltaSeconds = Tick)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				FCardAccess::Tick(*Card, DeltaSeconds);
			}
		}

		UBorder& CardBorder() const { return *FCardAccess::Card(*Card); }
		float SlideX() const { return CardBorder().RenderTransform.Translation.X; }
		float Opacity() const { return CardBorder().GetRenderOpacity(); }
		FString StepLine() const { return TextOf(FCardAccess::StepText(*Card)); }
		FString Title() const { return TextOf(FCardAccess::TitleText(*Card)); }
		FString Body() const { return TextOf(FCardAccess::BodyText(*Card)); }
		int32 Index() const { return FCardAccess::CurrentIndex(*Card); }

		// The meal is worth 10 Hunger and lies 5000 units from the origin, where the tests spawn
		// their extra pawns. It is eaten through an explicit TryConsume.
		APellmoorNeedsExampleConsumable* PlaceConsumable()
		{
			APellmoorNeedsExampleConsumable* const Consumable = Game.GetWorld()->SpawnActor<APellmoorNeedsExampleConsumable>(
				APellmoorNeedsExampleConsumable::StaticClass(), FVector(5000.f, 0.f, 0.f), FRotator::ZeroRotator);
			Consumable->RespawnSeconds = 0.f;
			Consumable->Effects.Add(FName(TEXT("Hunger")), 10.f);
			return Consumable;
		}

		FDemoGame Game;
		UPellmoorDemoTutorialWidget* Card = nullptr;
		// MakeTour receives the addresses of these flags, so a test can change an objective's
		// outcome in the middle of a tour by writing to bDone.
		bool bDone = false;
		bool bNever = false;
	};
}

TEST_F(FTutorialWidgetTest, BeforeATourTheCardIsTransparentAndNothingRuns)
{
	EXPECT_EQ(Index(), -1);
	EXPECT_EQ(Opacity(), 0.f);
	EXPECT_EQ(Card->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_EQ(CardBorder().GetFName(), FName(TEXT("ObjectiveCard")));
	// If the card moved without a tour, 30 frames would carry alpha to its end (30 * 2.6 / 64 =
	// 1.22, past 1).
	Run(30);
	EXPECT_EQ(Opacity(), 0.f);
	EXPECT_EQ(FCardAccess::AppearAlpha(*Card), 0.f);
}

TEST_F(FTutorialWidgetTest, TheFirstObjectiveSlidesInFromTheLeftAndFadesUp)
{
	FPellmoorDemoTour Tour;
	BuildTourSteps(Tour);
	Card->SetTour(Tour);
	EXPECT_EQ(StepLine(), FString(TEXT("OBJECTIVE 1 / 6")));
	EXPECT_EQ(Title(), FString(TEXT("Sprint")));
	EXPECT_EQ(Body(), Tour.Steps[0].Body.ToString());
	EXPECT_EQ(Opacity(), 0.f);

	// Alpha grows by 2.6 a second; the card sits at -520 (1 - alpha)^2 with opacity 1.4 alpha.
	const struct
	{
		// Totals since the tour began. The loop runs the difference to the row before, such as 11
		// - 6 = 5 frames.
		int32 Frames;
		// Held at 1: 24 frames give 0.975 and 25 would give 1.016. Opacity reaches its own limit
		// sooner, between 17 frames (1.4 * 0.691 = 0.967) and 18 (1.024, cut to 1).
		float Alpha;
	} Timeline[] = {{1, 2.6f / 64.f}, {6, 6 * 2.6f / 64.f}, {11, 11 * 2.6f / 64.f}, {17, 17 * 2.6f / 64.f}, {18, 18 * 2.6f / 64.f}, {24, 24 * 2.6f / 64.f}, {25, 1.f}, {120, 1.f}};
	int32 Done = 0;
	for (const auto& Point : Timeline)
	{
		Run(Point.Frames - Done);
		Done = Point.Frames;
		EXPECT_NEAR(FCardAccess::AppearAlpha(*Card), Point.Alpha, 1e-4f) << Point.Frames;
		EXPECT_NEAR(SlideX(), -520.f * (1.f - Point.Alpha) * (1.f - Point.Alpha), 0.05f) << Point.Frames;
		EXPECT_NEAR(Opacity(), FMath::Min(1.4f * Point.Alpha, 1.f), 1e-4f) << Point.Frames;
		EXPECT_EQ(CardBorder().RenderTransform.Translation.Y, 0.f);
	}
	// Opaque after about 0.27 s, in place after about 0.38 s; the sprint objective is untested without a pawn.
	EXPECT_EQ(Index(), 0);
	// A negative timer means that the objective has not passed.
	EXPECT_LT(FCardAccess::DoneTimer(*Card), 0.f);
}

TEST_F(FTutorialWidgetTest, APassedObjectiveShowsItsCheckMarkFromItsFirstFrameWithAPawn)
{
	bDone = true;
	Card->SetTour(MakeTour({&bDone, &bDone, &bNever}));
	Run(10);
	// No pawn yet: the test does not run.
	EXPECT_EQ(Title(), FString(TEXT("Step 1")));
	EXPECT_LT(FCardAccess::DoneTimer(*Card), 0.f);

	Card->SetPawn(Game.Pawn());
	Run(1);
	EXPECT_EQ(Title(), FString(TEXT("Step 1   \u2713")));
	// The frame of success counts already.
	EXPECT_FLOAT_EQ(FCardAccess::DoneTimer(*Card), Tick);
}

TEST_F(FTutorialWidgetTest, ThePassedCardHoldsForOnePointSixSecondsThenLeavesAndTheNextArrives)
{
	bDone = true;
	Card->SetTour(MakeTour({&bDone, &bNever}));
	Card->SetPawn(Game.Pawn());
	// 1.6 s = 102.4 frames: still holding after 102, leaving from the 103rd.
	Run(102);
	EXPECT_FALSE(FCardAccess::IsLeaving(*Card));
	// Hold and slide-in overlap: the timer has run since the first frame, while the card needed 25
	// frames to arrive.
	EXPECT_EQ(FCardAccess::AppearAlpha(*Card), 1.f);
	EXPECT_EQ(SlideX(), 0.f);
	Run(1);
	EXPECT_TRUE(FCardAccess::IsLeaving(*Card));
	// The frame that ends the hold already moves the card: alpha falls by 2.6 / 64, about 0.04.
	EXPECT_LT(FCardAccess::AppearAlpha(*Card), 1.f);

	// It slides out as it came in: 25 frames to alpha 0, at which the next objective starts.
	Run(23);
	EXPECT_EQ(Index(), 0);
	// 24 frames of leaving bring alpha down to 0.025, which puts the card at -520 * 0.975^2, about
	// -494.
	EXPECT_LT(SlideX(), -400.f);
	Run(1);
	EXPECT_EQ(Index(), 1);
	EXPECT_EQ(StepLine(), FString(TEXT("OBJECTIVE 2 / 2")));
	EXPECT_EQ(Title(), FString(TEXT("Step 2")));
	EXPECT_EQ(Body(), FString(TEXT("Body 2")));
	EXPECT_EQ(FCardAccess::AppearAlpha(*Card), 0.f);
	EXPECT_LT(FCardAccess::DoneTimer(*Card), 0.f);
	// The frame that changed the index left alpha at 0, so the new card takes its full 25 frames.
	Run(25);
	EXPECT_EQ(FCardAccess::AppearAlpha(*Card), 1.f);
	EXPECT_EQ(Title(), FString(TEXT("Step 2")));
}

TEST_F(FTutorialWidgetTest, ATestThatTurnsFalseAgainDoesNotUndoThePass)
{
	bDone = true;
	Card->SetTour(MakeTour({&bDone, &bNever}));
	Card->SetPawn(Game.Pawn());
	Run(1);
	bDone = false;
	// 61 frames are 0.95 s, still inside the hold, so the check mark must stand although the flag
	// is false by now.
	Run(60);
	EXPECT_EQ(Title(), FString(TEXT("Step 1   \u2713")));
	// 141 frames in all exceed the 127 that holding and leaving take (102 + 25).
	Run(80);
	EXPECT_EQ(Index(), 1);
}

TEST_F(FTutorialWidgetTest, AFinishedTestIsNotRunAgain)
{
	int32 Calls = 0;
	FPellmoorDemoTour Tour = MakeTour({&bNever, &bNever});
	// Replaces the first flag test with a counter that succeeds as soon as it sees a pawn. Calls
	// is captured by reference, so it has to outlive the ticks below.
	Tour.Steps[0].Test = [&Calls](const FPellmoorDemoTourContext& Context) { ++Calls; return Context.Pawn != nullptr; };
	Card->SetTour(Tour);
	Card->SetPawn(Game.Pawn());
	// 60 frames stay within the hold, so the tour is still on the objective whose calls are
	// counted.
	Run(60);
	EXPECT_EQ(Calls, 1);
}

TEST_F(FTutorialWidgetTest, TheControlsPanelListsItsHeadingAndLinesWithoutWrapping)
{
	FPellmoorDemoTour Tour;
	BuildTourSteps(Tour);
	Card->SetTour(Tour);
	// A second tour replaces the lines.
	Card->SetTour(Tour);
	const UVerticalBox* const Lines = FCardAccess::ControlLines(*Card);
	ASSERT_NE(Lines, nullptr);
	// Had the second SetTour added to the lines of the first, there would be ten children.
	ASSERT_EQ(Lines->GetChildrenCount(), 5);
	const char* const Expected[] = {
		"CONTROLS",
		"WASD  move      Shift  sprint      Space  jump",
		"E  sleep in the bedroll",
		"Walk into food and drink to use it",
		"F1-F3  Survival, Horror, Health Only",
	};
	for (int32 Line = 0; Line < 5; ++Line)
	{
		const UTextBlock* const Text = Cast<UTextBlock>(Lines->GetChildAt(Line));
		ASSERT_NE(Text, nullptr) << Line;
		EXPECT_EQ(TextOf(Text), FString(Expected[Line])) << Line;
		// The heading is expected to wrap automatically, the four lines below it are not.
		EXPECT_EQ(Text->AutoWrapText, Line == 0) << Line;
	}
}

TEST_F(FTutorialWidgetTest, TheLastDemoCardReadsDemoAndStays)
{
	FPellmoorDemoTour Tour;
	BuildTourSteps(Tour);
	Card->SetTour(Tour);
	Card->SetPawn(Game.Pawn());
	// Jumps to the seventh step, index 6, without playing the six before it.
	FCardAccess::ShowStep(*Card, 6);
	EXPECT_EQ(StepLine(), FString(TEXT("DEMO")));
	Run(64 * 30);
	EXPECT_EQ(Index(), 6);
	EXPECT_EQ(Title(), FString(TEXT("That's Pellmoor Survival Needs")));
	EXPECT_EQ(FCardAccess::AppearAlpha(*Card), 1.f);
	EXPECT_EQ(Opacity(), 1.f);

	// The six objectives before it count 1 to 6.
	for (int32 Step = 0; Step < 6; ++Step)
	{
		// ShowStep can also go back to an earlier step. The total stays 6, as the closing card is
		// not counted.
		FCardAccess::ShowStep(*Card, Step);
		EXPECT_EQ(StepLine(), FString::Printf(TEXT("OBJECTIVE %d / 6"), Step + 1));
	}
}

TEST_F(FTutorialWidgetTest, ATourWhoseStepsAllHaveTestsCountsThemAllAndEndsTransparent)
{
	bDone = true;
	Card->SetTour(MakeTour({&bDone, &bDone}));
	EXPECT_EQ(StepLine(), FString(TEXT("OBJECTIVE 1 / 2")));
	Card->SetPawn(Game.Pawn());
	// Each objective takes about 127 frames from its start until it is gone, so 320 frames are
	// enough for both.
	Run(64 * 5);
	// One past the last step: the tour is over.
	EXPECT_EQ(Index(), 2);
	EXPECT_EQ(Opacity(), 0.f);
	// The last texts stay as they were, unseen, and the card does nothing more.
	EXPECT_EQ(StepLine(), FString(TEXT("OBJECTIVE 2 / 2")));
	EXPECT_EQ(Title(), FString(TEXT("Step 2   \u2713")));
	Run(64 * 5);
	EXPECT_EQ(Index(), 2);
	EXPECT_EQ(Opacity(), 0.f);
}

TEST_F(FTutorialWidgetTest, ZeroStepsChangeOnlyTheState)
{
	Card->SetTour(FPellmoorDemoTour());
	// With no steps, index 0 is already one past the last, so the tour is over at once and the
	// texts stay empty.
	EXPECT_EQ(Index(), 0);
	EXPECT_EQ(StepLine(), FString());
	EXPECT_EQ(Title(), FString());
	Card->SetPawn(Game.Pawn());
	Run(60);
	EXPECT_EQ(Opacity(), 0.f);
	EXPECT_EQ(FCardAccess::AppearAlpha(*Card), 0.f);
}

TEST_F(FTutorialWidgetTest, AStepWithoutATestInTheMiddleIsCountedAndHoldsTheTour)
{
	bDone = true;
	Card->SetTour(MakeTour({&bDone, nullptr, &bDone}));
	Card->SetPawn(Game.Pawn());
	// The first objective is gone after 127 frames and the second has arrived 25 later, within
	// these 192.
	Run(64 * 3);
	EXPECT_EQ(Index(), 1);
	// The demo tour's closing card is left out of the total, but a step without a test between
	// others counts.
	EXPECT_EQ(StepLine(), FString(TEXT("OBJECTIVE 2 / 3")));
	Run(64 * 30);
	EXPECT_EQ(Index(), 1);
	EXPECT_EQ(Title(), FString(TEXT("Step 2")));
	EXPECT_EQ(Opacity(), 1.f);
}

TEST_F(FTutorialWidgetTest, FramesOfNoTimeOrBrokenTimeMoveNothing)
{
	bDone = true;
	Card->SetTour(MakeTour({&bDone, &bNever}));
	Card->SetPawn(Game.Pawn());
	Run(10);
	// After 10 frames alpha is about 0.41 and the timer about 0.16 s. Both are in mid-run, so a
	// wrong change in either direction would show.
	const float Alpha = FCardAccess::AppearAlpha(*Card);
	const float Timer = FCardAccess::DoneTimer(*Card);
	for (const float Broken : {0.f, -1.f, NAN, INFINITY, -INFINITY})
	{
		Run(1, Broken);
		// The comparison is exact and also catches a NaN, which equals nothing, not even itself.
		EXPECT_EQ(FCardAccess::AppearAlpha(*Card), Alpha) << Broken;
		EXPECT_EQ(FCardAccess::DoneTimer(*Card), Timer) << Broken;
	}
}

TEST_F(FTutorialWidgetTest, ThePlayersOwnMealPassesTheEatingObjectiveWhenTheConsumableIsGone)
{
	FPellmoorDemoTour Tour;
	BuildTourSteps(Tour);
	Card->SetTour(Tour);
	FCardAccess::ShowStep(*Card, 1);
	Card->SetPawn(Game.Pawn());
	Game.Needs()->SetNeedValue(FName(TEXT("Hunger")), 30.f);

	// Someone else's meal is not the player's.
	APawn* const Stranger = Game.GetWorld()->SpawnActor<APawn>(ADemoNeedsPawn::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	Stranger->FindComponentByClass<UPellmoorNeedsComponent>()->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	// TryConsume is asserted because a refused meal would leave the title unchanged too.
	ASSERT_TRUE(PlaceConsumable()->TryConsume(Stranger));
	Run(2);
	EXPECT_EQ(Title(), FString(TEXT("Eat and drink")));

	ASSERT_TRUE(PlaceConsumable()->TryConsume(Game.Pawn()));
	Run(1);
	EXPECT_EQ(Title(), FString(TEXT("Eat and drink   \u2713")));
}

TEST_F(FTutorialWidgetTest, MealsCountAcrossARespawnButNotTheOldPawnsAfterIt)
{
	FPellmoorDemoTour Tour;
	BuildTourSteps(Tour);
	Card->SetTour(Tour);
	FCardAccess::ShowStep(*Card, 1);
	APawn* const OldPawn = Game.Pawn();
	Card->SetPawn(OldPawn);
	APawn* const NewPawn = Game.GetWorld()->SpawnActor<APawn>(ADemoNeedsPawn::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	// From here on the card follows the new pawn. The old one still exists and can still eat.
	Card->SetPawn(NewPawn);
	OldPawn->FindComponentByClass<UPellmoorNeedsComponent>()->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	ASSERT_TRUE(PlaceConsumable()->TryConsume(OldPawn));
	Run(1);
	EXPECT_EQ(Title(), FString(TEXT("Eat and drink")));

	NewPawn->FindComponentByClass<UPellmoorNeedsComponent>()->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	ASSERT_TRUE(PlaceConsumable()->TryConsume(NewPawn));
	Run(1);
	EXPECT_EQ(Title(), FString(TEXT("Eat and drink   \u2713")));
}
