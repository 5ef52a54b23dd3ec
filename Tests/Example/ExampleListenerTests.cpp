/*
 * Checks that a listener bound to a needs component through dynamic delegates counts what the
 * component raises, and that its EffectOnEmpty setting adds a status effect to the component it
 * watches. FBoundListener binds and roots the listener, while an FNeedsEventLog on the same
 * component keeps a second record to compare the counts with. The first three tests run in the
 * single world of the character fixture. The last one binds a listener on the server and one on
 * the owning client, to show on which side the effect is really added.
 */
#include "ExampleNetTestSupport.h"

#include "Example/PellmoorNeedsTestListener.h"

namespace
{
/** A listener kept from garbage collection for the test, bound to every event of the component it has a handler for. */
class FBoundListener
{
public:
	explicit FBoundListener(UPellmoorNeedsComponent& Needs) : Listener(NewObject<UPellmoorNeedsTestListener>())
	{
		// Dynamic delegates hold their object weakly and the garbage collector does not see this
		// plain pointer, so without the root a collection during a step could destroy the
		// listener.
		Listener->AddToRoot();
		Needs.OnNeedChanged.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleChanged);
		Needs.OnNeedEmpty.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleEmpty);
		Needs.OnNeedRestored.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleRestored);
		Needs.OnNeedLow.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleLow);
		Needs.OnStatusEffectAdded.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleEffectAdded);
		Needs.OnStatusEffectRemoved.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleEffectRemoved);
		Needs.OnDeath.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleDeath);
		Needs.OnRevived.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleRevived);
		Needs.OnDamaged.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleDamaged);
		Needs.OnExhaustedChanged.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleExhausted);
		Needs.OnItemConsumed.AddDynamic(Listener, &UPellmoorNeedsTestListener::HandleItemConsumed);
	}
	// Unrooting does not unbind. The delegates still reach the listener until it is collected, so
	// a test that goes on using the component has to call RemoveAll itself.
	~FBoundListener() { Listener->RemoveFromRoot(); }
	// A copy would share the listener, and the first of the two to be destroyed would unroot it
	// under the other.
	FBoundListener(const FBoundListener&) = delete;
	FBoundListener& operator=(const FBoundListener&) = delete;

	UPellmoorNeedsTestListener* operator->() const { return Listener; }
	UPellmoorNeedsTestListener* Get() const { return Listener; }

private:
	UPellmoorNeedsTestListener* Listener;
};

// Counts the logged exhaustion changes in one direction: a first number other than 0 is a start, 0
// is an end. A log of 1, 0 gives 1 for true and 1 for false.
int32 CountExhausted(const FNeedsEventLog& Log, bool bExhausted)
{
	int32 Result = 0;
	for (const FNeedsEvent& Event : Log.Of("ExhaustedChanged"))
	{
		Result += (Event.Numbers[0] != 0.f) == bExhausted ? 1 : 0;
	}
	return Result;
}
} // namespace

TEST_F(FExampleCharacterTest, TheListenerCountsEveryEventAsTheComponentRaisesIt)
{
	// The log and the listener are both bound before the first change, otherwise their counts
	// could differ.
	FNeedsEventLog Log(*Needs);
	FBoundListener Listener(*Needs);
	// Hunger falls to 0 and comes back, which gives the low, empty and restored events a cause.
	for (const float Hunger : {50.f, 10.f, 0.f, 100.f})
	{
		Needs->SetNeedValue(TEXT("Hunger"), Hunger);
	}
	Needs->AddStatusEffect(TEXT("WellFed"), 0.f, 1);
	Needs->AddStatusEffect(TEXT("Hydrated"), 0.f, 1);
	Needs->SetNeedValue(TEXT("Thirst"), 50.f);
	// Two effects removed in one flush, and an item consumed.
	Needs->ApplyItemEffects(TEXT("Antidote"), {{TEXT("Thirst"), 10.f}, {TEXT("Cure.WellFed"), 0.f}, {TEXT("Cure.Hydrated"), 0.f}});
	EXPECT_EQ(Listener->RemovedEffectIds, (TArray<FName>{TEXT("WellFed"), TEXT("Hydrated")}));
	Needs->ApplyDamage(10.f, nullptr);
	Needs->SetNeedValue(TEXT("Stamina"), 0.f);
	// Each change of Stamina gets its own frame, so that the start and the end of exhaustion are
	// seen separately.
	Step();
	Needs->SetNeedValue(TEXT("Stamina"), 100.f);
	Step();
	Needs->Kill(nullptr);
	Needs->Revive(1.f, true);

	// The counts are copied while the table is built, so it has to stay after the last action.
	const struct
	{
		const char* Event;
		int32 Counted;
	} Cases[] = {
		{"NeedChanged", Listener->ChangedCount},
		{"NeedEmpty", Listener->EmptyCount},
		{"NeedRestored", Listener->RestoredCount},
		{"NeedLow", Listener->LowCount},
		{"EffectAdded", Listener->EffectAddedCount},
		{"EffectRemoved", Listener->EffectRemovedCount},
		{"Death", Listener->DeathCount},
		{"Revived", Listener->RevivedCount},
		{"Damaged", Listener->DamagedCount},
		{"ItemConsumed", Listener->ItemConsumedCount},
	};
	for (const auto& Case : Cases)
	{
		// Without this check an event that never fired would pass as 0 equal to 0.
		EXPECT_GT(Case.Counted, 0) << Case.Event;
		EXPECT_EQ(Case.Counted, Log.Count(Case.Event)) << Case.Event;
	}
	EXPECT_EQ(Listener->ExhaustedCount, 1);
	EXPECT_EQ(Listener->ExhaustionEndedCount, 1);
	EXPECT_EQ(Listener->ExhaustedCount, CountExhausted(Log, true));
	EXPECT_EQ(Listener->ExhaustionEndedCount, CountExhausted(Log, false));

	TArray<FName> Removed;
	for (const FNeedsEvent& Event : Log.Of("EffectRemoved"))
	{
		Removed.Add(Event.Name);
	}
	EXPECT_EQ(Listener->RemovedEffectIds, Removed);
}

TEST_F(FExampleCharacterTest, AFreshListenerStartsAtZero)
{
	const UPellmoorNeedsTestListener* Listener = NewObject<UPellmoorNeedsTestListener>();
	for (const int32 Count : {Listener->ChangedCount, Listener->EmptyCount, Listener->RestoredCount, Listener->LowCount, Listener->EffectAddedCount,
			 Listener->EffectRemovedCount, Listener->DeathCount, Listener->RevivedCount, Listener->DamagedCount, Listener->ItemConsumedCount,
			 Listener->ExhaustedCount, Listener->ExhaustionEndedCount})
	{
		EXPECT_EQ(Count, 0);
	}
	EXPECT_EQ(Listener->RemovedEffectIds.Num(), 0);
	EXPECT_TRUE(Listener->EffectOnEmpty.IsNone());
	EXPECT_FALSE(Listener->WatchedComponent.IsValid());
}

TEST_F(FExampleCharacterTest, EffectOnEmptyNeedsAnEffectAndALiveWatchedComponent)
{
	enum class EWatched
	{
		None,
		Live,
		Destroyed
	};
	// The name "None" becomes the empty FName, so the first row is a listener with no effect set.
	// Only the last row has both an effect and a live component.
	const struct
	{
		const TCHAR* Effect;
		EWatched Watched;
		bool bAdded;
	} Cases[] = {
		{TEXT("None"), EWatched::Live, false},
		{TEXT("WellFed"), EWatched::None, false},
		{TEXT("WellFed"), EWatched::Destroyed, false},
		{TEXT("WellFed"), EWatched::Live, true},
	};
	for (const auto& Case : Cases)
	{
		APawn* Other = World->Spawn<APellmoorNeedsExampleCharacter>(FVector(0.f, 500.f, 92.f));
		UPellmoorNeedsComponent* Watched = Cast<APellmoorNeedsExampleCharacter>(Other)->Needs;
		FBoundListener Listener(*Needs);
		Listener->EffectOnEmpty = FName(Case.Effect);
		Listener->WatchedComponent = Case.Watched == EWatched::None ? nullptr : Watched;
		if (Case.Watched == EWatched::Destroyed)
		{
			Other->Destroy();
		}
		Needs->SetNeedValue(TEXT("Hunger"), 0.f);
		// The event is counted in every row, whether or not an effect can be added.
		EXPECT_EQ(Listener->EmptyCount, 1) << Case.Effect;
		// Watched may be read after Destroy because the object stays in memory until a garbage
		// collection, and no frame runs inside this loop.
		EXPECT_EQ(Watched->HasStatusEffect(TEXT("WellFed")), Case.bAdded) << Case.Effect;
		EXPECT_FALSE(Needs->HasStatusEffect(TEXT("WellFed"))) << Case.Effect;
		// Unbinds this row's listener before Needs is used again; refilling Hunger then lets the
		// next row empty it once more.
		Needs->OnNeedEmpty.RemoveAll(Listener.Get());
		Needs->SetNeedValue(TEXT("Hunger"), 100.f);
	}
}

TEST_F(FExampleNetTest, EffectOnEmptyAddsOnTheServerAndIsRefusedOnTheClient)
{
	// The two sides get different effects, so the name tells which listener's call took hold:
	// WellFed can only come from the server's, Hydrated only from the client's.
	FBoundListener OnServer(*Server->Needs);
	OnServer->EffectOnEmpty = TEXT("WellFed");
	OnServer->WatchedComponent = Server->Needs;
	FBoundListener OnClient(*Owner->Needs);
	OnClient->EffectOnEmpty = TEXT("Hydrated");
	OnClient->WatchedComponent = Owner->Needs;

	Server->Needs->SetNeedValue(TEXT("Hunger"), 0.f);
	Step(RoundTrip);
	EXPECT_EQ(OnServer->EmptyCount, 1);
	EXPECT_EQ(OnClient->EmptyCount, 1);
	EXPECT_TRUE(Server->Needs->HasStatusEffect(TEXT("WellFed")));
	EXPECT_TRUE(Owner->Needs->HasStatusEffect(TEXT("WellFed")));
	EXPECT_FALSE(Owner->Needs->HasStatusEffect(TEXT("Hydrated")));
	EXPECT_FALSE(Server->Needs->HasStatusEffect(TEXT("Hydrated")));
	// The client's listener did make its call, and it was recorded as server-only; Hydrated is not
	// missing merely because nothing was tried.
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Owner->Needs).Contains(TEXT("AddStatusEffect")));
}
