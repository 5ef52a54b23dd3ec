/*
 * Sets up and runs a small game for the demo's tests, and builds cards and tours to put into it.
 * FDemoGame creates the game instance and its players first, then a world they join; Step advances
 * that world, and Travel swaps it while the instance and players stay. The free functions make
 * tours whose steps pass when a test body flips a flag.
 */
#include "DemoTestSupport.h"

#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"
#include "DemoTestPawns.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Misc/CommandLine.h"
#include "PellmoorNeedsComponent.h"
#include "Tickable.h"
#include "UObject/UObjectIterator.h"

FString TextOf(const UTextBlock* Block)
{
	return Block != nullptr ? Block->GetText().ToString() : FString(TEXT("(none)"));
}

FCommandLineScope::FCommandLineScope(const TCHAR* CommandLine)
	: Saved(FCommandLine::Get())
{
	FCommandLine::Set(CommandLine);
}

FCommandLineScope::~FCommandLineScope()
{
	FCommandLine::Set(*Saved);
}

FDemoGame::FDemoGame(const FDemoGameOptions& Options)
{
	// The engine object is made once and stays rooted, so later games in the same process share
	// it.
	if (GEngine == nullptr)
	{
		GEngine = NewObject<UEngine>();
		GEngine->AddToRoot();
	}
	GameInstance = NewObject<UGameInstance>(GEngine);
	// FDemoGame is no UObject and its pointer does not keep the instance alive, hence the root
	// reference, which the destructor takes back.
	GameInstance->AddToRoot();
	GameInstance->Init();
	for (int32 Player = 0; Player < Options.NumPlayers; ++Player)
	{
		FString Error;
		GameInstance->CreateLocalPlayer(Player, Error, false);
	}
	// The players must exist by now, since OpenWorld spawns a controller for each local player the
	// instance has.
	OpenWorld(Options.MapName, Options.WorldType);
}

FDemoGame::~FDemoGame()
{
	if (World != nullptr)
	{
		World->DestroyWorld(true);
	}
	GameInstance->Shutdown();
	GameInstance->RemoveFromRoot();
	GameInstance->MarkPendingKill();
	// Collecting here keeps this game's widgets from turning up in a later test's object
	// iteration.
	CollectGarbage();
}

void FDemoGame::OpenWorld(FName MapName, EWorldType::Type WorldType)
{
	World = UWorld::CreateWorld(WorldType, true, MapName);
	World->SetGameInstance(GameInstance);
	// The game mode comes before the players join, as it gives them their pawns; play begins once
	// they are in.
	World->SetGameMode(ADemoTestGameMode::StaticClass());
	World->InitializeActorsForPlay();
	for (ULocalPlayer* const Player : GameInstance->GetLocalPlayers())
	{
		FString Error;
		Player->SpawnPlayActor(FString(), Error, World);
	}
	World->BeginPlay();
}

void FDemoGame::Travel(FName MapName, EWorldType::Type WorldType)
{
	if (UGameViewportClient* const Viewport = GameInstance->GetGameViewportClient())
	{
		// Widgets on the viewport belong to the world being left, so they go before it is
		// destroyed and collected.
		Viewport->RemoveAllViewportWidgets();
	}
	World->DestroyWorld(true);
	World = nullptr;
	CollectGarbage();
	OpenWorld(MapName, WorldType);
}

APlayerController* FDemoGame::Controller(int32 Player) const
{
	const ULocalPlayer* const LocalPlayer = GameInstance->GetLocalPlayerByIndex(Player);
	return LocalPlayer != nullptr ? LocalPlayer->GetPlayerController(World) : nullptr;
}

APawn* FDemoGame::Pawn(int32 Player) const
{
	const APlayerController* const PlayerController = Controller(Player);
	return PlayerController != nullptr ? PlayerController->GetPawn() : nullptr;
}

UPellmoorNeedsComponent* FDemoGame::Needs(int32 Player) const
{
	const APawn* const PlayerPawn = Pawn(Player);
	return PlayerPawn != nullptr ? PlayerPawn->FindComponentByClass<UPellmoorNeedsComponent>() : nullptr;
}

void FDemoGame::Step(int32 Frames, float DeltaSeconds)
{
	for (int32 Index = 0; Index < Frames; ++Index)
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
		// The tour subsystem ticks here, between world and viewport, so a card it adds is on
		// screen for the UI pass of the same step.
		FTickableGameObject::TickObjects(nullptr, LEVELTICK_All, World->IsPaused(), DeltaSeconds);
		if (UGameViewportClient* const Viewport = GameInstance->GetGameViewportClient())
		{
			Viewport->HostTickAndPaint(DeltaSeconds);
		}
	}
}

APawn* FDemoGame::Respawn(int32 Player, UClass* PawnClass)
{
	APlayerController* const PlayerController = Controller(Player);
	if (APawn* const Old = PlayerController->GetPawn())
	{
		// The controller lets go of the old pawn before that is destroyed, and is free to possess
		// the new one. The player must have a controller.
		PlayerController->UnPossess();
		Old->Destroy();
	}
	APawn* const NewPawn = World->SpawnActor<APawn>(PawnClass, FVector::ZeroVector, FRotator::ZeroRotator);
	PlayerController->Possess(NewPawn);
	return NewPawn;
}

AActor* FDemoGame::SpawnLabel()
{
	AActor* const Label = World->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	Label->Tags.Add(FName(TEXT("PellmoorControlsLabel")));
	return Label;
}

TArray<UPellmoorDemoTutorialWidget*> FDemoGame::CardsOf(int32 Player) const
{
	TArray<UPellmoorDemoTutorialWidget*> Cards;
	const APlayerController* const PlayerController = Controller(Player);
	for (TObjectIterator<UPellmoorDemoTutorialWidget> It; It; ++It)
	{
		if (IsValid(*It) && It->IsInViewport() && PlayerController != nullptr && It->GetOwningPlayer() == PlayerController)
		{
			Cards.Add(*It);
		}
	}
	return Cards;
}

UPellmoorDemoTutorialWidget* FDemoGame::CardOf(int32 Player) const
{
	const TArray<UPellmoorDemoTutorialWidget*> Cards = CardsOf(Player);
	EXPECT_EQ(Cards.Num(), 1) << "cards of player " << Player;
	// Two cards give null just as none does, and the failed expectation does not end the test.
	return Cards.Num() == 1 ? Cards[0] : nullptr;
}

UPellmoorDemoTutorialWidget* MakeCard(FDemoGame& Game)
{
	return CreateWidget<UPellmoorDemoTutorialWidget>(Game.Controller(0), UPellmoorDemoTutorialWidget::StaticClass());
}

TFunction<bool(const FPellmoorDemoTourContext&)> TestOf(const bool& bFlag)
{
	// The lambda keeps the flag's address, not its value, so a later change is seen. The flag must
	// outlive the tour and every copy of its steps.
	const bool* const Flag = &bFlag;
	return [Flag](const FPellmoorDemoTourContext&) { return *Flag; };
}

FPellmoorDemoTour MakeTour(std::initializer_list<const bool*> Flags)
{
	FPellmoorDemoTour Tour;
	int32 Number = 0;
	for (const bool* const Flag : Flags)
	{
		++Number;
		FPellmoorDemoTourStep& Step = Tour.Steps.AddDefaulted_GetRef();
		Step.Title = FText::FromString(FString::Printf(TEXT("Step %d"), Number));
		Step.Body = FText::FromString(FString::Printf(TEXT("Body %d"), Number));
		// A null flag leaves Test empty: {&A, &B, nullptr} gives "Step 1" to "Step 3", where the
		// third never completes and, being last, is shown as the closing card.
		if (Flag != nullptr)
		{
			Step.Test = TestOf(*Flag);
		}
	}
	return Tour;
}
