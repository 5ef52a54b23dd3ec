#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

namespace UE4Function_Private
{
	template <typename Ret, typename... ParamTypes>
	struct ICallable
	{
		virtual ~ICallable() = default;
		virtual Ret Call(ParamTypes... Params) = 0;
		virtual ICallable* Clone() const = 0;
	};

	template <typename FunctorType, bool bCopyable, typename Ret, typename... ParamTypes>
	struct TCallable final : ICallable<Ret, ParamTypes...>
	{
		template <typename ArgType>
		explicit TCallable(ArgType&& InFunctor) : Functor(Forward<ArgType>(InFunctor)) {}

		Ret Call(ParamTypes... Params) override { return (Ret)Functor(Forward<ParamTypes>(Params)...); }

		ICallable<Ret, ParamTypes...>* Clone() const override
		{
			if constexpr (bCopyable)
			{
				return new TCallable(Functor);
			}
			else
			{
				return nullptr;
			}
		}

		FunctorType Functor;
	};

	// A null function pointer makes an unbound function; any other callable is bound.
	template <typename T>
	bool IsBoundCallable(const T& Func)
	{
		if constexpr (std::is_pointer<T>::value || std::is_member_pointer<T>::value)
		{
			return Func != nullptr;
		}
		else
		{
			(void)Func;
			return true;
		}
	}

	// Owning function wrapper; bCopyable selects TFunction (copyable) or TUniqueFunction (move-only).
	template <bool bCopyable, typename FuncType>
	class TFunctionImpl;

	template <bool bCopyable, typename Ret, typename... ParamTypes>
	class TFunctionImpl<bCopyable, Ret(ParamTypes...)>
	{
		typedef ICallable<Ret, ParamTypes...> CallableType;

	public:
		TFunctionImpl() = default;
		TFunctionImpl(decltype(nullptr)) {}

		template <typename FunctorType,
			typename = std::enable_if_t<!std::is_same<std::decay_t<FunctorType>, TFunctionImpl>::value
				&& std::is_invocable<std::decay_t<FunctorType>&, ParamTypes...>::value>>
		TFunctionImpl(FunctorType&& InFunc)
		{
			if (IsBoundCallable(InFunc))
			{
				Callable = new TCallable<std::decay_t<FunctorType>, bCopyable, Ret, ParamTypes...>(Forward<FunctorType>(InFunc));
			}
		}

		TFunctionImpl(const TFunctionImpl& Other) : Callable(Other.Callable ? Other.Callable->Clone() : nullptr)
		{
			static_assert(bCopyable, "TUniqueFunction cannot be copied");
		}

		TFunctionImpl(TFunctionImpl&& Other) : Callable(Other.Callable) { Other.Callable = nullptr; }

		TFunctionImpl& operator=(const TFunctionImpl& Other)
		{
			static_assert(bCopyable, "TUniqueFunction cannot be copied");
			if (this != &Other)
			{
				CallableType* Copy = Other.Callable ? Other.Callable->Clone() : nullptr;
				Reset();
				Callable = Copy;
			}
			return *this;
		}

		TFunctionImpl& operator=(TFunctionImpl&& Other)
		{
			if (this != &Other)
			{
				Reset();
				Callable = Other.Callable;
				Other.Callable = nullptr;
			}
			return *this;
		}

		TFunctionImpl& operator=(decltype(nullptr)) { Reset(); return *this; }

		~TFunctionImpl() { Reset(); }

		void Reset()
		{
			delete Callable;
			Callable = nullptr;
		}

		explicit operator bool() const { return Callable != nullptr; }
		bool IsSet() const { return Callable != nullptr; }

		Ret operator()(ParamTypes... Params) const
		{
			checkf(Callable, TEXT("Attempting to call an unbound TFunction"));
			return Callable->Call(Forward<ParamTypes>(Params)...);
		}

		void CheckCallable() const { checkf(Callable, TEXT("Attempting to call an unbound TFunction")); }

		friend bool operator==(decltype(nullptr), const TFunctionImpl& Func) { return !Func; }
		friend bool operator==(const TFunctionImpl& Func, decltype(nullptr)) { return !Func; }
		friend bool operator!=(decltype(nullptr), const TFunctionImpl& Func) { return (bool)Func; }
		friend bool operator!=(const TFunctionImpl& Func, decltype(nullptr)) { return (bool)Func; }

	private:
		CallableType* Callable = nullptr;
	};
}

template <typename FuncType>
class TFunction;

// Copyable owning wrapper of any callable with this signature.
template <typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)> : public UE4Function_Private::TFunctionImpl<true, Ret(ParamTypes...)>
{
	typedef UE4Function_Private::TFunctionImpl<true, Ret(ParamTypes...)> Super;

public:
	using Super::Super;
	TFunction() = default;
	TFunction(const TFunction&) = default;
	TFunction(TFunction&&) = default;
	TFunction& operator=(const TFunction&) = default;
	TFunction& operator=(TFunction&&) = default;
};

template <typename FuncType>
class TUniqueFunction;

// Move-only owning wrapper; accepts move-only callables.
template <typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)> : public UE4Function_Private::TFunctionImpl<false, Ret(ParamTypes...)>
{
	typedef UE4Function_Private::TFunctionImpl<false, Ret(ParamTypes...)> Super;

public:
	using Super::Super;
	TUniqueFunction() = default;
	TUniqueFunction(TUniqueFunction&&) = default;
	TUniqueFunction& operator=(TUniqueFunction&&) = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	TUniqueFunction(TFunction<Ret(ParamTypes...)>&& Other) : Super(MoveTemp(static_cast<UE4Function_Private::TFunctionImpl<true, Ret(ParamTypes...)>&>(Other))) {}
};

template <typename FuncType>
class TFunctionRef;

// Non-owning reference to a callable; the callable must outlive the reference.
template <typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	template <typename FunctorType,
		typename = std::enable_if_t<!std::is_same<std::decay_t<FunctorType>, TFunctionRef>::value
			&& std::is_invocable<std::remove_reference_t<FunctorType>&, ParamTypes...>::value>>
	TFunctionRef(FunctorType&& InFunc)
		: Object((void*)&InFunc)
		, Invoker(&Invoke<std::remove_reference_t<FunctorType>>)
	{
	}

	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	Ret operator()(ParamTypes... Params) const { return Invoker(Object, Forward<ParamTypes>(Params)...); }

private:
	template <typename FunctorType>
	static Ret Invoke(void* Obj, ParamTypes... Params)
	{
		return (Ret)(*(FunctorType*)Obj)(Forward<ParamTypes>(Params)...);
	}

	void* Object;
	Ret (*Invoker)(void*, ParamTypes...);
};
