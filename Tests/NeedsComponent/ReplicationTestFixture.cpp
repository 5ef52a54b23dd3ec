/*
 * Builds the session the replication tests run in and tears it down again. SetUp writes the
 * default needs, and Start then creates the component on the server's pawn, steps once so it
 * replicates, and looks up both client copies.
 */
#include "ReplicationTestFixture.h"

#include "Engine/NetConnection.h"

void FNeedsReplicationTest::SetUp()
{
	TArray<FPellmoorNeedsDefinition> Defaults = StillDefaultNeeds();
	// Index 2 is Hunger; starting halfway leaves it room to move both ways.
	Defaults[2].StartValue = 50.f;
	Defaults.Add(MakeNeed("Focus", 0.f, 10.f, 10.f));
	Settings.Mutable().DefaultNeeds = Defaults;
}

void FNeedsReplicationTest::TearDown()
{
	// The logs were made on components of the session, so they go first.
	ServerLog.reset();
	OwnerLog.reset();
	OtherLog.reset();
	Session.Reset();
}

void FNeedsReplicationTest::Start(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
{
	Session.Reset(new FHostNetSession());
	Step();
	Server = NewObject<UPellmoorNeedsComponent>(Session->GetServerPawn(0));
	// Must come before RegisterComponent, which builds the list from what Configure has set.
	Configure(*Server);
	Server->RegisterComponent();
	Step();
	Owner = Session->FindOnClient(0, Server);
	Other = Session->FindOnClient(1, Server);
	ASSERT_NE(Owner, nullptr);
	ASSERT_NE(Other, nullptr);
	// Attached after the first replication, so the logs start without the events of the initial
	// state.
	ServerLog = std::make_unique<FNeedsEventLog>(*Server);
	OwnerLog = std::make_unique<FNeedsEventLog>(*Owner);
	OtherLog = std::make_unique<FNeedsEventLog>(*Other);
}

void FNeedsReplicationTest::Start()
{
	Start([](UPellmoorNeedsComponent&) {});
}

void FNeedsReplicationTest::Step(int32 Frames)
{
	Session->Step(Frame, Frames);
}

int64 FNeedsReplicationTest::BytesToOwner() const
{
	return Session->GetServerConnection(0)->OutTotalBytes;
}

int64 FNeedsReplicationTest::BytesToOther() const
{
	return Session->GetServerConnection(1)->OutTotalBytes;
}

std::vector<std::string> FNeedsReplicationTest::NeedEvents(const FNeedsEventLog& Log)
{
	std::vector<std::string> Result;
	for (const std::string& Label : Log.Labels())
	{
		// A result of 0 from rfind with position 0 means the label starts with that text.
		if (Label.rfind("Damaged", 0) != 0 && Label.rfind("ItemConsumed", 0) != 0)
		{
			Result.push_back(Label);
		}
	}
	return Result;
}

// Needs a finished Start, since the log pointers are null before it.
void FNeedsReplicationTest::ResetLogs()
{
	ServerLog->Reset();
	OwnerLog->Reset();
	OtherLog->Reset();
}

const FPellmoorNeedsNetValue* FindNetValue(const UPellmoorNeedsComponent& Needs, const char* Name)
{
	const FName NeedName(Name);
	return FAccess::NetValues(Needs).FindByPredicate([NeedName](const FPellmoorNeedsNetValue& Entry) { return Entry.Name == NeedName; });
}
