/*
 * Applies a dead zone and then a sensitivity to an axis value by key, passing keys missing from
 * its table, such as the trigger axes, through unchanged.
 */
#include "HostWindowAxis.h"

namespace
{
	struct FAxisSetting
	{
		const FKey* Key;
		float DeadZone;
		float Sensitivity;
	};

	constexpr float StickDeadZone = 0.25f;
	constexpr float MouseSensitivity = 0.07f;

	const FAxisSetting AxisSettings[] = {
		{&EKeys::Gamepad_LeftX, StickDeadZone, 1.0f},
		{&EKeys::Gamepad_LeftY, StickDeadZone, 1.0f},
		{&EKeys::Gamepad_RightX, StickDeadZone, 1.0f},
		{&EKeys::Gamepad_RightY, StickDeadZone, 1.0f},
		{&EKeys::MouseX, 0.0f, MouseSensitivity},
		{&EKeys::MouseY, 0.0f, MouseSensitivity},
	};

	float OutsideDeadZone(float Value, float DeadZone)
	{
		if (DeadZone <= 0.0f)
		{
			return Value;
		}
		// What lies past the dead zone is stretched to start at 0: with a zone of 0.25, 0.625
		// gives 0.375 / 0.75 = 0.5. The sign is put back below.
		const float Magnitude = FMath::Max(0.0f, FMath::Abs(Value) - DeadZone) / (1.0f - DeadZone);
		return Value < 0.0f ? -Magnitude : Magnitude;
	}
}

float HostWindowAxis::Apply(const FKey& Key, float Value)
{
	if (!FMath::IsFinite(Value))
	{
		return 0.0f;
	}
	for (const FAxisSetting& Setting : AxisSettings)
	{
		if (*Setting.Key == Key)
		{
			return OutsideDeadZone(Value, Setting.DeadZone) * Setting.Sensitivity;
		}
	}
	return Value;
}
