#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "CoreMinimal.h"
#include "Example/PellmoorNeedsExampleCharacter.h"
#include "Example/PellmoorNeedsExampleGameMode.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "HostInputFeed.h"
#include "HostTesting/HostTestWorld.h"
#include "NeedsComponentTestFixture.h"
#include "PellmoorNeedsComponent.h"

/**
 * A standalone world whose local player plays the example character through the example game mode; the needs hold
 * still unless sprinting or a test moves them. Keys are fed through the host input feed and reach the character
 * with the next frame.
 */
class FExampleCharacterTest : public ::testing::Test
{
protected:
	static constexpr float Frame = 1.f / 60.f;

	void SetUp() override;
	void TearDown() override { World.reset(); }

	virtual UClass* GameModeClass() const { return APellmoorNeedsExampleGameMode::StaticClass(); }

	void Step(int32 Frames = 1) { World->Step(Frame, Frames); }
	void StepFor(float Seconds) { World->StepFor(Seconds, Frame); }
	void Press(const FKey& Key) { ASSERT_TRUE(FHostInputFeed::PressKey(Controller, Key)) << *Key.ToString(); }
	void Release(const FKey& Key) { ASSERT_TRUE(FHostInputFeed::ReleaseKey(Controller, Key)) << *Key.ToString(); }
	void Axis(const FKey& Key, float Value) { ASSERT_TRUE(FHostInputFeed::SetAxis(Controller, Key, Value)) << *Key.ToString(); }

	/** The movement input the last frame gave the movement component. */
	FVector LastMoveInput() const { return Character->GetLastMovementInputVector(); }
	float CameraHeight() const;

	FSettingsRestorer Settings;
	std::unique_ptr<FHostTestWorld> World;
	APlayerController* Controller = nullptr;
	APellmoorNeedsExampleCharacter* Character = nullptr;
	UPellmoorNeedsComponent* Needs = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};
