/*
 * Refers to an object by its slot in the global object array plus the serial number the slot had
 * at assignment, so a slot reused with another serial number no longer resolves. The same test is
 * installed as hooks for native delegates.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"
#include "Delegates/DelegateUObjectHooks.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	const int32 Index = Object ? GUObjectArray.ObjectToIndex(Object) : INDEX_NONE;
	const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
	// Null and objects without a slot both end as a reset pointer.
	if (Item == nullptr)
	{
		Reset();
		return *this;
	}
	ObjectIndex = Index;
	ObjectSerialNumber = Item->SerialNumber;
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (Item == nullptr || Item->Object == nullptr || Item->SerialNumber != ObjectSerialNumber)
	{
		return nullptr;
	}
	if (!bEvenIfPendingKill && (Item->IsPendingKill() || Item->IsUnreachable()))
	{
		return nullptr;
	}
	return Item->Object;
}

bool FWeakObjectPtr::IsValid(bool bEvenIfPendingKill, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	return Get(bEvenIfPendingKill) != nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	// A zero serial number means nothing was assigned, which counts as empty and not as stale.
	if (ObjectSerialNumber == 0)
	{
		return false;
	}
	// The flag is inverted for Get: IsStale(true) calls Get(false), which gives null for an object
	// pending kill, so that object counts as stale.
	return Get(!bIncludingIfPendingKill) == nullptr;
}

namespace
{
	FDelegateWeakObjectHandle MakeDelegateWeakHandle(const UObject* Object)
	{
		const FWeakObjectPtr Weak(Object);
		FDelegateWeakObjectHandle Handle;
		Handle.ObjectIndex = Weak.GetObjectIndex();
		Handle.ObjectSerialNumber = Weak.GetSerialNumber();
		return Handle;
	}

	bool IsDelegateWeakHandleValid(const FDelegateWeakObjectHandle& Handle)
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Handle.ObjectIndex);
		return Item && Item->Object && Item->SerialNumber == Handle.ObjectSerialNumber && !Item->IsPendingKill() && !Item->IsUnreachable();
	}

	// Lets native delegates bound with BindUObject/AddUObject hold their object weakly.
	struct FInstallDelegateHooks
	{
		FInstallDelegateHooks()
		{
			FDelegateUObjectHooks& Hooks = FDelegateUObjectHooks::Get();
			Hooks.MakeWeakHandle = &MakeDelegateWeakHandle;
			Hooks.IsHandleValid = &IsDelegateWeakHandleValid;
		}
	};
	// Its constructor installs the hooks during static initialisation.
	FInstallDelegateHooks GInstallDelegateHooks;
}
