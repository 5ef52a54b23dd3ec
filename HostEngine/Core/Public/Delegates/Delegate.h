#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

template <typename FuncType>
class TDelegate;

// A single-cast native delegate: at most one bound target, called with Execute or ExecuteIfBound.
template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
	typedef IBaseDelegateInstance<RetType(ParamTypes...)> InstanceType;

	template <typename GuardType, typename FunctorType>
	static TDelegate MakeDelegate(GuardType&& Guard, FunctorType&& Functor)
	{
		TDelegate Result;
		Result.Instance = TSharedPtr<InstanceType>(new DelegatePrivate::TDelegateInstance<RetType(ParamTypes...), std::decay_t<GuardType>, std::decay_t<FunctorType>>(
			Forward<GuardType>(Guard), Forward<FunctorType>(Functor)));
		return Result;
	}

public:
	typedef RetType(TFuncType)(ParamTypes...);
	typedef RetType RetValType;

	TDelegate() = default;
	TDelegate(decltype(nullptr)) {}
	TDelegate(const TDelegate& Other) : Instance(CloneInstance(Other)) {}
	TDelegate(TDelegate&& Other) = default;
	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			Instance = CloneInstance(Other);
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&& Other) = default;

	template <typename... VarTypes>
	static TDelegate CreateStatic(typename std::add_pointer<RetType(ParamTypes..., VarTypes...)>::type InFunc, VarTypes... Vars)
	{
		typedef typename std::add_pointer<RetType(ParamTypes..., VarTypes...)>::type FuncPtrType;
		return MakeDelegate(DelegatePrivate::FNoObjectGuard(), DelegatePrivate::TPayloadFunctor<RetType, FuncPtrType, VarTypes...>{InFunc, {MoveTemp(Vars)...}});
	}

	template <typename FunctorType, typename... VarTypes>
	static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		return MakeDelegate(DelegatePrivate::FNoObjectGuard(), DelegatePrivate::TPayloadFunctor<RetType, std::decay_t<FunctorType>, VarTypes...>{Forward<FunctorType>(InFunctor), {MoveTemp(Vars)...}});
	}

	template <typename UserClass, typename FunctorType, typename... VarTypes>
	static TDelegate CreateWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes... Vars)
	{
		return MakeDelegate(DelegatePrivate::MakeUObjectGuard<UserClass>(InUserObject),
			DelegatePrivate::TPayloadFunctor<RetType, std::decay_t<FunctorType>, VarTypes...>{Forward<FunctorType>(InFunctor), {MoveTemp(Vars)...}});
	}

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return MakeRawDelegate<UserClass, decltype(InFunc)>(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return MakeRawDelegate<const UserClass, decltype(InFunc)>(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return MakeSPDelegate<UserClass, Mode, decltype(InFunc)>(InUserObjectRef, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return MakeSPDelegate<UserClass, Mode, decltype(InFunc)>(InUserObjectRef, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateSP(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return CreateSP(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateSP(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return CreateSP(ConstCastSharedRef<UserClass>(StaticCastSharedRef<const UserClass>(InUserObject->AsShared())), InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateThreadSafeSP(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return CreateSP(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateUObject(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return MakeUObjectDelegate<UserClass, decltype(InFunc)>(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateUObject(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return MakeUObjectDelegate<const UserClass, decltype(InFunc)>(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename... VarTypes>
	void BindStatic(typename std::add_pointer<RetType(ParamTypes..., VarTypes...)>::type InFunc, VarTypes... Vars) { *this = CreateStatic(InFunc, MoveTemp(Vars)...); }

	template <typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes... Vars) { *this = CreateLambda(Forward<FunctorType>(InFunctor), MoveTemp(Vars)...); }

	template <typename UserClass, typename FunctorType, typename... VarTypes>
	void BindWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes... Vars) { *this = CreateWeakLambda(InUserObject, Forward<FunctorType>(InFunctor), MoveTemp(Vars)...); }

	template <typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateRaw(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindRaw(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateRaw(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateSP(InUserObjectRef, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateSP(InUserObjectRef, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindSP(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateSP(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindSP(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateSP(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindThreadSafeSP(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateSP(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateUObject(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindUObject(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, RetType(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateUObject(InUserObject, InFunc, MoveTemp(Vars)...);
	}

	// Bound, and the target (if held weakly) still alive.
	bool IsBound() const { return Instance.IsValid() && Instance->IsSafeToExecute(); }
	bool IsBoundToObject(const void* InUserObject) const { return Instance.IsValid() && Instance->HasSameObject(InUserObject); }
	bool IsCompactable() const { return !Instance.IsValid() || Instance->IsCompactable(); }
	void Unbind() { Instance.Reset(); }
	FDelegateHandle GetHandle() const { return Instance.IsValid() ? Instance->GetHandle() : FDelegateHandle(); }
	UObject* GetUObject() const { return Instance.IsValid() ? Instance->GetUObject() : nullptr; }
	IDelegateInstance* GetDelegateInstanceProtected() const { return Instance.Get(); }

	RetType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), TEXT("Execute called on an unbound delegate"));
		// Keep the binding alive even when the target unbinds this delegate while it runs.
		const TSharedPtr<InstanceType> KeepAlive = Instance;
		return KeepAlive->Execute(Forward<ParamTypes>(Params)...);
	}

	template <typename R = RetType, typename = std::enable_if_t<std::is_void<R>::value>>
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		const TSharedPtr<InstanceType> KeepAlive = Instance;
		return KeepAlive.IsValid() && KeepAlive->ExecuteIfSafe(Forward<ParamTypes>(Params)...);
	}

	// Host-only: the shared binding, used by multicast delegates so copies of the list share their entries.
	TSharedPtr<InstanceType> GetSharedInstance() const { return Instance; }

private:
	static TSharedPtr<InstanceType> CloneInstance(const TDelegate& Other)
	{
		return Other.Instance.IsValid() ? TSharedPtr<InstanceType>(Other.Instance->Clone()) : TSharedPtr<InstanceType>();
	}

	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	static TDelegate MakeRawDelegate(UserClass* InUserObject, MethodPtrType InFunc, VarTypes... Vars)
	{
		DelegatePrivate::FRawGuard Guard;
		Guard.RawObject = InUserObject;
		return MakeDelegate(MoveTemp(Guard), DelegatePrivate::TMethodFunctor<RetType, UserClass, MethodPtrType, VarTypes...>{InUserObject, InFunc, {MoveTemp(Vars)...}});
	}

	template <typename UserClass, ESPMode Mode, typename MethodPtrType, typename... VarTypes>
	static TDelegate MakeSPDelegate(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodPtrType InFunc, VarTypes... Vars)
	{
		DelegatePrivate::TSPGuard<UserClass, Mode> Guard;
		Guard.WeakObject = InUserObjectRef;
		Guard.RawObject = &InUserObjectRef.Get();
		return MakeDelegate(MoveTemp(Guard), DelegatePrivate::TMethodFunctor<RetType, UserClass, MethodPtrType, VarTypes...>{&InUserObjectRef.Get(), InFunc, {MoveTemp(Vars)...}});
	}

	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	static TDelegate MakeUObjectDelegate(UserClass* InUserObject, MethodPtrType InFunc, VarTypes... Vars)
	{
		return MakeDelegate(DelegatePrivate::MakeUObjectGuard<std::remove_const_t<UserClass>>(InUserObject),
			DelegatePrivate::TMethodFunctor<RetType, UserClass, MethodPtrType, VarTypes...>{InUserObject, InFunc, {MoveTemp(Vars)...}});
	}

	TSharedPtr<InstanceType> Instance;
};

template <typename FuncType>
class TMulticastDelegate;

// A multicast native delegate. Broadcast calls the bindings in the order they were added and skips targets that
// are gone. Bindings added during a broadcast are not called by it; bindings removed during a broadcast are not
// called if they have not run yet; a nested broadcast sees the same rules.
template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
	typedef IBaseDelegateInstance<void(ParamTypes...)> InstanceType;

public:
	typedef TDelegate<void(ParamTypes...)> FDelegate;

	TMulticastDelegate() = default;
	TMulticastDelegate(const TMulticastDelegate& Other) : InvocationList(Other.InvocationList) {}
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			if (LockCount > 0)
			{
				ClearEntries();
				InvocationList.Append(Other.InvocationList);
			}
			else
			{
				InvocationList = Other.InvocationList;
			}
		}
		return *this;
	}

	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		if (!InNewDelegate.IsBound())
		{
			return FDelegateHandle();
		}
		CompactIfUnlocked();
		InvocationList.Add(TSharedPtr<InstanceType>(InNewDelegate.GetSharedInstance()->Clone()));
		return InNewDelegate.GetHandle();
	}

	FDelegateHandle Add(FDelegate&& InNewDelegate)
	{
		if (!InNewDelegate.IsBound())
		{
			return FDelegateHandle();
		}
		CompactIfUnlocked();
		InvocationList.Add(InNewDelegate.GetSharedInstance());
		const FDelegateHandle Handle = InNewDelegate.GetHandle();
		InNewDelegate.Unbind();
		return Handle;
	}

	template <typename... VarTypes>
	FDelegateHandle AddStatic(typename std::add_pointer<void(ParamTypes..., VarTypes...)>::type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateStatic(InFunc, MoveTemp(Vars)...));
	}

	template <typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		return Add(FDelegate::CreateLambda(Forward<FunctorType>(InFunctor), MoveTemp(Vars)...));
	}

	template <typename UserClass, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes... Vars)
	{
		return Add(FDelegate::CreateWeakLambda(InUserObject, Forward<FunctorType>(InFunctor), MoveTemp(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename TMemFunPtrType<UserClass, false, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateSP(InUserObjectRef, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename TMemFunPtrType<UserClass, true, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateSP(InUserObjectRef, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddSP(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateSP(InUserObject, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddSP(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateSP(InUserObject, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddThreadSafeSP(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateSP(InUserObject, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, typename TMemFunPtrType<UserClass, false, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateUObject(InUserObject, InFunc, MoveTemp(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(const UserClass* InUserObject, typename TMemFunPtrType<UserClass, true, void(ParamTypes..., VarTypes...)>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateUObject(InUserObject, InFunc, MoveTemp(Vars)...));
	}

	// Removes the binding with this handle; true when there was one.
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
		{
			if (InvocationList[Index].IsValid() && InvocationList[Index]->GetHandle() == Handle)
			{
				RemoveAtIndex(Index);
				return true;
			}
		}
		return false;
	}

	// Removes every binding to this object and returns how many there were.
	int32 RemoveAll(const void* InUserObject)
	{
		int32 NumRemoved = 0;
		for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
		{
			if (InvocationList[Index].IsValid() && InvocationList[Index]->HasSameObject(InUserObject))
			{
				RemoveAtIndex(Index);
				++NumRemoved;
			}
		}
		return NumRemoved;
	}

	void Clear() { ClearEntries(); }

	bool IsBound() const
	{
		for (const TSharedPtr<InstanceType>& Entry : InvocationList)
		{
			if (Entry.IsValid() && Entry->IsSafeToExecute())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const TSharedPtr<InstanceType>& Entry : InvocationList)
		{
			if (Entry.IsValid() && Entry->HasSameObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	void Broadcast(ParamTypes... Params) const
	{
		++LockCount;
		bool bNeedsCompaction = false;
		const int32 NumToCall = InvocationList.Num();
		for (int32 Index = 0; Index < NumToCall; ++Index)
		{
			// The local copy keeps the binding alive if its handler removes it; removed entries are left as nulls.
			const TSharedPtr<InstanceType> Entry = InvocationList[Index];
			if (!Entry.IsValid() || !Entry->ExecuteIfSafe(Params...))
			{
				bNeedsCompaction = true;
			}
		}
		--LockCount;
		if (bNeedsCompaction)
		{
			const_cast<TMulticastDelegate*>(this)->CompactIfUnlocked();
		}
	}

private:
	void RemoveAtIndex(int32 Index)
	{
		if (LockCount > 0)
		{
			InvocationList[Index].Reset();
			return;
		}
		InvocationList.RemoveAt(Index);
	}

	void ClearEntries()
	{
		if (LockCount > 0)
		{
			for (TSharedPtr<InstanceType>& Entry : InvocationList)
			{
				Entry.Reset();
			}
			return;
		}
		InvocationList.Empty();
	}

	void CompactIfUnlocked()
	{
		if (LockCount == 0)
		{
			InvocationList.RemoveAll([](const TSharedPtr<InstanceType>& Entry) { return !Entry.IsValid() || Entry->IsCompactable(); });
		}
	}

	TArray<TSharedPtr<InstanceType>> InvocationList;
	mutable int32 LockCount = 0;
};

template <typename RetType, typename... ParamTypes>
using TBaseDelegate = TDelegate<RetType(ParamTypes...)>;

template <typename RetType, typename... ParamTypes>
using TBaseMulticastDelegate = TMulticastDelegate<RetType(ParamTypes...)>;

#include "Delegates/DelegateCombinations.h"

DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
