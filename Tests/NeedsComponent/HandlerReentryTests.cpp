#include "NeedsComponentTestFixture.h"

// Handlers may call back into the component from inside its events; what the component reads after a flush or a
// broadcast must be read again, and a handler that keeps changing the state must not recurse without bound.

class HandlerReentry : public FNeedsComponentTest
{
};

TEST_F(HandlerReentry, HealSurvivesAHandlerThatRemovesNeeds)
{
	struct FCase
	{
		const char* What;
		const char* Removed;
	};
	const FCase Cases[] = {
		{"the health need itself", "Health"},
		{"a need listed before health", "Hunger"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({MakeNeed("Hunger"), MakeNeed("Health", 0.f, 100.f, 40.f)});
		FNeedsEventLog Log(*Needs);
		const FName Removed(Case.Removed);
		Log.OnEvent = [Needs, Removed](const FNeedsEvent& Event)
		{
			if (Event.Event == FName(TEXT("NeedChanged")))
			{
				Needs->RemoveNeed(Removed);
			}
		};

		EXPECT_EQ(Needs->Heal(25.f), 25.f);
		EXPECT_FALSE(Needs->HasNeed(Removed));
		EXPECT_EQ(Log.Count("NeedChanged"), 1);
	}
}

TEST_F(HandlerReentry, SettingTheSameFeaturesRaisesNothing)
{
	UPellmoorNeedsComponent* Needs = Build();
	FNeedsEventLog Log(*Needs);
	const int32 Revision = FAccess::NeedsRevision(*Needs);
	Log.OnEvent = [Needs](const FNeedsEvent& Event)
	{
		if (Event.Event == FName(TEXT("FeaturesChanged")))
		{
			Needs->SetFeatures(Needs->GetFeatures());
		}
	};

	Needs->SetFeatures(Needs->GetFeatures());
	EXPECT_EQ(Log.Count("FeaturesChanged"), 0);
	EXPECT_EQ(FAccess::NeedsRevision(*Needs), Revision);

	FPellmoorNeedsFeatures NoThirst;
	NoThirst.bThirst = false;
	Needs->SetFeatures(NoThirst);
	EXPECT_EQ(Log.Count("FeaturesChanged"), 1);
	EXPECT_TRUE(FindNeed(*Needs, "Thirst")->bSwitchedOff);
}

TEST_F(HandlerReentry, AHandlerThatKeepsChangingTheFeaturesIsHeardToABoundedDepth)
{
	UPellmoorNeedsComponent* Needs = Build();
	FNeedsEventLog Log(*Needs);
	int32 Changes = 0;
	Log.OnEvent = [Needs, &Changes](const FNeedsEvent& Event)
	{
		if (Event.Event == FName(TEXT("FeaturesChanged")) && Changes < 100000)
		{
			++Changes;
			FPellmoorNeedsFeatures Toggled = Needs->GetFeatures();
			Toggled.bHunger = !Toggled.bHunger;
			Needs->SetFeatures(Toggled);
		}
	};

	FPellmoorNeedsFeatures NoHunger;
	NoHunger.bHunger = false;
	Needs->SetFeatures(NoHunger);
	EXPECT_EQ(Log.Count("FeaturesChanged"), 16);
	EXPECT_EQ(Changes, 16);
	// The last change still applied, though nobody heard it.
	EXPECT_EQ(FindNeed(*Needs, "Hunger")->bSwitchedOff, !Needs->GetFeatures().bHunger);
}
