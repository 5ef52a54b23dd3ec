#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ExampleTestSupport.h"
#include "HostTesting/HostNetSession.h"

/**
 * A dedicated server with two clients, each playing the example character through the example game mode. Packets
 * spend a few frames on the way, so what the server does on its own shows before the owning client's word arrives.
 */
class FExampleNetTest : public ::testing::Test
{
protected:
	static constexpr float Frame = 1.f / 60.f;
	static constexpr int32 LatencyFrames = 4;
	// Frames for a message to reach the other side and be acted on there.
	static constexpr int32 RoundTrip = 2 * LatencyFrames + 4;

	void SetUp() override
	{
		Settings.Mutable().DefaultNeeds = StillDefaultNeeds();
		FHostNetSessionOptions Options;
		Options.GameModeClass = APellmoorNeedsExampleGameMode::StaticClass();
		Options.LatencyFrames = LatencyFrames;
		Session = std::make_unique<FHostNetSession>(Options);
		Step(RoundTrip);
		Server = Cast<APellmoorNeedsExampleCharacter>(Session->GetServerPawn(0));
		ASSERT_NE(Server, nullptr);
		Owner = Session->FindOnClient(0, Server);
		OwnerController = Session->GetClientPlayerController(0);
		ASSERT_NE(Owner, nullptr);
		ASSERT_NE(OwnerController, nullptr);
		ASSERT_TRUE(Owner->IsLocallyControlled());
		ASSERT_NE(Owner->Needs, nullptr);
	}

	void TearDown() override { Session.reset(); }

	void Step(int32 Frames = 1) { Session->Step(Frame, Frames); }
	void Press(const FKey& Key) { ASSERT_TRUE(FHostInputFeed::PressKey(OwnerController, Key)) << *Key.ToString(); }

	/** The owning client's character asks the server to sprint, whatever it believes itself. */
	void RequestSprint(bool bSprint)
	{
		UFunction* Function = Owner->FindFunction(TEXT("ServerSetSprint"));
		ASSERT_NE(Function, nullptr);
		struct
		{
			bool bSprint;
		} Parms{bSprint};
		Owner->ProcessEvent(Function, &Parms);
	}

	static float WalkSpeedOf(const APellmoorNeedsExampleCharacter& Character)
	{
		return Character.GetCharacterMovement()->MaxWalkSpeed / Character.Needs->GetMovementSpeedMultiplier();
	}

	FSettingsRestorer Settings;
	std::unique_ptr<FHostNetSession> Session;
	APellmoorNeedsExampleCharacter* Server = nullptr;
	APellmoorNeedsExampleCharacter* Owner = nullptr;
	APlayerController* OwnerController = nullptr;
};
