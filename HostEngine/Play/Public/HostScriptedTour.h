#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class FHostDemoSession;

// How far the guided tour has got, as its cards show it: the number of objectives ticked off so far.
class HOSTPLAY_API IHostTourProgress
{
public:
	virtual ~IHostTourProgress() = default;
	virtual int32 GetObjectivesDone() const = 0;
};

/**
 * A scripted player for the example map: it plays only through the host input feed, turning with the mouse and
 * walking with the keys as a person at the keyboard would, and walks the guided tour: it sprints, eats and drinks,
 * walks into the frost hollow, warms up at the campfire, sleeps in the bedroll (E), switches to Horror (F2), looks
 * up at the fire and waits on the last card. After each action that an objective follows it waits for the tour to tick that objective
 * off, or for the action's time limit of game time. It finds its way by where the map placed things.
 */
class HOSTPLAY_API FHostScriptedTour
{
public:
	FHostScriptedTour(FHostDemoSession& InSession, const IHostTourProgress& InProgress);

	// Feeds this frame's input; call before the session steps the frame. False once the script has ended.
	bool Tick(float DeltaSeconds);

	bool IsFinished() const { return Step >= Actions.Num(); }
	// The action under way, for a printout; empty once finished.
	FString GetActionName() const;
	// Actions that ran out of time before their objective was ticked off.
	int32 GetTimedOutActions() const { return TimedOut; }

private:
	enum class EKind : uint8
	{
		Wait,
		Sprint,
		WalkTo,
		LookAt,
		Tap
	};

	struct FAction
	{
		const TCHAR* Name;
		EKind Kind;
		// The map actor walked to or looked at, and where relative to it.
		FName Target;
		FVector Offset;
		FKey Key;
		// The number of objectives done that ends the action; 0 ends it on its own.
		int32 AwaitObjectives;
		// Seconds of game time before the action gives up waiting.
		float TimeLimit;
	};

	// True once the action's own motion is over (arrived, looking, tapped, waited).
	bool RunAction(const FAction& Action);
	bool WalkTowards(const FVector& Target);
	bool LookTowards(const FVector& Target);
	// Turns by mouse motion towards the yaw and pitch; true when within the tolerance of both.
	bool Turn(float DesiredYaw, float DesiredPitch, bool bWithPitch);
	void Hold(const FKey& Key, bool bDown);
	void Finish();

	FHostDemoSession& Session;
	const IHostTourProgress& Progress;
	TArray<FAction> Actions;
	TSet<FKey> HeldKeys;
	int32 Step = 0;
	float ActionTime = 0.f;
	bool bMotionDone = false;
	int32 TimedOut = 0;
};
