#pragma once

#include "NeedsComponentTestFixture.h"

#include "HostTesting/HostNetSession.h"

/**
 * Three machines: a dedicated server, the owning client (client 0) and another client (client 1). The owning
 * player's pawn gets a needs component on the server, which replicates to both clients. The project's default needs
 * are the built-in Health, Stamina, Hunger (starting at 50) and Thirst without decay or regeneration, and "Focus"
 * (0 to 10, no threshold effects), so nothing moves unless a test moves it.
 */
class FNeedsReplicationTest : public ::testing::Test
{
protected:
	static constexpr float Frame = 1.f / 60.f;

	void SetUp() override;
	void TearDown() override;

	/** Configure runs on the server's component before it registers (and so builds its list). */
	void Start(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure);
	void Start();

	void Step(int32 Frames = 1);
	void StepFor(float Seconds) { Session->StepFor(Seconds, Frame); }

	/** Bytes the server sent to the owning client and to the other client so far. */
	int64 BytesToOwner() const;
	int64 BytesToOther() const;

	/** The need events of a log, as "Event:Name" labels, without the ones that exist only on the server. */
	static std::vector<std::string> NeedEvents(const FNeedsEventLog& Log);

	void ResetLogs();

	FSettingsRestorer Settings;
	TUniquePtr<FHostNetSession> Session;
	UPellmoorNeedsComponent* Server = nullptr;
	UPellmoorNeedsComponent* Owner = nullptr;
	UPellmoorNeedsComponent* Other = nullptr;
	std::unique_ptr<FNeedsEventLog> ServerLog;
	std::unique_ptr<FNeedsEventLog> OwnerLog;
	std::unique_ptr<FNeedsEventLog> OtherLog;
};

/** The entry of NetValues with that name, or null. */
const FPellmoorNeedsNetValue* FindNetValue(const UPellmoorNeedsComponent& Needs, const char* Name);
