/*
 * Decides whether a map has a tour and fills in its steps and control texts. Each step with a test
 * reads the player's state from the context and changes nothing. The eating step looks at an item
 * counter and the consumables in the world; the other tests go through the pawn's needs component.
 */
#include "PellmoorDemoTourContent.h"

#include "EngineUtils.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "GameFramework/Pawn.h"
#include "PellmoorNeedsComponent.h"

// LOCTEXT needs this macro; the undef at the end keeps it from leaking into other sources of a
// unity build.
#define LOCTEXT_NAMESPACE "PellmoorDemo"

const TCHAR* const PellmoorDemoTourMapName = TEXT("PellmoorNeedsExample");

namespace
{
	// Null without a pawn or the component; each caller then reports its step as not done.
	const UPellmoorNeedsComponent* FindNeeds(const FPellmoorDemoTourContext& Context)
	{
		return Context.Pawn != nullptr ? Context.Pawn->FindComponentByClass<UPellmoorNeedsComponent>() : nullptr;
	}

	bool HasSprinted(const FPellmoorDemoTourContext& Context)
	{
		const UPellmoorNeedsComponent* Needs = FindNeeds(Context);
		// Stamina below 75 % is the whole test, so jumping can pass it too: 0.74 passes, 0.75 does
		// not.
		return Needs != nullptr && !(Needs->GetNeedPercent(Needs->StaminaNeed) >= 0.75f);
	}

	bool HasFeltTheCold(const FPellmoorDemoTourContext& Context)
	{
		const UPellmoorNeedsComponent* Needs = FindNeeds(Context);
		// Tests the temperature, not the Cold effect, so the step need not wait for that effect.
		return Needs != nullptr && Needs->GetEnvironmentTemperature() < 0.f;
	}

	bool HasWarmedUp(const FPellmoorDemoTourContext& Context)
	{
		const UPellmoorNeedsComponent* Needs = FindNeeds(Context);
		return Needs != nullptr && Needs->HasStatusEffect(FName(TEXT("Warm")));
	}

	bool HasSlept(const FPellmoorDemoTourContext& Context)
	{
		const UPellmoorNeedsComponent* Needs = FindNeeds(Context);
		return Needs != nullptr && Needs->GetSleepCount() > 0;
	}

	bool HasSwitchedHungerOff(const FPellmoorDemoTourContext& Context)
	{
		const UPellmoorNeedsComponent* Needs = FindNeeds(Context);
		return Needs != nullptr && !Needs->GetFeatures().bHunger;
	}

	void AddStep(FPellmoorDemoTour& Tour, FText Title, FText Body, TFunction<bool(const FPellmoorDemoTourContext&)> Test)
	{
		FPellmoorDemoTourStep& Step = Tour.Steps.AddDefaulted_GetRef();
		Step.Title = MoveTemp(Title);
		Step.Body = MoveTemp(Body);
		Step.Test = MoveTemp(Test);
	}
}

bool BuildTourForMap(const FString& MapName, FPellmoorDemoTour& OutTour)
{
	// The whole name must match, so a play-in-editor prefix has to be removed before the call. On
	// a mismatch OutTour stays untouched.
	if (!MapName.Equals(PellmoorDemoTourMapName, ESearchCase::IgnoreCase))
	{
		return false;
	}
	BuildTourSteps(OutTour);
	return true;
}

void BuildTourSteps(FPellmoorDemoTour& OutTour)
{
	// Emptied first so that filling the same tour twice does not double its steps.
	OutTour.Steps.Reset();
	AddStep(OutTour, LOCTEXT("N1", "Sprint"),
		LOCTEXT("N1b", "Hold Shift to run. Sprinting and jumping use stamina (the yellow bar), which comes back when you rest."),
		&HasSprinted);
	AddStep(OutTour, LOCTEXT("N2", "Eat and drink"),
		LOCTEXT("N2b", "Walk into the food and drink ahead of you. Each fills hunger or thirst, and some have effects: careful with the toadstool."),
		&HasEatenOrDrunk);
	AddStep(OutTour, LOCTEXT("N3", "Feel the cold"),
		LOCTEXT("N3b", "Walk to the snowy frost hollow ahead on your left. The temperature drops, and if you stay too long you get Cold."),
		&HasFeltTheCold);
	AddStep(OutTour, LOCTEXT("N4", "Warm up"),
		LOCTEXT("N4b", "Stand by the campfire ahead on your right: its heat gives you Warm."),
		&HasWarmedUp);
	AddStep(OutTour, LOCTEXT("N5", "Sleep"),
		LOCTEXT("N5b", "Use the bedroll next to the campfire (E). Sleep restores stamina and health and moves the clock forward."),
		&HasSlept);
	AddStep(OutTour, LOCTEXT("N5m", "Make it your game"),
		LOCTEXT("N5mb", "Every need can be switched off, and the HUD closes up. Press F2 for Horror (no hunger, thirst, cold or sleep), F3 for health only, F1 back to Survival."),
		&HasSwitchedHungerOff);
	// The closing step has no test: nullptr makes an empty TFunction, which must be checked before
	// it is called.
	AddStep(OutTour, LOCTEXT("N6", "That's Pellmoor Survival Needs"),
		LOCTEXT("N6b", "Watch hunger and thirst go down over time. Try the bandage, the waterskin and running until you are exhausted."),
		nullptr);

	OutTour.ControlTexts.Reset();
	OutTour.ControlTexts.Add(LOCTEXT("CtrlMove", "WASD  move      Shift  sprint      Space  jump"));
	OutTour.ControlTexts.Add(LOCTEXT("CtrlNeeds2", "E  sleep in the bedroll"));
	OutTour.ControlTexts.Add(LOCTEXT("CtrlNeeds3", "Walk into food and drink to use it"));
	OutTour.ControlTexts.Add(LOCTEXT("CtrlNeeds4", "F1-F3  Survival, Horror, Health Only"));
}

bool AnyConsumableUsed(const FPellmoorDemoTourContext& Context)
{
	const UWorld* World = Context.Pawn != nullptr ? Context.Pawn->GetWorld() : nullptr;
	for (TActorIterator<APellmoorNeedsExampleConsumable> It(World); It; ++It)
	{
		// One used item anywhere in the world is enough, whoever used it.
		if (!It->IsAvailable())
		{
			return true;
		}
	}
	return false;
}

bool HasEatenOrDrunk(const FPellmoorDemoTourContext& Context)
{
	// The walk over the world's consumables runs only while the counter is 0 or less.
	return Context.ItemsConsumed > 0 || AnyConsumableUsed(Context);
}

#undef LOCTEXT_NAMESPACE
