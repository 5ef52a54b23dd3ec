#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "CoreMinimal.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorTemperatureSourceComponent.h"
#include "PellmoorTemperatureSubsystem.h"
#include "PellmoorTemperatureVolume.h"
#include "../NeedsComponent/NeedsComponentTestFixture.h"

class UCurveFloat;

/** A curve through the given (hour, offset) keys, registered in the asset registry under Path when one is given. */
UCurveFloat* MakeCurve(std::initializer_list<std::pair<float, float>> Keys, const TCHAR* Path = nullptr);

/**
 * One game world per test, made on first use so that a test can change the settings the subsystem starts from.
 * Settings and registered assets are restored afterwards.
 */
class FTemperatureTest : public ::testing::Test
{
protected:
	void TearDown() override;

	FHostTestWorld& GetWorld();
	UPellmoorTemperatureSubsystem& Subsystem();

	/** Runs the world for that many seconds of world time, in frames of FrameSeconds. */
	void Advance(float Seconds, float FrameSeconds = 1.f / 60.f);

	/** A volume of the default box (half-extent 1000 x 1000 x 500), already playing. */
	APellmoorTemperatureVolume* SpawnVolume(const FVector& Location, EPellmoorNeedsVolumeMode Mode, float Temperature, int32 Priority = 0);

	/** A heat source at the location, the root of an actor of its own, registered with the world. */
	UPellmoorTemperatureSourceComponent* SpawnSource(const FVector& Location, float Temperature = 22.f);

	/**
	 * A pawn with a root at the location and a needs component (default needs), configured before it registers.
	 * The world is standalone, so the component simulates.
	 */
	UPellmoorNeedsComponent* SpawnCharacter(const FVector& Location, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure);
	UPellmoorNeedsComponent* SpawnCharacter(const FVector& Location);

	/** The sample there, with the effects it asks for. */
	float Sample(const FVector& Location, TArray<FName>* OutEffects = nullptr);

	FSettingsRestorer Settings;

private:
	std::unique_ptr<FHostTestWorld> World;
};

/** Gives an actor without a root component one, so that it has a location and can move. */
void GiveRoot(AActor& Actor);

/** A status effect without modifiers that only the environment asks for. */
FPellmoorNeedsStatusEffect MakeEnvironmentEffect(const TCHAR* Id);

/** The settings object that tests change (restored by the restorers). */
UPellmoorNeedsSettings& MutableSettings();
