/*
 * Holds at most one value inside the object's own bytes, without a heap allocation. bIsSet tells
 * whether a live object exists in Storage; Emplace and Reset are the two places that change it,
 * and the constructors, assignments and destructor go through them. Reading with GetValue, * or ->
 * requires a value, while Get and GetPtrOrNull also handle the empty case.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <new>

struct FNullOpt
{
	// With no default constructor, an empty {} cannot turn into an FNullOpt. The int is ignored.
	explicit constexpr FNullOpt(int) {}
};

constexpr FNullOpt NullOpt{0};

// An optional value stored in place.
template <typename OptionalType>
class TOptional
{
public:
	using ElementType = OptionalType;

	TOptional() = default;
	TOptional(FNullOpt) {}
	TOptional(const OptionalType& InValue) { Emplace(InValue); }
	TOptional(OptionalType&& InValue) { Emplace(MoveTemp(InValue)); }

	template <typename... ArgTypes>
	explicit TOptional(EInPlace, ArgTypes&&... Args) { Emplace(Forward<ArgTypes>(Args)...); }

	TOptional(const TOptional& Other)
	{
		if (Other.bIsSet)
		{
			Emplace(Other.GetValue());
		}
	}

	TOptional(TOptional&& Other)
	{
		if (Other.bIsSet)
		{
			// Other stays set and keeps its moved-from value until it is reset or destroyed.
			Emplace(MoveTemp(Other.GetValue()));
		}
	}

	~TOptional() { Reset(); }

	TOptional& operator=(const TOptional& Other)
	{
		// Without this test, self-assignment would destroy the value in Reset before copying it.
		if (this != &Other)
		{
			Reset();
			if (Other.bIsSet)
			{
				Emplace(Other.GetValue());
			}
		}
		return *this;
	}

	TOptional& operator=(TOptional&& Other)
	{
		if (this != &Other)
		{
			Reset();
			if (Other.bIsSet)
			{
				Emplace(MoveTemp(Other.GetValue()));
			}
		}
		return *this;
	}

	TOptional& operator=(const OptionalType& InValue)
	{
		// Covers assigning the held value to its own optional, as in A = *A, where Reset would
		// destroy the source first.
		if (&InValue != GetPtrOrNull())
		{
			Reset();
			Emplace(InValue);
		}
		return *this;
	}

	TOptional& operator=(OptionalType&& InValue)
	{
		if (&InValue != GetPtrOrNull())
		{
			Reset();
			Emplace(MoveTemp(InValue));
		}
		return *this;
	}

	template <typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		// The old value is gone before the new one is built, so Args must not refer to it.
		Reset();
		OptionalType* Result = ::new ((void*)Storage) OptionalType(Forward<ArgTypes>(Args)...);
		// Set only after construction, so a constructor that throws leaves the optional empty.
		bIsSet = true;
		return *Result;
	}

	void Reset()
	{
		if (bIsSet)
		{
			bIsSet = false;
			Ptr()->~OptionalType();
		}
	}

	bool IsSet() const { return bIsSet; }
	explicit operator bool() const { return bIsSet; }

	OptionalType& GetValue() { checkf(bIsSet, TEXT("TOptional has no value")); return *Ptr(); }
	const OptionalType& GetValue() const { checkf(bIsSet, TEXT("TOptional has no value")); return *Ptr(); }
	OptionalType* operator->() { return &GetValue(); }
	const OptionalType* operator->() const { return &GetValue(); }
	OptionalType& operator*() { return GetValue(); }
	const OptionalType& operator*() const { return GetValue(); }

	// Returns a reference, so a temporary passed as DefaultValue must not be used beyond the
	// calling expression.
	const OptionalType& Get(const OptionalType& DefaultValue) const { return bIsSet ? *Ptr() : DefaultValue; }
	OptionalType* GetPtrOrNull() { return bIsSet ? Ptr() : nullptr; }
	const OptionalType* GetPtrOrNull() const { return bIsSet ? Ptr() : nullptr; }

	friend bool operator==(const TOptional& Lhs, const TOptional& Rhs)
	{
		if (Lhs.bIsSet != Rhs.bIsSet)
		{
			return false;
		}
		// Two empty optionals are equal, and the short circuit keeps Storage from being read when
		// it holds no object.
		return !Lhs.bIsSet || *Lhs.Ptr() == *Rhs.Ptr();
	}

	friend bool operator!=(const TOptional& Lhs, const TOptional& Rhs) { return !(Lhs == Rhs); }

private:
	// launder is needed to reach the object created in the byte array, which may have replaced an
	// earlier one there.
	OptionalType* Ptr() { return std::launder(reinterpret_cast<OptionalType*>(Storage)); }
	const OptionalType* Ptr() const { return std::launder(reinterpret_cast<const OptionalType*>(Storage)); }

	// Raw aligned bytes let an empty optional exist without constructing an OptionalType.
	alignas(OptionalType) unsigned char Storage[sizeof(OptionalType)];
	bool bIsSet = false;
};

template <typename T>
TOptional<std::decay_t<T>> MakeOptional(T&& Value)
{
	// decay_t drops references and const, so passing a const int variable gives a TOptional<int>
	// with its own copy.
	return TOptional<std::decay_t<T>>(Forward<T>(Value));
}
