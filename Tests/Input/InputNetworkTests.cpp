/*
 * Runs a server with several clients in one process and checks that a pawn's input is bound and
 * handled on the client that owns it, not on the server or on another client.
 */
#include <gtest/gtest.h>

#include "GameFramework/PlayerController.h"
#include "HostInputFeed.h"
#include "HostTesting/HostNetSession.h"
#include "InputProbes.h"

namespace
{
constexpr float Frame = 1.f / 60.f;

FHostNetSessionOptions ProbeSession()
{
	FHostNetSessionOptions Options;
	Options.DefaultPawnClass = AInputProbePawn::StaticClass();
	return Options;
}
} // namespace

TEST(InputNetwork, OnlyTheOwningClientBindsItsPawnsInput)
{
	FHostNetSession Session(ProbeSession());
	// Both clients need their copies of the server's pawn before FindOnClient can return them.
	Session.Step(Frame, 3);
	AInputProbePawn* ServerPawn = Cast<AInputProbePawn>(Session.GetServerPawn(0));
	ASSERT_NE(ServerPawn, nullptr);
	AInputProbePawn* OwnerPawn = Session.FindOnClient(0, ServerPawn);
	AInputProbePawn* OtherPawn = Session.FindOnClient(1, ServerPawn);
	ASSERT_NE(OwnerPawn, nullptr);
	ASSERT_NE(OtherPawn, nullptr);

	EXPECT_EQ(ServerPawn->SetupCount, 0);
	EXPECT_EQ(ServerPawn->InputComponent, nullptr);
	EXPECT_EQ(OtherPawn->SetupCount, 0);
	EXPECT_EQ(OwnerPawn->SetupCount, 1);
	ASSERT_NE(OwnerPawn->InputComponent, nullptr);

	APlayerController* ClientController = Session.GetClientPlayerController(0);
	ASSERT_NE(ClientController, nullptr);
	// On the server this player is remote, so the feed refuses to press keys for it.
	EXPECT_FALSE(FHostInputFeed::PressKey(Session.GetServerPlayerController(0), EKeys::E));
	ASSERT_TRUE(FHostInputFeed::PressKey(ClientController, EKeys::E));
	Session.Step(Frame);
	EXPECT_TRUE(OwnerPawn->Log.Contains(TEXT("Pressed")));
	// The log is an ordinary member that is not replicated, so an entry here would mean the
	// handler ran on the server.
	EXPECT_FALSE(ServerPawn->Log.Contains(TEXT("Pressed")));
}
