/*
 * Holds the fixture shared by the input tests: the world and its player are built in the
 * constructor, SetUp fetches the controller and pawn, and StepAndLog turns one frame into a list
 * of handler calls.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "HostInputFeed.h"
#include "HostTesting/HostTestWorld.h"
#include "InputProbes.h"

// A standalone world whose local player possesses an input probe pawn.
class FInputTest : public ::testing::Test
{
protected:
	static constexpr float Frame = 1.f / 60.f;

	// Options is static because it runs while the fixture is still being constructed.
	FInputTest() : TestWorld(Options()) {}

	void SetUp() override
	{
		Controller = TestWorld.GetPlayerController();
		// The cast gives null for any other pawn class, which the assertion below catches.
		Pawn = Cast<AInputProbePawn>(TestWorld.GetPlayerPawn());
		ASSERT_NE(Controller, nullptr);
		ASSERT_NE(Pawn, nullptr);
	}

	static FHostTestWorldOptions Options()
	{
		FHostTestWorldOptions Result;
		Result.bWithLocalPlayer = true;
		Result.GameModeClass = AInputProbeGameMode::StaticClass();
		return Result;
	}

	// The pawn's log of the next frame alone.
	std::vector<std::string> StepAndLog()
	{
		Pawn->Log.Reset();
		TestWorld.Step(Frame);
		std::vector<std::string> Result;
		for (const FString& Entry : Pawn->Log)
		{
			Result.emplace_back(*Entry);
		}
		return Result;
	}

	FHostTestWorld TestWorld;
	// Both pointers refer to objects living in TestWorld and are not owned here.
	APlayerController* Controller = nullptr;
	AInputProbePawn* Pawn = nullptr;
};
