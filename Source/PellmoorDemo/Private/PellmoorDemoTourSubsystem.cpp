/*
 * Puts a tutorial card on the screen of each local player whose pawn wants one, on maps that have
 * a tour. Every tick compares the current world with the tracked one; a change clears the
 * per-world state and decides once whether the tour is active. After that, each tick creates
 * missing cards and hands them the current pawn.
 */
#include "PellmoorDemoTourSubsystem.h"

#include "Blueprint/UserWidget.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "PellmoorDemoTour.h"
#include "PellmoorDemoTourContent.h"
#include "PellmoorDemoTutorialWidget.h"
#include "UObject/UnrealType.h"

namespace PellmoorDemoTourRules
{
	/** The card goes under the needs HUD, which players look at first. */
	constexpr int32 TutorialZOrder = 1;

	FString TourMapNameOf(const UWorld& World)
	{
		// In the editor a map name can read UEDPIE_0_PellmoorNeedsExample; without the prefix it
		// matches the tour's map name.
		return UWorld::RemovePIEPrefix(World.GetMapName());
	}
}

void UPellmoorDemoTourSubsystem::Tick(float)
{
	UGameInstance* const GameInstance = GetGameInstance();
	UWorld* const World = GameInstance != nullptr ? GameInstance->GetWorld() : nullptr;
	if (World == nullptr || !World->IsGameWorld())
	{
		return;
	}
	if (FParse::Param(FCommandLine::Get(), TEXT("PellmoorClean")))
	{
		return;
	}
	if (World != TrackedWorld.Get())
	{
		TrackWorld(World);
	}
	if (!bTourActive)
	{
		return;
	}
	for (ULocalPlayer* const LocalPlayer : GameInstance->GetLocalPlayers())
	{
		APlayerController* const Controller = LocalPlayer != nullptr ? LocalPlayer->GetPlayerController(World) : nullptr;
		APawn* const Pawn = Controller != nullptr ? Controller->GetPawn() : nullptr;
		if (Pawn != nullptr && WantsTutorial(*Pawn))
		{
			UpdatePlayer(*World, *Controller, *Pawn);
		}
	}
}

bool UPellmoorDemoTourSubsystem::IsTickable() const
{
	return !HasAnyFlags(RF_ClassDefaultObject) && GetGameInstance() != nullptr;
}

TStatId UPellmoorDemoTourSubsystem::GetStatId() const
{
	return TStatId();
}

void UPellmoorDemoTourSubsystem::HandleItemsHarvested(FName ItemId, int32 Count)
{
	int32& Counter = ItemCounts.FindOrAdd(ItemId);
	// Added in 64 bits and then clamped, so a full counter stays at its limit: 2147483647 plus 5
	// remains 2147483647.
	Counter = static_cast<int32>(FMath::Clamp<int64>(static_cast<int64>(Counter) + Count, MIN_int32, MAX_int32));
}

void UPellmoorDemoTourSubsystem::TrackWorld(UWorld* World)
{
	TrackedWorld = World;
	// The last world's widgets went with its viewport content; they are not removed from here.
	Widgets.Empty();
	ItemCounts.Empty();
	// Only the yes or no matters here; each card gets a tour built for it in CreateTutorialWidget.
	FPellmoorDemoTour Unused;
	bTourActive = BuildTourForMap(PellmoorDemoTourRules::TourMapNameOf(*World), Unused);
}

void UPellmoorDemoTourSubsystem::UpdatePlayer(UWorld& World, APlayerController& Controller, APawn& Pawn)
{
	// This reference points into the map, so nothing may add to Widgets before Entry is assigned
	// below.
	TWeakObjectPtr<UPellmoorDemoTutorialWidget>& Entry = Widgets.FindOrAdd(&Controller);
	UPellmoorDemoTutorialWidget* Widget = Entry.Get();
	if (Widget == nullptr)
	{
		Widget = CreateTutorialWidget(World, Controller);
		if (Widget == nullptr)
		{
			// The entry stays null, so the next tick tries again.
			return;
		}
		Entry = Widget;
		HideControlLabels(World);
	}
	// Repeated every tick so that the card follows a respawn or a change of pawn.
	Widget->SetPawn(&Pawn);
}

UPellmoorDemoTutorialWidget* UPellmoorDemoTourSubsystem::CreateTutorialWidget(UWorld& World, APlayerController& Controller)
{
	FPellmoorDemoTour Tour;
	if (!BuildTourForMap(PellmoorDemoTourRules::TourMapNameOf(World), Tour))
	{
		return nullptr;
	}
	UPellmoorDemoTutorialWidget* const Widget = CreateWidget<UPellmoorDemoTutorialWidget>(&Controller, UPellmoorDemoTutorialWidget::StaticClass());
	if (Widget == nullptr)
	{
		return nullptr;
	}
	// Passes the address of the member map, which all cards share; TrackWorld empties that map but
	// never replaces it.
	Widget->SetItemCounts(&ItemCounts);
	Widget->SetTour(Tour);
	Widget->AddToPlayerScreen(PellmoorDemoTourRules::TutorialZOrder);
	return Widget;
}

bool UPellmoorDemoTourSubsystem::WantsTutorial(const APawn& Pawn)
{
	// Looked up by name through reflection, so the pawn needs no common base class. A pawn without
	// a bool property of this name gets the tutorial.
	const FBoolProperty* const ShowTutorial = FindFProperty<FBoolProperty>(Pawn.GetClass(), FName(TEXT("bShowTutorial")));
	return ShowTutorial == nullptr || ShowTutorial->GetPropertyValue_InContainer(&Pawn);
}

void UPellmoorDemoTourSubsystem::HideControlLabels(UWorld& World)
{
	const FName LabelTag(TEXT("PellmoorControlsLabel"));
	for (TActorIterator<AActor> It(&World); It; ++It)
	{
		if (It->ActorHasTag(LabelTag))
		{
			It->SetActorHiddenInGame(true);
		}
	}
}
