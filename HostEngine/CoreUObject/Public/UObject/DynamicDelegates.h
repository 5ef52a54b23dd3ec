/*
 * Gives delegates that bind functions by name a typed C++ face. The binding macros pass a method
 * both as a pointer, which lets the compiler check its signature, and as text, from which the
 * stored name is made. The declaring macros generate one class per delegate: a call packs its
 * arguments into an FParms block, hands the block to the script delegate base, then passes each
 * argument and its slot to CopyOutParm. The field order of FParms must stay that of the signature
 * function, because the callee is reached through an untyped pointer to the block.
 */
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ScriptDelegates.h"

// A forward declaration is enough, because the macros only use UFunction as a pointer return type.
class UFunction;

// Base of the classes that DECLARE_DYNAMIC_MULTICAST_DELEGATE* declare. Functions are bound by name, as UFUNCTIONs.
template <typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	// Being nested in a template keeps the method type out of template argument deduction, so
	// UserClass is deduced from the object pointer alone. A method inherited from a base class can
	// then be bound through a derived object, since a pointer to a base member converts to a
	// pointer to a derived member.
	template <class UserClass>
	struct TMethodPtrResolver
	{
		// The return type is fixed to void, so a function that returns a value cannot be bound to
		// a multicast delegate.
		typedef void (UserClass::*FMethodPtr)(ParamTypes...);
	};

	// InMethodPtr exists for the compile-time check only; what gets stored is the object and the
	// function name. UserClass must be a complete type derived from UObject for the cast in
	// MakeBinding to be correct.
	template <class UserClass>
	void __Internal_AddDynamic(UserClass* InUserObject, typename TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		Add(MakeBinding(InUserObject, InFunctionName));
	}

	// Takes the same path as __Internal_AddDynamic but ends in AddUnique, the call meant for code
	// that may bind the same object and function more than once.
	template <class UserClass>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, typename TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		AddUnique(MakeBinding(InUserObject, InFunctionName));
	}

	// A binding is identified by object and name, so removal needs the same pair that was used to
	// add it. No FScriptDelegate has to be built for this.
	template <class UserClass>
	void __Internal_RemoveDynamic(UserClass* InUserObject, typename TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		Remove((const UObject*)InUserObject, InFunctionName);
	}

	// Takes a const object because it only asks a question. UserClass is still deduced without the
	// const, so the method pointer type is the same one that the adding functions use.
	template <class UserClass>
	bool __Internal_IsAlreadyBound(const UserClass* InUserObject, typename TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr, FName InFunctionName) const
	{
		(void)InMethodPtr;
		return Contains((const UObject*)InUserObject, InFunctionName);
	}

private:
	// Shared by both adding functions, so that they store identical bindings for the same object
	// and name.
	template <class UserClass>
	static FScriptDelegate MakeBinding(UserClass* InUserObject, FName InFunctionName)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction((UObject*)InUserObject, InFunctionName);
		return Binding;
	}
};

// Base of the classes that DECLARE_DYNAMIC_DELEGATE* declare.
template <typename RetValType, typename... ParamTypes>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	// Has to be spelled out, because declaring the constructor below would otherwise leave the
	// class without a default constructor.
	TBaseDynamicDelegate() = default;
	// Explicit because an FScriptDelegate carries no parameter types: nothing here checks that its
	// function fits this signature, so the caller has to ask for the conversion by name.
	explicit TBaseDynamicDelegate(const FScriptDelegate& InScriptDelegate) : FScriptDelegate(InScriptDelegate) {}

	// Same arrangement as in the multicast base, but the return type takes part in the check as
	// well.
	template <class UserClass>
	struct TMethodPtrResolver
	{
		typedef RetValType (UserClass::*FMethodPtr)(ParamTypes...);
	};

	// Binds this delegate itself instead of adding to a list, so no temporary FScriptDelegate is
	// needed. As with the multicast functions, the method pointer is checked by the compiler and
	// then dropped.
	template <class UserClass>
	void __Internal_BindDynamic(UserClass* InUserObject, typename TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		BindUFunction((UObject*)InUserObject, InFunctionName);
	}
};

// FuncName is used twice, once as an expression and once as text. It therefore has to be written
// as the method itself, such as &UMyObject::OnHit: a variable holding the pointer would compile,
// but the text would be the name of the variable.
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// The # operator takes the argument as written, before macro expansion, so a macro that stands for
// a method name would give its own name as text.
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Deriving the name from the same kind of text as AddDynamic is what lets the two meet on one
// binding, so use the same spelling of the function in both.
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Being a function-like macro, this replaces the word wherever a parenthesis follows it, in code
// that has nothing to do with delegates too.
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Works on single delegates, as __Internal_BindDynamic is declared in TBaseDynamicDelegate; the
// four macros above need the multicast base.
#define BindDynamic(UserObject, FuncName) __Internal_BindDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))

// The delegate declarations. Each defines the delegate class with a parameter block FParms laid out like the
// signature function that the header tool registers (GetSignatureFunction is defined in the generated code).

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) \
	class DelegateName : public TBaseDynamicMulticastDelegate<> \
	{ \
	public: \
		static UFunction* GetSignatureFunction(); \
		void Broadcast() const \
		{ \
			ProcessMulticastDelegate(nullptr); \
		} \
	}

// With no parameters and no result there is no block, so ProcessDelegate gets null. Execute makes
// no check of its own that something is bound; ExecuteIfBound does, and returns false without
// calling. The inherited constructors let the class be built from an FScriptDelegate. The macro
// ends without a semicolon, which the user of the macro supplies.
#define DECLARE_DYNAMIC_DELEGATE(DelegateName) \
	class DelegateName : public TBaseDynamicDelegate<void> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		static UFunction* GetSignatureFunction(); \
		void Execute() const \
		{ \
			ProcessDelegate(nullptr); \
		} \
		bool ExecuteIfBound() const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(); \
			return true; \
		} \
	}

// The result travels back in the block: the slot is value-initialised, the callee fills it through
// the pointer, and Execute returns it. For an int32 slot the starting value is 0. There is no
// ExecuteIfBound in the RetVal forms, so a caller that may hold an unbound delegate has to ask
// IsBound first.
#define DECLARE_DYNAMIC_DELEGATE_RetVal(RetValType, DelegateName) \
	class DelegateName : public TBaseDynamicDelegate<RetValType> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms {  UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute() const \
		{ \
			FParms Parms{UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			return Parms.ReturnValue; \
		} \
	}

// With (FOnHit, float, Damage) the block has a field Damage and the method reads Broadcast(float
// InDamage). CopyOutParm must run after the call, since before it the slot still holds the input.
// Its type is given explicitly because InDamage as an expression looks the same for float and
// float&, so deduction could not tell an output parameter from an input.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1) const \
		{ \
			FParms Parms{In##N1}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
		} \
	}

// If T1 is a reference, ExecuteIfBound passes the caller's own variable on to Execute, so the
// copy-out step acts on that variable and not on a local copy. When nothing is bound the variable
// is left untouched.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, T1, N1) \
	class DelegateName : public TBaseDynamicDelegate<void, T1> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1) const \
		{ \
			FParms Parms{In##N1}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
		} \
		bool ExecuteIfBound(T1 In##N1) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1); \
			return true; \
		} \
	}

// ReturnValue is the last field, after the parameter, and the initialiser list follows that order.
// Since both are members of one struct, the parameter itself cannot be called ReturnValue.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(RetValType, DelegateName, T1, N1) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1) const \
		{ \
			FParms Parms{In##N1, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			return Parms.ReturnValue; \
		} \
	}

// Field order decides the offsets. Slots of 1 and 4 bytes, aligned to their sizes, start at 0 and
// 4; swapped, they start at 0 and 4 as well but hold the other value, so a mismatch with the
// signature function shows up as wrong data and not as a compile error.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2) const \
		{ \
			FParms Parms{In##N1, In##N2}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
		} \
	}

// An argument passed by value is copied into ExecuteIfBound, again into Execute, and once more
// into the block. For large types a const reference avoids the first two copies.
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2) const \
		{ \
			FParms Parms{In##N1, In##N2}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2); \
			return true; \
		} \
	}

// The copy-outs come before the return, so output parameters are handled by the time the caller
// sees the result. For a bool result with (const FString&, Text, int32&, Count), the block starts
// as Text, Count, false; after the call Count is offered to the copy-out step and the bool is
// returned.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, T1, N1, T2, N2) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2) const \
		{ \
			FParms Parms{In##N1, In##N2, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			return Parms.ReturnValue; \
		} \
	}

// One block is filled for the whole broadcast, and the copy-outs run once after
// ProcessMulticastDelegate returns, not once per bound function. With several functions bound, a
// reference argument therefore gets a single final value.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
		} \
	}

// The preprocessor splits arguments at commas, also inside angle brackets. A type such as
// TMap<FName, int32> written as T2 would turn the seven arguments into eight, and the macro would
// be rejected.
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2, In##N3); \
			return true; \
		} \
	}

// Padding applies to the result slot too. Slots of 8, 1 and 4 bytes, aligned to their sizes, start
// at 0, 8 and 12, and a 1-byte result then sits at 16. The callee finds the result by such an
// offset, so no field may be added in front of it or between the others.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2, T3> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2, T3 In##N3) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			return Parms.ReturnValue; \
		} \
	}

// The parameters are repeated in the base class arguments, the block, the Broadcast signature, the
// initialiser and the copy-outs, and all five have to agree in order. Two neighbours of the same
// type that are swapped in just one of them still compile, but their values are exchanged.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
		} \
	}

// The caller's argument expressions are evaluated before ExecuteIfBound can look at IsBound, so
// their cost and side effects occur even when it returns false. Where arguments are expensive to
// compute, test IsBound first.
#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3, T4> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2, In##N3, In##N4); \
			return true; \
		} \
	}

// Four parameters and the result make five initialisers. An initialiser missing from the end would
// not be an error in C++, as the remaining fields are then value-initialised; one missing from the
// middle shifts the later values by a field.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2, T3, T4> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			return Parms.ReturnValue; \
		} \
	}

// Each use creates a distinct class with its own GetSignatureFunction, even when two delegates
// have the same parameter list. They are not interchangeable as C++ types.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
		} \
	}

// The check of a bound method compares parameter types and their order, not their names, so the
// method may call its parameters something else. The names given here become the fields of the
// block and, with the In prefix, the arguments of the call.
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3, T4, T5> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2, In##N3, In##N4, In##N5); \
			return true; \
		} \
	}

// The return type is part of the method pointer type and has to match exactly. A method returning
// int32 cannot be bound to a delegate declared with float, although the value itself would
// convert.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2, T3, T4, T5> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			return Parms.ReturnValue; \
		} \
	}

// Parameter types must match exactly as well: a method taking FString does not fit a delegate
// declared with const FString&. A const on a by-value parameter makes no difference, since C++
// leaves it out of the function type.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
		} \
	}

// The In prefix keeps the arguments apart from the local block. A parameter named Parms gives the
// argument InParms and the field Parms.Parms, with no clash. The names still have to differ from
// each other, because they are fields of one struct.
#define DECLARE_DYNAMIC_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3, T4, T5, T6> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2, In##N3, In##N4, In##N5, In##N6); \
			return true; \
		} \
	}

// The seven-field block is a local of Execute, so a bound function that executes the same delegate
// again works on a block of its own, and the outer call's arguments and result stay intact.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2, T3, T4, T5, T6> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			return Parms.ReturnValue; \
		} \
	}

// Broadcast is const and can be called through a const delegate. That constness covers the
// delegate only: for a pointer argument just the pointer goes into the block, and the bound
// functions can change what it points to.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6, T7> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
		} \
	}

// A true result from ExecuteIfBound says that Execute was called, and nothing about what the bound
// function achieved. A function that has to report success needs an output parameter or one of the
// RetVal forms.
#define DECLARE_DYNAMIC_DELEGATE_SevenParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3, T4, T5, T6, T7> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7); \
			return true; \
		} \
	}

// Parms.ReturnValue is a member of a local, which C++ does not move from implicitly in a return
// statement. The result is therefore copied out of the block, and a return type that can only be
// moved will not compile here.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SevenParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2, T3, T4, T5, T6, T7> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
			return Parms.ReturnValue; \
		} \
	}

// The block is destroyed when Broadcast returns. Whatever a bound function wants to keep has to be
// copied during the call, because a pointer into the block would dangle afterwards.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6, T7, T8> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; UE4CodeGen_Private::TParmType<T8> N8; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
			UE4CodeGen_Private::CopyOutParm<T8>(In##N8, Parms.N8); \
		} \
	}

// ExecuteIfBound goes through Execute and does not build a block of its own, so the sequence of
// filling, calling and copying out stands in one place. A change to that sequence only has to be
// made in Execute, but it has to be repeated in the macros for the other parameter counts.
#define DECLARE_DYNAMIC_DELEGATE_EightParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3, T4, T5, T6, T7, T8> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; UE4CodeGen_Private::TParmType<T8> N8; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
			UE4CodeGen_Private::CopyOutParm<T8>(In##N8, Parms.N8); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8); \
			return true; \
		} \
	}

// The result slot is value-initialised before the call, so a class used as the slot type needs an
// accessible default constructor. It is constructed on each Execute, before the bound function has
// produced anything.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_EightParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2, T3, T4, T5, T6, T7, T8> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; UE4CodeGen_Private::TParmType<T8> N8; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
			UE4CodeGen_Private::CopyOutParm<T8>(In##N8, Parms.N8); \
			return Parms.ReturnValue; \
		} \
	}

// Takes 19 arguments: the delegate name and nine pairs of type and name. Type and name are
// separate arguments, so there is a comma between them, as in (FOnHit, float, Damage) for one
// parameter. A form for more parameters would have to extend the argument list, the base class
// arguments, the block, the signature, the initialiser and the copy-outs together.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	class DelegateName : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6, T7, T8, T9> \
	{ \
	public: \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; UE4CodeGen_Private::TParmType<T8> N8; UE4CodeGen_Private::TParmType<T9> N9; }; \
		static UFunction* GetSignatureFunction(); \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8, T9 In##N9) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8, In##N9}; \
			ProcessMulticastDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
			UE4CodeGen_Private::CopyOutParm<T8>(In##N8, Parms.N8); \
			UE4CodeGen_Private::CopyOutParm<T9>(In##N9, Parms.N9); \
		} \
	}

// The number in the macro name has to fit the number of pairs. Eight pairs passed here make 17
// arguments where 19 are named, so the preprocessor reports the mismatch before a class is
// generated. ExecuteIfBound adds one more list to keep in step, the arguments it forwards to
// Execute.
#define DECLARE_DYNAMIC_DELEGATE_NineParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3, T4, T5, T6, T7, T8, T9> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; UE4CodeGen_Private::TParmType<T8> N8; UE4CodeGen_Private::TParmType<T9> N9; }; \
		static UFunction* GetSignatureFunction(); \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8, T9 In##N9) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8, In##N9}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
			UE4CodeGen_Private::CopyOutParm<T8>(In##N8, Parms.N8); \
			UE4CodeGen_Private::CopyOutParm<T9>(In##N9, Parms.N9); \
		} \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8, T9 In##N9) const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute(In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8, In##N9); \
			return true; \
		} \
	}

// The block has ten fields, nine parameters and then the result. Execute fills them left to right,
// with a value-initialised result as the tenth, makes the call, runs nine copy-outs in the same
// order and returns the tenth field. With the return type in front, the macro takes 20 arguments.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_NineParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	class DelegateName : public TBaseDynamicDelegate<RetValType, T1, T2, T3, T4, T5, T6, T7, T8, T9> \
	{ \
	public: \
		using TBaseDynamicDelegate::TBaseDynamicDelegate; \
		struct FParms { UE4CodeGen_Private::TParmType<T1> N1; UE4CodeGen_Private::TParmType<T2> N2; UE4CodeGen_Private::TParmType<T3> N3; UE4CodeGen_Private::TParmType<T4> N4; UE4CodeGen_Private::TParmType<T5> N5; UE4CodeGen_Private::TParmType<T6> N6; UE4CodeGen_Private::TParmType<T7> N7; UE4CodeGen_Private::TParmType<T8> N8; UE4CodeGen_Private::TParmType<T9> N9; UE4CodeGen_Private::TParmType<RetValType> ReturnValue; }; \
		static UFunction* GetSignatureFunction(); \
		RetValType Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6, T7 In##N7, T8 In##N8, T9 In##N9) const \
		{ \
			FParms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6, In##N7, In##N8, In##N9, UE4CodeGen_Private::TParmType<RetValType>()}; \
			ProcessDelegate(&Parms); \
			UE4CodeGen_Private::CopyOutParm<T1>(In##N1, Parms.N1); \
			UE4CodeGen_Private::CopyOutParm<T2>(In##N2, Parms.N2); \
			UE4CodeGen_Private::CopyOutParm<T3>(In##N3, Parms.N3); \
			UE4CodeGen_Private::CopyOutParm<T4>(In##N4, Parms.N4); \
			UE4CodeGen_Private::CopyOutParm<T5>(In##N5, Parms.N5); \
			UE4CodeGen_Private::CopyOutParm<T6>(In##N6, Parms.N6); \
			UE4CodeGen_Private::CopyOutParm<T7>(In##N7, Parms.N7); \
			UE4CodeGen_Private::CopyOutParm<T8>(In##N8, Parms.N8); \
			UE4CodeGen_Private::CopyOutParm<T9>(In##N9, Parms.N9); \
			return Parms.ReturnValue; \
		} \
	}
