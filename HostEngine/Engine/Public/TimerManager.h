/*
 * Schedules callbacks on a clock that is driven by Tick. The SetTimer templates wrap an object and
 * its method in an FTimerCallback and pass it to InternalSetTimer; the timers are kept as
 * FTimerData entries in one array. Callers hold just an FTimerHandle, which the pause and query
 * calls take to name the timer.
 */
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Templates/Function.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Engine/TimerHandle.h"

DECLARE_DELEGATE(FTimerDelegate);

// Calls functions after a delay, once or repeatedly, on the game time of its world. A timer whose object is gone
// is removed without being called.
class ENGINE_API FTimerManager
{
public:
	FTimerManager() = default;
	// A copy would hold the same timers under the same handles and could call them a second time.
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)(), float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		FTimerCallback Callback;
		Callback.Object = InObj;
		Callback.bRequiresObject = true;
		// The captured pointer does not keep InObj alive. The weak Object set above is what allows
		// a check before the call, so it must refer to the same object.
		Callback.Function = [InObj, InTimerMethod]() { (InObj->*InTimerMethod)(); };
		InternalSetTimer(InOutHandle, MoveTemp(Callback), InRate, InbLoop, InFirstDelay);
	}

	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)() const, float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		FTimerCallback Callback;
		// Const is cast away only because the weak pointer's type is a non-const UObject; the
		// lambda still calls a const method.
		Callback.Object = const_cast<UObject*>(static_cast<const UObject*>(InObj));
		Callback.bRequiresObject = true;
		Callback.Function = [InObj, InTimerMethod]() { (InObj->*InTimerMethod)(); };
		InternalSetTimer(InOutHandle, MoveTemp(Callback), InRate, InbLoop, InFirstDelay);
	}

	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f);
	// No object is passed here, so whatever the function captures must outlive the timer or be
	// checked inside the function.
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void(void)>&& Callback, float InRate, bool InbLoop, float InFirstDelay = -1.f);
	FTimerHandle SetTimerForNextTick(TFunction<void(void)>&& Callback);

	// By reference, unlike PauseTimer, so the caller's handle can be changed too; copies held
	// elsewhere keep their value.
	void ClearTimer(FTimerHandle& InHandle);
	void ClearAllTimersForObject(const void* Object);
	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	bool TimerExists(FTimerHandle InHandle) const;
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	bool IsTimerPending(FTimerHandle InHandle) const;
	// Seconds until the timer fires; -1 for a timer that does not exist.
	float GetTimerRemaining(FTimerHandle InHandle) const;
	float GetTimerElapsed(FTimerHandle InHandle) const;
	float GetTimerRate(FTimerHandle InHandle) const;

	// Advances the timers by DeltaTime and calls the ones that are due, earliest first.
	void Tick(float DeltaTime);

private:
	struct FTimerCallback
	{
		TFunction<void()> Function;
		FTimerDelegate Delegate;
		TWeakObjectPtr<UObject> Object;
		// Tells a callback that never had an object from one whose object is gone, since the weak
		// pointer reads null for both.
		bool bRequiresObject = false;
		bool bUsesDelegate = false;
	};

	struct FTimerData
	{
		uint64 Handle = 0;
		FTimerCallback Callback;
		double ExpireTime = 0.0;
		float Rate = 0.f;
		bool bLoop = false;
		bool bPaused = false;
		double PausedRemaining = 0.0;
		uint64 Sequence = 0;
		uint64 AddedInTick = 0;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerCallback&& Callback, float InRate, bool InbLoop, float InFirstDelay);
	FTimerData* FindTimer(FTimerHandle InHandle);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	int32 FindNextDue() const;
	bool HasTimer(uint64 Handle) const;
	bool IsCallable(const FTimerCallback& Callback) const;
	static void Execute(const FTimerCallback& Callback);

	TArray<FTimerData> Timers;
	// A double, because summed frame times outgrow a float: from 524288 seconds on, neighbouring
	// floats are 0.0625 apart, and adding a 0.016 frame would not move the clock.
	double InternalTime = 0.0;
	uint64 LastHandle = 0;
	uint64 LastSequence = 0;
	uint64 TickCount = 0;
	bool bTicking = false;
};
