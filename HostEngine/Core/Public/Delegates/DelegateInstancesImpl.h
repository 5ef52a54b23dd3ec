/*
 * Stores one bound callable behind an interface typed by its signature, so that it can be run,
 * compared and copied without knowing what was bound. TDelegateInstance joins two parts: a guard,
 * which tells whether the target may still run and which object it belongs to, and a functor,
 * which makes the call. A call enters through Execute or ExecuteIfSafe, pins the guard for its
 * duration and goes on to the functor, which may add a stored payload after the caller's
 * arguments.
 */
#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateUObjectHooks.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <tuple>
#include <type_traits>
#include <utility>

// Left undefined, so only function signatures such as void(int32) give a usable type.
template <typename FuncType>
class IBaseDelegateInstance;

template <typename RetType, typename... ParamTypes>
class IBaseDelegateInstance<RetType(ParamTypes...)> : public IDelegateInstance
{
public:
	virtual RetType Execute(ParamTypes... Params) const = 0;
	// Calls the target when it is still alive; false when it is gone.
	virtual bool ExecuteIfSafe(ParamTypes... Params) const = 0;
	// A copy with the same handle, or null when the bound callable cannot be copied.
	virtual IBaseDelegateInstance* Clone() const = 0;
};

// bConst picks the matching member pointer: with true and void(int32), Type is void
// (UserClass::*)(int32) const.
template <class UserClass, bool bConst, typename FuncType>
struct TMemFunPtrType;

template <class UserClass, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<UserClass, false, RetType(ArgTypes...)>
{
	typedef RetType (UserClass::*Type)(ArgTypes...);
};

template <class UserClass, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<UserClass, true, RetType(ArgTypes...)>
{
	typedef RetType (UserClass::*Type)(ArgTypes...) const;
};

namespace DelegatePrivate
{
	// Target kinds: what keeps the binding alive, whether it may still run, and which object it refers to.
	struct FNoObjectGuard
	{
		bool IsSafe() const { return true; }
		const void* Object() const { return nullptr; }
		UObject* GetUObject() const { return nullptr; }
		// A dummy value, so that TDelegateInstance can call Pin on every guard kind alike.
		int32 Pin() const { return 0; }
	};

	// Makes no lifetime check: the object must outlive the binding.
	struct FRawGuard
	{
		const void* RawObject = nullptr;
		bool IsSafe() const { return true; }
		const void* Object() const { return RawObject; }
		UObject* GetUObject() const { return nullptr; }
		int32 Pin() const { return 0; }
	};

	template <class UserClass, ESPMode Mode>
	struct TSPGuard
	{
		TWeakPtr<UserClass, Mode> WeakObject;
		const void* RawObject = nullptr;
		bool IsSafe() const { return WeakObject.IsValid(); }
		// Null after expiry, so a new object at a reused address does not match this binding.
		const void* Object() const { return WeakObject.IsValid() ? RawObject : nullptr; }
		UObject* GetUObject() const { return nullptr; }
		TSharedPtr<UserClass, Mode> Pin() const { return WeakObject.Pin(); }
	};

	struct FUObjectGuard
	{
		UObject* ObjectPtr = nullptr;
		const void* RawObject = nullptr;
		FDelegateWeakObjectHandle Handle;
		bool bWeak = false;

		bool IsSafe() const
		{
			const FDelegateUObjectHooks& Hooks = FDelegateUObjectHooks::Get();
			return !bWeak || !Hooks.IsHandleValid || Hooks.IsHandleValid(Handle);
		}
		const void* Object() const { return IsSafe() ? RawObject : nullptr; }
		UObject* GetUObject() const { return IsSafe() ? ObjectPtr : nullptr; }
		int32 Pin() const { return 0; }
	};

	// Whether the guard is weak is decided here once: one made before the hooks are filled in
	// stays unchecked afterwards. The if constexpr is needed because the static_cast would not
	// compile for classes outside UObject.
	template <class UserClass>
	FUObjectGuard MakeUObjectGuard(const UserClass* InUserObject)
	{
		FUObjectGuard Guard;
		Guard.RawObject = InUserObject;
		if constexpr (std::is_base_of<UObject, UserClass>::value)
		{
			Guard.ObjectPtr = const_cast<UObject*>(static_cast<const UObject*>(InUserObject));
			const FDelegateUObjectHooks& Hooks = FDelegateUObjectHooks::Get();
			if (InUserObject && Hooks.MakeWeakHandle && Hooks.IsHandleValid)
			{
				Guard.Handle = Hooks.MakeWeakHandle(Guard.ObjectPtr);
				Guard.bWeak = true;
			}
		}
		return Guard;
	}

	template <typename FuncType, typename GuardType, typename FunctorType>
	class TDelegateInstance;

	template <typename RetType, typename... ParamTypes, typename GuardType, typename FunctorType>
	class TDelegateInstance<RetType(ParamTypes...), GuardType, FunctorType> final : public IBaseDelegateInstance<RetType(ParamTypes...)>
	{
	public:
		TDelegateInstance(GuardType&& InGuard, FunctorType&& InFunctor)
			: Guard(MoveTemp(InGuard)), Functor(MoveTemp(InFunctor)), Handle(FDelegateHandle::GenerateNewHandle)
		{
		}

		TDelegateInstance(const TDelegateInstance&) = default;

		UObject* GetUObject() const override { return Guard.GetUObject(); }
		const void* GetObjectForComparison() const override { return Guard.Object(); }
		bool IsSafeToExecute() const override { return Guard.IsSafe(); }
		FDelegateHandle GetHandle() const override { return Handle; }

		// Does not ask the guard, so the caller must check IsSafeToExecute first.
		RetType Execute(ParamTypes... Params) const override
		{
			// Holds a shared target until the call returns, even if the callee drops the last
			// other reference.
			const auto KeepAlive = Guard.Pin();
			(void)KeepAlive;
			return Functor(Forward<ParamTypes>(Params)...);
		}

		bool ExecuteIfSafe(ParamTypes... Params) const override
		{
			if (!Guard.IsSafe())
			{
				return false;
			}
			const auto KeepAlive = Guard.Pin();
			(void)KeepAlive;
			// The result is dropped; true says only that the call was made.
			Functor(Forward<ParamTypes>(Params)...);
			return true;
		}

		IBaseDelegateInstance<RetType(ParamTypes...)>* Clone() const override
		{
			// Clone is virtual and gets compiled for each instance type, so without this branch a
			// move-only functor would not build.
			if constexpr (std::is_copy_constructible<FunctorType>::value)
			{
				return new TDelegateInstance(*this);
			}
			else
			{
				return nullptr;
			}
		}

	private:
		GuardType Guard;
		// Mutable because Execute is const while the payload functors have non-const call
		// operators.
		mutable FunctorType Functor;
		FDelegateHandle Handle;
	};

	// Calls Func with the call arguments followed by the stored payload.
	template <typename RetType, typename FuncType, typename... VarTypes>
	struct TPayloadFunctor
	{
		FuncType Func;
		std::tuple<VarTypes...> Payload;

		template <typename... ParamTypes>
		RetType operator()(ParamTypes&&... Params)
		{
			// A call with (1, 2) and payload (7) becomes Func(1, 2, 7). Payload values are passed
			// as lvalues, so changes made through a reference last until the next call. The cast
			// discards the result when RetType is void.
			return std::apply([&](VarTypes&... Vars) -> RetType { return (RetType)Func(Forward<ParamTypes>(Params)..., Vars...); }, Payload);
		}
	};

	// Calls a member function on a fixed object, with the call arguments followed by the payload.
	template <typename RetType, class UserClass, typename MethodPtrType, typename... VarTypes>
	struct TMethodFunctor
	{
		// Not owned; watching its lifetime is left to the guard.
		UserClass* Object;
		MethodPtrType Method;
		std::tuple<VarTypes...> Payload;

		template <typename... ParamTypes>
		RetType operator()(ParamTypes&&... Params)
		{
			return std::apply([&](VarTypes&... Vars) -> RetType { return (RetType)(Object->*Method)(Forward<ParamTypes>(Params)..., Vars...); }, Payload);
		}
	};
}
