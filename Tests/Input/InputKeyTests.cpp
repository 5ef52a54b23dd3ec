/*
 * Checks the input keys as plain values, without a world: their names, their kinds, and how
 * unknown names behave.
 */
#include <gtest/gtest.h>

#include "InputCoreTypes.h"

TEST(InputKeys, KeysCarryTheEngineKeyNames)
{
	const struct
	{
		// A reference, so the table tests the EKeys constants themselves.
		const FKey& Key;
		const char* Name;
	} Cases[] = {
		{EKeys::W, "W"},
		{EKeys::Up, "Up"},
		{EKeys::SpaceBar, "SpaceBar"},
		{EKeys::F4, "F4"},
		{EKeys::LeftShift, "LeftShift"},
		{EKeys::MouseX, "MouseX"},
		{EKeys::Gamepad_RightY, "Gamepad_RightY"},
		{EKeys::Gamepad_FaceButton_Left, "Gamepad_FaceButton_Left"},
		{EKeys::Gamepad_LeftThumbstick, "Gamepad_LeftThumbstick"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_STREQ(*Case.Key.ToString(), Case.Name);
		EXPECT_TRUE(Case.Key.IsValid()) << Case.Name;
		// A key built from its name equals the constant, so names can be used to look keys up.
		EXPECT_EQ(FKey(Case.Name), Case.Key) << Case.Name;
	}
}

TEST(InputKeys, KindsOfKeys)
{
	EXPECT_TRUE(EKeys::MouseX.IsFloatAxis());
	EXPECT_TRUE(EKeys::MouseX.ShouldUpdateAxisWithoutSamples());
	EXPECT_TRUE(EKeys::Gamepad_LeftY.IsFloatAxis());
	// This flag separates the two kinds of axis: the mouse must be updated on frames without
	// samples, the stick need not be.
	EXPECT_FALSE(EKeys::Gamepad_LeftY.ShouldUpdateAxisWithoutSamples());
	EXPECT_TRUE(EKeys::Gamepad_LeftY.IsGamepadKey());
	EXPECT_FALSE(EKeys::SpaceBar.IsFloatAxis());
	EXPECT_TRUE(EKeys::LeftShift.IsModifierKey());
	EXPECT_TRUE(EKeys::LeftMouseButton.IsMouseButton());
}

TEST(InputKeys, UnknownNamesAreNotKeys)
{
	EXPECT_FALSE(FKey("NoSuchKey").IsValid());
	EXPECT_FALSE(FKey().IsValid());
	EXPECT_FALSE(EKeys::Invalid.IsValid());
	// Asking an invalid key for its kind is allowed and answers false.
	EXPECT_FALSE(FKey("NoSuchKey").IsFloatAxis());
}
