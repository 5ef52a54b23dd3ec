/*
 * Gives network tests a fixture that builds a new simulated session before each test and destroys
 * it afterwards. Tests spawn actors in the server world and then step the session in frames of
 * 1/60 second.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreMinimal.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostNetSession.h"
#include "HostTesting/HostStdStrings.h"
#include "NetProbes.h"

constexpr float Frame = 1.f / 60.f;

/** A dedicated server with two clients (client 0 and client 1), unless a test makes its own session. */
class FNetTest : public ::testing::Test
{
protected:
	/* MakeOptions is called here and not in a constructor, so a derived fixture's override takes
	   effect. */
	void SetUp() override { Session.Reset(new FHostNetSession(MakeOptions())); }
	void TearDown() override { Session.Reset(); }

	virtual FHostNetSessionOptions MakeOptions() const { return FHostNetSessionOptions(); }

	FHostNetSession& Net() { return *Session; }

	template <class T>
	T* SpawnOnServer(AActor* Owner = nullptr)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Owner;
		return Session->GetServerWorld()->SpawnActor<T>(T::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
	}

	void StepFrames(int32 Frames = 1) { Session->Step(Frame, Frames); }

	TUniquePtr<FHostNetSession> Session;
};
