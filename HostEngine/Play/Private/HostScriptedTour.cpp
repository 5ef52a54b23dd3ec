/*
 * Plays a fixed list of actions by feeding keys and mouse motion to the local player's controller.
 * Each Tick runs the current action's motion until it reports done, then waits for the objective
 * count or the time limit. Finish lets go of the held keys and moves to the next action. Walking
 * and looking find their targets in the session's placed locations and both steer through Turn.
 */
#include "HostScriptedTour.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HostDemoSession.h"
#include "HostInputFeed.h"

namespace
{
	// Mouse motion of one unit turns the example character by this many degrees (at its default sensitivity).
	constexpr float DegreesPerMouseUnit = 2.5f;
	// The most a scripted hand turns in one frame, and how close is close enough.
	constexpr float MaxTurnPerFrame = 6.f;
	constexpr float TurnTolerance = 1.f;
	// It walks only while roughly facing its goal, and stops this near it.
	constexpr float WalkWhileWithin = 20.f;
	constexpr float ArriveDistance = 35.f;
	// Eye height of the example character above its location, for aiming.
	constexpr float EyeHeight = 68.f;
}

FHostScriptedTour::FHostScriptedTour(FHostDemoSession& InSession, const IHostTourProgress& InProgress)
	: Session(InSession), Progress(InProgress)
{
	const FVector Here = FVector::ZeroVector;
	// The number before the time limit is a total of objectives since the start, not a count for
	// that action, so it rises from 1 to 6 down the list. For a Wait the time limit is the length
	// of the wait.
	Actions = {
		{TEXT("wait for the first card"), EKind::Wait, NAME_None, Here, FKey(), 0, 1.f},
		{TEXT("sprint ahead (Shift + W)"), EKind::Sprint, NAME_None, Here, FKey(), 1, 6.f},
		{TEXT("walk into the berries"), EKind::WalkTo, TEXT("Berries"), Here, FKey(), 0, 15.f},
		{TEXT("walk into the waterskin"), EKind::WalkTo, TEXT("Waterskin"), Here, FKey(), 2, 15.f},
		{TEXT("walk into the frost hollow"), EKind::WalkTo, TEXT("FrostHollow"), Here, FKey(), 3, 20.f},
		{TEXT("stand by the campfire"), EKind::WalkTo, TEXT("Campfire"), FVector(-110.f, 40.f, 0.f), FKey(), 4, 30.f},
		{TEXT("step up to the bedroll"), EKind::WalkTo, TEXT("Bedroll"), FVector(-220.f, 0.f, 0.f), FKey(), 0, 15.f},
		{TEXT("look at the bedroll"), EKind::LookAt, TEXT("Bedroll"), Here, FKey(), 0, 5.f},
		{TEXT("sleep in the bedroll (E)"), EKind::Tap, NAME_None, Here, EKeys::E, 5, 10.f},
		{TEXT("switch to Horror (F2)"), EKind::Tap, NAME_None, Here, EKeys::F2, 6, 10.f},
		{TEXT("look up at the campfire"), EKind::LookAt, TEXT("Campfire"), FVector(0.f, 0.f, 120.f), FKey(), 0, 5.f},
		{TEXT("wait on the last card"), EKind::Wait, NAME_None, Here, FKey(), 0, 4.f},
	};
}

FString FHostScriptedTour::GetActionName() const
{
	return IsFinished() ? FString() : FString(Actions[Step].Name);
}

bool FHostScriptedTour::Tick(float DeltaSeconds)
{
	if (IsFinished())
	{
		return false;
	}
	const FAction& Action = Actions[Step];
	// A negative delta counts as zero, so an action's clock never runs backwards.
	ActionTime += FMath::Max(DeltaSeconds, 0.f);
	// Finished motion is not run again: a Tap sends its key once, however many frames its
	// objective takes, while Sprint's keys stay held until Finish.
	if (!bMotionDone)
	{
		bMotionDone = RunAction(Action);
	}
	const bool bObjectiveDone = Action.AwaitObjectives <= 0 || Progress.GetObjectivesDone() >= Action.AwaitObjectives;
	const bool bOutOfTime = ActionTime >= Action.TimeLimit;
	// A Wait ends only by its time limit and so is not counted as timed out. Other actions need
	// both motion and objective, or run out of time: the sprint stops after about 6 s even if the
	// first objective is still open.
	if ((bMotionDone && bObjectiveDone && Action.Kind != EKind::Wait) || bOutOfTime)
	{
		TimedOut += bOutOfTime && Action.Kind != EKind::Wait ? 1 : 0;
		Finish();
	}
	return !IsFinished();
}

void FHostScriptedTour::Finish()
{
	// Keys are released directly because Hold would remove them from HeldKeys while this loop
	// walks it.
	for (const FKey& Key : HeldKeys)
	{
		FHostInputFeed::ReleaseKey(Session.GetLocalController(), Key);
	}
	HeldKeys.Reset();
	++Step;
	ActionTime = 0.f;
	bMotionDone = false;
}

bool FHostScriptedTour::RunAction(const FAction& Action)
{
	FVector Target = FVector::ZeroVector;
	// A name the map did not place leaves no target; walking and looking then count as done at
	// once, and only the objective or the time limit holds the action.
	const bool bHasTarget = !Action.Target.IsNone() && Session.GetPlacedLocation(Action.Target, Target);
	switch (Action.Kind)
	{
	case EKind::Wait:
		return true;
	case EKind::Sprint:
		Hold(EKeys::LeftShift, true);
		Hold(EKeys::W, true);
		return true;
	case EKind::WalkTo:
		return !bHasTarget || WalkTowards(Target + Action.Offset);
	case EKind::LookAt:
		return !bHasTarget || LookTowards(Target + Action.Offset);
	case EKind::Tap:
		FHostInputFeed::TapKey(Session.GetLocalController(), Action.Key);
		return true;
	}
	return true;
}

void FHostScriptedTour::Hold(const FKey& Key, bool bDown)
{
	APlayerController* Controller = Session.GetLocalController();
	// Acts only on a change of state, so WalkTowards can ask for W every frame and still send a
	// single press.
	if (bDown == HeldKeys.Contains(Key))
	{
		return;
	}
	if (bDown)
	{
		FHostInputFeed::PressKey(Controller, Key);
		HeldKeys.Add(Key);
		return;
	}
	FHostInputFeed::ReleaseKey(Controller, Key);
	HeldKeys.Remove(Key);
}

bool FHostScriptedTour::Turn(float DesiredYaw, float DesiredPitch, bool bWithPitch)
{
	APlayerController* Controller = Session.GetLocalController();
	if (Controller == nullptr)
	{
		return true;
	}
	const FRotator Current = Controller->GetControlRotation();
	// Normalizing takes the short way round: from yaw 170 to -170 the raw difference of -340
	// becomes 20. That is clamped to 6 degrees, which is 2.4 mouse units.
	const float YawError = FRotator::NormalizeAxis(DesiredYaw - Current.Yaw);
	const float PitchError = bWithPitch ? FRotator::NormalizeAxis(DesiredPitch - Current.Pitch) : 0.f;
	// Correction goes on down to half the tolerance, so the aim settles inside the limit tested
	// below rather than on its edge. An error of 0.8 degrees is still corrected but already counts
	// as on target.
	if (FMath::Abs(YawError) > TurnTolerance * 0.5f)
	{
		FHostInputFeed::SetAxis(Controller, EKeys::MouseX, FMath::Clamp(YawError, -MaxTurnPerFrame, MaxTurnPerFrame) / DegreesPerMouseUnit);
	}
	if (FMath::Abs(PitchError) > TurnTolerance * 0.5f)
	{
		FHostInputFeed::SetAxis(Controller, EKeys::MouseY, FMath::Clamp(PitchError, -MaxTurnPerFrame, MaxTurnPerFrame) / DegreesPerMouseUnit);
	}
	return FMath::Abs(YawError) <= TurnTolerance && FMath::Abs(PitchError) <= TurnTolerance;
}

bool FHostScriptedTour::WalkTowards(const FVector& Target)
{
	const APlayerController* Controller = Session.GetLocalController();
	const APawn* Pawn = Controller != nullptr ? Controller->GetPawn() : nullptr;
	if (Pawn == nullptr)
	{
		return false;
	}
	// Height is dropped, so a target above or below the pawn can still be reached.
	const FVector ToTarget = (Target - Pawn->GetActorLocation()) * FVector(1.f, 1.f, 0.f);
	if (ToTarget.Size() <= ArriveDistance)
	{
		Hold(EKeys::W, false);
		return true;
	}
	const float DesiredYaw = FMath::RadiansToDegrees(FMath::Atan2(ToTarget.Y, ToTarget.X));
	Turn(DesiredYaw, 0.f, false);
	const float YawError = FRotator::NormalizeAxis(DesiredYaw - Controller->GetControlRotation().Yaw);
	// Beyond 20 degrees off course W is let go and the pawn turns without walking, which avoids
	// wide arcs around the target.
	Hold(EKeys::W, FMath::Abs(YawError) <= WalkWhileWithin);
	return false;
}

bool FHostScriptedTour::LookTowards(const FVector& Target)
{
	const APlayerController* Controller = Session.GetLocalController();
	const APawn* Pawn = Controller != nullptr ? Controller->GetPawn() : nullptr;
	if (Pawn == nullptr)
	{
		return false;
	}
	// Measured from the eyes, not the pawn's location: a point 100 units away and 100 above the
	// eyes needs a pitch of 45 degrees.
	const FVector ToTarget = Target - (Pawn->GetActorLocation() + FVector(0.f, 0.f, EyeHeight));
	const float DesiredYaw = FMath::RadiansToDegrees(FMath::Atan2(ToTarget.Y, ToTarget.X));
	const float DesiredPitch = FMath::RadiansToDegrees(FMath::Atan2(ToTarget.Z, ToTarget.Size2D()));
	return Turn(DesiredYaw, DesiredPitch, true);
}
