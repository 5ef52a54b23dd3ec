/*
 * Tests of the bed component: the prompt it offers a pawn, the sleep it gives and the reasons it
 * reports when it refuses. The bed is handed a pawn, never the needs component, and has to find
 * the needs from there. Results are read on both sides: the returned bool and text from the bed,
 * the sleep count and last hours from the needs. Texts start with a marker where it matters
 * whether the call wrote to them.
 */
#include "SleepTestSupport.h"

#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "PellmoorNeedsBedComponent.h"
#include "UObject/UnrealType.h"

#include <limits>
#include <string>
#include <vector>

namespace
{
	// Ordered comparisons with NaN are false, so a guard written as Hours <= 0 would let it
	// through; a prompt case below covers that.
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
}

class BedTest : public FNeedsComponentTest
{
protected:
	UPellmoorNeedsBedComponent* SpawnBed(float Hours = 8.f)
	{
		AActor* Bed = GetWorld().Spawn<AActor>();
		UPellmoorNeedsBedComponent* Component = NewObject<UPellmoorNeedsBedComponent>(Bed);
		Component->SleepHours = Hours;
		Component->RegisterComponent();
		return Component;
	}

	// Null when the owner is not a pawn, as with needs that sit on a controller.
	APawn* PawnOf(const UPellmoorNeedsComponent& Needs) const { return Cast<APawn>(Needs.GetOwner()); }

	/** "Prompt" when a prompt is offered, "(none)" when not; a prompt left untouched shows as "untouched". */
	static std::string PromptFor(UPellmoorNeedsBedComponent& Bed, APawn* Interactor)
	{
		FText Prompt = FText::FromString(TEXT("untouched"));
		const bool bOffered = Bed.PellmoorGetInteraction(Interactor, Prompt);
		return bOffered ? ToStd(Prompt) : "(none) " + ToStd(Prompt);
	}
};

TEST_F(BedTest, ABedNeverTicksAndSleepsEightHoursByDefault)
{
	const UPellmoorNeedsBedComponent* Defaults = GetDefault<UPellmoorNeedsBedComponent>();
	EXPECT_FALSE(Defaults->PrimaryComponentTick.bCanEverTick);
	EXPECT_EQ(Defaults->SleepHours, 8.f);
	EXPECT_EQ(ToStd(Defaults->Action), "Sleep");
	EXPECT_EQ(FTextInspector::GetKey(Defaults->Action).Get(FString()), FString(TEXT("SleepAction")));
	EXPECT_EQ(FTextInspector::GetNamespace(Defaults->Action).Get(FString()), FString(TEXT("PellmoorNeeds")));
}

TEST_F(BedTest, ThePromptRoundsTheHoursOrExplainsARefusal)
{
	struct FPromptCase
	{
		const char* What;
		float Hours;
		float Hunger;
		std::string Expected;
	};
	// Hunger 10 refuses the sleep but still gives a prompt, while hours that are zero, negative or
	// NaN give none and leave the text alone.
	const FPromptCase Cases[] = {
		{"eight hours", 8.f, 100.f, "Sleep (8 hours)"},
		{"half an hour rounds up", 7.5f, 100.f, "Sleep (8 hours)"},
		{"one hour keeps the plural text", 1.f, 100.f, "Sleep (1 hours)"},
		{"a refused sleep still prompts, with its reason", 8.f, 10.f, "Sleep: Too hungry to sleep. Eat something first."},
		{"no hours offer nothing", 0.f, 100.f, "(none) untouched"},
		{"negative hours offer nothing", -2.f, 100.f, "(none) untouched"},
		{"hours that are not a number offer nothing", NaN, 100.f, "(none) untouched"},
	};
	for (const FPromptCase& Case : Cases)
	{
		// A new pawn and bed per case keep one case's hunger out of the next.
		UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
		Needs->SetNeedValue(TEXT("Hunger"), Case.Hunger);
		UPellmoorNeedsBedComponent* Bed = SpawnBed(Case.Hours);
		EXPECT_EQ(PromptFor(*Bed, PawnOf(*Needs)), Case.Expected) << Case.What;
	}
}

TEST_F(BedTest, TheActionTextLeadsThePrompt)
{
	UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
	UPellmoorNeedsBedComponent* Bed = SpawnBed(6.f);
	Bed->Action = FText::FromString(TEXT("Rest"));
	EXPECT_EQ(PromptFor(*Bed, PawnOf(*Needs)), "Rest (6 hours)");
}

TEST_F(BedTest, NoPromptForTheDeadThoseWhoCannotSleepOrPawnsWithoutNeeds)
{
	UPellmoorNeedsBedComponent* Bed = SpawnBed();
	EXPECT_EQ(PromptFor(*Bed, nullptr), "(none) untouched");
	EXPECT_EQ(PromptFor(*Bed, GetWorld().Spawn<APawn>()), "(none) untouched");

	UPellmoorNeedsComponent* Dead = SpawnPawnWithNeeds();
	Dead->Kill(nullptr);
	EXPECT_EQ(PromptFor(*Bed, PawnOf(*Dead)), "(none) untouched");

	UPellmoorNeedsComponent* Sleepless = SpawnPawnWithNeeds();
	FPellmoorNeedsFeatures Features;
	Features.bSleep = false;
	Sleepless->SetFeatures(Features);
	EXPECT_EQ(PromptFor(*Bed, PawnOf(*Sleepless)), "(none) untouched");
}

TEST_F(BedTest, UsingTheBedSleepsItsHours)
{
	UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
	UPellmoorNeedsBedComponent* Bed = SpawnBed(7.5f);
	// The marker shows that a successful sleep clears the text and does not just leave it.
	FText Reason = FText::FromString(TEXT("stale"));
	EXPECT_TRUE(Bed->UseBed(PawnOf(*Needs), Reason));
	EXPECT_TRUE(Reason.IsEmpty());
	EXPECT_EQ(Needs->GetSleepCount(), 1);
	// The exact 7.5 is slept, though the prompt for such a bed reads 8 hours.
	EXPECT_FLOAT_EQ(Needs->GetLastSleepHours(), 7.5f);

	Needs->SetNeedValue(TEXT("Thirst"), 0.f);
	EXPECT_FALSE(Bed->UseBed(PawnOf(*Needs), Reason));
	EXPECT_EQ(ToStd(Reason), "Too thirsty to sleep. Drink something first.");
}

TEST_F(BedTest, ADestroyedBedSleepsNoOneAndOffersNoPrompt)
{
	// A Blueprint may still hold the bed until it is collected: the component destroyed, or the actor carrying it.
	for (const bool bDestroyActor : {false, true})
	{
		UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
		UPellmoorNeedsBedComponent* Bed = SpawnBed();
		if (bDestroyActor)
		{
			Bed->GetOwner()->Destroy();
		}
		else
		{
			Bed->DestroyComponent();
		}
		FText Reason = FText::FromString(TEXT("stale"));
		EXPECT_FALSE(Bed->UseBed(PawnOf(*Needs), Reason)) << bDestroyActor;
		// A destroyed bed refuses with an empty reason, unlike a pawn without needs, which is told
		// "Nothing to rest."
		EXPECT_TRUE(Reason.IsEmpty()) << bDestroyActor;
		Bed->PellmoorInteract(PawnOf(*Needs));
		// PellmoorInteract's outcome is seen only here: the count at zero shows that neither it
		// nor UseBed slept.
		EXPECT_EQ(Needs->GetSleepCount(), 0) << bDestroyActor;
		EXPECT_EQ(PromptFor(*Bed, PawnOf(*Needs)), "(none) untouched") << bDestroyActor;
	}
}

TEST_F(BedTest, APawnWithoutNeedsHasNothingToRest)
{
	UPellmoorNeedsBedComponent* Bed = SpawnBed();
	// The cast gives both items the type APawn*; with a bare nullptr the list's type could not be
	// deduced.
	for (APawn* Sleeper : {static_cast<APawn*>(nullptr), GetWorld().Spawn<APawn>()})
	{
		FText Reason;
		EXPECT_FALSE(Bed->UseBed(Sleeper, Reason));
		EXPECT_EQ(ToStd(Reason), "Nothing to rest.");
		Bed->PellmoorInteract(Sleeper);
	}
}

TEST_F(BedTest, ABedFindsTheNeedsOfThePawnsController)
{
	APawn* Pawn = GetWorld().Spawn<APawn>();
	APlayerController* Controller = GetWorld().Spawn<APlayerController>();
	Controller->Possess(Pawn);
	// The needs go on the controller and the pawn carries none, so UseBed has to get from the pawn
	// to its controller.
	UPellmoorNeedsComponent* Needs = AddToActor(Controller);
	UPellmoorNeedsBedComponent* Bed = SpawnBed();
	FText Reason;
	EXPECT_TRUE(Bed->UseBed(Pawn, Reason));
	EXPECT_EQ(Needs->GetSleepCount(), 1);
}

TEST_F(BedTest, AnInteractionByNameReachesTheBedThroughItsInteractorParameter)
{
	UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
	UPellmoorNeedsBedComponent* Bed = SpawnBed();

	UFunction* Interact = Bed->FindFunction(TEXT("PellmoorInteract"));
	ASSERT_NE(Interact, nullptr);
	std::vector<std::string> Params;
	FObjectProperty* Interactor = nullptr;
	for (TFieldIterator<FProperty> It(Interact); It; ++It)
	{
		Params.push_back(TCHAR_TO_UTF8(*It->GetName()));
		// Ends as the last parameter, or null if that is not an object property. The one-name
		// check below makes it the Interactor parameter.
		Interactor = CastField<FObjectProperty>(*It);
	}
	EXPECT_EQ(Params, std::vector<std::string>{"Interactor"});
	ASSERT_NE(Interactor, nullptr);
	EXPECT_EQ(Interactor->PropertyClass, APawn::StaticClass());
	EXPECT_FALSE(Interactor->HasAnyPropertyFlags(CPF_ReturnParm | CPF_OutParm));

	TArray<uint8> Parms;
	// ProcessEvent takes its arguments as a raw block laid out like the function's parameters, so
	// the buffer is ParmsSize bytes and the pawn is written at the property's own offset.
	Parms.SetNumZeroed(Interact->ParmsSize);
	Interactor->SetObjectPropertyValue_InContainer(Parms.GetData(), PawnOf(*Needs));
	Bed->ProcessEvent(Interact, Parms.GetData());
	EXPECT_EQ(Needs->GetSleepCount(), 1);
}
