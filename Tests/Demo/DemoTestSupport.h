#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Layout/Geometry.h"
#include "PellmoorDemoTour.h"
#include "PellmoorDemoTutorialWidget.h"

class AActor;
class APawn;
class APlayerController;
class UBorder;
class UGameInstance;
class UPellmoorNeedsComponent;
class UTextBlock;
class UVerticalBox;
class UWorld;

/** Reads the tutorial widget's state and runs its frames by hand. */
struct FPellmoorDemoTutorialWidgetTestAccess
{
	static UBorder* Card(const UPellmoorDemoTutorialWidget& Widget) { return Widget.Card; }
	static UTextBlock* StepText(const UPellmoorDemoTutorialWidget& Widget) { return Widget.StepText; }
	static UTextBlock* TitleText(const UPellmoorDemoTutorialWidget& Widget) { return Widget.TitleText; }
	static UTextBlock* BodyText(const UPellmoorDemoTutorialWidget& Widget) { return Widget.BodyText; }
	static UVerticalBox* ControlLines(const UPellmoorDemoTutorialWidget& Widget) { return Widget.ControlLines; }
	static int32 CurrentIndex(const UPellmoorDemoTutorialWidget& Widget) { return Widget.CurrentIndex; }
	static float AppearAlpha(const UPellmoorDemoTutorialWidget& Widget) { return Widget.AppearAlpha; }
	static float DoneTimer(const UPellmoorDemoTutorialWidget& Widget) { return Widget.DoneTimer; }
	static bool IsLeaving(const UPellmoorDemoTutorialWidget& Widget) { return Widget.bLeaving; }
	static APawn* Pawn(const UPellmoorDemoTutorialWidget& Widget) { return Widget.Pawn.Get(); }
	static const TMap<FName, int32>* ItemCounts(const UPellmoorDemoTutorialWidget& Widget) { return Widget.ItemCounts; }
	static void Tick(UPellmoorDemoTutorialWidget& Widget, float DeltaSeconds) { Widget.NativeTick(FGeometry(), DeltaSeconds); }
	static void ShowStep(UPellmoorDemoTutorialWidget& Widget, int32 Index) { Widget.ShowStep(Index); }
};
using FCardAccess = FPellmoorDemoTutorialWidgetTestAccess;

/** The text of a text block, or "(none)". */
FString TextOf(const UTextBlock* Block);

/** Sets the process command line for one test and puts the old one back. */
class FCommandLineScope
{
public:
	explicit FCommandLineScope(const TCHAR* CommandLine);
	~FCommandLineScope();

private:
	FString Saved;
};

struct FDemoGameOptions
{
	FName MapName = FName(TEXT("PellmoorNeedsExample"));
	EWorldType::Type WorldType = EWorldType::Game;
	int32 NumPlayers = 1;
};

/**
 * A game instance with its tour subsystem and local players, playing one world at a time; the players keep their
 * game instance when the game travels to another map. The game mode gives each player a pawn with a needs component.
 * A frame is the world's tick, the tickables of the game and the viewport's UI frame.
 */
class FDemoGame
{
public:
	static constexpr float Frame = 1.f / 60.f;

	explicit FDemoGame(const FDemoGameOptions& Options = FDemoGameOptions());
	~FDemoGame();
	FDemoGame(const FDemoGame&) = delete;
	FDemoGame& operator=(const FDemoGame&) = delete;

	UWorld* GetWorld() const { return World; }
	UGameInstance* GetGameInstance() const { return GameInstance; }
	APlayerController* Controller(int32 Player = 0) const;
	APawn* Pawn(int32 Player = 0) const;
	UPellmoorNeedsComponent* Needs(int32 Player = 0) const;

	void Step(int32 Frames = 1, float DeltaSeconds = Frame);

	/** Leaves the current world, as the engine does on a map change, and plays a new one of that name. */
	void Travel(FName MapName, EWorldType::Type WorldType = EWorldType::Game);

	/** Gives the player a new pawn of that class in place of the old one, which is destroyed. */
	APawn* Respawn(int32 Player, UClass* PawnClass);

	/** An actor carrying the controls-label tag. */
	AActor* SpawnLabel();

	/** The tutorial widgets on the player's screen. */
	TArray<UPellmoorDemoTutorialWidget*> CardsOf(int32 Player = 0) const;
	/** The player's one card; fails the test when there is not exactly one. */
	UPellmoorDemoTutorialWidget* CardOf(int32 Player = 0) const;

private:
	void OpenWorld(FName MapName, EWorldType::Type WorldType);

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
};

/** A widget for the first local player, not on screen, that only runs when a test ticks it. */
UPellmoorDemoTutorialWidget* MakeCard(FDemoGame& Game);

/** A test that reads a flag the test body sets. */
TFunction<bool(const FPellmoorDemoTourContext&)> TestOf(const bool& bFlag);

/** A tour of named steps; each is tested by its flag, or has no test when its flag is null. */
FPellmoorDemoTour MakeTour(std::initializer_list<const bool*> Flags);
