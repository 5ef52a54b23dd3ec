/*
 * Issues delegate handle IDs from an atomic counter and holds the one hooks instance.
 */
#include "Delegates/Delegate.h"
#include "Delegates/DelegateUObjectHooks.h"

#include <atomic>

uint64 FDelegateHandle::GenerateNewID()
{
	static std::atomic<uint64> NextID{1};
	return NextID.fetch_add(1);
}

FDelegateUObjectHooks& FDelegateUObjectHooks::Get()
{
	static FDelegateUObjectHooks Hooks;
	return Hooks;
}
