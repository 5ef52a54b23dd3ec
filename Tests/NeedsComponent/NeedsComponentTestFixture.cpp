/*
 * Turns a component's broadcasts into one ordered list that tests can query, and builds the
 * components and settings those tests run on. FNeedsEventLog gives each subscription its own
 * recorder, and the recorders feed Recorded, which the query methods read. FSettingsRestorer
 * copies the shared settings when constructed and writes them back when destroyed. The fixture's
 * builders either root an ownerless component and build its need list directly, or register a
 * component on an actor; the world for such actors is created on first use.
 */
#include "NeedsComponentTestFixture.h"

#include <limits>

FNeedsEventLog::FNeedsEventLog(UPellmoorNeedsComponent& InNeeds)
	: Needs(InNeeds)
{
	// One recorder per subscription, because the recorder's callback is what carries the event
	// name. The handler bound to it must match the parameters of that delegate, here a name and
	// two floats.
	UHostBroadcastRecorder* Recorder = MakeRecorder("NeedChanged");
	Needs.OnNeedChanged.AddDynamic(Recorder, &UHostBroadcastRecorder::OnNameFloatFloat);
	Recorder = MakeRecorder("NeedEmpty");
	Needs.OnNeedEmpty.AddDynamic(Recorder, &UHostBroadcastRecorder::OnName);
	Recorder = MakeRecorder("NeedRestored");
	Needs.OnNeedRestored.AddDynamic(Recorder, &UHostBroadcastRecorder::OnName);
	Recorder = MakeRecorder("NeedLow");
	Needs.OnNeedLow.AddDynamic(Recorder, &UHostBroadcastRecorder::OnName);
	Recorder = MakeRecorder("EffectAdded");
	Needs.OnStatusEffectAdded.AddDynamic(Recorder, &UHostBroadcastRecorder::OnNameInt);
	Recorder = MakeRecorder("EffectRemoved");
	Needs.OnStatusEffectRemoved.AddDynamic(Recorder, &UHostBroadcastRecorder::OnName);
	Recorder = MakeRecorder("Death");
	Needs.OnDeath.AddDynamic(Recorder, &UHostBroadcastRecorder::OnActor);
	Recorder = MakeRecorder("Revived");
	Needs.OnRevived.AddDynamic(Recorder, &UHostBroadcastRecorder::OnNoParams);
	Recorder = MakeRecorder("Damaged");
	Needs.OnDamaged.AddDynamic(Recorder, &UHostBroadcastRecorder::OnFloatActor);
	Recorder = MakeRecorder("ExhaustedChanged");
	Needs.OnExhaustedChanged.AddDynamic(Recorder, &UHostBroadcastRecorder::OnBool);
	Recorder = MakeRecorder("ItemConsumed");
	Needs.OnItemConsumed.AddDynamic(Recorder, &UHostBroadcastRecorder::OnName);
	Recorder = MakeRecorder("FeaturesChanged");
	Needs.OnFeaturesChanged.AddDynamic(Recorder, &UHostBroadcastRecorder::OnNoParams);
}

FNeedsEventLog::~FNeedsEventLog()
{
	// The callbacks capture this log, so they are cleared before it goes away. The delegates stay
	// bound, and an unrooted recorder can still exist until the next garbage collection.
	for (UHostBroadcastRecorder* Recorder : Recorders)
	{
		Recorder->OnRecord = nullptr;
		Recorder->RemoveFromRoot();
	}
}

UHostBroadcastRecorder* FNeedsEventLog::MakeRecorder(const char* Event)
{
	UHostBroadcastRecorder* Recorder = NewObject<UHostBroadcastRecorder>();
	// Rooted because the recorder is held only by a plain array and by dynamic delegates, which
	// keep weak references; garbage collection would otherwise be free to take it in the middle of
	// a test.
	Recorder->AddToRoot();
	const FName EventName(Event);
	Recorder->OnRecord = [this, EventName](const FHostRecordedCall& Call)
	{
		FNeedsEvent Entry;
		Entry.Event = EventName;
		// An event without a name parameter, such as Death, is stored with NAME_None, which makes
		// Labels leave out the suffix.
		Entry.Name = Call.Names.Num() > 0 ? Call.Names[0] : NAME_None;
		Entry.Numbers = Call.Numbers;
		Entry.Object = Call.GetObject(0);
		Entry.Clock = FAccess::Clock(Needs);
		// Stored before OnEvent runs, so an event raised from inside the handler lands after the
		// one that caused it: a handler that revives on Death gives Death, then Revived.
		Recorded.Add(Entry);
		// A copy: a handler that raises a direct event re-enters here and may grow the array.
		if (OnEvent)
		{
			OnEvent(Entry);
		}
	};
	Recorders.Add(Recorder);
	return Recorder;
}

int32 FNeedsEventLog::Count(const char* Event) const
{
	const FName EventName(Event);
	int32 Result = 0;
	for (const FNeedsEvent& Entry : Recorded)
	{
		Result += Entry.Event == EventName ? 1 : 0;
	}
	return Result;
}

// Returns copies, so the result stays valid through later broadcasts and Reset.
TArray<FNeedsEvent> FNeedsEventLog::Of(const char* Event) const
{
	const FName EventName(Event);
	TArray<FNeedsEvent> Result;
	for (const FNeedsEvent& Entry : Recorded)
	{
		if (Entry.Event == EventName)
		{
			Result.Add(Entry);
		}
	}
	return Result;
}

const FNeedsEvent* FNeedsEventLog::Find(const char* Event, const char* Name) const
{
	const FName EventName(Event);
	const FName Subject(Name);
	// The pointer leads into Recorded, so it must not be kept across another broadcast or a Reset.
	return Recorded.FindByPredicate([&](const FNeedsEvent& Entry) { return Entry.Event == EventName && Entry.Name == Subject; });
}

float FNeedsEventLog::ClockOf(const char* Event, const char* Name) const
{
	const FNeedsEvent* Entry = Find(Event, Name);
	// NaN makes equality and less-than or greater-than checks fail when the event is missing,
	// where 0 could pass for a real clock value.
	return Entry ? Entry->Clock : std::numeric_limits<float>::quiet_NaN();
}

std::vector<std::string> FNeedsEventLog::Labels() const
{
	std::vector<std::string> Result;
	for (const FNeedsEvent& Entry : Recorded)
	{
		// The converted text is a temporary that lasts until the end of the statement, so it is
		// copied into a std::string at once.
		std::string Label = TCHAR_TO_UTF8(*Entry.Event.ToString());
		if (!Entry.Name.IsNone())
		{
			Label += std::string(":") + TCHAR_TO_UTF8(*Entry.Name.ToString());
		}
		Result.push_back(Label);
	}
	return Result;
}

FSettingsRestorer::FSettingsRestorer()
{
	// The fields copied here and those written back in the destructor must stay the same set: a
	// setting that a test changes but that is absent from either list leaks into later tests.
	const UPellmoorNeedsSettings& Current = Mutable();
	FeaturePreset = Current.FeaturePreset;
	Features = Current.Features;
	DefaultNeeds = Current.DefaultNeeds;
	AmbientTemperature = Current.AmbientTemperature;
	bUseDayNightCycle = Current.bUseDayNightCycle;
	DayLengthMinutes = Current.DayLengthMinutes;
	StartTimeOfDay = Current.StartTimeOfDay;
	NightTemperatureDrop = Current.NightTemperatureDrop;
	DayNightCurve = Current.DayNightCurve;
}

// As a fixture member this runs after TearDown, so the fixture's world is already gone when the
// old settings return.
FSettingsRestorer::~FSettingsRestorer()
{
	UPellmoorNeedsSettings& Current = Mutable();
	Current.FeaturePreset = FeaturePreset;
	Current.Features = Features;
	Current.DefaultNeeds = DefaultNeeds;
	Current.AmbientTemperature = AmbientTemperature;
	Current.bUseDayNightCycle = bUseDayNightCycle;
	Current.DayLengthMinutes = DayLengthMinutes;
	Current.StartTimeOfDay = StartTimeOfDay;
	Current.NightTemperatureDrop = NightTemperatureDrop;
	Current.DayNightCurve = DayNightCurve;
}

UPellmoorNeedsSettings& FSettingsRestorer::Mutable()
{
	// This is the class default object, shared by the whole process, which is why changes to it
	// have to be undone.
	return *GetMutableDefault<UPellmoorNeedsSettings>();
}

FPellmoorNeedsDefinition MakeNeed(const char* Name, float Min, float Max, float Start)
{
	FPellmoorNeedsDefinition Need;
	Need.Name = FName(Name);
	Need.MinValue = Min;
	Need.MaxValue = Max;
	Need.StartValue = Start;
	return Need;
}

TArray<FPellmoorNeedsDefinition> StillDefaultNeeds()
{
	TArray<FPellmoorNeedsDefinition> Defaults;
	for (const char* Name : {"Health", "Stamina", "Hunger", "Thirst"})
	{
		FPellmoorNeedsDefinition Need = DefaultNeed(Name);
		// Only the copy loses its rates; the settings keep theirs.
		Need.DecayPerMinute = 0.f;
		Need.RegenPerMinute = 0.f;
		Defaults.Add(Need);
	}
	return Defaults;
}

FPellmoorNeedsDefinition DefaultNeed(const char* Name)
{
	const FName NeedName(Name);
	// Reads the settings at the time of the call, so a test that has replaced DefaultNeeds gets
	// its own definitions back.
	for (const FPellmoorNeedsDefinition& Need : UPellmoorNeedsSettings::Get()->DefaultNeeds)
	{
		if (Need.Name == NeedName)
		{
			return Need;
		}
	}
	// The failure is not fatal: the test is marked failed but goes on with a blank definition.
	ADD_FAILURE() << "no default need " << Name;
	return FPellmoorNeedsDefinition();
}

// Gives null when the name is absent. The pointer leads into the component's own list, so look it
// up again after anything that may rebuild or grow that list.
const FPellmoorNeedsDefinition* FindNeed(const UPellmoorNeedsComponent& Needs, const char* Name)
{
	const FName NeedName(Name);
	return Needs.GetNeeds().FindByPredicate([NeedName](const FPellmoorNeedsDefinition& Need) { return Need.Name == NeedName; });
}

float NeedValue(const UPellmoorNeedsComponent& Needs, const char* Name)
{
	const FPellmoorNeedsDefinition* Need = FindNeed(Needs, Name);
	EXPECT_NE(Need, nullptr) << "no need " << Name;
	// The 0 only lets the test run on after the expectation has already failed; it is not a
	// reading.
	return Need ? Need->Value : 0.f;
}

std::vector<std::string> NeedNames(const UPellmoorNeedsComponent& Needs)
{
	std::vector<std::string> Result;
	for (const FPellmoorNeedsDefinition& Need : Needs.GetNeeds())
	{
		Result.push_back(TCHAR_TO_UTF8(*Need.Name.ToString()));
	}
	return Result;
}

void FNeedsComponentTest::TearDown()
{
	// The world ends while the ownerless components are still rooted, so none of them can be
	// collected during its teardown.
	World.reset();
	for (UPellmoorNeedsComponent* Needs : Rooted)
	{
		Needs->RemoveFromRoot();
	}
	Rooted.Reset();
}

UPellmoorNeedsComponent* FNeedsComponentTest::MakeOwnerless()
{
	UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>();
	Needs->AddToRoot();
	Rooted.Add(Needs);
	return Needs;
}

UPellmoorNeedsComponent* FNeedsComponentTest::Build(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	// Configure has to come first because the build reads what it sets, such as bUseDefaultNeeds
	// and the component's own Needs.
	Configure(*Needs);
	FAccess::BuildNeedList(*Needs);
	return Needs;
}

UPellmoorNeedsComponent* FNeedsComponentTest::Build()
{
	return Build([](UPellmoorNeedsComponent&) {});
}

UPellmoorNeedsComponent* FNeedsComponentTest::BuildOnly(std::initializer_list<FPellmoorNeedsDefinition> OwnNeeds)
{
	// Capturing an initializer_list does not copy its elements. That is enough here because Build
	// runs the lambda before it returns, while the caller's list still exists.
	return Build([OwnNeeds](UPellmoorNeedsComponent& Needs)
	{
		Needs.bUseDefaultNeeds = false;
		for (const FPellmoorNeedsDefinition& Need : OwnNeeds)
		{
			Needs.Needs.Add(Need);
		}
	});
}

UPellmoorNeedsComponent* FNeedsComponentTest::AddToActor(AActor* Owner, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
{
	// Not added to Rooted: the actor is the outer and owner, and the component lives with it.
	UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(Owner);
	Configure(*Needs);
	Needs->RegisterComponent();
	return Needs;
}

UPellmoorNeedsComponent* FNeedsComponentTest::AddToActor(AActor* Owner)
{
	return AddToActor(Owner, [](UPellmoorNeedsComponent&) {});
}

UPellmoorNeedsComponent* FNeedsComponentTest::SpawnPawnWithNeeds(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
{
	return AddToActor(GetWorld().Spawn<APawn>(), Configure);
}

UPellmoorNeedsComponent* FNeedsComponentTest::SpawnPawnWithNeeds()
{
	return SpawnPawnWithNeeds([](UPellmoorNeedsComponent&) {});
}

FHostTestWorld& FNeedsComponentTest::GetWorld()
{
	// Tests that use only ownerless components never create a world, and several spawns in one
	// test share the same one.
	if (!World)
	{
		World = std::make_unique<FHostTestWorld>();
	}
	return *World;
}
