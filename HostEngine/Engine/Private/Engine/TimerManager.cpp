/*
 * Runs timers against an internal clock that moves only in Tick. Setting a timer stores an entry
 * under a new, growing handle number, and later calls search the list for that number, so the
 * handle of a removed timer simply finds nothing. Tick keeps picking the earliest due entry until
 * none is left. Sequence numbers order entries due at the same time, and the tick number holds
 * back those added while the tick runs.
 */
#include "TimerManager.h"

FString FTimerHandle::ToString() const
{
	return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle));
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	FTimerCallback Callback;
	Callback.Delegate = InDelegate;
	Callback.bUsesDelegate = true;
	InternalSetTimer(InOutHandle, MoveTemp(Callback), InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, TFunction<void(void)>&& Callback, float InRate, bool InbLoop, float InFirstDelay)
{
	FTimerCallback TimerCallback;
	TimerCallback.Function = MoveTemp(Callback);
	InternalSetTimer(InOutHandle, MoveTemp(TimerCallback), InRate, InbLoop, InFirstDelay);
}

FTimerHandle FTimerManager::SetTimerForNextTick(TFunction<void(void)>&& Callback)
{
	FTimerHandle Handle;
	FTimerCallback TimerCallback;
	TimerCallback.Function = MoveTemp(Callback);
	FTimerData Data;
	Data.Handle = ++LastHandle;
	Data.Callback = MoveTemp(TimerCallback);
	// Already due, so the next Tick fires it even with a zero delta.
	Data.ExpireTime = InternalTime;
	Data.Sequence = ++LastSequence;
	// Tags a timer set from a callback with the running tick, which FindNextDue skips. Without
	// this, a callback that sets itself again for the next tick would keep the current one going
	// forever.
	Data.AddedInTick = bTicking ? TickCount : 0;
	Timers.Add(MoveTemp(Data));
	Handle.Handle = LastHandle;
	return Handle;
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerCallback&& Callback, float InRate, bool InbLoop, float InFirstDelay)
{
	// Reusing a handle replaces its old timer. As this comes before the rate check, a rate of zero
	// or less just clears the timer and leaves the handle invalid.
	ClearTimer(InOutHandle);
	// Negated so that a NaN rate is rejected as well.
	if (!(InRate > 0.f))
	{
		return;
	}
	// A negative first delay means "use the rate", while zero means due at the next tick. With the
	// clock at 10, a rate of 2 and a first delay of 0.5, a loop is due at 10.5 and then 12.5.
	const float FirstDelay = InFirstDelay >= 0.f ? InFirstDelay : InRate;
	FTimerData Data;
	Data.Handle = ++LastHandle;
	Data.Callback = MoveTemp(Callback);
	Data.Rate = InRate;
	Data.bLoop = InbLoop;
	Data.ExpireTime = InternalTime + FirstDelay;
	Data.Sequence = ++LastSequence;
	Data.AddedInTick = bTicking ? TickCount : 0;
	Timers.Add(MoveTemp(Data));
	InOutHandle.Handle = LastHandle;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	if (InHandle.IsValid())
	{
		Timers.RemoveAll([&InHandle](const FTimerData& Data) { return Data.Handle == InHandle.Handle; });
	}
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	// Get(true) also returns an object already marked pending kill, so its timers can still be
	// matched during destruction. Callbacks without bRequiresObject are left alone.
	Timers.RemoveAll([Object](const FTimerData& Data)
		{ return Data.Callback.bRequiresObject && static_cast<const void*>(Data.Callback.Object.Get(true)) == Object; });
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (Data != nullptr && !Data->bPaused)
	{
		Data->bPaused = true;
		// Keeps the time left rather than the due time: paused at 10 and due at 12.5 stores 2.5,
		// and resuming at 20 makes it due at 22.5.
		Data->PausedRemaining = Data->ExpireTime - InternalTime;
	}
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (Data != nullptr && Data->bPaused)
	{
		Data->bPaused = false;
		Data->ExpireTime = InternalTime + Data->PausedRemaining;
	}
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data != nullptr && !Data->bPaused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data != nullptr && Data->bPaused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	// Pending means set during the running tick, and so held back until the next one.
	return Data != nullptr && bTicking && Data->AddedInTick == TickCount;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	if (Data == nullptr)
	{
		return -1.f;
	}
	return static_cast<float>(Data->bPaused ? Data->PausedRemaining : Data->ExpireTime - InternalTime);
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data != nullptr ? Data->Rate - GetTimerRemaining(InHandle) : -1.f;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data != nullptr ? Data->Rate : -1.f;
}

void FTimerManager::Tick(float DeltaTime)
{
	// A callback that calls Tick again is ignored, which keeps the clock and TickCount fixed for
	// the whole pass.
	if (bTicking)
	{
		return;
	}
	bTicking = true;
	++TickCount;
	if (DeltaTime > 0.f)
	{
		InternalTime += DeltaTime;
	}
	// Searches afresh after each timer, because callbacks can add, remove or reorder entries and
	// make an index stale.
	for (int32 Index = FindNextDue(); Index != INDEX_NONE; Index = FindNextDue())
	{
		FTimerData& Data = Timers[Index];
		const uint64 Handle = Data.Handle;
		if (!IsCallable(Data.Callback))
		{
			Timers.RemoveAt(Index);
			continue;
		}
		// The callback may set or clear timers, so it runs from a copy and the entry is looked up again after.
		const FTimerCallback Callback = Data.Callback;
		int32 CallCount = 1;
		if (Data.bLoop)
		{
			// Catches up on missed periods: due at 1.0 with rate 0.5 and the clock at 2.2 gives
			// 1.2 / 0.5, cut to 2, plus 1 = 3 calls, for 1.0, 1.5 and 2.0. The next due time
			// becomes 2.5, past the clock.
			CallCount = static_cast<int32>((InternalTime - Data.ExpireTime) / Data.Rate) + 1;
			Data.ExpireTime += CallCount * static_cast<double>(Data.Rate);
			// A fresh number puts the loop behind other timers due at the same moment.
			Data.Sequence = ++LastSequence;
		}
		else
		{
			// Removed before it fires, so the callback already sees its own timer as gone.
			Timers.RemoveAt(Index);
		}
		for (int32 Call = 0; Call < CallCount; ++Call)
		{
			// Checked before each call, since an earlier call may have destroyed the bound object.
			if (!IsCallable(Callback))
			{
				break;
			}
			Execute(Callback);
			// A loop cleared by its own callback drops the catch-up calls that remain.
			if (Call + 1 < CallCount && !HasTimer(Handle))
			{
				break;
			}
		}
	}
	bTicking = false;
}

int32 FTimerManager::FindNextDue() const
{
	int32 Best = INDEX_NONE;
	for (int32 Index = 0; Index < Timers.Num(); ++Index)
	{
		const FTimerData& Data = Timers[Index];
		if (Data.bPaused || Data.AddedInTick == TickCount || Data.ExpireTime > InternalTime)
		{
			continue;
		}
		if (Best == INDEX_NONE || Data.ExpireTime < Timers[Best].ExpireTime || (Data.ExpireTime == Timers[Best].ExpireTime && Data.Sequence < Timers[Best].Sequence))
		{
			Best = Index;
		}
	}
	return Best;
}

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	for (FTimerData& Data : Timers)
	{
		if (Data.Handle == InHandle.Handle)
		{
			return &Data;
		}
	}
	return nullptr;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	// The shared search changes nothing, so casting const away only avoids a second copy of it.
	return const_cast<FTimerManager*>(this)->FindTimer(InHandle);
}

bool FTimerManager::HasTimer(uint64 Handle) const
{
	for (const FTimerData& Data : Timers)
	{
		if (Data.Handle == Handle)
		{
			return true;
		}
	}
	return false;
}

bool FTimerManager::IsCallable(const FTimerCallback& Callback) const
{
	if (Callback.bRequiresObject && !Callback.Object.IsValid())
	{
		return false;
	}
	return Callback.bUsesDelegate ? Callback.Delegate.IsBound() : static_cast<bool>(Callback.Function);
}

void FTimerManager::Execute(const FTimerCallback& Callback)
{
	if (Callback.bUsesDelegate)
	{
		Callback.Delegate.ExecuteIfBound();
		return;
	}
	Callback.Function();
}
