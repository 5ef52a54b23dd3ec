/*
 * Provides the gtest fixture shared by tests of the HUD widgets. Start writes the default needs
 * into the settings, builds the world and then registers the component, in that order, so the
 * needs are in place before the component starts. A test can then edit a need through Need, drive
 * a widget by hand with Tick and read it with TextOf. Player and Need require that Start has run.
 */
#pragma once

#include <gtest/gtest.h>

#include "NeedsComponentTestAccess.h"
#include "NeedsComponentTestFixture.h"

#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostTestWorld.h"
#include "Layout/Geometry.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsSettings.h"

/**
 * A standalone world whose local player's pawn carries a needs component with still default needs (nothing decays),
 * a Temperature need "Warmth" (-20 to 50, comfort 15 to 25, starting at 20) and, when asked, its HUD.
 */
class FHudWidgetTest : public ::testing::Test
{
protected:
	void Start(bool bWithHud, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure = [](UPellmoorNeedsComponent&) {})
	{
		TArray<FPellmoorNeedsDefinition> Defaults = StillDefaultNeeds();
		FPellmoorNeedsDefinition Warmth = MakeNeed("Warmth", -20.0f, 50.0f, 20.0f);
		Warmth.Type = EPellmoorNeedsType::Temperature;
		Warmth.ComfortMin = 15.0f;
		Warmth.ComfortMax = 25.0f;
		Defaults.Add(Warmth);
		Settings.Mutable().DefaultNeeds = Defaults;
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		World = std::make_unique<FHostTestWorld>(Options);
		Needs = NewObject<UPellmoorNeedsComponent>(World->GetPlayerPawn());
		/* Set before Configure, so Configure has the last word. */
		Needs->bCreateHUD = bWithHud;
		Configure(*Needs);
		Needs->RegisterComponent();
	}

	void TearDown() override { World.reset(); }

	APlayerController* Player() const { return World->GetPlayerController(); }

	/* Refers to the entry inside the component's own list, so writes take effect there directly,
	   and the reference lasts only until that list is reallocated. An unknown name stops at the
	   check. */
	FPellmoorNeedsDefinition& Need(const char* Name)
	{
		TArray<FPellmoorNeedsDefinition>& List = FPellmoorNeedsComponentTestAccess::MutableNeedList(*Needs);
		FPellmoorNeedsDefinition* const Found = List.FindByPredicate([Name](const FPellmoorNeedsDefinition& Entry) { return Entry.Name == FName(Name); });
		check(Found);
		return *Found;
	}

	/* Runs one widget's update with a chosen time step, without advancing the world. */
	static void Tick(UUserWidget& Widget, float DeltaSeconds) { Widget.NativeTick(FGeometry(), DeltaSeconds); }

	/* The marker keeps a missing text block apart from one whose text is empty. */
	static FString TextOf(const UTextBlock* Text) { return Text ? Text->GetText().ToString() : FString(TEXT("<none>")); }

	FSettingsRestorer Settings;
	std::unique_ptr<FHostTestWorld> World;
	UPellmoorNeedsComponent* Needs = nullptr;
};
