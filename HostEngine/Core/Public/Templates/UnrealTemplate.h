#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTypeTraits.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

// Casts to an rvalue; refuses rvalues and const objects, where a move would silently be a copy.
template <typename T>
constexpr typename TRemoveReference<T>::Type&& MoveTemp(T&& Obj)
{
	typedef typename TRemoveReference<T>::Type CastType;
	static_assert(std::is_lvalue_reference<T>::value, "MoveTemp called on an rvalue");
	static_assert(!std::is_const<CastType>::value, "MoveTemp called on a const object");
	return (CastType&&)Obj;
}

template <typename T>
constexpr typename TRemoveReference<T>::Type&& MoveTempIfPossible(T&& Obj)
{
	return (typename TRemoveReference<T>::Type&&)Obj;
}

template <typename T>
constexpr T CopyTemp(T& Val) { return const_cast<const T&>(Val); }

template <typename T>
constexpr T CopyTemp(const T& Val) { return Val; }

template <typename T>
constexpr T&& CopyTemp(T&& Val) { return MoveTemp(Val); }

template <typename T>
constexpr T&& Forward(typename TRemoveReference<T>::Type& Obj) { return (T&&)Obj; }

template <typename T>
constexpr T&& Forward(typename TRemoveReference<T>::Type&& Obj) { return (T&&)Obj; }

template <typename T>
inline void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

template <typename T>
inline void Exchange(T& A, T& B) { Swap(A, B); }

template <typename T>
constexpr const T& AsConst(T& Ref) { return Ref; }

template <typename T>
T&& DeclVal();

template <typename T, SIZE_T N>
char (&UE4ArrayCountHelper(const T (&)[N]))[N + 1];

// Number of elements of a C array, rejected for pointers at compile time.
#define UE_ARRAY_COUNT(Array) (sizeof(UE4ArrayCountHelper(Array)) - 1)
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

template <typename T>
constexpr T Align(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val + Alignment - 1) & ~(Alignment - 1));
}

template <typename T>
constexpr T AlignDown(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val) & ~(Alignment - 1));
}

template <typename T>
constexpr bool IsAligned(T Val, uint64 Alignment)
{
	return !((uint64)Val & (Alignment - 1));
}

template <typename T>
constexpr T AlignArbitrary(T Val, uint64 Alignment)
{
	return (T)((((uint64)Val + Alignment - 1) / Alignment) * Alignment);
}

template <typename ReferencedType>
inline ReferencedType* IfAThenAElseB(ReferencedType* A, ReferencedType* B) { return A ? A : B; }

// Sets a variable for the lifetime of the guard and restores the previous value afterwards.
template <typename RefType, typename AssignedType = RefType>
struct TGuardValue
{
	TGuardValue(RefType& ReferenceValue, const AssignedType& NewValue)
		: RefValue(ReferenceValue), OldValue(ReferenceValue)
	{
		RefValue = NewValue;
	}
	~TGuardValue() { RefValue = OldValue; }
	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

	const AssignedType& operator*() const { return OldValue; }

private:
	RefType& RefValue;
	AssignedType OldValue;
};

class FNoncopyable
{
protected:
	FNoncopyable() {}
	~FNoncopyable() {}

private:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

template <typename T>
struct TKeyValuePair
{
	TKeyValuePair() = default;
	TKeyValuePair(const T& InKey) : Key(InKey) {}
	T Key;
};

template <typename T, SIZE_T N>
constexpr T* GetData(T (&Container)[N]) { return Container; }

template <typename T>
constexpr const T* GetData(std::initializer_list<T> List) { return List.begin(); }

template <typename T, SIZE_T N>
constexpr SIZE_T GetNum(T (&)[N]) { return N; }

template <typename T>
constexpr SIZE_T GetNum(std::initializer_list<T> List) { return List.size(); }
