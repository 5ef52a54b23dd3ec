/*
 * Switches presets through the keys and through SwitchPreset and reads the result from the
 * features of the needs component. The fixture holds one usable preset at each end and an empty
 * entry between them, so a switch and a refusal can be told apart by the hunger and thirst flags.
 * A second fixture swaps the game mode to get a character that also listens to F1.
 */
#include "ExampleTestSupport.h"

#include "ExampleProbes.h"
#include "GameFramework/WorldSettings.h"
#include "PellmoorNeedsPreset.h"

namespace
{
UPellmoorNeedsPreset* MakePreset(UObject* Outer, bool bHunger, bool bThirst)
{
	UPellmoorNeedsPreset* Preset = NewObject<UPellmoorNeedsPreset>(Outer);
	Preset->Features.bHunger = bHunger;
	Preset->Features.bThirst = bThirst;
	return Preset;
}
} // namespace

class FExamplePresetTest : public FExampleCharacterTest
{
protected:
	void SetUp() override
	{
		FExampleCharacterTest::SetUp();
		Character->SwitchablePresets = {MakePreset(Character, false, true), nullptr, MakePreset(Character, true, false)};
	}
};

TEST_F(FExamplePresetTest, PresetKeysSwitchTheNeedsFeatures)
{
	Press(EKeys::F1);
	Step();
	EXPECT_FALSE(Needs->GetFeatures().bHunger);
	EXPECT_TRUE(Needs->GetFeatures().bThirst);
	Press(EKeys::F3);
	Step();
	EXPECT_TRUE(Needs->GetFeatures().bHunger);
	EXPECT_FALSE(Needs->GetFeatures().bThirst);
}

TEST_F(FExamplePresetTest, IndicesOutOfRangeOrEmptyEntriesDoNothing)
{
	// Starts from preset 0, so that a wrong switch to entry 2 would show as Hunger on and Thirst
	// off. Index 1 is the empty entry and 3 is the first past the end.
	Character->SwitchPreset(0);
	ASSERT_FALSE(Needs->GetFeatures().bHunger);
	for (const int32 Index : {-1, 1, 3, 4, MAX_int32, MIN_int32})
	{
		Character->SwitchPreset(Index);
		EXPECT_FALSE(Needs->GetFeatures().bHunger) << Index;
		EXPECT_TRUE(Needs->GetFeatures().bThirst) << Index;
	}
	Press(EKeys::F2);
	Press(EKeys::F4);
	Step();
	EXPECT_FALSE(Needs->GetFeatures().bHunger);
	EXPECT_TRUE(Needs->GetFeatures().bThirst);
}

TEST_F(FExamplePresetTest, PresetKeysDoNothingWhilePaused)
{
	World->GetWorld()->GetWorldSettings()->SetHostPaused(true);
	Press(EKeys::F1);
	Step();
	EXPECT_TRUE(Needs->GetFeatures().bHunger);
}

class FExampleListeningTest : public FExampleCharacterTest
{
protected:
	// The base SetUp calls this while it builds the world, so the player's pawn is already the
	// listening character.
	UClass* GameModeClass() const override { return AExampleListeningGameMode::StaticClass(); }
};

TEST_F(FExampleListeningTest, F1WithAnotherListenerRunsBoth)
{
	AExampleListeningCharacter* Listening = Cast<AExampleListeningCharacter>(Character);
	ASSERT_NE(Listening, nullptr);
	Listening->SwitchablePresets = {MakePreset(Listening, false, false)};
	Press(EKeys::F1);
	Step();
	EXPECT_EQ(Listening->F1Presses, 1);
	EXPECT_FALSE(Needs->GetFeatures().bHunger);
}
